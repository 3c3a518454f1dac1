#pragma once
#include "platform/control.h"
#include "platform/design.h"
#include "platform/errors.h"
#include "platform/rules.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

// A form: a window with its controls and the rules of one screen or dialog.
//
// A form class declares each control once, as a typed member built from its design values, and binds its
// rules in one table (rules()). Forms are created by the runtime on first reference, which builds every
// control from the member declarations; Unload destroys the form, so the next reference starts again
// from the design.
class Form {
public:
    Form(std::string name, WindowDesign window);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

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

    // Controls by name (and index for control arrays), for the front end and the scenario driver; the
    // form's own rules use its members. A missing control is a RuntimeFailure.
    Control& control(std::string_view name, int index = -1) const;
    Control* findControl(std::string_view name, int index = -1) const;
    const std::vector<std::shared_ptr<Control>>& controls() const { return controls_; }
    // The controls that a container (nullptr: the form) holds directly, back to front.
    std::vector<Control*> childrenOf(const Control* container) const;
    // True when the control and every container above it are visible and enabled, no page lies over it
    // (covered) and the form is shown.
    bool reachable(const Control& c) const;
    // True when pages lie over the control: the visible frames and picture boxes that stand in front of the
    // control, or of a container above it, together hide the control's place that its containers leave to
    // be seen, or leave of it no more than the focus ring would fill (FocusRingWidth). Pages stacked at one
    // place (a form's screens, its start and choice pages) leave the rep only the one in front; what lies
    // under them is neither seen nor reached.
    bool covered(const Control& c) const;
    // The controls that take the focus and lie under a page, found at once.
    std::unordered_set<const Control*> coveredFocusTakers() const;

    // The controls that take the keyboard focus, in the order the tab key goes through them: by tab index,
    // controls of one index in the order of the design.
    std::vector<Control*> tabOrder() const;
    // The stops of the tab key as the form stands now: the controls of the tab order the rep can reach, an
    // option group taking one stop (its set button, or its first one the rep can reach while none is set).
    std::vector<Control*> tabStops() const;

    Control* ActiveControl() const;

    // Stacking counters used by Control::ZOrder.
    int frontZ() { return ++topZ_; }
    int backZ() { return --bottomZ_; }

    // The events bound to rules, as "txtCFM_Change" or "cmdM_Click"; for the check that no rule of a form
    // is left unbound.
    std::vector<std::string> boundEvents() const;

    // Completes the design once the members are built: containers, stacking, option groups, then the
    // rules. A design fault (a container that is not on this form, two set buttons in one group, a rule
    // bound to another form's control or bound twice) is a RuntimeFailure. Called once by the runtime.
    void build();

protected:
    // The design of one control; the chain of settings ends in the control itself.
    ControlDesign<TextBox> textBox(std::string name, Rect r) { return add<TextBox>(std::move(name), -1, r); }
    ControlDesign<Label> label(std::string name, Rect r) { return add<Label>(std::move(name), -1, r); }
    ControlDesign<CommandButton> commandButton(std::string name, Rect r) {
        return add<CommandButton>(std::move(name), -1, r);
    }
    ControlDesign<OptionButton> optionButton(std::string name, Rect r) {
        return add<OptionButton>(std::move(name), -1, r);
    }
    ControlDesign<CheckBox> checkBox(std::string name, Rect r) {
        return add<CheckBox>(std::move(name), -1, r);
    }
    ControlDesign<ComboBox> comboBox(std::string name, Rect r) {
        return add<ComboBox>(std::move(name), -1, r);
    }
    ControlDesign<ListBox> listBox(std::string name, Rect r) { return add<ListBox>(std::move(name), -1, r); }
    ControlDesign<Frame> frame(std::string name, Rect r) { return add<Frame>(std::move(name), -1, r); }
    ControlDesign<Shape> shape(std::string name, Rect r) { return add<Shape>(std::move(name), -1, r); }
    ControlDesign<Image> image(std::string name, Rect r) { return add<Image>(std::move(name), -1, r); }
    ControlDesign<PictureBox> pictureBox(std::string name, Rect r) {
        return add<PictureBox>(std::move(name), -1, r);
    }
    ControlDesign<Grid> grid(std::string name, Rect r) { return add<Grid>(std::move(name), -1, r); }
    ControlDesign<TabStrip> tabStrip(std::string name, Rect r) {
        return add<TabStrip>(std::move(name), -1, r);
    }
    ControlDesign<DriveListBox> driveList(std::string name, Rect r) {
        return add<DriveListBox>(std::move(name), -1, r);
    }
    ControlDesign<DirListBox> dirList(std::string name, Rect r) {
        return add<DirListBox>(std::move(name), -1, r);
    }
    ControlDesign<FileListBox> fileList(std::string name, Rect r) {
        return add<FileListBox>(std::move(name), -1, r);
    }
    ControlDesign<Line> line(std::string name, Twips x1, Twips y1, Twips x2, Twips y2) {
        return addLine(std::move(name), -1, x1, y1, x2, y2);
    }

    // The members of a control array, one name with an index each, built by one function:
    //   ControlArray<Frame> fraV = controlArray<Frame>("fraV", [&](auto& add) {
    //       for (int k = 0; k <= 13; ++k) add(k, {630 * k - 75, -1, 150, 849}).in(fraButtons);
    //   });
    template <class T> class ArrayBuilder {
    public:
        ArrayBuilder(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
        ControlDesign<T> operator()(int index, Rect r) {
            ControlDesign<T> design = form_.add<T>(name_, index, r);
            members_.push_back(&design.control());
            return design;
        }
        ControlDesign<Line> operator()(int index, Twips x1, Twips y1, Twips x2,
                                       Twips y2) requires std::is_same_v<T, Line> {
            ControlDesign<Line> design = form_.addLine(name_, index, x1, y1, x2, y2);
            members_.push_back(&design.control());
            return design;
        }
        std::vector<T*> members() && { return std::move(members_); }

    private:
        Form& form_;
        std::string name_;
        std::vector<T*> members_;
    };
    template <class T, class Build> ControlArray<T> controlArray(const std::string& name, Build build) {
        ArrayBuilder<T> builder(*this, name);
        build(builder);
        auto members = std::move(builder).members();
        if (members.empty())
            throw RuntimeFailure("Design of " + name_ + ": control array " + name + " is empty");
        return ControlArray<T>(name, std::move(members));
    }

    // The rules of the form's controls, bound once when the form is built.
    template <class T> On<T> on(T& control) { return On<T>(*this, control); }
    template <class T> OnArray<T> on(ControlArray<T>& array) { return OnArray<T>(*this, array); }
    virtual Rules rules() { return {}; }
    // Rules a family of forms shares (the screen forms' bar and menu); bound before the form's own.
    virtual Rules familyRules() { return {}; }
    // Runs once the whole design is built and before the rules are bound, for families that arrange
    // controls they declare before the form's own.
    virtual void designComplete() {}

private:
    template <class T> ControlDesign<T> add(std::string name, int index, Rect r) {
        auto c = std::make_shared<T>(std::move(name), index);
        c->setRect(r);
        T& control = *c;
        adopt(std::move(c));
        return ControlDesign<T>(control);
    }
    ControlDesign<Line> addLine(std::string name, int index, Twips x1, Twips y1, Twips x2, Twips y2);
    void adopt(std::shared_ptr<Control> control);
    void bind(const Rule& rule);

    std::string name_;
    FormSettings settings_;
    std::string caption_;
    Rect rect_;
    bool visible_ = false;
    bool positioned_ = false;
    bool built_ = false;
    Color backColor_ = ButtonFace;
    std::vector<std::shared_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> byName_;
    std::vector<std::string> boundEvents_;
    int topZ_ = 0;
    int bottomZ_ = 0;
};

} // namespace korvane
