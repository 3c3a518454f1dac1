/*
 * Implements the controls of a form: their place, text, lists and selection, and the reading of
 * their properties by name. Setters store a change, mark the runtime as touched and, where the
 * control has an event for it, call the handler after the new value is in place, so a handler
 * reads the new state. Calls named user..., typeKey and pressKey bring in what the rep does,
 * mostly ending in the same setters that code uses. A control must be attached to a form before
 * its events are raised or its focus moves. Lists may share one vector of entries until one of
 * them changes it.
 */
#include "platform/control.h"

#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace korvane {

// The switch has no default, so a compiler that checks enum switches can point to a kind added
// without a name. The drive, directory and file lists answer with a longer name than their
// enumerator: DriveList gives "DriveListBox".
std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return "TextBox";
    case ControlKind::Label:
        return "Label";
    case ControlKind::CommandButton:
        return "CommandButton";
    case ControlKind::OptionButton:
        return "OptionButton";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::ComboBox:
        return "ComboBox";
    case ControlKind::ListBox:
        return "ListBox";
    case ControlKind::Frame:
        return "Frame";
    case ControlKind::Shape:
        return "Shape";
    case ControlKind::Line:
        return "Line";
    case ControlKind::Image:
        return "Image";
    case ControlKind::PictureBox:
        return "PictureBox";
    case ControlKind::Grid:
        return "Grid";
    case ControlKind::TabStrip:
        return "TabStrip";
    case ControlKind::DriveList:
        return "DriveListBox";
    case ControlKind::DirList:
        return "DirListBox";
    case ControlKind::FileList:
        return "FileListBox";
    }
    return "Control";
}

namespace {
// Positions, indexes, colours and font sizes pass through double here, so a reader of properties
// meets one numeric type beside bool and text.
PropertyValue num(double v) { return v; }

// Parses "List(3)" into ("List", 3); a plain name gives index -1.
std::pair<std::string_view, int> splitIndexed(std::string_view name) {
    auto open = name.find('(');
    // An empty name has no parenthesis, so the first test ends the condition before back() could
    // be called on it.
    if (open == std::string_view::npos || name.back() != ')') return {name, -1};
    int index = -1;
    // For "List(3)" the parenthesis is at 4 and the size is 7, so one character is taken: 7 - 4 -
    // 2. Where no number can be read, as in "List()", from_chars leaves index at -1 and the caller
    // sees a name without an index.
    auto digits = name.substr(open + 1, name.size() - open - 2);
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return {name.substr(0, open), index};
}
} // namespace

// --- Control ----------------------------------------------------------------------------------

Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

// A negative index marks a control outside an array, which goes by its plain name; element 4 of
// lblHeading gives "lblHeading(4)".
std::string Control::path() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

// Both pointers are kept as given. While form_ is null, raise, touched, ZOrder and SetFocus do
// nothing, so a control can be set up before it is placed.
void Control::attach(Form* form, Control* container) {
    form_ = form;
    container_ = container;
}

void Control::touched() {
    if (form_) Runtime::instance().touch();
}

void Control::raise(const Handler& handler) {
    // A control of a design that is not on a form yet raises nothing.
    if (form_ && handler) handler();
}

void Control::setLeft(Twips v) { update(rect_.left, v); }
void Control::setTop(Twips v) { update(rect_.top, v); }
void Control::setWidth(Twips v) { update(rect_.width, v); }
void Control::setHeight(Twips v) { update(rect_.height, v); }
// The position changes as one rectangle that carries the old size along, not as two separate
// updates of left and top.
void Control::Move(Twips left, Twips top) { update(rect_, Rect{left, top, rect_.width, rect_.height}); }
void Control::Move(Twips left, Twips top, Twips width, Twips height) {
    update(rect_, Rect{left, top, width, height});
}
void Control::setRect(const Rect& r) { update(rect_, r); }
void Control::setZIndex(int z) { update(zIndex_, z); }
// The early return means visibilityChanged runs on a real change alone. It must come after the
// update, because a drop-down frame reads Visible() there to tell opening from closing.
void Control::setVisible(bool v) {
    if (visible_ == v) return;
    update(visible_, v);
    visibilityChanged();
}
void Control::setEnabled(bool v) { update(enabled_, v); }
void Control::setBackColor(Color c) { update(backColor_, c); }
void Control::setForeColor(Color c) { update(foreColor_, c); }
void Control::setFont(const Font& f) { update(font_, f); }
void Control::setToolTipText(const std::string& t) { update(toolTip_, t); }

// Position 0 brings the control to the front of its form; another number sends it to the back.
void Control::ZOrder(int position) {
    if (!form_) return;
    update(zIndex_, position == 0 ? form_->frontZ() : form_->backZ());
}

// A control's rectangle is relative to its container, so the offsets of the containers are added
// on the way up: a box at left 285 in a frame at left 100, itself in a container at left 30,
// stands at 415. The size stays the control's own.
Rect placeOnForm(const Control& c) {
    Rect place = c.rect();
    for (const Control* up = c.container(); up; up = up->container()) {
        place.left += up->Left();
        place.top += up->Top();
    }
    return place;
}

void Control::SetFocus() {
    if (!form_) return;
    Runtime::instance().focus(this);
}

void Control::userClick() { raise(onClick); }

void Control::userMouseMove() { raise(onMouseMove); }

// The handler is returned by reference, so the caller can install one as well as read it. KeyPress
// cannot be served: its handler takes the key as an argument and has another type, so that case
// leaves the switch and throws.
Handler& Control::handlerOf(Event e) {
    switch (e) {
    case Event::Click:
        return onClick;
    case Event::DblClick:
        return onDblClick;
    case Event::Change:
        return onChange;
    case Event::GotFocus:
        return onGotFocus;
    case Event::LostFocus:
        return onLostFocus;
    case Event::MouseMove:
        return onMouseMove;
    case Event::KeyPress:
        break;
    }
    throw RuntimeFailure("KeyPress has a key handler of its own");
}

std::string_view eventName(Event e) {
    switch (e) {
    case Event::Click:
        return "Click";
    case Event::DblClick:
        return "DblClick";
    case Event::Change:
        return "Change";
    case Event::GotFocus:
        return "GotFocus";
    case Event::LostFocus:
        return "LostFocus";
    case Event::MouseMove:
        return "MouseMove";
    case Event::KeyPress:
        return "KeyPress";
    }
    return "";
}

// Names are compared exactly, case included. The derived classes try their own names first and
// come here for the rest; nullopt means that no class on the way knows the name.
std::optional<PropertyValue> Control::property(std::string_view name) const {
    if (name == "Name") return name_;
    if (name == "Index") return num(index_);
    if (name == "Left") return num(rect_.left);
    if (name == "Top") return num(rect_.top);
    if (name == "Width") return num(rect_.width);
    if (name == "Height") return num(rect_.height);
    if (name == "Visible") return visible_;
    if (name == "Enabled") return enabled_;
    if (name == "BackColor") return num(backColor_);
    if (name == "ForeColor") return num(foreColor_);
    if (name == "ToolTipText") return toolTip_;
    if (name == "FontName") return font_.name;
    if (name == "FontSize") return num(font_.size);
    if (name == "FontBold") return font_.bold;
    if (name == "FontItalic") return font_.italic;
    // A control placed directly on the form names the form as its container; one not yet on a form
    // gives the empty text.
    if (name == "Container") return container_ ? container_->path() : std::string(form_ ? form_->Name() : "");
    if (name == "ZOrder") return num(zIndex_);
    return std::nullopt;
}

// --- What the rep may type -------------------------------------------------------------------

bool TypableCharacter(char32_t c) { return InWindows1252(c); }

TypableText KeepTypable(std::string_view text) {
    TypableText out;
    out.kept.reserve(text.size());
    // The index moves inside the loop by whole characters. The minimum length of 1 also guarantees
    // that the loop gets on when nothing could be decoded.
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        // A byte that starts no character stays, as the documents take it for a code-page byte.
        const std::size_t length = std::max<std::size_t>(DecodeUtf8(text, i, c), 1);
        const std::string character(text.substr(i, length));
        i += length;
        // A length of 1 is a plain ASCII character or a stray byte, and both stay untested.
        // Control characters therefore pass too; HeldText deals with line breaks and nulls
        // afterwards. A refused character is listed once, however often it occurs.
        if (length == 1 || TypableCharacter(c))
            out.kept += character;
        else if (std::find(out.leftOut.begin(), out.leftOut.end(), character) == out.leftOut.end())
            out.leftOut.push_back(character);
    }
    return out;
}

std::string HeldText(std::string_view text, bool multiLine) {
    // The usual text has no break or null and is returned as it is. The view's length is given as
    // 3 because the null in the literal would otherwise end it after two characters.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos) return std::string(text);
    std::string held;
    held.reserve(text.size() + (multiLine ? text.size() / 8 : 0));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') continue;
        if (c != '\r' && c != '\n') {
            held += c;
            continue;
        }
        // A CR and LF pair counts as one break; without the skip it would give two. So "a\nb\r\nc"
        // becomes "a b c" in a single-line box, and both breaks become CR LF in a multi-line one.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        held += multiLine ? "\r\n" : " ";
    }
    return held;
}

namespace {

// The rep learns which characters of a text put in at once the box left out.
void reportLeftOut(const std::vector<std::string>& leftOut) {
    if (leftOut.empty()) return;
    std::string listed;
    for (const std::string& character : leftOut)
        listed += (listed.empty() ? "" : " ") + character;
    MsgBox("These characters cannot be printed on the documents and were left out: " + listed, vbExclamation,
           "Korvane Message");
}

} // namespace

// --- TextBox ----------------------------------------------------------------------------------

TextBox::TextBox(std::string name, int index) : Control(ControlKind::TextBox, std::move(name), index) {
    setBackColor(WindowBackground);
}

// Text changes from setText, userSetText and typeKey all end here. The text is stored before the
// handler runs, and an equal text raises nothing, so a handler that sets the same text again does
// not start another round. Callers place the caret beforehand, because the handler may move it or
// replace the text.
void TextBox::assign(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    touched();
    raise(onChange);
}

void TextBox::setText(const std::string& text) {
    // The comparison needs the text in the form the box holds: a text differing just in its kind
    // of line break is then no change and leaves the caret alone.
    std::string next = HeldText(text, multiLine_);
    if (next == text_) return;
    // The edit box puts the caret at the start of a text set by code.
    selStart_ = 0;
    selLength_ = 0;
    assign(std::move(next));
}

namespace {
// The number of characters of a text held as UTF-8.
std::ptrdiff_t characterCount(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "é", which takes
    // two bytes, counts as 1.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}
} // namespace

void TextBox::userSetText(const std::string& text) {
    TypableText typable = KeepTypable(text);
    std::string next = HeldText(typable.kept, multiLine_);
    // The typing limit holds for a paste as for a key, counted in characters; a longer text set by code may
    // be shortened but never grows. A paste beyond it is not taken at all, as a key beyond it is not: cut
    // short, it would be another text than the one the rep put in.
    const std::ptrdiff_t length = characterCount(next);
    // With a limit of 10 and 14 characters set by code, a text of 12 is taken because it shortens
    // what is there, while one of 15 is refused. A limit of 0 means none.
    if (maxLength_ > 0 && length > maxLength_ && length > characterCount(text_)) {
        MsgBox("The pasted text is too long for this box, which takes at most " +
                   FormatNumber(maxLength_, "#,##0") + " characters; the box keeps what it held.",
               vbExclamation, "Korvane Message");
        return;
    }
    if (next != text_) {
        selStart_ = static_cast<int>(next.size());
        selLength_ = 0;
        assign(std::move(next));
    }
    // Told after the box has taken the text, so the message describes what already stands there. A
    // refused paste returns earlier and lists no characters.
    reportLeftOut(typable.leftOut);
}

void TextBox::setLocked(bool v) { update(locked_, v); }

void TextBox::setAlignment(int a) { update(alignment_, a); }

void TextBox::setSelStart(int v) {
    // Placing the caret lets go of the selection.
    select(v, 0);
}

void TextBox::setSelLength(int v) { select(selStart_, v); }

// The start is clamped first because the room for the length depends on it: in a text of 5,
// select(3, 10) selects the last 2. Negative values become 0.
void TextBox::select(int start, int length) {
    start = std::clamp(start, 0, static_cast<int>(text_.size()));
    length = std::clamp(length, 0, static_cast<int>(text_.size()) - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    touched();
}

std::string TextBox::SelText() const { return text_.substr(selStart_, selLength_); }

// The key handler comes first, even for a locked box, and may change the key: 0 cancels it,
// another code is typed in its place. The new text is then built in a copy and assigned once at
// the end, so a key raises at most one change from here.
void TextBox::typeKey(int keyAscii) {
    if (onKeyPress && form()) onKeyPress(keyAscii);
    if (keyAscii == 0 || locked_) return;
    // The handler may have replaced the text: keep the caret inside it.
    selStart_ = std::clamp(selStart_, 0, static_cast<int>(text_.size()));
    selLength_ = std::clamp(selLength_, 0, static_cast<int>(text_.size()) - selStart_);
    std::string next = text_;
    int caret = selStart_;
    // Code 8 is the backspace. It removes the selection when there is one, else what stands just
    // before the caret; at the start of the text there is nothing to do.
    if (keyAscii == 8) {
        if (selLength_ > 0) {
            next.erase(selStart_, selLength_);
        } else if (selStart_ > 0) {
            next.erase(selStart_ - 1, 1);
            caret = selStart_ - 1;
        } else {
            return;
        }
    } else {
        std::string insert;
        // Enter makes a line break in a multi-line box and is ignored in a single-line one. Of the
        // other control codes only the tab, 9, goes in as text.
        if (keyAscii == 13) {
            if (!multiLine_) return;
            insert = "\r\n";
        } else if (keyAscii < 32 && keyAscii != 9) {
            return;
        } else {
            insert = std::string(1, static_cast<char>(keyAscii));
        }
        // The typing limit counts the text that stays plus what is typed.
        if (maxLength_ > 0 &&
            static_cast<int>(text_.size()) - selLength_ + static_cast<int>(insert.size()) > maxLength_)
            return;
        // Typing replaces the selection: in "abcd" with the caret at 1 and 2 selected, X gives
        // "aXd" and the caret goes to 2.
        next.replace(selStart_, selLength_, insert);
        caret = selStart_ + static_cast<int>(insert.size());
    }
    // The caret is set before assign, so a position chosen by the change handler is not
    // overwritten.
    selStart_ = caret;
    selLength_ = 0;
    assign(std::move(next));
}

std::optional<PropertyValue> TextBox::property(std::string_view name) const {
    if (name == "Text") return text_;
    if (name == "MaxLength") return num(maxLength_);
    if (name == "Locked") return locked_;
    if (name == "MultiLine") return multiLine_;
    if (name == "Alignment") return num(alignment_);
    if (name == "SelStart") return num(selStart_);
    if (name == "SelLength") return num(selLength_);
    return Control::property(name);
}

// --- Label ------------------------------------------------------------------------------------

Label::Label(std::string name, int index) : Control(ControlKind::Label, std::move(name), index) {}

void Label::setCaption(const std::string& caption) {
    // An equal caption returns here because the change event below is raised without a further
    // check.
    if (caption == caption_) return;
    update(caption_, caption);
    raise(onChange);
}

void Label::setAlignment(int a) { update(alignment_, a); }

void Label::setBackStyle(int v) { update(backStyle_, v); }

std::optional<PropertyValue> Label::property(std::string_view name) const {
    if (name == "Caption") return caption_;
    if (name == "Alignment") return num(alignment_);
    if (name == "AutoSize") return autoSize_;
    if (name == "WordWrap") return wordWrap_;
    if (name == "BackStyle") return num(backStyle_);
    return Control::property(name);
}

// --- Buttons ----------------------------------------------------------------------------------

void ButtonBase::setCaption(const std::string& caption) { update(caption_, caption); }

void ButtonBase::setPicture(const std::string& p) { update(picture_, p); }

std::optional<PropertyValue> ButtonBase::property(std::string_view name) const {
    if (name == "Caption") return caption_;
    if (name == "Style") return num(style_);
    if (name == "Picture") return picture_;
    if (name == "DisabledPicture") return disabledPicture_;
    return Control::property(name);
}

CommandButton::CommandButton(std::string name, int index)
    : ButtonBase(ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::userClick() {
    // The pressed state is how a shared handler tells which button of an array was pressed.
    value_ = true;
    // The destructor resets value_ on the way out, so the button does not stay pressed when its
    // handler throws. It holds a reference to the member, so the button must still exist when the
    // handler returns.
    struct Release {
        bool& v;
        ~Release() { v = false; }
    } release{value_};
    raise(onClick);
}

std::optional<PropertyValue> CommandButton::property(std::string_view name) const {
    if (name == "Value") return value_;
    return ButtonBase::property(name);
}

OptionButton::OptionButton(std::string name, int index)
    : ButtonBase(ControlKind::OptionButton, std::move(name), index) {}

// Selecting an option raises its click whether code or the rep did it; selecting it again raises
// nothing. Setting it to false clears this option alone, without a click, and may leave its group
// with none selected.
void OptionButton::setValue(bool v) {
    if (v == value_) return;
    if (!v) {
        update(value_, false);
        return;
    }
    // The others of the same group are cleared before the click is raised, so the handler finds
    // this option as the one selected. They are cleared silently, with no click of their own.
    // Without a form there are no neighbours to look for.
    if (form()) {
        for (const auto& other : form()->controls()) {
            auto* option = dynamic_cast<OptionButton*>(other.get());
            if (option && option != this && option->value_ && option->groupKey() == groupKey()) {
                option->value_ = false;
            }
        }
    }
    update(value_, true);
    raise(onClick);
}

void OptionButton::userClick() { setValue(true); }

// The kind is tested before the cast, which is valid only for an option button. Of those, just the
// ones with Style 1 count as pressed by Enter.
bool pressedByEnter(const Control& c) {
    if (c.kind() == ControlKind::CommandButton) return true;
    return c.kind() == ControlKind::OptionButton && static_cast<const OptionButton&>(c).Style() == 1;
}

std::optional<PropertyValue> OptionButton::property(std::string_view name) const {
    if (name == "Value") return value_;
    return ButtonBase::property(name);
}

CheckBox::CheckBox(std::string name, int index) : ButtonBase(ControlKind::CheckBox, std::move(name), index) {}

// A change made by code raises the click just as one by the rep does, so a handler that sets its
// own box is entered again unless the value stays the same.
void CheckBox::setValue(int v) {
    if (v == value_) return;
    update(value_, v);
    raise(onClick);
}

// The value 1 goes to 0; a value other than 1 goes to 1.
void CheckBox::userClick() { setValue(value_ == 1 ? 0 : 1); }

std::optional<PropertyValue> CheckBox::property(std::string_view name) const {
    if (name == "Value") return num(value_);
    return ButtonBase::property(name);
}

// --- Lists ------------------------------------------------------------------------------------

namespace {

// The order of a sorted list: without regard to case.
bool sortsBefore(const std::string& a, const std::string& b) {
    // The casts are needed because tolower is undefined for negative values, which a plain char
    // above 127 can have.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Sorts as sortsBefore, equal entries keeping their order, for lists of many thousand entries: each
// entry's key is put in lower case once, so that the sort compares plain bytes, and a list that comes
// sorted already (the second of two lists filled alike) is only looked over.
void sortWithoutRegardToCase(std::vector<std::string>& items) {
    // The table is filled by the same tolower that sortsBefore uses. The two orders must agree,
    // because AddItem searches a list sorted here by halves with sortsBefore.
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c)
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(std::tolower(c));
    const auto before = [&](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
            return lower[static_cast<unsigned char>(x)] < lower[static_cast<unsigned char>(y)];
        });
    };
    if (std::is_sorted(items.begin(), items.end(), before)) return;
    // The keys lie back to back in one text; each entry's first eight key bytes, as one number, decide
    // most comparisons without looking further.
    struct Key {
        std::uint64_t head = 0;
        std::uint32_t at = 0, size = 0;
        std::size_t index = 0;
    };
    std::string text;
    std::vector<Key> keys(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Key& key = keys[i];
        // Offsets are kept instead of pointers because text may move as it grows. They have 32
        // bits, so the keys together must stay below 4 GiB.
        key.at = static_cast<std::uint32_t>(text.size());
        key.size = static_cast<std::uint32_t>(items[i].size());
        key.index = i;
        for (std::size_t k = 0; k < items[i].size(); ++k) {
            const unsigned char c = lower[static_cast<unsigned char>(items[i][k])];
            text += static_cast<char>(c);
            // The first byte goes to the top of the number, so comparing numbers compares the
            // bytes in order: "Ab" gives 0x6162000000000000. A shorter key leaves zeros below,
            // which puts it ahead of a longer one that starts alike.
            if (k < 8) key.head |= static_cast<std::uint64_t>(c) << (56 - 8 * k);
        }
    }
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        // Equal heads do not mean equal keys, as the difference may lie after the eighth byte, so
        // the full keys decide.
        const int c =
            std::string_view(text).substr(a.at, a.size).compare(std::string_view(text).substr(b.at, b.size));
        // std::sort does not keep the order of equal entries; the original index as the last
        // criterion does.
        return c < 0 || (c == 0 && a.index < b.index);
    });
    std::vector<std::string> sorted;
    sorted.reserve(items.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(items[key.index]));
    items = std::move(sorted);
}

// One counter serves the lists together, so a number is not given twice, neither to two lists nor
// to two states of one list.
std::uint64_t nextItemsRevision() {
    static std::uint64_t revisions = 0;
    return ++revisions;
}

} // namespace

ListBase::ListBase(ControlKind kind, std::string name, int index)
    : Control(kind, std::move(name), index), itemsRevision_(nextItemsRevision()) {}

void ListBase::itemsChanged() {
    itemsRevision_ = nextItemsRevision();
    touched();
}

// Must be called before the entries are changed in place. When another list shares the vector,
// this list first gets its own copy; otherwise an entry added here would appear in the other list
// too.
std::vector<std::string>& ListBase::ownItems() {
    if (items_.use_count() > 1) items_ = std::make_shared<std::vector<std::string>>(*items_);
    return *items_;
}

// An index from 0 up to the count puts the entry exactly there, even in a sorted list, and the
// count itself appends. With a negative index a sorted list places it by the order, after entries
// equal to it, and an unsorted one appends.
void ListBase::AddItem(const std::string& item, int index) {
    if (index >= 0) {
        if (index > ListCount()) throw RuntimeFailure("Invalid procedure call or argument");
        auto& items = ownItems();
        items.insert(items.begin() + index, item);
    } else if (sorted_) {
        auto& items = ownItems();
        items.insert(std::upper_bound(items.begin(), items.end(), item, sortsBefore), item);
    } else {
        ownItems().push_back(item);
    }
    itemsChanged();
}

// The entries go into a new vector, so lists that shared the old one keep it. The selection is
// dropped, since its index belonged to the old entries.
void ListBase::setItems(std::vector<std::string> items) {
    if (sorted_) sortWithoutRegardToCase(items);
    items_ = std::make_shared<std::vector<std::string>>(std::move(items));
    listIndex_ = -1;
    itemsChanged();
}

void ListBase::shareItems(const ListBase& other) {
    // A sorted list cannot take over an unsorted one's vector as it stands; it sorts a copy of its
    // own. Otherwise just the pointer is taken, and ownItems separates the two at the first
    // change.
    if (sorted_ && !other.sorted_) {
        setItems(other.items());
        return;
    }
    items_ = other.items_;
    listIndex_ = -1;
    itemsChanged();
}

void ListBase::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw RuntimeFailure("Invalid procedure call or argument");
    auto& items = ownItems();
    items.erase(items.begin() + index);
    // An index beyond the new end would name no entry, so the selection is cleared: with two
    // entries and index 1 selected, removing either leaves only index 0.
    if (listIndex_ >= ListCount()) listIndex_ = -1;
    itemsChanged();
}

void ListBase::Clear() {
    // A new vector takes the old one's place; emptying the old one would also empty the lists that
    // share it.
    items_ = std::make_shared<std::vector<std::string>>();
    listIndex_ = -1;
    itemsChanged();
}

// An index out of range gives an empty text rather than a failure. It is static because the
// function returns a reference, which must outlive the call.
const std::string& ListBase::List(int i) const {
    static const std::string empty;
    if (i < 0 || i >= ListCount()) return empty;
    return (*items_)[i];
}

// The value -1 means no selection. No click is raised here; the callers raise it where the rep
// made the choice.
void ListBase::setListIndexQuiet(int i) {
    if (i < -1 || i >= ListCount()) throw RuntimeFailure("Invalid property value");
    update(listIndex_, i);
}

// "List(2)" is split into name and index and answers with that entry, or with the empty text past
// the end. "List" without an index is no property of its own and goes on to Control.
std::optional<PropertyValue> ListBase::property(std::string_view name) const {
    auto [base, index] = splitIndexed(name);
    if (base == "List" && index >= 0) return List(index);
    if (name == "ListCount") return num(ListCount());
    if (name == "ListIndex") return num(listIndex_);
    if (name == "Sorted") return sorted_;
    return Control::property(name);
}

ComboBox::ComboBox(std::string name, int index) : ListBase(ControlKind::ComboBox, std::move(name), index) {
    setBackColor(WindowBackground);
}

void ComboBox::setText(const std::string& text) {
    std::string next = HeldText(text, false);
    if (next == text_) return;
    update(text_, std::move(next));
    raise(onChange);
}

void ComboBox::userSetText(const std::string& text) {
    TypableText typable = KeepTypable(text);
    setText(typable.kept);
    reportLeftOut(typable.leftOut);
}

// Choosing an entry copies its text into the box, which raises the change event if the text
// differs. With -1 the text stays as it is.
void ComboBox::setListIndex(int i) {
    setListIndexQuiet(i);
    if (i >= 0) setText(List(i));
}

void ComboBox::Clear() {
    ListBase::Clear();
    setText("");
}

// A pick outside the list is ignored, where setListIndex would throw. The click follows the change
// event and is raised even when the same entry is picked again.
void ComboBox::userPick(int i) {
    if (i < 0 || i >= ListCount()) return;
    setListIndex(i);
    raise(onClick);
}

// Keys act at the end of the text, since no caret is kept here. The handler may cancel or change
// the key as in a text box, and it runs even when the box is locked or has style 2, which take no
// typing.
void ComboBox::typeKey(int keyAscii) {
    if (onKeyPress && form()) onKeyPress(keyAscii);
    if (keyAscii == 0 || locked_ || style_ == 2) return;
    if (keyAscii == 8) {
        if (!text_.empty()) setText(text_.substr(0, text_.size() - 1));
    } else if (keyAscii >= 32) {
        setText(text_ + static_cast<char>(keyAscii));
    }
}

std::optional<PropertyValue> ComboBox::property(std::string_view name) const {
    if (name == "Text") return text_;
    if (name == "Style") return num(style_);
    return ListBase::property(name);
}

ListBox::ListBox(std::string name, int index) : ListBase(ControlKind::ListBox, std::move(name), index) {
    setBackColor(WindowBackground);
}

// Set by code, the selection raises no click; userPick does that for the rep's choice.
void ListBox::setListIndex(int i) { setListIndexQuiet(i); }

std::string ListBox::Text() const { return ListIndex() >= 0 ? List(ListIndex()) : std::string(); }

void ListBox::userPick(int i) {
    if (i < 0 || i >= ListCount()) return;
    setListIndexQuiet(i);
    raise(onClick);
}

std::optional<PropertyValue> ListBox::property(std::string_view name) const {
    if (name == "Text") return Text();
    return ListBase::property(name);
}

// --- Frames, shapes, lines, pictures -------------------------------------------------------------

Frame::Frame(std::string name, int index) : Control(ControlKind::Frame, std::move(name), index) {}

void Frame::setCaption(const std::string& c) { update(caption_, c); }

void Frame::setBorderStyle(int v) { update(borderStyle_, v); }

// The entries are the frame's children that have a click handler and can be reached at the moment.
// The list is built anew on each call, so a child disabled or hidden meanwhile drops out. They run
// from top to bottom, then left to right.
std::vector<Control*> Frame::entries() const {
    std::vector<Control*> list;
    if (!form()) return list;
    for (Control* c : form()->childrenOf(this))
        if (c->onClick && form()->reachable(*c)) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), [](const Control* a, const Control* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return list;
}

// The mark is compared with the present entries as a pointer before it is handed out, so one that
// is no longer an entry counts as no mark.
Control* Frame::markedEntry() const {
    if (!dropDown_ || !Visible() || !marked_) return nullptr;
    const std::vector<Control*> list = entries();
    return std::find(list.begin(), list.end(), marked_) != list.end() ? marked_ : nullptr;
}

void Frame::pressKey(Key key) {
    if (!dropDown_ || !Visible()) return;
    switch (key) {
    case Key::Up:
    case Key::Down: {
        const std::vector<Control*> list = entries();
        if (list.empty()) return;
        const auto count = static_cast<int>(list.size());
        const auto at = std::find(list.begin(), list.end(), markedEntry());
        // From no mark, Down comes to the first entry and Up to the last; past either end the mark goes
        // round.
        int next = key == Key::Down ? 0 : count - 1;
        // Adding count - 1 is a step back that stays clear of negative numbers: of three entries,
        // Up from 0 gives (0 + 2) % 3 = 2, and Down from 2 gives (2 + 1) % 3 = 0.
        if (at != list.end())
            next = (static_cast<int>(at - list.begin()) + (key == Key::Down ? 1 : count - 1)) % count;
        update(marked_, list[static_cast<std::size_t>(next)]);
        return;
    }
    case Key::Choose:
        // The entry gets the same call as a click by the rep. Choosing does not itself hide the
        // frame; that is left to the handler.
        if (Control* entry = markedEntry()) entry->userClick();
        return;
    case Key::Close:
        setVisible(false);
        return;
    }
}

// Runs from setVisible after the state has changed. Opening marks the first entry and takes the
// keyboard; closing clears the mark and hands the keyboard back. Frames that are not drop-downs
// are left alone.
void Frame::visibilityChanged() {
    if (!dropDown_ || !form()) return;
    auto& rt = Runtime::instance();
    Form& f = *form();
    if (Visible()) {
        const std::vector<Control*> list = entries();
        update(marked_, list.empty() ? nullptr : list.front());
        // Opened on the window the rep works in, it has the keyboard until it closes.
        if (!f.Visible() || rt.activeForm() != &f) return;
        Control* had = rt.focused();
        // A control of another form, or the frame itself, is not remembered; closing then goes to
        // the first tab stop.
        focusBefore_ = had && had != this && had->form() == &f ? had : nullptr;
        rt.focus(this);
        return;
    }
    update(marked_, nullptr);
    // The remembered control is cleared even when the focus is not given back, so a later closing
    // cannot return to one from an earlier opening.
    Control* back = std::exchange(focusBefore_, nullptr);
    // If the focus has already gone elsewhere, for instance because an entry's handler moved it,
    // it is left there.
    if (rt.focused() != this) return;
    // Closed, it leaves the keyboard where it found it: with the control it came from when the rep can
    // still reach that, else at the window's first stop.
    if (back && f.reachable(*back)) {
        rt.focus(back);
    } else if (const std::vector<Control*> stops = f.tabStops(); !stops.empty()) {
        rt.focus(stops.front());
    }
}

std::optional<PropertyValue> Frame::property(std::string_view name) const {
    if (name == "Caption") return caption_;
    if (name == "BorderStyle") return num(borderStyle_);
    return Control::property(name);
}

Shape::Shape(std::string name, int index) : Control(ControlKind::Shape, std::move(name), index) {}

void Shape::setBorderColor(Color c) { update(borderColor_, c); }

std::optional<PropertyValue> Shape::property(std::string_view name) const {
    if (name == "Shape") return num(shape_);
    if (name == "BorderColor") return num(borderColor_);
    if (name == "BorderWidth") return num(borderWidth_);
    if (name == "BackStyle") return num(backStyle_);
    if (name == "FillStyle") return num(fillStyle_);
    return Control::property(name);
}

Line::Line(std::string name, int index) : Control(ControlKind::Line, std::move(name), index) {}

void Line::setPoints(Twips x1, Twips y1, Twips x2, Twips y2) {
    // The end points are compared on their own because the rectangle does not show the direction:
    // (100,100)-(300,400) and (100,400)-(300,100) both give left 100, top 100, width 200, height
    // 300. Going from one to the other leaves the rectangle equal, so touched is called here.
    if (x1 != x1_ || y1 != y1_ || x2 != x2_ || y2 != y2_) {
        x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
        touched();
    }
    setRect({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)});
}

void Line::setBorderColor(Color c) { update(borderColor_, c); }

std::optional<PropertyValue> Line::property(std::string_view name) const {
    if (name == "X1") return num(x1_);
    if (name == "Y1") return num(y1_);
    if (name == "X2") return num(x2_);
    if (name == "Y2") return num(y2_);
    if (name == "BorderColor") return num(borderColor_);
    if (name == "BorderWidth") return num(borderWidth_);
    return Control::property(name);
}

// The kind is a parameter so that PictureBox can build on this class and still report its own
// kind.
Image::Image(std::string name, int index, ControlKind kind) : Control(kind, std::move(name), index) {}

void Image::setPicture(const std::string& p) { update(picture_, p); }

std::optional<PropertyValue> Image::property(std::string_view name) const {
    if (name == "Picture") return picture_;
    if (name == "Stretch") return stretch_;
    return Control::property(name);
}

PictureBox::PictureBox(std::string name, int index)
    : Image(std::move(name), index, ControlKind::PictureBox) {}

} // namespace korvane
