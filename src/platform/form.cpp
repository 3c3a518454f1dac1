#include "platform/form.h"

#include "platform/runtime.h"

#include <algorithm>

namespace korvane {

namespace {
std::string key(std::string_view name, int index) {
    std::string k(name);
    if (index >= 0) {
        k += '(';
        k += std::to_string(index);
        k += ')';
    }
    return k;
}
} // namespace

Form::Form(std::string name, WindowDesign window)
    : name_(std::move(name)), settings_(window.settings), caption_(std::move(window.caption)),
      backColor_(window.backColor) {
    // The design holds the client area's size; the window's own size takes in its frame.
    rect_ = {window.left, window.top, window.width + frameWidth(), window.height + frameHeight()};
}

Form::~Form() = default;

const std::string& nameOfForm(const Form& form) { return form.Name(); }

void Form::adopt(std::shared_ptr<Control> c) {
    auto k = key(c->Name(), c->Index());
    if (byName_.count(k)) throw RuntimeFailure("Design of " + name_ + " names " + k + " twice");
    byName_[k] = c.get();
    controls_.push_back(std::move(c));
}

ControlDesign<Line> Form::addLine(std::string name, int index, Twips x1, Twips y1, Twips x2, Twips y2) {
    auto c = std::make_shared<Line>(std::move(name), index);
    c->setPoints(x1, y1, x2, y2);
    Line& l = *c;
    adopt(std::move(c));
    return ControlDesign<Line>(l);
}

void Form::build() {
    if (built_) return;
    built_ = true;
    // Later controls lie in front of earlier ones.
    int z = 0;
    std::unordered_map<std::string, const OptionButton*> setInGroup;
    for (auto& c : controls_) {
        Control* container = nullptr;
        if (!c->containerName().empty()) {
            container = findControl(c->containerName(), c->containerIndex());
            if (!container)
                throw RuntimeFailure("Design of " + name_ + ": container " +
                                     key(c->containerName(), c->containerIndex()) + " of " + c->path() +
                                     " is not on this form");
        }
        c->attach(this, container);
        c->setZIndex(++z);
        // Option buttons group by their container unless the design groups them otherwise.
        if (auto* o = dynamic_cast<OptionButton*>(c.get())) {
            if (o->groupKey().empty()) {
                std::string group = "@";
                if (container) group += container->path();
                o->setGroupKey(group);
            }
            if (o->Value()) {
                auto [at, first] = setInGroup.emplace(o->groupKey(), o);
                if (!first)
                    throw RuntimeFailure("Design of " + name_ + ": " + at->second->path() + " and " +
                                         o->path() + " are both set in one group");
            }
        }
    }
    topZ_ = z;
    bottomZ_ = 0;
    designComplete();
    for (const Rule& rule : familyRules())
        bind(rule);
    for (const Rule& rule : rules())
        bind(rule);
}

void Form::bind(const Rule& rule) {
    for (const auto& target : rule.targets) {
        Control* c = target.control;
        const bool ours =
            std::any_of(controls_.begin(), controls_.end(), [c](const auto& p) { return p.get() == c; });
        if (!ours)
            throw RuntimeFailure("Rules of " + name_ + " bind " + c->path() + ", which is not on this form");
        const std::string what = c->path() + "." + std::string(eventName(rule.event));
        const bool taken = rule.event == Event::KeyPress ? static_cast<bool>(c->onKeyPress)
                                                         : static_cast<bool>(c->handlerOf(rule.event));
        if (taken) throw RuntimeFailure("Rules of " + name_ + " bind " + what + " twice");
        if (rule.event == Event::KeyPress)
            c->onKeyPress = target.keyHandler;
        else
            c->handlerOf(rule.event) = target.handler;
        const std::string bound = c->Name() + "_" + std::string(eventName(rule.event));
        if (std::find(boundEvents_.begin(), boundEvents_.end(), bound) == boundEvents_.end())
            boundEvents_.push_back(bound);
    }
}

std::vector<std::string> Form::boundEvents() const { return boundEvents_; }

void Form::setCaption(const std::string& c) {
    caption_ = c;
    Runtime::instance().touch();
}

void Form::setLeft(Twips v) { Move(v, rect_.top); }
void Form::setTop(Twips v) { Move(rect_.left, v); }
void Form::setWidth(Twips v) {
    rect_.width = v;
    Runtime::instance().touch();
}
void Form::setHeight(Twips v) {
    rect_.height = v;
    Runtime::instance().touch();
}
void Form::Move(Twips left, Twips top) {
    rect_.left = left;
    rect_.top = top;
    positioned_ = true;
    Runtime::instance().touch();
}
void Form::Move(Twips left, Twips top, Twips width, Twips height) {
    rect_ = {left, top, width, height};
    positioned_ = true;
    Runtime::instance().touch();
}

void Form::setVisible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

void Form::Show() {
    auto& rt = Runtime::instance();
    if (!visible_) {
        // A window centred on the screen is centred when it first appears.
        if (!positioned_ && settings_.startUpPosition == vbStartUpScreen) {
            rect_.left = (rt.screenWidth() - rect_.width) / 2;
            rect_.top = (rt.screenHeight() - rect_.height) / 2;
        }
        // A window the system places keeps no place of its own until the desktop has put it somewhere.
        if (settings_.startUpPosition != vbStartUpWindowsDefault) positioned_ = true;
        visible_ = true;
        rt.touch();
        rt.notifyShown(*this);
    }
    rt.activate(this);
}

void Form::Hide() {
    auto& rt = Runtime::instance();
    if (!visible_) return;
    visible_ = false;
    rt.touch();
    rt.notifyHidden(*this);
    rt.deactivate(this);
}

void Form::setBackColor(Color c) {
    backColor_ = c;
    Runtime::instance().touch();
}

Control* Form::findControl(std::string_view name, int index) const {
    auto it = byName_.find(key(name, index));
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::control(std::string_view name, int index) const {
    if (auto* c = findControl(name, index)) return *c;
    throw RuntimeFailure("Form " + name_ + " has no control " + key(name, index));
}

std::vector<Control*> Form::childrenOf(const Control* container) const {
    std::vector<Control*> result;
    for (const auto& c : controls_)
        if (c->container() == container) result.push_back(c.get());
    std::stable_sort(result.begin(), result.end(),
                     [](const Control* a, const Control* b) { return a->zIndex() < b->zIndex(); });
    return result;
}

namespace {

bool shownAndEnabled(const Control& c) {
    for (const Control* p = &c; p; p = p->container())
        if (!p->Visible() || !p->Enabled()) return false;
    return true;
}

// The frames and picture boxes the rep sees as pages: they are drawn with their back colour over what
// lies behind them.
std::vector<const Control*> visiblePages(const std::vector<std::shared_ptr<Control>>& controls) {
    std::vector<const Control*> pages;
    for (const auto& c : controls)
        if ((c->kind() == ControlKind::Frame || c->kind() == ControlKind::PictureBox) && c->Visible())
            pages.push_back(c.get());
    return pages;
}

bool empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

Rect intersection(const Rect& a, const Rect& b) {
    const Twips left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const Twips right = std::min(a.left + a.width, b.left + b.width);
    const Twips bottom = std::min(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

Rect grown(const Rect& r, Twips by) { return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by}; }

// What is left of the places when one more place is taken out of them: each place cut into the bands
// above and below the taken one and the pieces left and right of it.
std::vector<Rect> without(const std::vector<Rect>& places, const Rect& taken) {
    std::vector<Rect> left;
    for (const Rect& r : places) {
        const Rect cut = intersection(r, taken);
        if (empty(cut)) {
            left.push_back(r);
            continue;
        }
        const Twips right = r.left + r.width, bottom = r.top + r.height;
        const Twips cutRight = cut.left + cut.width, cutBottom = cut.top + cut.height;
        const Rect pieces[] = {
            {r.left, r.top, r.width, cut.top - r.top},
            {r.left, cutBottom, r.width, bottom - cutBottom},
            {r.left, cut.top, cut.left - r.left, cut.height},
            {cutRight, cut.top, right - cutRight, cut.height},
        };
        for (const Rect& piece : pieces)
            if (!empty(piece)) left.push_back(piece);
    }
    return left;
}

bool coveredBy(const std::vector<const Control*>& pages, const Control& c) {
    // On the form: the part of the control that its containers leave to be seen, and the pages that stand
    // in front of it or of a container above it.
    Rect seen = placeOnForm(c);
    std::vector<Rect> inFront;
    for (const Control* level = &c; level; level = level->container()) {
        for (const Control* page : pages)
            if (page != level && page->container() == level->container() && page->zIndex() > level->zIndex())
                inFront.push_back(placeOnForm(*page));
        if (const Control* up = level->container()) seen = intersection(seen, placeOnForm(*up));
    }
    if (empty(seen)) return false;
    // A control no page lies on is never covered, however small.
    if (std::none_of(inFront.begin(), inFront.end(),
                     [&](const Rect& page) { return !empty(intersection(page, seen)); }))
        return false;
    // The pages together hide it where what they leave of it, taken in by a ring's width on every side,
    // is nothing: the rep would see no more of the control than the ring around the focus.
    std::vector<Rect> left = {grown(seen, -FocusRingWidth)};
    if (empty(left.front())) return true;
    for (const Rect& page : inFront) {
        left = without(left, grown(page, FocusRingWidth));
        if (left.empty()) return true;
    }
    return false;
}

} // namespace

bool Form::reachable(const Control& c) const {
    return visible_ && shownAndEnabled(c) && !coveredBy(visiblePages(controls_), c);
}

bool Form::covered(const Control& c) const { return coveredBy(visiblePages(controls_), c); }

std::unordered_set<const Control*> Form::coveredFocusTakers() const {
    const std::vector<const Control*> pages = visiblePages(controls_);
    std::unordered_set<const Control*> covered;
    if (pages.empty()) return covered;
    for (const auto& c : controls_)
        if (c->canTakeFocus() && coveredBy(pages, *c)) covered.insert(c.get());
    return covered;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (const auto& c : controls_)
        if (c->canTakeFocus()) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

std::vector<Control*> Form::tabStops() const {
    if (!visible_) return {};
    const std::vector<const Control*> pages = visiblePages(controls_);
    const auto reachable = [&](const Control& c) { return shownAndEnabled(c) && !coveredBy(pages, c); };
    const std::vector<Control*> order = tabOrder();
    // For the keyboard the option buttons of one container are one group (a group the design spreads over
    // several pages takes a stop on each): its stop is its set button the rep can reach, else its first one.
    std::unordered_map<const Control*, Control*> groupStop;
    const auto isOption = [](const Control* c) { return c->kind() == ControlKind::OptionButton; };
    const auto isSet = [](const Control* c) { return static_cast<const OptionButton&>(*c).Value(); };
    for (Control* c : order) {
        if (!isOption(c) || !reachable(*c)) continue;
        auto [at, first] = groupStop.emplace(c->container(), c);
        if (!first && isSet(c) && !isSet(at->second)) at->second = c;
    }
    std::vector<Control*> stops;
    for (Control* c : order)
        if (reachable(*c) && (!isOption(c) || groupStop[c->container()] == c)) stops.push_back(c);
    return stops;
}

Control* Form::ActiveControl() const {
    Control* f = Runtime::instance().focused();
    return f && f->form() == this ? f : nullptr;
}

} // namespace korvane
