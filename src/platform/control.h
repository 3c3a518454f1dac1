#pragma once
#include "platform/color.h"
#include "platform/font.h"
#include "platform/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane {

class Form;

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    OptionButton,
    CheckBox,
    ComboBox,
    ListBox,
    Frame,
    Shape,
    Line,
    Image,
    PictureBox,
    Grid,
    TabStrip,
    DriveList,
    DirList,
    FileList,
};

std::string_view kindName(ControlKind kind);

// A property value as the scenario driver and the renderer read it by name.
using PropertyValue = std::variant<bool, double, std::string>;

// Text alignment of labels, text boxes and grid columns.
enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// The events a form binds its rules to.
enum class Event { Click, DblClick, Change, GotFocus, LostFocus, MouseMove, KeyPress };
std::string_view eventName(Event e);

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int& keyAscii)>;

// One control of a form, with the behaviour the rules rely on: events are raised synchronously,
// inside the code that caused them, exactly once per real change.
class Control {
public:
    Control(ControlKind kind, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; } // -1 outside a control array
    std::string path() const;            // "txtCFM" or "cmdM(3)"

    Form* form() const { return form_; }
    Control* container() const { return container_; } // nullptr: the form itself
    const std::string& containerName() const { return containerName_; }
    int containerIndex() const { return containerIndex_; }

    // Place and size in twips inside the container.
    Twips Left() const { return rect_.left; }
    Twips Top() const { return rect_.top; }
    Twips Width() const { return rect_.width; }
    Twips Height() const { return rect_.height; }
    const Rect& rect() const { return rect_; }
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    void Move(Twips left, Twips top);
    void Move(Twips left, Twips top, Twips width, Twips height);

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    const std::string& ToolTipText() const { return toolTip_; }
    void setToolTipText(const std::string& t);
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int i) { update(tabIndex_, i); }

    // Stacking order among the controls of one container: a higher value lies in front.
    int zIndex() const { return zIndex_; }
    // 0 brings the control to the front, 1 sends it to the back.
    void ZOrder(int position = 0);

    // Whether the control takes the keyboard focus when clicked or tabbed to.
    virtual bool canTakeFocus() const { return false; }
    void SetFocus();

    // Events the forms bind their rules to.
    Handler onClick;
    Handler onDblClick;
    Handler onChange;
    Handler onGotFocus;
    Handler onLostFocus;
    Handler onMouseMove;
    KeyHandler onKeyPress;

    // The rep acts on the control (the renderer and the scenario driver call these).
    virtual void userClick();
    void userMouseMove();

    // Reads a property by the name the rules spell it with ("Text", "Caption", "List(2)", ...).
    virtual std::optional<PropertyValue> property(std::string_view name) const;

    // Set once when the form instantiates its design.
    void attach(Form* form, Control* container);
    void setContainerName(std::string name, int index) {
        containerName_ = std::move(name);
        containerIndex_ = index;
    }
    void setRect(const Rect& r);
    void setZIndex(int z);

    // The handler slot of an event (KeyPress has its own); a form's build binds rules through it.
    Handler& handlerOf(Event e);

protected:
    void raise(const Handler& handler);
    // Something the renderer shows has changed.
    void touched();
    // Runs after Visible has really changed.
    virtual void visibilityChanged() {}
    // Every property change goes through here, so the window always shows the current state.
    template <class V, class W> void update(V& field, W&& value) {
        if (field == value) return;
        field = std::forward<W>(value);
        touched();
    }

private:
    ControlKind kind_;
    std::string name_;
    int index_;
    Form* form_ = nullptr;
    Control* container_ = nullptr;
    std::string containerName_;
    int containerIndex_ = -1;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    Color backColor_ = ButtonFace;
    Color foreColor_ = WindowText;
    Font font_;
    std::string toolTip_;
    int tabIndex_ = 0;
    int zIndex_ = 0;
};

// The control's place in the coordinates of its form's client area.
Rect placeOnForm(const Control& c);

// --- What the rep may type -------------------------------------------------------------------
// The edit boxes take only the characters of Windows-1252, the code page the documents and the job files
// are written in, so that nothing the rep enters ever prints as "?". A character outside it is refused as
// a key beyond the typing limit is: nothing happens. A text put in at once (a paste) keeps the rest and
// tells the rep which characters it left out.

// True when an edit box takes the typed character.
bool TypableCharacter(char32_t c);

// A text put in at once: the part the box keeps, and the characters left out, each once, in the order met.
struct TypableText {
    std::string kept;
    std::vector<std::string> leftOut;
};
TypableText KeepTypable(std::string_view text);

// --- What a box holds ------------------------------------------------------------------------
// However a text reaches a box (typed, pasted, picked from a list, set by a rule or read from a job file),
// a one-line box (a text box that is not multi-line, a combo box's edit field) holds one line: each line
// break in it (CR LF, or a CR or a LF alone) becomes one blank, so that no word of it is lost and no part
// of it stands apart as a field of its own in a job file. A multi-line box ends each of its lines with
// CR LF, a CR or a LF alone included, as a job file gives its lines back. No box holds a NUL: the
// documents would end the text there, so it is left out.
std::string HeldText(std::string_view text, bool multiLine);

// --- Text box ---------------------------------------------------------------------------------
class TextBox : public Control {
public:
    explicit TextBox(std::string name, int index = -1);

    const std::string& Text() const { return text_; }
    // Program code assigns the text: Change runs when it really differs; the typing limit does not apply.
    void setText(const std::string& text);

    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n) { update(maxLength_, n); }
    bool Locked() const { return locked_; }
    void setLocked(bool v);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool v) { update(multiLine_, v); }
    int ScrollBars() const { return scrollBars_; } // 0 none, 1 horizontal, 2 vertical, 3 both
    void setScrollBars(int v) { update(scrollBars_, v); }
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    bool PasswordHidden() const { return false; }

    int SelStart() const { return selStart_; }
    void setSelStart(int v);
    int SelLength() const { return selLength_; }
    void setSelLength(int v);
    std::string SelText() const;

    // The rep types one key: KeyPress first (it may change the key or the text), then the key is applied
    // to the text as the edit box does, with the typing limit; Change when the text changed.
    // keyAscii 8 is Backspace, 13 Enter.
    void typeKey(int keyAscii);
    // The rep replaces the whole text at once (a paste or the renderer's edit): only the typable characters
    // are kept; a text longer than the typing limit is refused whole with a message, the box keeping its
    // text; Change when the text differs; then a message names the characters left out, if any.
    void userSetText(const std::string& text);

    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    void assign(std::string text);
    void select(int start, int length);
    std::string text_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool multiLine_ = false;
    int scrollBars_ = 0;
    int alignment_ = vbLeftJustify;
    int selStart_ = 0;
    int selLength_ = 0;
};

// --- Label ------------------------------------------------------------------------------------
class Label : public Control {
public:
    explicit Label(std::string name, int index = -1);

    const std::string& Caption() const { return caption_; }
    // Change runs whenever the caption really changes.
    void setCaption(const std::string& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v) { update(autoSize_, v); }
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { update(wordWrap_, v); }
    int BackStyle() const { return backStyle_; } // 0 transparent, 1 opaque
    void setBackStyle(int v);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int v) { update(borderStyle_, v); }

    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    std::string caption_;
    int alignment_ = vbLeftJustify;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
    int borderStyle_ = 0;
};

// --- Buttons with captions and pictures ----------------------------------------------------------
class ButtonBase : public Control {
public:
    using Control::Control;
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);
    int Style() const { return style_; } // 0 standard, 1 graphical
    void setStyle(int s) { update(style_, s); }
    const std::string& Picture() const { return picture_; }
    void setPicture(const std::string& p);
    const std::string& DisabledPicture() const { return disabledPicture_; }
    void setDisabledPicture(const std::string& p) { update(disabledPicture_, p); }
    const std::string& DownPicture() const { return downPicture_; }
    void setDownPicture(const std::string& p) { update(downPicture_, p); }
    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    std::string caption_;
    int style_ = 0;
    std::string picture_;
    std::string disabledPicture_;
    std::string downPicture_;
};

class CommandButton : public ButtonBase {
public:
    explicit CommandButton(std::string name, int index = -1);
    // The pressed state: true while the button's Click runs.
    bool Value() const { return value_; }
    // A click by the rep or by code (setting Value to true).
    void userClick() override;
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    bool value_ = false;
};

class OptionButton : public ButtonBase {
public:
    explicit OptionButton(std::string name, int index = -1);
    bool Value() const { return value_; }
    // Becoming set unsets the others of its group (raising nothing for them) and raises Click.
    // Unsetting raises nothing.
    void setValue(bool v);
    void userClick() override;
    // Buttons with the same group key form one exclusive group; by default the key is the container.
    const std::string& groupKey() const { return groupKey_; }
    void setGroupKey(std::string key) { update(groupKey_, std::move(key)); }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    bool value_ = false;
    std::string groupKey_;
};

class CheckBox : public ButtonBase {
public:
    explicit CheckBox(std::string name, int index = -1);
    int Value() const { return value_; } // 0 unchecked, 1 checked, 2 grayed
    // Click on every change, by the rep or by code.
    void setValue(int v);
    void userClick() override;
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    int value_ = 0;
};

// Whether Enter presses the control that has the focus, as Space does: a command button, and an option
// button drawn as a button. A plain option button or check box takes no Enter.
bool pressedByEnter(const Control& c);

// Whether the box is checked; a grayed box is not.
inline bool checked(const CheckBox& box) { return box.Value() == 1; }

// --- Lists ----------------------------------------------------------------------------------
class ListBase : public Control {
public:
    ListBase(ControlKind kind, std::string name, int index = -1);
    void AddItem(const std::string& item, int index = -1);
    // Replaces the whole list at once; a sorted list sorts it once, equal entries keeping their order, as
    // the same entries added one by one would stand.
    void setItems(std::vector<std::string> items);
    // Takes the entries of another list as its own without copying them, as two boxes that offer the names
    // of one table do: the entries are held once, in the other's order (a sorted list sorts them only when
    // the other does not). A later change of either list leaves the other as it stands.
    void shareItems(const ListBase& other);
    void RemoveItem(int index);
    void Clear();
    // Changes whenever the entries change, and is never the same for two lists: whoever has shown or
    // read the entries needs to look at them again only when it differs.
    std::uint64_t itemsRevision() const { return itemsRevision_; }
    int ListCount() const { return static_cast<int>(items_->size()); }
    const std::string& List(int i) const;
    const std::vector<std::string>& items() const { return *items_; }
    // The entries as one list that never changes: lists that share their entries give the same one, so a
    // front end may show them with one model.
    std::shared_ptr<const std::vector<std::string>> sharedItems() const { return items_; }
    int ListIndex() const { return listIndex_; }
    bool Sorted() const { return sorted_; }
    void setSorted(bool v) { update(sorted_, v); }
    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

protected:
    void setListIndexQuiet(int i);

private:
    void itemsChanged();
    // The entries to change: copied first when another list or a front end holds them too.
    std::vector<std::string>& ownItems();
    std::shared_ptr<std::vector<std::string>> items_ = std::make_shared<std::vector<std::string>>();
    std::uint64_t itemsRevision_ = 0;
    int listIndex_ = -1;
    bool sorted_ = false;
};

class ComboBox : public ListBase {
public:
    explicit ComboBox(std::string name, int index = -1);
    int Style() const { return style_; } // 0 drop-down combo, 1 simple combo, 2 drop-down list
    void setStyle(int s) { update(style_, s); }
    const std::string& Text() const { return text_; }
    // Change when the text of an editable combo really changes (by code or typing).
    void setText(const std::string& text);
    void setListIndex(int i);
    // Empties the list and, as the drop-down combo always did, its text.
    void Clear();
    bool Locked() const { return locked_; }
    void setLocked(bool v) { update(locked_, v); }
    // The rep picks entry i from the list: the text follows and Click runs.
    void userPick(int i);
    // The rep types one key into the edit field.
    void typeKey(int keyAscii);
    // The rep replaces the edit field's text at once, as a text box's userSetText does (no typing limit).
    void userSetText(const std::string& text);
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    int style_ = 0;
    std::string text_;
    bool locked_ = false;
};

class ListBox : public ListBase {
public:
    explicit ListBox(std::string name, int index = -1);
    void setListIndex(int i);
    std::string Text() const;
    void userPick(int i);
    std::optional<PropertyValue> property(std::string_view name) const override;
};

// --- Frames, shapes, lines, pictures -------------------------------------------------------------
class Frame : public Control {
public:
    explicit Frame(std::string name, int index = -1);
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c);
    int BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single
    void setBorderStyle(int v);
    std::optional<PropertyValue> property(std::string_view name) const override;

    // A drop-down: a frame that the form's rules open over the rest of the form and close again, whose
    // entries are the controls it holds directly that answer a click, top to bottom. While it is open the
    // keyboard works it: it takes the focus as it opens on the active window (and is a tab stop while
    // open), Up and Down move its mark over the entries, Enter and Space click the marked entry, Escape
    // closes it. Closed, it takes no key, and the focus it had goes back where it came from.
    bool DropDown() const { return dropDown_; }
    void setDropDown(bool v) { update(dropDown_, v); }
    bool canTakeFocus() const override { return dropDown_; }
    // The entries the rep can reach, top to bottom (left to right on one line).
    std::vector<Control*> entries() const;
    // The entry the keyboard marks; nullptr while the drop-down is closed or has no entry.
    Control* markedEntry() const;
    enum class Key { Up, Down, Choose, Close };
    // The rep presses one of the drop-down's keys; nothing happens while it is closed.
    void pressKey(Key key);

protected:
    void visibilityChanged() override;

private:
    std::string caption_;
    int borderStyle_ = 1;
    bool dropDown_ = false;
    Control* marked_ = nullptr;
    Control* focusBefore_ = nullptr; // on the same form, which outlives neither
};

class Shape : public Control {
public:
    explicit Shape(std::string name, int index = -1);
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    int ShapeType() const { return shape_; }
    void setShapeType(int s) { update(shape_, s); }
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { update(borderWidth_, w); }
    int BackStyle() const { return backStyle_; } // 0 transparent
    void setBackStyle(int v) { update(backStyle_, v); }
    int FillStyle() const { return fillStyle_; } // 1 transparent, 0 solid
    void setFillStyle(int v) { update(fillStyle_, v); }
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c) { update(fillColor_, c); }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    int shape_ = 0;
    Color borderColor_ = WindowText;
    int borderWidth_ = 1;
    int backStyle_ = 0;
    int fillStyle_ = 1;
    Color fillColor_ = WindowText;
};

class Line : public Control {
public:
    explicit Line(std::string name, int index = -1);
    Twips X1() const { return x1_; }
    Twips Y1() const { return y1_; }
    Twips X2() const { return x2_; }
    Twips Y2() const { return y2_; }
    void setPoints(Twips x1, Twips y1, Twips x2, Twips y2);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { update(borderWidth_, w); }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = WindowText;
    int borderWidth_ = 1;
};

// An image or a picture box: a picture (a file of the data folder or a built-in picture name).
// A picture box may hold other controls.
class Image : public Control {
public:
    explicit Image(std::string name, int index = -1, ControlKind kind = ControlKind::Image);
    const std::string& Picture() const { return picture_; }
    void setPicture(const std::string& p);
    bool Stretch() const { return stretch_; }
    void setStretch(bool v) { update(stretch_, v); }
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int v) { update(borderStyle_, v); }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    std::string picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

class PictureBox : public Image {
public:
    explicit PictureBox(std::string name, int index = -1);
};

} // namespace korvane
