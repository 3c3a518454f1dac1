#pragma once
#include "platform/control.h"
#include "platform/file_lists.h"
#include "platform/grid.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace korvane {

// Window settings of a form design.
struct FormSettings {
    int borderStyle = 2; // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    int startUpPosition = 3; // 0 manual, 1 centre owner, 2 centre screen, 3 system default
    Font font;
};

// One control of a design with its design values, written as a chain of settings:
//   textBox("txtCFM", {1800, 1200, 1215, 405}).in("fraMainMotor").maxLength(6).alignRight()
class ControlSpec {
public:
    explicit ControlSpec(std::shared_ptr<Control> control) : control_(std::move(control)) {}

    ControlSpec& in(const std::string& container, int index = -1);
    ControlSpec& caption(const std::string& text); // labels, buttons, frames
    ControlSpec& text(const std::string& text);    // text boxes, combo boxes
    ControlSpec& visible(bool v = true);
    ControlSpec& hidden() { return visible(false); }
    ControlSpec& enabled(bool v = true);
    ControlSpec& disabled() { return enabled(false); }
    ControlSpec& back(Color c);
    ControlSpec& fore(Color c);
    ControlSpec& font(const std::string& name, double size, bool bold = false, bool italic = false);
    ControlSpec& bold(bool v = true);
    ControlSpec& tip(const std::string& text);
    ControlSpec& tabIndex(int i);
    ControlSpec& alignment(int a);
    ControlSpec& alignRight() { return alignment(vbRightJustify); }
    ControlSpec& alignCenter() { return alignment(vbCenter); }
    // Text boxes.
    ControlSpec& maxLength(int n);
    ControlSpec& locked(bool v = true);
    ControlSpec& multiLine(bool v = true);
    ControlSpec& scrollBars(int v);
    // Labels.
    ControlSpec& autoSize(bool v = true);
    ControlSpec& wordWrap(bool v = true);
    ControlSpec& transparent();
    // Buttons, option buttons, check boxes, images, picture boxes.
    ControlSpec& graphical();
    ControlSpec& picture(const std::string& name);
    ControlSpec& disabledPicture(const std::string& name);
    ControlSpec& downPicture(const std::string& name);
    ControlSpec& set(bool v = true); // option button set, check box checked
    ControlSpec& group(const std::string& key);
    ControlSpec& stretch(bool v = true);
    // Lists.
    ControlSpec& style(int s); // combo style; button style
    ControlSpec& items(std::initializer_list<std::string> list);
    ControlSpec& sorted(bool v = true);
    // Frames, labels, images.
    ControlSpec& border(int style);
    ControlSpec& borderless() { return border(0); }
    // Shapes and lines.
    ControlSpec& shape(int type);
    ControlSpec& borderColor(Color c);
    ControlSpec& borderWidth(int w);
    ControlSpec& fill(Color c);
    // Grids.
    ControlSpec& gridSize(int rows, int cols, int fixedRows = 1, int fixedCols = 1);
    // Tab strips.
    ControlSpec& tabs(std::initializer_list<std::string> captions);
    // File lists.
    ControlSpec& pattern(const std::string& p);

    const std::shared_ptr<Control>& control() const { return control_; }

private:
    template <class T> T* as() const { return dynamic_cast<T*>(control_.get()); }
    std::shared_ptr<Control> control_;
};

ControlSpec textBox(const std::string& name, Rect r, int index = -1);
ControlSpec label(const std::string& name, Rect r, int index = -1);
ControlSpec commandButton(const std::string& name, Rect r, int index = -1);
ControlSpec optionButton(const std::string& name, Rect r, int index = -1);
ControlSpec checkBox(const std::string& name, Rect r, int index = -1);
ControlSpec comboBox(const std::string& name, Rect r, int index = -1);
ControlSpec listBox(const std::string& name, Rect r, int index = -1);
ControlSpec frame(const std::string& name, Rect r, int index = -1);
ControlSpec shape(const std::string& name, Rect r, int index = -1);
ControlSpec line(const std::string& name, Twips x1, Twips y1, Twips x2, Twips y2, int index = -1);
ControlSpec image(const std::string& name, Rect r, int index = -1);
ControlSpec pictureBox(const std::string& name, Rect r, int index = -1);
ControlSpec grid(const std::string& name, Rect r, int index = -1);
ControlSpec tabStrip(const std::string& name, Rect r, int index = -1);
ControlSpec driveList(const std::string& name, Rect r, int index = -1);
ControlSpec dirList(const std::string& name, Rect r, int index = -1);
ControlSpec fileList(const std::string& name, Rect r, int index = -1);

// A whole form design.
struct FormDesign {
    std::string caption;
    Twips width = 4800;
    Twips height = 3600;
    Twips left = 0;
    Twips top = 0;
    Color backColor = ButtonFace;
    FormSettings settings;
    std::vector<ControlSpec> controls;
};

} // namespace korvane
