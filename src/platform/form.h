#pragma once
#include "platform/control.h"
#include "platform/design.h"
#include "platform/errors.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvane {

// Border styles of a window.
enum FormBorderStyle : int { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3 };
// Where a window first appears.
enum StartUpPosition : int {
    vbStartUpManual = 0,
    vbStartUpOwner = 1,
    vbStartUpScreen = 2,
    vbStartUpWindowsDefault = 3
};

// The frame the desktop puts around a bordered window: the title bar with the top border above it, and the
// border on each other side. A design gives the size of the client area, as the form designer keeps it; a
// window's Width and Height are those of its outer frame, so the two differ by this frame.
inline constexpr Twips TitleBarHeight = 30 * TwipsPerPixel;
inline constexpr Twips WindowBorder = 4 * TwipsPerPixel;

// A form: a window described by its design, with the rules of one screen or dialog.
// Forms are created by the runtime on first reference (the load handler runs then) and destroyed
// by Unload, so the next reference starts again from the design.
class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    // The design: window settings and every control with its design values.
    virtual FormDesign design() = 0;

    // Binds the form's rules to its controls' events; runs once after the design is built, before Load.
    virtual void bindEvents() {}

    // Events of the window.
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c);
    Twips Left() const { return rect_.left; }
    Twips Top() const { return rect_.top; }
    Twips Width() const { return rect_.width; }   // outer frame width
    Twips Height() const { return rect_.height; } // outer frame height
    const Rect& rect() const { return rect_; }
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    void Move(Twips left, Twips top);
    void Move(Twips left, Twips top, Twips width, Twips height);

    // False while the window waits for the desktop to give it its first place.
    bool placed() const { return positioned_; }

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    // Shows the window modeless (it becomes the active window).
    void Show();
    void Hide();

    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    int BorderStyle() const { return settings_.borderStyle; }
    bool ControlBox() const { return settings_.controlBox; }
    bool MinButton() const { return settings_.minButton; }
    bool MaxButton() const { return settings_.maxButton; }
    bool ShowInTaskbar() const { return settings_.showInTaskbar; }
    int StartUpPosition() const { return settings_.startUpPosition; }
    const Font& font() const { return settings_.font; }
    // The frame around the client area: nothing for a borderless window.
    Twips frameWidth() const { return settings_.borderStyle == vbBSNone ? 0 : 2 * WindowBorder; }
    Twips frameHeight() const {
        return settings_.borderStyle == vbBSNone ? 0 : TitleBarHeight + WindowBorder;
    }

    // Controls by name (and index for control arrays). A missing control is a RuntimeFailure.
    Control& control(std::string_view name, int index = -1) const;
    Control* findControl(std::string_view name, int index = -1) const;
    template <class T> T& get(std::string_view name, int index = -1) const {
        Control& c = control(name, index);
        auto* typed = dynamic_cast<T*>(&c);
        if (!typed)
            throw RuntimeFailure("Control " + c.path() + " on " + name_ + " is not of the expected kind");
        return *typed;
    }
    const std::vector<std::shared_ptr<Control>>& controls() const { return controls_; }
    // The controls that a container (nullptr: the form) holds directly, back to front.
    std::vector<Control*> childrenOf(const Control* container) const;
    // True when the control and every container above it are visible and enabled and the form is shown.
    bool reachable(const Control& c) const;

    Control* ActiveControl() const;

    // Stacking counters used by Control::ZOrder.
    int frontZ() { return ++topZ_; }
    int backZ() { return --bottomZ_; }

    // Builds the controls from the design; called once by the runtime before the load handler.
    void instantiate();

private:
    std::string name_;
    FormSettings settings_;
    std::string caption_;
    Rect rect_;
    bool visible_ = false;
    bool positioned_ = false;
    Color backColor_ = ButtonFace;
    std::vector<std::shared_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> byName_;
    int topZ_ = 0;
    int bottomZ_ = 0;
};

} // namespace korvane
