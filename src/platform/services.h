#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace korvane {

// Message box styles and answers, with the values the rules are written against.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

struct MessageBoxRequest {
    std::string text;
    int style = vbOKOnly; // buttons + icon + default button
    std::string title;

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
    int defaultButtonIndex() const { return (style & 0xF00) / 256; } // 0-based
    // The answer the box gives when the rep only presses Enter.
    int defaultAnswer() const;
    // The answers its buttons give, left to right.
    std::vector<int> answers() const;
};

// Modal message boxes. The text is always plain: never markup.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int show(const MessageBoxRequest& request) = 0;
};

// Opening a document or a web address in the desktop's default program. Never a command line.
class ShellService {
public:
    virtual ~ShellService() = default;
    // True when the desktop took the request.
    virtual bool open(const std::string& target) = 0;
};

// The title the old platform gave a message box that names none.
inline const std::string ProgramTitle = "Korvane";

// Shows a modal message box through the installed service and returns the answer.
int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = ProgramTitle);

// Asks the desktop to open a file or a web address.
bool ShellOpen(const std::string& target);

// The folder that holds the program; the data folder lies beside the program as "data".
std::filesystem::path ProgramFolder();
std::filesystem::path DataFolder();

} // namespace korvane
