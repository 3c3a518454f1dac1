#pragma once
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/services.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvane {

// Told about the life of windows, so a front end can draw them and a transcript can record them.
class FormsObserver {
public:
    virtual ~FormsObserver() = default;
    virtual void formLoaded(Form&) {}
    virtual void formUnloaded(Form&) {}
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void programEnded() {}
};

// The one running program: its forms, focus, services and the event boundary.
class Runtime {
public:
    static Runtime& instance();

    using FormFactory = std::function<std::unique_ptr<Form>()>;
    void registerForm(const std::string& name, FormFactory factory);
    // Forgets a form's registration; for tests that register forms of their own and leave none behind.
    void unregisterForm(const std::string& name);
    bool isRegistered(const std::string& name) const;
    std::vector<std::string> registeredForms() const;

    // The form by name, loaded first when it is not loaded (its load handler runs then).
    Form& form(const std::string& name);
    // Whether the form is loaded; never loads it.
    bool isLoaded(const std::string& name) const;
    Form* loadedForm(const std::string& name) const;
    // Loaded forms in the order they were loaded.
    std::vector<Form*> loadedForms() const;
    // Changes whenever a form is loaded or discarded, never back to an earlier value: while it stays the
    // same, a form found before is still the loaded one.
    std::uint64_t formsGeneration() const { return formsGeneration_; }
    // Runs the form's unload handler and discards it (unless the handler cancels); a form that is not
    // loaded is left alone. The form object itself lives on until the current event has ended.
    void unload(const std::string& name);
    // The rep closes the window with its close button.
    void userClose(const std::string& name);

    // The control that has the keyboard focus, and moving it (LostFocus then GotFocus).
    Control* focused() const { return focused_; }
    void focus(Control* control);
    void leaveFocus(); // the focus leaves the focused control for no other
    Form* activeForm() const { return activeForm_; }
    void activate(Form* form);
    void deactivate(Form* form);

    // Ends the program at once: no unload handler runs, nothing after the call runs.
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    // The event boundary: every event from the rep enters here. A failure that no rule traps becomes one
    // critical message, then the program ends. Work left for after the paint runs first.
    void dispatch(const std::function<void()>& event);

    // Work a form leaves until its window is on the screen, so that the rep sees the window sooner. A front
    // end that paints runs it once it has painted the windows shown so far; without one it runs at the end
    // of the event that left it. Either way it runs before the next event, so no action of the rep comes
    // before it, and inside the event boundary, so a failure in it ends the program like any other.
    void afterPaint(std::function<void()> work);
    bool workLeftForPaint() const { return !afterPaint_.empty(); }
    // A front end that paints holds the work left for after the paint until it has painted, then runs it
    // by dispatching an event.
    void setHoldWorkForPaint(bool hold) { holdWorkForPaint_ = hold; }

    // Services.
    void setMessageBoxService(MessageBoxService* s) { messageBoxes_ = s; }
    MessageBoxService* messageBoxService() const { return messageBoxes_; }
    void setShellService(ShellService* s) { shell_ = s; }
    ShellService* shellService() const { return shell_; }
    void setProgramFolder(const std::filesystem::path& p) { programFolder_ = p; }
    const std::filesystem::path& programFolder() const { return programFolder_; }
    // The desktop's size in twips, for windows centred on the screen.
    void setScreenSize(Twips width, Twips height) { screenWidth_ = width, screenHeight_ = height; }
    Twips screenWidth() const { return screenWidth_; }
    Twips screenHeight() const { return screenHeight_; }

    void addObserver(FormsObserver* o);
    void removeObserver(FormsObserver* o);

    // Incremented by every change a front end shows; lets it redraw only when something changed.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

    // Back to a fresh program: every form discarded without its handlers, focus and end cleared.
    // Registrations, services and observers stay. For tests and the scenario driver.
    void reset();

    // Called by forms.
    void notifyShown(Form& f);
    void notifyHidden(Form& f);

private:
    Runtime() = default;
    struct Entry {
        std::unique_ptr<Form> form;
        std::uint64_t order = 0;
    };
    std::map<std::string, FormFactory> factories_;
    std::map<std::string, Entry> loaded_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<FormsObserver*> observers_;
    Control* focused_ = nullptr;
    Form* activeForm_ = nullptr;
    MessageBoxService* messageBoxes_ = nullptr;
    ShellService* shell_ = nullptr;
    std::filesystem::path programFolder_ = ".";
    Twips screenWidth_ = 1024 * TwipsPerPixel;
    Twips screenHeight_ = 768 * TwipsPerPixel;
    std::uint64_t revision_ = 0;
    std::uint64_t loadCounter_ = 0;
    std::uint64_t formsGeneration_ = 1;
    int depth_ = 0;
    bool ended_ = false;
    std::vector<std::function<void()>> afterPaint_;
    bool holdWorkForPaint_ = false;

    void runWorkLeftForPaint();
};

// Typed access: every form class names itself with a static Name. Rules ask for their forms thousands of
// times in one pricing run, so the form found last is kept while no form has loaded or gone since.
template <class F> F& form() {
    static F* found = nullptr;
    static std::uint64_t foundAt = 0;
    Runtime& runtime = Runtime::instance();
    if (found && foundAt == runtime.formsGeneration()) return *found;
    auto* f = dynamic_cast<F*>(&runtime.form(F::Name));
    if (!f) throw RuntimeFailure(std::string("Form ") + F::Name + " is not of the expected kind");
    found = f;
    foundAt = runtime.formsGeneration();
    return *f;
}
template <class F> bool isLoaded() { return Runtime::instance().isLoaded(F::Name); }
template <class F> void unloadForm() { Runtime::instance().unload(F::Name); }
template <class F> void registerForm() {
    Runtime::instance().registerForm(F::Name, [] { return std::make_unique<F>(); });
}

// A control named by its form and its own name (with its index in a control array), as a table row hands
// one over: the row holds no code, and calling it gives the control of the form, loading the form on first
// reference as form<F>() does. A form without that control, or a control of another kind, is a
// RuntimeFailure naming both. Write rows through ControlsOf, which takes the form's name from its class.
struct ControlName {
    const char* form = nullptr;
    const char* control = nullptr;
    int index = -1;
};
template <class K> class ControlRef {
public:
    constexpr ControlRef() = default;
    constexpr ControlRef(ControlName name) : name_(name) {}
    K& operator()() const {
        Control& c = Runtime::instance().form(name_.form).control(name_.control, name_.index);
        if (auto* kind = dynamic_cast<K*>(&c)) return *kind;
        throw RuntimeFailure("Control " + c.path() + " of " + name_.form +
                             " is not of the kind its table expects");
    }
    // False for a row that names no control.
    constexpr explicit operator bool() const { return name_.form != nullptr; }
    constexpr const ControlName& name() const { return name_; }

private:
    ControlName name_;
};
//   constexpr ControlsOf<frmAirflow> air;
//   constexpr OptionToken InletDampers[] = {{"Motorized Inlet Damper", air("optInlet")}, ...};
template <class F> struct ControlsOf {
    constexpr ControlName operator()(const char* control, int index = -1) const {
        return {F::Name, control, index};
    }
};

// Ends the program at once.
[[noreturn]] inline void End() { Runtime::instance().end(); }

} // namespace korvane
