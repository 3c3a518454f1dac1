#pragma once
#include "transcript.h"

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class Control;
class Form;

// A control as a script names it: "frmMain.txtQty" or "frmMain.optSelect(3)".
struct ControlPath {
    std::string form;
    std::string control;
    int index = -1;
    std::string text; // as written, for the transcript
};

// Runs a scenario script against the program: every action enters the program through the event
// boundary, as the rep's actions do, and what the program shows is written to the transcript.
class ScenarioDriver {
public:
    explicit ScenarioDriver(Transcript& transcript) : transcript_(transcript) {}
    // Lets go of every lock a script still holds.
    ~ScenarioDriver();
    ScenarioDriver(const ScenarioDriver&) = delete;
    ScenarioDriver& operator=(const ScenarioDriver&) = delete;

    // Runs the script to its end, or until the program ends. Returns the exit status: 0, or 2 after
    // writing "error: ..." for the first line that cannot be carried out.
    int run(std::istream& script);

private:
    // The commands, one per script verb; `rest` is the line after the verb and its blank.
    void click(std::string_view rest);
    // Program code clicks the control, as the rep would but whether it is visible and enabled or not: an
    // option button becomes set, a check box changes, a button is pressed, and the Click runs. It reaches
    // the hidden product-line buttons of the start page.
    void invoke(std::string_view rest);
    void dblclick(std::string_view rest);
    void hover(std::string_view rest);
    void type(std::string_view rest);
    // The rep pastes a text over the whole text of a text box: reached as for typing, the text goes in at
    // once, as the edit field hands a paste over, without a key.
    void paste(std::string_view rest);
    void set(std::string_view rest);
    void pick(std::string_view rest);
    void tab(std::string_view rest);
    void focus(std::string_view rest);
    void leave(std::string_view rest);
    void close(std::string_view rest);
    void answer(std::string_view rest);
    void show(std::string_view rest);
    void grid(std::string_view rest);
    void table(std::string_view rest);
    void global(std::string_view rest);
    void screen(std::string_view rest);
    // The world outside the program: folders, pipes, read-only files and a second process holding a
    // database's lock (file folder|pipe|make|readonly|remove|list|lock|unlock NAME).
    void file(std::string_view rest);

    void execute(std::string_view line);
    void startOnce();
    // Runs one action of the rep inside the event boundary; a ScriptError raised in it stops the run.
    void event(const std::function<void()>& action);
    // The form and control a path names, loading the form as any reference to it does.
    Control& resolve(const ControlPath& path);
    // The rep turns to a control: its window becomes the active one and, when it takes the focus, the
    // focus moves to it. False (after writing "ignored VERB PATH") when the rep cannot reach it.
    bool reach(Control& control, std::string_view verb, const ControlPath& path);

    // A second process holding a database's write lock, as another copy of the program does while it
    // commits: it lets go when its pipe closes, or by itself after a time.
    struct LockHolder {
        std::string file;
        int pid = -1;
        int release = -1; // the pipe's end whose closing lets go; -1 for a lock held for a time
    };
    void letGo(LockHolder& holder);

    Transcript& transcript_;
    bool started_ = false;
    std::vector<LockHolder> locks_;
};

} // namespace korvane
