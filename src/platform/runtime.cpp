/*
 * Creates forms by name on first request, keeps them until they are unloaded, and runs events
 * against them. An event enters through dispatch, which counts nesting in depth_; the handlers it
 * calls may load, unload, focus or activate forms. An unloaded form moves to graveyard_ and is
 * destroyed once no dispatch is running. Observers hear of loads, unloads, showing, hiding and the
 * program's end, while formsGeneration_ goes up whenever the set of loaded forms changes. A
 * factory must be registered before its form is first asked for.
 */
#include "platform/runtime.h"

#include <algorithm>

namespace korvane {

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

void Runtime::registerForm(const std::string& name, FormFactory factory) {
    factories_[name] = std::move(factory);
}

void Runtime::unregisterForm(const std::string& name) { factories_.erase(name); }

bool Runtime::isRegistered(const std::string& name) const { return factories_.count(name) > 0; }

std::vector<std::string> Runtime::registeredForms() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

Form& Runtime::form(const std::string& name) {
    // A form already loaded comes back as it is, without a second build or Form_Load.
    if (auto it = loaded_.find(name); it != loaded_.end()) return *it->second.form;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw RuntimeFailure("There is no form named " + name);
    auto created = factory->second();
    // If build throws, nothing has been entered in loaded_, so the next request starts afresh.
    created->build();
    Form& f = *created;
    // The form counts as loaded before its load handler runs, so the handler may refer to it.
    loaded_[name] = Entry{std::move(created), ++loadCounter_};
    ++formsGeneration_;
    touch();
    for (auto* o : observers_)
        o->formLoaded(f);
    f.Form_Load();
    return f;
}

bool Runtime::isLoaded(const std::string& name) const { return loaded_.count(name) > 0; }

Form* Runtime::loadedForm(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.form.get();
}

std::vector<Form*> Runtime::loadedForms() const {
    std::vector<const Entry*> entries;
    for (const auto& [name, entry] : loaded_)
        entries.push_back(&entry);
    // Load order, not name order: load A, B, then unload and reload A, and the counters 2 and 3
    // give B, A.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<Form*> forms;
    for (auto* e : entries)
        forms.push_back(e->form.get());
    return forms;
}

void Runtime::unload(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) return;
    Form* f = it->second.form.get();
    int cancel = 0;
    f->Form_Unload(cancel);
    // Any nonzero cancel keeps the form loaded, with focus and activation untouched.
    if (cancel) return;
    // The handler may have unloaded the form itself, or ended the program by throwing.
    it = loaded_.find(name);
    if (it == loaded_.end() || it->second.form.get() != f) return;
    // These pointers do not own anything, so they must be dropped before the form can be
    // destroyed.
    if (focused_ && focused_->form() == f) focused_ = nullptr;
    if (activeForm_ == f) activeForm_ = nullptr;
    // Ownership is taken out before the erase, so observers receive a live form that isLoaded
    // already denies.
    auto owned = std::move(it->second.form);
    loaded_.erase(it);
    ++formsGeneration_;
    touch();
    for (auto* o : observers_)
        o->formUnloaded(*owned);
    // Code of the unloaded form may still be running further up the stack: keep it until the event ends.
    graveyard_.push_back(std::move(owned));
    if (depth_ == 0) graveyard_.clear();
}

void Runtime::userClose(const std::string& name) { unload(name); }

void Runtime::focus(Control* control) {
    if (control == focused_) return;
    Control* previous = focused_;
    // While LostFocus runs, no control has the focus.
    focused_ = nullptr;
    // LostFocus is skipped when the form is gone, or when another instance has since been loaded
    // under its name.
    if (previous && previous->form() && loadedForm(previous->form()->Name()) == previous->form() &&
        previous->onLostFocus)
        previous->onLostFocus();
    focused_ = control;
    touch();
    if (control && control->onGotFocus) control->onGotFocus();
}

void Runtime::leaveFocus() { focus(nullptr); }

void Runtime::activate(Form* form) {
    if (activeForm_ == form) return;
    Form* previous = activeForm_;
    // Set before either handler runs, so activating the same form again from inside one returns at
    // once.
    activeForm_ = form;
    if (previous && loadedForm(previous->Name()) == previous) previous->Form_Deactivate();
    if (form) form->Form_Activate();
}

void Runtime::deactivate(Form* form) {
    if (activeForm_ != form) return;
    activeForm_ = nullptr;
    form->Form_Deactivate();
}

void Runtime::end() {
    // Later dispatches return at once, while the exception unwinds the handler up to the dispatch
    // that called it.
    ended_ = true;
    throw ProgramEnded{};
}

void Runtime::dispatch(const std::function<void()>& event) {
    if (ended_) return;
    ++depth_;
    bool endNow = false;
    try {
        runWorkLeftForPaint();
        event();
        // Work left by a nested event waits for the outermost one; when it is held for painting,
        // it stays queued until the next dispatch begins.
        if (!holdWorkForPaint_ && depth_ == 1) runWorkLeftForPaint();
    } catch (const ProgramEnded&) {
        endNow = true;
    } catch (const std::exception& e) {
        // Nothing trapped this failure: say what is wrong, then the program ends.
        endNow = true;
        try {
            MsgBox(std::string("Korvane cannot go on and will close.\r\n\r\n") + e.what(), vbCritical,
                   "Korvane Message");
        } catch (...) {
        }
    }
    --depth_;
    // A nested dispatch leaves the graveyard alone, because an outer handler may still belong to a
    // form in it.
    if (depth_ == 0) graveyard_.clear();
    if (endNow) {
        ended_ = true;
        for (auto* o : observers_)
            o->programEnded();
    }
}

void Runtime::afterPaint(std::function<void()> work) { afterPaint_.push_back(std::move(work)); }

void Runtime::runWorkLeftForPaint() {
    // In the order it was left; work that leaves more runs that too.
    while (!afterPaint_.empty()) {
        // Taken off the queue before it runs, since the work may append to the vector, and work
        // that throws is not run again.
        auto work = std::move(afterPaint_.front());
        afterPaint_.erase(afterPaint_.begin());
        work();
    }
}

void Runtime::addObserver(FormsObserver* o) { observers_.push_back(o); }

void Runtime::removeObserver(FormsObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Runtime::notifyShown(Form& f) {
    for (auto* o : observers_)
        o->formShown(f);
}

void Runtime::notifyHidden(Form& f) {
    for (auto* o : observers_)
        o->formHidden(f);
}

void Runtime::reset() {
    focused_ = nullptr;
    activeForm_ = nullptr;
    // Forms go without Form_Unload, so none can cancel; factories and observers stay registered.
    auto forms = std::move(loaded_);
    loaded_.clear();
    ++formsGeneration_;
    for (auto& [name, entry] : forms)
        for (auto* o : observers_)
            o->formUnloaded(*entry.form);
    forms.clear();
    graveyard_.clear();
    afterPaint_.clear();
    ended_ = false;
    depth_ = 0;
    touch();
}

} // namespace korvane
