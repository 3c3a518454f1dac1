/*
 * Builds the controls of a form design and gives them their design values through chained calls. A
 * factory function makes a control from its name, index and place and wraps it in a ControlSpec;
 * the setters change that one control and return the same spec, so the next call goes on with it.
 * A setter that depends on the kind of control tries the kinds in turn with as<>() and applies the
 * value to the first that fits. On a control of another kind, caption, text and alignment throw a
 * RuntimeFailure, while the other setters leave the control unchanged.
 */
#include "platform/design.h"

#include "platform/errors.h"

namespace korvane {

namespace {
// Serves the factories whose control is placed by a rectangle. T must be constructible from a name
// and an index and must have setRect.
template <class T> ControlSpec make(const std::string& name, Rect r, int index) {
    auto c = std::make_shared<T>(name, index);
    c->setRect(r);
    return ControlSpec(c);
}
} // namespace

ControlSpec textBox(const std::string& name, Rect r, int index) { return make<TextBox>(name, r, index); }
ControlSpec label(const std::string& name, Rect r, int index) { return make<Label>(name, r, index); }
ControlSpec commandButton(const std::string& name, Rect r, int index) {
    return make<CommandButton>(name, r, index);
}
ControlSpec optionButton(const std::string& name, Rect r, int index) {
    return make<OptionButton>(name, r, index);
}
ControlSpec checkBox(const std::string& name, Rect r, int index) { return make<CheckBox>(name, r, index); }
ControlSpec comboBox(const std::string& name, Rect r, int index) { return make<ComboBox>(name, r, index); }
ControlSpec listBox(const std::string& name, Rect r, int index) { return make<ListBox>(name, r, index); }
ControlSpec frame(const std::string& name, Rect r, int index) { return make<Frame>(name, r, index); }
ControlSpec shape(const std::string& name, Rect r, int index) { return make<Shape>(name, r, index); }
ControlSpec image(const std::string& name, Rect r, int index) { return make<Image>(name, r, index); }
ControlSpec pictureBox(const std::string& name, Rect r, int index) {
    return make<PictureBox>(name, r, index);
}
ControlSpec grid(const std::string& name, Rect r, int index) { return make<Grid>(name, r, index); }
ControlSpec tabStrip(const std::string& name, Rect r, int index) { return make<TabStrip>(name, r, index); }
ControlSpec driveList(const std::string& name, Rect r, int index) {
    return make<DriveListBox>(name, r, index);
}
ControlSpec dirList(const std::string& name, Rect r, int index) { return make<DirListBox>(name, r, index); }
ControlSpec fileList(const std::string& name, Rect r, int index) { return make<FileListBox>(name, r, index); }

// A line is placed by its two end points instead of a rectangle, so it can't go through make.
ControlSpec line(const std::string& name, Twips x1, Twips y1, Twips x2, Twips y2, int index) {
    auto c = std::make_shared<Line>(name, index);
    c->setPoints(x1, y1, x2, y2);
    return ControlSpec(c);
}

// The container is given by its name and index, not as an object, so nothing here checks that the
// design has such a container.
ControlSpec& ControlSpec::in(const std::string& container, int index) {
    control_->setContainerName(container, index);
    return *this;
}

// The failure carries the control's path, so the wrong entry of a design can be found from the
// message. It ends the chain: settings written after this call are not applied.
ControlSpec& ControlSpec::caption(const std::string& text) {
    if (auto* l = as<Label>())
        l->setCaption(text);
    else if (auto* b = as<ButtonBase>())
        b->setCaption(text);
    else if (auto* f = as<Frame>())
        f->setCaption(text);
    else
        throw RuntimeFailure("Design: " + control_->path() + " has no caption");
    return *this;
}

ControlSpec& ControlSpec::text(const std::string& text) {
    if (auto* t = as<TextBox>())
        t->setText(text);
    else if (auto* c = as<ComboBox>())
        c->setText(text);
    else
        throw RuntimeFailure("Design: " + control_->path() + " has no text");
    return *this;
}

ControlSpec& ControlSpec::visible(bool v) {
    control_->setVisible(v);
    return *this;
}
ControlSpec& ControlSpec::enabled(bool v) {
    control_->setEnabled(v);
    return *this;
}
ControlSpec& ControlSpec::back(Color c) {
    control_->setBackColor(c);
    return *this;
}
ControlSpec& ControlSpec::fore(Color c) {
    control_->setForeColor(c);
    return *this;
}
// Starts from a default Font, so nothing of the control's earlier font survives. Order matters
// with bold(): bold(true).font("Arial", 8, false, false) ends up not bold, while the font set
// first and bold(true) after it gives both.
ControlSpec& ControlSpec::font(const std::string& name, double size, bool bold, bool italic) {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    control_->setFont(f);
    return *this;
}
// Takes the control's present font, changes the weight alone and sets it back, so name, size and
// italic stay as they were.
ControlSpec& ControlSpec::bold(bool v) {
    Font f = control_->font();
    f.bold = v;
    control_->setFont(f);
    return *this;
}
ControlSpec& ControlSpec::tip(const std::string& text) {
    control_->setToolTipText(text);
    return *this;
}
ControlSpec& ControlSpec::tabIndex(int i) {
    control_->setTabIndex(i);
    return *this;
}
ControlSpec& ControlSpec::alignment(int a) {
    if (auto* l = as<Label>())
        l->setAlignment(a);
    else if (auto* t = as<TextBox>())
        t->setAlignment(a);
    else
        throw RuntimeFailure("Design: " + control_->path() + " has no alignment");
    return *this;
}
ControlSpec& ControlSpec::maxLength(int n) {
    if (auto* t = as<TextBox>()) t->setMaxLength(n);
    return *this;
}
ControlSpec& ControlSpec::locked(bool v) {
    if (auto* t = as<TextBox>())
        t->setLocked(v);
    else if (auto* c = as<ComboBox>())
        c->setLocked(v);
    return *this;
}
ControlSpec& ControlSpec::multiLine(bool v) {
    if (auto* t = as<TextBox>()) t->setMultiLine(v);
    return *this;
}
ControlSpec& ControlSpec::scrollBars(int v) {
    if (auto* t = as<TextBox>()) t->setScrollBars(v);
    return *this;
}
ControlSpec& ControlSpec::autoSize(bool v) {
    if (auto* l = as<Label>()) l->setAutoSize(v);
    return *this;
}
ControlSpec& ControlSpec::wordWrap(bool v) {
    if (auto* l = as<Label>()) l->setWordWrap(v);
    return *this;
}
// Background style 0 for a label or a shape; the colour given with back() is not touched.
ControlSpec& ControlSpec::transparent() {
    if (auto* l = as<Label>())
        l->setBackStyle(0);
    else if (auto* s = as<Shape>())
        s->setBackStyle(0);
    return *this;
}
// The same as style(1) on a button, but a combo box is left alone here, whereas style(1) would
// change it.
ControlSpec& ControlSpec::graphical() {
    if (auto* b = as<ButtonBase>()) b->setStyle(1);
    return *this;
}
ControlSpec& ControlSpec::picture(const std::string& name) {
    if (auto* b = as<ButtonBase>())
        b->setPicture(name);
    else if (auto* i = as<Image>())
        i->setPicture(name);
    return *this;
}
ControlSpec& ControlSpec::disabledPicture(const std::string& name) {
    if (auto* b = as<ButtonBase>()) b->setDisabledPicture(name);
    return *this;
}
ControlSpec& ControlSpec::downPicture(const std::string& name) {
    if (auto* b = as<ButtonBase>()) b->setDownPicture(name);
    return *this;
}
// An option button takes the bool itself; a check box holds a number, so true becomes 1 and false
// 0.
ControlSpec& ControlSpec::set(bool v) {
    if (auto* o = as<OptionButton>())
        o->setValue(v);
    else if (auto* c = as<CheckBox>())
        c->setValue(v ? 1 : 0);
    return *this;
}
ControlSpec& ControlSpec::group(const std::string& key) {
    if (auto* o = as<OptionButton>()) o->setGroupKey(key);
    return *this;
}
ControlSpec& ControlSpec::stretch(bool v) {
    if (auto* i = as<Image>()) i->setStretch(v);
    return *this;
}
// The number is read by the kind of control: for a combo box it picks the form of the list, for a
// button 1 is what graphical() sets.
ControlSpec& ControlSpec::style(int s) {
    if (auto* c = as<ComboBox>())
        c->setStyle(s);
    else if (auto* b = as<ButtonBase>())
        b->setStyle(s);
    return *this;
}
// The items are added in the order written, and nothing is cleared first, so a second call adds to
// the items of the first.
ControlSpec& ControlSpec::items(std::initializer_list<std::string> list) {
    if (auto* l = as<ListBase>())
        for (const auto& item : list)
            l->AddItem(item);
    return *this;
}
ControlSpec& ControlSpec::sorted(bool v) {
    if (auto* l = as<ListBase>()) l->setSorted(v);
    return *this;
}
ControlSpec& ControlSpec::border(int style) {
    if (auto* f = as<Frame>())
        f->setBorderStyle(style);
    else if (auto* l = as<Label>())
        l->setBorderStyle(style);
    else if (auto* i = as<Image>())
        i->setBorderStyle(style);
    return *this;
}
ControlSpec& ControlSpec::shape(int type) {
    if (auto* s = as<Shape>()) s->setShapeType(type);
    return *this;
}
ControlSpec& ControlSpec::borderColor(Color c) {
    if (auto* s = as<Shape>())
        s->setBorderColor(c);
    else if (auto* l = as<Line>())
        l->setBorderColor(c);
    return *this;
}
ControlSpec& ControlSpec::borderWidth(int w) {
    if (auto* s = as<Shape>())
        s->setBorderWidth(w);
    else if (auto* l = as<Line>())
        l->setBorderWidth(w);
    return *this;
}
// Sets the fill style together with the colour, so a design needs no separate call for the style.
ControlSpec& ControlSpec::fill(Color c) {
    if (auto* s = as<Shape>()) {
        s->setFillStyle(0);
        s->setFillColor(c);
    }
    return *this;
}
ControlSpec& ControlSpec::gridSize(int rows, int cols, int fixedRows, int fixedCols) {
    if (auto* g = as<Grid>()) {
        // The size goes in before the fixed counts and the current cell, since both are positions
        // within it.
        g->setRows(rows);
        g->setCols(cols);
        g->setFixedRows(fixedRows);
        g->setFixedCols(fixedCols);
        // The current cell becomes the first one past the fixed rows and columns, held inside the
        // grid. With 10 rows and 1 fixed, min(1, 9) gives row 1; with 1 row and 1 fixed, min(1, 0)
        // gives row 0, the only one. Both counts should be at least 1, as 0 rows would give row
        // -1.
        g->setRow(std::min(fixedRows, rows - 1));
        g->setCol(std::min(fixedCols, cols - 1));
    }
    return *this;
}
// Adds one tab for each caption in the order written, keeping the tabs the strip already has.
ControlSpec& ControlSpec::tabs(std::initializer_list<std::string> captions) {
    if (auto* t = as<TabStrip>())
        for (const auto& c : captions)
            t->addTab(c);
    return *this;
}
ControlSpec& ControlSpec::pattern(const std::string& p) {
    if (auto* f = as<FileListBox>()) f->setPattern(p);
    return *this;
}

} // namespace korvane
