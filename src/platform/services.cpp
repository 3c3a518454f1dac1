/*
 * Carries the program's message boxes, shell requests and folder lookups to whatever the one
 * Runtime holds, and works out the answers a box can give from its style bits.
 */
#include "platform/services.h"

#include "platform/errors.h"
#include "platform/runtime.h"

namespace korvane {

std::vector<int> MessageBoxRequest::answers() const {
    switch (buttons()) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

// vbYesNo + vbDefaultButton2 is 260: the button bits give Yes and No, index 1 picks vbNo. An index
// past the last button falls back to the first.
int MessageBoxRequest::defaultAnswer() const {
    auto all = answers();
    auto i = static_cast<size_t>(defaultButtonIndex());
    return i < all.size() ? all[i] : all.front();
}

int MsgBox(const std::string& text, int style, const std::string& title) {
    MessageBoxRequest request{text, style, title};
    auto* service = Runtime::instance().messageBoxService();
    // With no service installed nobody can answer, so the caller goes on as if Enter had been
    // pressed.
    if (!service) return request.defaultAnswer();
    return service->show(request);
}

bool ShellOpen(const std::string& target) {
    auto* service = Runtime::instance().shellService();
    return service ? service->open(target) : false;
}

std::filesystem::path ProgramFolder() { return Runtime::instance().programFolder(); }

std::filesystem::path DataFolder() { return ProgramFolder() / "data"; }

} // namespace korvane
