/*
 * Carries out a scenario script line by line: each line names a command, and the command acts on
 * the program's forms as a user or as program code would, or reads their state into the
 * transcript. Control paths, numbers and lists are parsed first, and what touches a form then runs
 * inside event(), which brings a script error back out of the runtime's dispatch. Commands that
 * imitate the user pass through reach(), which activates the window and moves the focus, or notes
 * the action as ignored. The program starts once, before the first line that is neither an answer
 * nor a file command. File commands change the disk around the program, and their lock holders are
 * child processes that the driver waits for at the latest when it is destroyed.
 */
#include "scenario_driver.h"

#include "platform/database.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "shell/screen_dispatcher.h"
#include "shell/startup.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace korvane {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The number must fill the whole text: "12x", " 12", "+12" and a value too large for int all give
// none, while "-3" is accepted, so callers check the sign themselves.
std::optional<int> wholeNumber(std::string_view s) {
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

bool isName(std::string_view s) {
    if (s.empty()) return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // have for bytes above 127.
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// "PATH ARGUMENT": the argument is everything after the first blank, exactly as written, so texts may
// begin or end with blanks.
std::pair<std::string_view, std::optional<std::string_view>> splitArgument(std::string_view rest) {
    // Only the first blank separates, so "frmA.txtB  x " gives the target "frmA.txtB" and the
    // argument " x ". A blank at the very end gives an argument that is present but empty.
    auto blank = rest.find(' ');
    if (blank == std::string_view::npos) return {rest, std::nullopt};
    return {rest.substr(0, blank), rest.substr(blank + 1)};
}

// For commands that take a target alone. A present but empty argument counts too, so even one
// blank after the target is an error.
std::string_view withoutArgument(std::string_view rest, std::string_view verb) {
    auto [target, argument] = splitArgument(rest);
    if (target.empty()) throw ScriptError{std::string(verb) + " needs a name"};
    if (argument) throw ScriptError{std::string(verb) + " takes nothing after " + std::string(target)};
    return target;
}

// Treats a missing argument and an empty one alike; an argument made of blanks is accepted as it
// stands.
std::string_view requiredArgument(const std::optional<std::string_view>& argument, std::string_view verb,
                                  std::string_view what) {
    if (!argument || argument->empty()) throw ScriptError{std::string(verb) + " needs " + std::string(what)};
    return *argument;
}

// Splits "frmA.optB(2)" at the first dot into the form frmA and the control optB with index 2.
// Without parentheses path.index keeps its default. The text as written is kept for transcript
// lines and error messages.
ControlPath parseControlPath(std::string_view text) {
    auto malformed = [&] {
        return ScriptError{"expected FORM.CONTROL or FORM.CONTROL(INDEX), found " + inQuotes(text)};
    };
    auto dot = text.find('.');
    if (dot == std::string_view::npos) throw malformed();
    ControlPath path;
    path.text = std::string(text);
    path.form = std::string(text.substr(0, dot));
    std::string_view control = text.substr(dot + 1);
    if (!control.empty() && control.back() == ')') {
        auto open = control.find('(');
        if (open == std::string_view::npos) throw malformed();
        // The length leaves out both parentheses: for "optB(2)" the bracket is at 4 and the size
        // 7, so one character is read from 5. "optB()" yields an empty text, which is no number
        // and so malformed.
        auto index = wholeNumber(control.substr(open + 1, control.size() - open - 2));
        if (!index || *index < 0) throw malformed();
        path.index = *index;
        control = control.substr(0, open);
    }
    // Checked last, once the index is cut off. A second dot, a blank or an empty part on either
    // side fails here.
    if (!isName(path.form) || !isName(control)) throw malformed();
    path.control = std::string(control);
    return path;
}

std::string formName(std::string_view text) {
    if (!isName(text)) throw ScriptError{"expected a form name, found " + inQuotes(text)};
    return std::string(text);
}

// Called before a form is asked for by name, so that a misspelt form ends the script with a
// message of its own.
void requireRegistered(const std::string& name) {
    if (!Runtime::instance().isRegistered(name)) throw ScriptError{"unknown form " + name};
}

// The keys a text types: each character is one key; {BS} is Backspace and {ENTER} is Enter.
std::vector<int> keysOf(std::string_view text) {
    // The tokens match exactly, so "{bs}" or a lone brace is typed character by character.
    // "12{BS}3{ENTER}" becomes the keys 49, 50, 8, 51, 13.
    static constexpr std::array<std::pair<std::string_view, int>, 2> Tokens{{{"{BS}", 8}, {"{ENTER}", 13}}};
    std::vector<int> keys;
    while (!text.empty()) {
        bool token = false;
        for (const auto& [name, key] : Tokens) {
            if (text.starts_with(name)) {
                keys.push_back(key);
                text.remove_prefix(name.size());
                token = true;
                break;
            }
        }
        if (token) continue;
        // Through unsigned char, a byte above 127 becomes a key from 128 to 255 and not a negative
        // number.
        keys.push_back(static_cast<unsigned char>(text.front()));
        text.remove_prefix(1);
    }
    return keys;
}

// "3", "1-4", "1,2,7" or a mix such as "1-3,7", each number from 0 to limit - 1.
std::vector<int> indexList(std::string_view text, int limit, std::string_view what) {
    auto malformed = [&] {
        return ScriptError{"expected " + std::string(what) + " such as 1-3,7, found " + inQuotes(text)};
    };
    auto inRange = [&](int i) {
        if (i < 0 || i >= limit)
            throw ScriptError{std::string(what) + " " + std::to_string(i) + " is outside 0 to " +
                              std::to_string(limit - 1)};
        return i;
    };
    // Numbers stay in the order written and duplicates are kept: "1-3,7" gives 1, 2, 3, 7 and
    // "2,2" gives 2 twice.
    std::vector<int> result;
    std::string_view rest = text;
    while (true) {
        auto comma = rest.find(',');
        // Without a comma the count is npos, which takes all that is left. An empty item, as after
        // a trailing comma, has no number and is malformed.
        std::string_view item = rest.substr(0, comma);
        auto dash = item.find('-');
        auto first = wholeNumber(item.substr(0, dash));
        // A single number is a range that begins and ends with itself. A range written backwards,
        // such as 4-1, is refused below.
        auto last = dash == std::string_view::npos ? first : wholeNumber(item.substr(dash + 1));
        if (!first || !last || *first > *last) throw malformed();
        // The upper end is checked in the loop's condition, so a range that reaches too far throws
        // before its first number is added.
        for (int i = inRange(*first); i <= inRange(*last); ++i)
            result.push_back(i);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return result;
}

// The properties of a window a script may read; Loaded is read without loading the form.
struct FormProperty {
    // The name is matched exactly as the script writes it; the function reads the value from a
    // form that the caller has already obtained.
    std::string_view name;
    PropertyValue (*read)(const Form&);
};
const std::array<FormProperty, 15> FormProperties{{
    {"Name", [](const Form& f) -> PropertyValue { return f.Name(); }},
    {"Caption", [](const Form& f) -> PropertyValue { return f.Caption(); }},
    {"Left", [](const Form& f) -> PropertyValue { return double(f.Left()); }},
    {"Top", [](const Form& f) -> PropertyValue { return double(f.Top()); }},
    {"Width", [](const Form& f) -> PropertyValue { return double(f.Width()); }},
    {"Height", [](const Form& f) -> PropertyValue { return double(f.Height()); }},
    {"Visible", [](const Form& f) -> PropertyValue { return f.Visible(); }},
    {"BackColor", [](const Form& f) -> PropertyValue { return double(f.BackColor()); }},
    {"BorderStyle", [](const Form& f) -> PropertyValue { return double(f.BorderStyle()); }},
    {"ControlBox", [](const Form& f) -> PropertyValue { return f.ControlBox(); }},
    {"MinButton", [](const Form& f) -> PropertyValue { return f.MinButton(); }},
    {"MaxButton", [](const Form& f) -> PropertyValue { return f.MaxButton(); }},
    {"ShowInTaskbar", [](const Form& f) -> PropertyValue { return f.ShowInTaskbar(); }},
    {"StartUpPosition", [](const Form& f) -> PropertyValue { return double(f.StartUpPosition()); }},
    // The control that has the keyboard focus on this window, or "".
    {"ActiveControl",
     [](const Form& f) -> PropertyValue {
         // Without this test a window on which no control has the focus would dereference a null
         // pointer.
         return f.ActiveControl() ? f.ActiveControl()->path() : std::string();
     }},
}};

// The value a script names for an option button or a check box.
template <class V>
V settingOf(const std::string& text, std::initializer_list<std::pair<std::string_view, V>> values,
            const ControlPath& path) {
    // Collects the accepted names while searching, so a refusal can list them: "true" for an
    // option button is refused with (True, False), as case counts.
    std::string known;
    for (const auto& [name, value] : values) {
        if (text == name) return value;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    throw ScriptError{"cannot set " + path.text + " to " + inQuotes(text) + " (" + known + ")"};
}

// Ties a verb to the member function that receives the rest of the line after it.
struct Command {
    std::string_view verb;
    void (ScenarioDriver::*run)(std::string_view rest);
};

} // namespace

// Returns 0 when the script runs out or the program ends, and 2 after a script error, which is
// written with the number of the line last read. Only ScriptError is caught here; other exceptions
// pass to the caller.
int ScenarioDriver::run(std::istream& script) {
    std::string line;
    int number = 0;
    try {
        while (std::getline(script, line)) {
            ++number;
            // A script with CRLF line ends leaves the carriage return on the line, where it would
            // become part of the last argument or make a name invalid.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            execute(line);
            // Once the program has ended, the remaining lines are not read, so mistakes in them go
            // unreported.
            if (Runtime::instance().ended()) return 0;
        }
        // A script of nothing but answers still starts the program.
        startOnce();
    } catch (const ScriptError& e) {
        transcript_.line("error: line " + std::to_string(number) + ": " + e.what);
        return 2;
    }
    return 0;
}

// Finds the verb, starts the program if the verb needs it, and hands the rest to the command.
// Blank lines and lines that begin with # do nothing and do not start the program.
void ScenarioDriver::execute(std::string_view line) {
    static const std::array<Command, 19> Commands{{
        {"click", &ScenarioDriver::click},       {"invoke", &ScenarioDriver::invoke},
        {"dblclick", &ScenarioDriver::dblclick}, {"hover", &ScenarioDriver::hover},
        {"type", &ScenarioDriver::type},         {"paste", &ScenarioDriver::paste},
        {"set", &ScenarioDriver::set},           {"pick", &ScenarioDriver::pick},
        {"tab", &ScenarioDriver::tab},           {"focus", &ScenarioDriver::focus},
        {"leave", &ScenarioDriver::leave},       {"close", &ScenarioDriver::close},
        {"answer", &ScenarioDriver::answer},     {"show", &ScenarioDriver::show},
        {"grid", &ScenarioDriver::grid},         {"table", &ScenarioDriver::table},
        {"global", &ScenarioDriver::global},     {"screen", &ScenarioDriver::screen},
        {"file", &ScenarioDriver::file},
    }};
    line = trimLeft(line);
    if (line.empty() || line.front() == '#') return;
    // Only a space ends the verb; a tab would stay part of it and make the command unknown.
    // Further blanks before the target are dropped, but those after the target are left for
    // splitArgument.
    auto blank = line.find(' ');
    std::string_view verb = line.substr(0, blank);
    std::string_view rest =
        blank == std::string_view::npos ? std::string_view() : trimLeft(line.substr(blank + 1));
    const Command* command = nullptr;
    for (const auto& c : Commands)
        if (c.verb == verb) command = &c;
    // An unknown verb is refused before the start-up below, so a typing mistake on the first line
    // does not start the program.
    if (!command) throw ScriptError{"unknown command " + inQuotes(verb)};
    // Answers written before the first action are meant for the boxes the start-up may show; files are laid
    // out before the program starts, or while it runs.
    if (verb != "answer" && verb != "file") {
        // The start-up itself can end the program, for instance after a queued answer; the command
        // that caused the start is then dropped without a transcript line.
        startOnce();
        if (Runtime::instance().ended()) return;
    }
    (this->*command->run)(rest);
}

void ScenarioDriver::startOnce() {
    if (started_) return;
    // Set before the start-up runs, so the program is started at most once even if the start-up
    // throws.
    started_ = true;
    event([] { StartKorvane(); });
}

// Runs an action inside the runtime's dispatch. A ScriptError is held in a local and thrown again
// after dispatch has returned, so it never unwinds through the runtime and still reaches run().
// Other exceptions are not held back here.
void ScenarioDriver::event(const std::function<void()>& action) {
    std::optional<ScriptError> failure;
    Runtime::instance().dispatch([&] {
        try {
            action();
        } catch (ScriptError& e) {
            failure = std::move(e);
        }
    });
    if (failure) throw std::move(*failure);
}

// Turns a parsed path into the live control, or throws when the form or the control is unknown.
// Its callers run it inside event(), since obtaining the form may run program code.
Control& ScenarioDriver::resolve(const ControlPath& path) {
    requireRegistered(path.form);
    Form& form = Runtime::instance().form(path.form);
    Control* control = form.findControl(path.control, path.index);
    if (!control) throw ScriptError{"unknown control " + path.text};
    return *control;
}

// The gate for actions a user performs. It returns true when the caller may go on, with the focus
// already on the control if it can take it; otherwise it writes an "ignored" line and returns
// false, which is not a script error.
bool ScenarioDriver::reach(Control& control, std::string_view verb, const ControlPath& path) {
    auto& rt = Runtime::instance();
    Form* form = control.form();
    // Turning to a window makes it the active one first; its activation may change what can be reached.
    if (form && form->Visible()) rt.activate(form);
    if (!form || !form->reachable(control)) {
        transcript_.line("ignored " + std::string(verb) + " " + path.text);
        return false;
    }
    // The focus moves before the caller acts, so whatever the program does on a change of focus
    // comes ahead of the click or the typing.
    if (control.canTakeFocus()) rt.focus(&control);
    return true;
}

void ScenarioDriver::click(std::string_view rest) {
    // Parsed outside event(), so a malformed path fails without entering dispatch. The other
    // control commands do the same.
    auto path = parseControlPath(withoutArgument(rest, "click"));
    event([&] {
        Control& c = resolve(path);
        if (reach(c, "click", path)) c.userClick();
    });
}

// Unlike click it skips reach(), so the click is delivered whether or not the control can be
// reached, without activating the window or moving the focus.
void ScenarioDriver::invoke(std::string_view rest) {
    auto path = parseControlPath(withoutArgument(rest, "invoke"));
    event([&] { resolve(path).userClick(); });
}

void ScenarioDriver::dblclick(std::string_view rest) {
    auto path = parseControlPath(withoutArgument(rest, "dblclick"));
    event([&] {
        Control& c = resolve(path);
        // A control with no handler for it still gets the focus, since reach() runs first; the
        // double click then does nothing.
        if (reach(c, "dblclick", path) && c.onDblClick) c.onDblClick();
    });
}

void ScenarioDriver::hover(std::string_view rest) {
    auto path = parseControlPath(withoutArgument(rest, "hover"));
    event([&] {
        Control& c = resolve(path);
        // The pointer passing over a window neither activates it nor moves the focus.
        if (c.form() && c.form()->reachable(c))
            c.userMouseMove();
        else
            transcript_.line("ignored hover " + path.text);
    });
}

// Sends the text key by key through typeKey, so the program handles each key on its own; paste
// delivers a text at once.
void ScenarioDriver::type(std::string_view rest) {
    auto [target, argument] = splitArgument(rest);
    auto path = parseControlPath(target);
    auto keys = keysOf(argument.value_or(""));
    event([&] {
        Control& c = resolve(path);
        auto* box = dynamic_cast<TextBox*>(&c);
        auto* combo = dynamic_cast<ComboBox*>(&c);
        // Comes before reach(), so naming the wrong kind of control is a script error even when
        // that control could not be reached.
        if (!box && !combo)
            throw ScriptError{"cannot type into " + path.text + ", a " + std::string(kindName(c.kind()))};
        if (!reach(c, "type", path)) return;
        // Tabbing into an edit box selects its whole text, so what is typed replaces it.
        if (box) {
            box->setSelStart(0);
            box->setSelLength(static_cast<int>(box->Text().size()));
        }
        // With no argument there are no keys: a text box only has its text selected, and nothing
        // is replaced. A combo box gets the keys with no selection made for it here.
        for (int key : keys) {
            if (box)
                box->typeKey(key);
            else
                combo->typeKey(key);
        }
    });
}

// Hands over the whole text in one call to userSetText, and accepts text boxes only. A missing
// argument pastes an empty text.
void ScenarioDriver::paste(std::string_view rest) {
    auto [target, argument] = splitArgument(rest);
    auto path = parseControlPath(target);
    std::string text(argument.value_or(""));
    event([&] {
        Control& c = resolve(path);
        auto* box = dynamic_cast<TextBox*>(&c);
        if (!box)
            throw ScriptError{"cannot paste into " + path.text + ", a " + std::string(kindName(c.kind()))};
        if (reach(c, "paste", path)) box->userSetText(text);
    });
}

// Sets the value as program code does, without reach(), so the control need not be reachable and
// the focus stays where it is. A missing argument empties a text but is refused for option buttons
// and check boxes.
void ScenarioDriver::set(std::string_view rest) {
    auto [target, argument] = splitArgument(rest);
    auto path = parseControlPath(target);
    std::string text(argument.value_or(""));
    event([&] {
        Control& c = resolve(path);
        if (auto* box = dynamic_cast<TextBox*>(&c))
            box->setText(text);
        else if (auto* combo = dynamic_cast<ComboBox*>(&c))
            combo->setText(text);
        else if (auto* label = dynamic_cast<Label*>(&c))
            label->setCaption(text);
        // Option buttons and check boxes as program code sets them (a restored job): "True" or "False",
        // and 0, 1 or 2.
        else if (auto* option = dynamic_cast<OptionButton*>(&c))
            option->setValue(settingOf<bool>(text, {{"True", true}, {"False", false}}, path));
        else if (auto* box = dynamic_cast<CheckBox*>(&c))
            box->setValue(settingOf<int>(text, {{"0", 0}, {"1", 1}, {"2", 2}}, path));
        else
            throw ScriptError{"cannot set the text of " + path.text + ", a " +
                              std::string(kindName(c.kind()))};
    });
}

// Chooses an entry by its exact text in a list, a combo box or a file list. Items may hold blanks,
// because the argument is all that follows the path.
void ScenarioDriver::pick(std::string_view rest) {
    auto [target, argument] = splitArgument(rest);
    auto path = parseControlPath(target);
    std::string item(requiredArgument(argument, "pick", "an item"));
    event([&] {
        Control& c = resolve(path);
        auto* list = dynamic_cast<ListBase*>(&c);
        auto* files = dynamic_cast<FileListBox*>(&c);
        if (!list && !files)
            throw ScriptError{"cannot pick from " + path.text + ", a " + std::string(kindName(c.kind()))};
        if (!reach(c, "pick", path)) return;
        // Read after reach(), because a change of window or focus can run program code that
        // refills the list.
        const auto& items = list ? list->items() : files->files();
        int index = -1;
        // The loop stops at the first match, so of several items with the same text the topmost is
        // picked.
        for (int i = 0; i < static_cast<int>(items.size()) && index < 0; ++i)
            if (items[i] == item) index = i;
        if (index < 0) throw ScriptError{"no item " + inQuotes(escapeText(item)) + " in " + path.text};
        if (auto* combo = dynamic_cast<ComboBox*>(&c))
            combo->userPick(index);
        else if (auto* box = dynamic_cast<ListBox*>(&c))
            box->userPick(index);
        else
            files->userPick(index);
    });
}

void ScenarioDriver::tab(std::string_view rest) {
    auto [target, argument] = splitArgument(rest);
    auto path = parseControlPath(target);
    auto number = wholeNumber(requiredArgument(argument, "tab", "a tab number"));
    if (!number) throw ScriptError{"tab needs a tab number, found " + inQuotes(*argument)};
    event([&] {
        Control& c = resolve(path);
        auto* strip = dynamic_cast<TabStrip*>(&c);
        if (!strip)
            throw ScriptError{path.text + " is a " + std::string(kindName(c.kind())) + ", not a tab strip"};
        // Tabs count from 1. The number is checked before reach(), so a tab that does not exist is
        // an error even on a strip that cannot be reached.
        if (*number < 1 || *number > strip->tabCount())
            throw ScriptError{path.text + " has no tab " + std::to_string(*number)};
        if (reach(c, "tab", path)) strip->userSelectTab(*number);
    });
}

void ScenarioDriver::focus(std::string_view rest) {
    auto path = parseControlPath(withoutArgument(rest, "focus"));
    // Moves the focus directly, without the checks or the window activation of reach(), and writes
    // no line.
    event([&] { Runtime::instance().focus(&resolve(path)); });
}

void ScenarioDriver::leave(std::string_view rest) {
    auto path = parseControlPath(withoutArgument(rest, "leave"));
    event([&] {
        Control& c = resolve(path);
        // Does nothing, and writes nothing, when another control has the focus, so a script cannot
        // take the focus from a control it did not name.
        if (Runtime::instance().focused() == &c) Runtime::instance().leaveFocus();
    });
}

void ScenarioDriver::close(std::string_view rest) {
    std::string name = formName(withoutArgument(rest, "close"));
    requireRegistered(name);
    event([&] {
        auto& rt = Runtime::instance();
        // Only a window on the screen with a close button in its title bar can be closed by the rep.
        Form* form = rt.loadedForm(name);
        // loadedForm gives null for a form that is not loaded, so trying to close a window does
        // not load it first.
        if (!form || !form->Visible() || !form->ControlBox() || form->BorderStyle() == vbBSNone) {
            transcript_.line("ignored close " + name);
            return;
        }
        rt.userClose(name);
    });
}

// Only queues the answer in the transcript; it touches no form, so it needs no event() and may
// come before the start of the program. Several answers are queued in script order.
void ScenarioDriver::answer(std::string_view rest) {
    std::string_view name = withoutArgument(rest, "answer");
    auto answer = answerByName(name);
    if (!answer)
        throw ScriptError{"unknown answer " + inQuotes(name) +
                          " (OK, Cancel, Yes, No, Abort, Retry, Ignore)"};
    transcript_.queueAnswer(*answer);
}

// A target without a dot is a form, one with a dot is a control. Both write "NAME.Property =
// value".
void ScenarioDriver::show(std::string_view rest) {
    auto [target, argument] = splitArgument(rest);
    std::string property(requiredArgument(argument, "show", "a property"));
    if (target.find('.') == std::string_view::npos) {
        std::string name = formName(target);
        requireRegistered(name);
        // Answered before anything asks the runtime for the form, since asking for it would load
        // it and make the answer always true.
        if (property == "Loaded") {
            transcript_.line(name + ".Loaded = " + valueText(Runtime::instance().isLoaded(name)));
            return;
        }
        // Looked up outside event(), so an unknown property is refused without loading the form.
        const FormProperty* known = nullptr;
        for (const auto& p : FormProperties)
            if (p.name == property) known = &p;
        if (!known) throw ScriptError{"form " + name + " has no property " + inQuotes(property)};
        event([&] {
            const Form& form = Runtime::instance().form(name);
            transcript_.line(name + "." + property + " = " + valueText(known->read(form)));
        });
        return;
    }
    auto path = parseControlPath(target);
    event([&] {
        Control& c = resolve(path);
        std::optional<PropertyValue> value;
        // Reading a property may throw exceptions of other types; event() holds back only
        // ScriptError, so they are turned into one that names the control and the property.
        try {
            value = c.property(property);
        } catch (const std::exception& e) {
            throw ScriptError{"cannot read " + path.text + "." + property + ": " + e.what()};
        }
        if (!value) throw ScriptError{path.text + " has no property " + inQuotes(property)};
        transcript_.line(path.text + "." + property + " = " + valueText(*value));
    });
}

void ScenarioDriver::grid(std::string_view rest) {
    auto path = parseControlPath(withoutArgument(rest, "grid"));
    event([&] {
        Control& c = resolve(path);
        auto* g = dynamic_cast<Grid*>(&c);
        if (!g) throw ScriptError{path.text + " is a " + std::string(kindName(c.kind())) + ", not a grid"};
        // Writes a line for each row from row 0 on, such as "row 0: A | B". A grid without rows
        // writes nothing.
        for (int r = 0; r < g->Rows(); ++r) {
            std::string row = "row " + std::to_string(r) + ":";
            for (int col = 0; col < g->Cols(); ++col)
                row += (col == 0 ? " " : " | ") + escapeText(g->TextMatrix(r, col));
            transcript_.line(row);
        }
    });
}

void ScenarioDriver::table(std::string_view rest) {
    auto [rowsText, fieldsText] = splitArgument(rest);
    // Neither list may contain a blank: the first blank ends the rows, and a second one is refused
    // here.
    if (!fieldsText || fieldsText->find(' ') != std::string_view::npos)
        throw ScriptError{"table needs ROWS FIELDS, such as 1-2 1,2,3,4,7"};
    auto rows = indexList(rowsText, CandidateTable::Rows, "row");
    auto fields = indexList(*fieldsText, CandidateTable::Fields, "field");
    // Goes through all fields of one row before the next: "table 1-2 1,3" writes (1,1), (1,3),
    // (2,1), (2,3).
    for (int r : rows)
        for (int f : fields)
            transcript_.line("ChoiceTable(" + std::to_string(r) + "," + std::to_string(f) +
                             ") = " + escapeText(ChoiceTable(r, f).describe()));
}

void ScenarioDriver::global(std::string_view rest) {
    std::string name(withoutArgument(rest, "global"));
    auto value = DescribeGlobal(name);
    if (!value) throw ScriptError{"unknown global " + inQuotes(name)};
    transcript_.line(name + " = " + escapeText(*value));
}

// Program code shows screen N, as the job-file reader does: CurrentScreen is set and the dispatcher runs.
// It reaches the screens that no button of the start page leads to.
void ScenarioDriver::screen(std::string_view rest) {
    auto number = wholeNumber(withoutArgument(rest, "screen"));
    if (!number) throw ScriptError{"screen needs a screen number, found " + inQuotes(rest)};
    event([&] {
        // Set before ShowScreen(), which takes no argument and so depends on this global.
        CurrentScreen = static_cast<std::int16_t>(*number);
        ShowScreen();
    });
}

// The world outside the program, as a script lays it out: paths are relative to the program folder.
//   file folder NAME         a folder of that name
//   file pipe NAME           a named pipe of that name (whatever was there goes)
//   file make NAME           an empty file
//   file readonly NAME       the file loses its write permissions
//   file remove NAME         the file or empty folder goes
//   file list FOLDER         the names in the folder, hidden ones included, in order
//   file prices NAME         the dollar amounts a written document shows, in order, and whether each is
//                            whole dollars of at most 15 digits; a NAME without an ending (KorvaneQuote)
//                            stands for the newest .docx whose name begins with it
//   file lock NAME [MS]      a second process takes the database's write lock and holds it, for MS
//                            milliseconds or until "file unlock NAME"
//   file unlock NAME
//   file copy FROM over NAME FROM's bytes written over NAME in place, as a copy command writes them: the file
//                            keeps its place on the disk (created when there is none)
//   file cut NAME BYTES      the file cut to its first BYTES bytes in place, as a copy over it stands halfway
void ScenarioDriver::file(std::string_view rest) {
    namespace fs = std::filesystem;
    // Named apart, not as a structured binding: clang before 16 cannot capture one in a lambda.
    const auto split = splitArgument(rest);
    const std::string_view what = split.first;
    // All that follows the subcommand, blanks included. name and time are views into this string,
    // so it must stay alive and unchanged to the end of the function.
    const std::string text(requiredArgument(split.second, "file", "a name"));
    // A name may hold blanks; only a lock's time follows it, as its last word.
    std::string_view name = text;
    std::optional<std::string_view> time;
    if (what == "lock" || what == "cut") {
        const std::size_t blank = text.rfind(' ');
        // "lock my jobs.db 500" gives the name "my jobs.db" and the time 500. If the last word is
        // no number, the whole text is the name; a file name that ends in a blank and a number
        // therefore needs a time written after it.
        if (blank != std::string::npos && wholeNumber(std::string_view(text).substr(blank + 1))) {
            name = std::string_view(text).substr(0, blank);
            time = std::string_view(text).substr(blank + 1);
        }
    }
    const fs::path path = ProgramFolder() / std::string(name);
    std::error_code error;
    const auto failed = [&](const std::string& reason) {
        return ScriptError{"file " + std::string(what) + " " + text + ": " + reason};
    };
    if (what == "folder") {
        // create_directories returns false without an error when the folder is already there, so
        // only a false result with an error is a failure.
        if (!fs::create_directories(path, error) && error) throw failed(error.message());
    } else if (what == "pipe") {
        // mkfifo fails on an existing name, hence the removal first. Its own error is not looked
        // at, because whatever is still in the way makes mkfifo fail and report.
        fs::remove(path, error);
        if (::mkfifo(path.c_str(), 0644) != 0) throw failed(std::strerror(errno));
    } else if (what == "make") {
        // The unnamed stream is closed at once; opening it creates the file, or empties one that
        // exists.
        std::ofstream(path, std::ios::binary);
    } else if (what == "readonly") {
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, error);
        if (error) throw failed(error.message());
    } else if (what == "remove") {
        // A false result without an error means nothing was there, which gets its own message.
        if (!fs::remove(path, error)) throw failed(error ? error.message() : "no such file");
    } else if (what == "list") {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path, error))
            names.push_back(entry.path().filename().string());
        if (error) throw failed(error.message());
        // Directories are listed in no fixed order, so without sorting the transcript could differ
        // between machines.
        std::sort(names.begin(), names.end());
        std::string line = "files in " + text + ":";
        for (const auto& n : names)
            line += " " + escapeText(n);
        transcript_.line(line);
    } else if (what == "prices") {
        fs::path document = path;
        if (!path.has_extension()) {
            // This is the clock's epoch, not the earliest time, and file times may lie before it.
            // The first match is therefore accepted because document is still empty, and only
            // later ones are compared by time.
            fs::file_time_type newest{};
            document.clear();
            for (const auto& entry : fs::directory_iterator(ProgramFolder(), error)) {
                const std::string n = entry.path().filename().string();
                if (n.starts_with(text) && n.ends_with(".docx") &&
                    (document.empty() || entry.last_write_time() >= newest)) {
                    // On equal times the file visited later wins, as the comparison is "not
                    // older".
                    newest = entry.last_write_time();
                    document = entry.path();
                }
            }
            if (document.empty()) throw failed("no such document");
        }
        std::string content;
        try {
            content =
                document.extension() == ".pdf" ? testing::pdfText(document) : testing::docxText(document);
        } catch (const std::exception& e) {
            throw failed(e.what());
        }
        std::string line = "prices in " + text + ":";
        int odd = 0;
        std::size_t at = 0;
        while (at < content.size()) {
            const std::size_t start = content.find('$', at);
            if (start == std::string::npos) break;
            // Takes digits, commas and points after the dollar sign: in "-$1,200. Next" it runs
            // over "1,200.", the minus before the sign is added, and the closing point is dropped,
            // which leaves "-$1,200".
            std::size_t end = start + 1;
            while (end < content.size() && (std::isdigit(static_cast<unsigned char>(content[end])) ||
                                            content[end] == ',' || content[end] == '.'))
                ++end;
            const bool negative = start > 0 && content[start - 1] == '-';
            std::string amount = (negative ? "-" : "") + content.substr(start, end - start);
            // A figure ends with its last digit: a point or comma after it belongs to the sentence.
            while (!amount.empty() && (amount.back() == '.' || amount.back() == ','))
                amount.pop_back();
            int digits = 0;
            bool whole = amount.find('.') == std::string::npos;
            for (char c : amount)
                digits += std::isdigit(static_cast<unsigned char>(c)) ? 1 : 0;
            // "$12.50" counts as odd for its point. "$1,200" has four digits and passes, as commas
            // and the sign are not counted.
            if (!whole || digits > 15) ++odd;
            line += " " + amount;
            // end is at least one past the dollar sign, so the search moves on even after a "$"
            // with no figure behind it.
            at = end;
        }
        transcript_.line(line);
        transcript_.line(odd == 0 ? "every amount whole dollars"
                                  : std::to_string(odd) + " amounts not whole dollars");
    } else if (what == "lock") {
        std::optional<int> milliseconds;
        if (time) {
            milliseconds = wholeNumber(*time);
            if (!milliseconds || *milliseconds < 0) throw failed("the time is no number of milliseconds");
        }
        // Two pipes join the processes: over ready the child reports that it holds the lock, and
        // over release it waits to be told to let go.
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) throw failed(std::strerror(errno));
        const pid_t pid = ::fork();
        if (pid < 0) throw failed(std::strerror(errno));
        // Each process closes the ends it does not use. The child's own copy of release[1] must
        // go, because its read on release[0] returns 0 only when no process has the write end
        // open.
        if (pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // Stays 3 unless the lock was taken and given back. The child leaves through _exit in
            // every case, so it neither returns into the script nor flushes output buffers copied
            // from the parent.
            int status = 3;
            try {
                // Opened after the fork, so the connection and its lock belong to the child alone
                // and the program meets them as those of another process.
                Database db = Database::open(path, false);
                db.executeScript("BEGIN EXCLUSIVE");
                const char taken = 1;
                // Sent only after BEGIN EXCLUSIVE has succeeded; if opening or locking throws, the
                // byte never comes.
                if (::write(ready[1], &taken, 1) == 1) {
                    char ignored;
                    if (milliseconds)
                        std::this_thread::sleep_for(std::chrono::milliseconds(*milliseconds));
                    else
                        while (::read(release[0], &ignored, 1) > 0) {
                        }
                    db.executeScript("COMMIT");
                    status = 0;
                }
            } catch (...) {
            }
            ::_exit(status);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char taken = 0;
        // Blocks until the child holds the lock, so the next script line already meets it. If the
        // child exits without writing, read returns 0, since the parent closed its own copy of
        // ready[1] above.
        const bool held = ::read(ready[0], &taken, 1) == 1;
        ::close(ready[0]);
        LockHolder holder{std::string(name), pid, release[1]};
        if (milliseconds) {
            ::close(holder.release);
            // A timed lock ends by itself. The -1 keeps "file unlock" from matching it and letGo()
            // from closing the descriptor a second time.
            holder.release = -1;
        }
        // Recorded before the check for failure, so the destructor still waits for a child that
        // could not take the lock.
        locks_.push_back(holder);
        if (!held) throw failed("the second process could not take the lock");
    } else if (what == "copy") {
        const std::size_t over = text.find(" over ");
        // With "a.db over b.db" the separator is found at 4, and the target starts 6 characters
        // later, at 10. The first " over " counts, so the source's name cannot contain one.
        if (over == std::string::npos) throw failed("say which file it goes over: FROM over NAME");
        std::ifstream in(ProgramFolder() / text.substr(0, over), std::ios::binary);
        // The source is read completely before the target is opened and emptied. The extra
        // parentheses keep the line from being parsed as a function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The iterators read the buffer directly and leave the stream's state as opening set it,
        // so this catches a file that could not be opened.
        if (!in.good() && !in.eof()) throw failed("the file cannot be read");
        std::ofstream out(ProgramFolder() / text.substr(over + 6), std::ios::binary | std::ios::trunc);
        out << bytes;
        // The flush brings a failed write to light here; left to the destructor, it would pass
        // unnoticed.
        if (!out.flush()) throw failed("the file cannot be written");
    } else if (what == "cut") {
        const std::optional<int> bytes = time ? wholeNumber(*time) : std::nullopt;
        if (!bytes || *bytes < 0) throw failed("say how many bytes stay");
        // A size beyond the present length extends the file with zero bytes, as resize_file does.
        fs::resize_file(path, static_cast<std::uintmax_t>(*bytes), error);
        if (error) throw failed(error.message());
    } else if (what == "unlock") {
        // The name must be spelled as in the lock command, since the texts are compared and not
        // the paths. Of several open locks with one name the oldest is released.
        auto held = std::find_if(locks_.begin(), locks_.end(),
                                 [&](const LockHolder& h) { return h.file == name && h.release >= 0; });
        if (held == locks_.end()) throw failed("no lock is held on it");
        // Returns only when the child has exited, so its connection is gone before the next script
        // line runs.
        letGo(*held);
        locks_.erase(held);
    } else {
        throw ScriptError{"unknown file command " + inQuotes(what) +
                          " (folder, pipe, make, readonly, remove, list, prices, lock, unlock, copy, cut)"};
    }
}

// Closes the driver's end of the release pipe, then waits for the child. Both fields become -1, so
// a second call does nothing.
void ScenarioDriver::letGo(LockHolder& holder) {
    if (holder.release >= 0) ::close(holder.release);
    holder.release = -1;
    int status = 0;
    // Also collects the exit status, without which the ended child would remain as a zombie. For a
    // timed lock this waits until the time is over.
    if (holder.pid > 0) ::waitpid(holder.pid, &status, 0);
    holder.pid = -1;
}

ScenarioDriver::~ScenarioDriver() {
    // Covers locks the script never released as well as timed ones, so the driver's end can take
    // as long as the longest time still running.
    for (LockHolder& holder : locks_)
        letGo(holder);
}

} // namespace korvane
