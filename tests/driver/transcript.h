#pragma once
#include "platform/control.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace korvane {

// A script line the driver cannot carry out. It is deliberately no std::exception, so the event boundary
// and the rules' own error traps let it pass: it stops the run instead of becoming a message of the program.
struct ScriptError {
    std::string what;
};

// Texts as the transcript writes them: a carriage return as the two characters \r, a line feed as \n,
// everything else as it stands.
std::string escapeText(std::string_view text);
// A number in its shortest decimal form that reads back to the same value, never in exponent form:
// 1440, 0.5, 7.5, 100000.
std::string numberText(double value);
// A property value: True or False, a number, or the escaped text.
std::string valueText(const PropertyValue& value);

// The answer a script names ("OK", "Cancel", "Yes", "No", "Abort", "Retry", "Ignore").
std::optional<int> answerByName(std::string_view name);
std::string answerName(int answer);

// The stand-in for the desktop while a script runs: it writes every message box, shown window, opened
// document and the program's end into the transcript, and answers the message boxes as the script says.
class Transcript : public MessageBoxService, public ShellService, public FormsObserver {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    // One line of the transcript, written at once so a run that breaks off still shows how far it came.
    void line(const std::string& text);

    // The answer for the next message box; boxes with nothing queued get their default answer.
    void queueAnswer(int answer) { answers_.push_back(answer); }

    int show(const MessageBoxRequest& request) override;
    bool open(const std::string& target) override;
    void formShown(Form& form) override;
    void programEnded() override;

private:
    std::ostream& out_;
    std::deque<int> answers_;
};

} // namespace korvane
