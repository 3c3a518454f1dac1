#pragma once
#include "platform/control.h"
#include "platform/errors.h"
#include "platform/file_lists.h"
#include "platform/grid.h"

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <string>
#include <type_traits>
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

// The window of a form design: caption, place and size of the client area, colour and settings.
struct WindowDesign {
    std::string caption;
    Twips width = 4800;
    Twips height = 3600;
    Twips left = 0;
    Twips top = 0;
    Color backColor = ButtonFace;
    FormSettings settings;
};

// The kinds a design setting applies to. A setting written for a kind that has no such property does not
// compile, so a design cannot silently lose one.
template <class T, class... Kinds>
concept OneOf = (std::is_base_of_v<Kinds, T> || ...);
template <class T>
concept WithCaption = OneOf<T, Label, ButtonBase, Frame>;
template <class T>
concept WithText = OneOf<T, TextBox, ComboBox>;
template <class T>
concept WithAlignment = OneOf<T, Label, TextBox>;
template <class T>
concept WithPicture = OneOf<T, ButtonBase, Image>;
template <class T>
concept WithBorderStyle = OneOf<T, Frame, Label, Image>;
template <class T>
concept WithBorderColor = OneOf<T, Shape, Line>;
template <class T>
concept Settable = OneOf<T, OptionButton, CheckBox>;
template <class T>
concept Container = OneOf<T, Frame, PictureBox>; // the controls that hold other controls

// One control of a design with its design values, written as a chain of settings:
//   TextBox& txtCFM = textBox("txtCFM", {1800, 1200, 1215, 405}).in(fraMainMotor).maxLength(6).alignRight();
// The chain gives the control itself at its end.
template <class T> class ControlDesign {
public:
    explicit ControlDesign(T& control) : c_(control) {}
    operator T&() const { return c_; }
    T& control() const { return c_; }

    template <Container C> ControlDesign& in(C& container) {
        c_.setContainerName(container.Name(), container.Index());
        return *this;
    }
    ControlDesign& visible(bool v = true) { return c_.setVisible(v), *this; }
    ControlDesign& hidden() { return visible(false); }
    ControlDesign& enabled(bool v = true) { return c_.setEnabled(v), *this; }
    ControlDesign& disabled() { return enabled(false); }
    ControlDesign& back(Color c) { return c_.setBackColor(c), *this; }
    ControlDesign& fore(Color c) { return c_.setForeColor(c), *this; }
    ControlDesign& font(const std::string& name, double size, bool bold = false, bool italic = false) {
        c_.setFont(Font{.name = name, .size = size, .bold = bold, .italic = italic});
        return *this;
    }
    ControlDesign& bold(bool v = true) {
        Font f = c_.font();
        f.bold = v;
        c_.setFont(f);
        return *this;
    }
    ControlDesign& tip(const std::string& text) { return c_.setToolTipText(text), *this; }
    ControlDesign& tabIndex(int i) { return c_.setTabIndex(i), *this; }

    ControlDesign& caption(const std::string& text) requires WithCaption<T> {
        return c_.setCaption(text), *this;
    }
    ControlDesign& text(const std::string& text) requires WithText<T> { return c_.setText(text), *this; }
    ControlDesign& alignment(int a) requires WithAlignment<T> { return c_.setAlignment(a), *this; }
    ControlDesign& alignRight() requires WithAlignment<T> { return alignment(vbRightJustify); }
    ControlDesign& alignCenter() requires WithAlignment<T> { return alignment(vbCenter); }
    ControlDesign& maxLength(int n) requires OneOf<T, TextBox> { return c_.setMaxLength(n), *this; }
    ControlDesign& locked(bool v = true) requires OneOf<T, TextBox, ComboBox> {
        return c_.setLocked(v), *this;
    }
    ControlDesign& multiLine(bool v = true) requires OneOf<T, TextBox> { return c_.setMultiLine(v), *this; }
    ControlDesign& scrollBars(int v) requires OneOf<T, TextBox> { return c_.setScrollBars(v), *this; }
    ControlDesign& autoSize(bool v = true) requires OneOf<T, Label> { return c_.setAutoSize(v), *this; }
    ControlDesign& wordWrap(bool v = true) requires OneOf<T, Label> { return c_.setWordWrap(v), *this; }
    ControlDesign& transparent() requires OneOf<T, Label, Shape> { return c_.setBackStyle(0), *this; }
    ControlDesign& graphical() requires OneOf<T, ButtonBase> { return c_.setStyle(1), *this; }
    ControlDesign& picture(const std::string& name) requires WithPicture<T> {
        return c_.setPicture(name), *this;
    }
    ControlDesign& disabledPicture(const std::string& name) requires OneOf<T, ButtonBase> {
        return c_.setDisabledPicture(name), *this;
    }
    ControlDesign& downPicture(const std::string& name) requires OneOf<T, ButtonBase> {
        return c_.setDownPicture(name), *this;
    }
    // The option button set, the check box checked, in the design.
    ControlDesign& set() requires Settable<T> {
        if constexpr (std::is_base_of_v<CheckBox, T>)
            c_.setValue(1);
        else
            c_.setValue(true);
        return *this;
    }
    // Option buttons with one key form one exclusive group wherever they stand; by default the group is
    // the container.
    ControlDesign& group(const std::string& key) requires OneOf<T, OptionButton> {
        return c_.setGroupKey(key), *this;
    }
    ControlDesign& stretch(bool v = true) requires OneOf<T, Image> { return c_.setStretch(v), *this; }
    // 0 drop-down combo, 1 simple combo, 2 drop-down list.
    ControlDesign& style(int s) requires OneOf<T, ComboBox> { return c_.setStyle(s), *this; }
    ControlDesign& items(std::initializer_list<std::string> list) requires OneOf<T, ListBase> {
        for (const auto& item : list)
            c_.AddItem(item);
        return *this;
    }
    ControlDesign& sorted(bool v = true) requires OneOf<T, ListBase> { return c_.setSorted(v), *this; }
    ControlDesign& border(int style) requires WithBorderStyle<T> { return c_.setBorderStyle(style), *this; }
    ControlDesign& borderless() requires WithBorderStyle<T> { return border(0); }
    ControlDesign& dropDown() requires OneOf<T, Frame> { return c_.setDropDown(true), *this; }
    ControlDesign& shape(int type) requires OneOf<T, Shape> { return c_.setShapeType(type), *this; }
    ControlDesign& borderColor(Color c) requires WithBorderColor<T> { return c_.setBorderColor(c), *this; }
    ControlDesign& borderWidth(int w) requires WithBorderColor<T> { return c_.setBorderWidth(w), *this; }
    ControlDesign& fill(Color c) requires OneOf<T, Shape> {
        c_.setFillStyle(0);
        c_.setFillColor(c);
        return *this;
    }
    ControlDesign& gridSize(int rows, int cols, int fixedRows = 1,
                            int fixedCols = 1) requires OneOf<T, Grid> {
        c_.setRows(rows);
        c_.setCols(cols);
        c_.setFixedRows(fixedRows);
        c_.setFixedCols(fixedCols);
        c_.setRow(std::min(fixedRows, rows - 1));
        c_.setCol(std::min(fixedCols, cols - 1));
        return *this;
    }
    ControlDesign& tabs(std::initializer_list<std::string> captions) requires OneOf<T, TabStrip> {
        for (const auto& c : captions)
            c_.addTab(c);
        return *this;
    }
    ControlDesign& pattern(const std::string& p) requires OneOf<T, FileListBox> {
        return c_.setPattern(p), *this;
    }

private:
    T& c_;
};

// A control array: controls of one kind sharing one name, told apart by their index ("cmdM(3)").
template <class T> class ControlArray {
public:
    ControlArray(std::string name, std::vector<T*> members)
        : name_(std::move(name)), members_(std::move(members)) {
        std::sort(members_.begin(), members_.end(), [](T* a, T* b) { return a->Index() < b->Index(); });
    }
    const std::string& Name() const { return name_; }
    // A missing index is the program's failure, as a missing array element always was.
    T& operator()(int index) const {
        for (T* m : members_)
            if (m->Index() == index) return *m;
        throw RuntimeFailure("Control array element '" + std::to_string(index) + "' of " + name_ +
                             " doesn't exist");
    }
    bool has(int index) const {
        return std::any_of(members_.begin(), members_.end(), [&](T* m) { return m->Index() == index; });
    }
    int LBound() const { return members_.empty() ? 0 : members_.front()->Index(); }
    int UBound() const { return members_.empty() ? -1 : members_.back()->Index(); }
    int Count() const { return static_cast<int>(members_.size()); }
    // The members in order of their index.
    const std::vector<T*>& members() const { return members_; }

private:
    std::string name_;
    std::vector<T*> members_;
};

} // namespace korvane
