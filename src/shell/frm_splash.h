#pragma once
#include "platform/form.h"

#include <filesystem>
#include <string>

namespace korvane {

// The start-up form: the conditions of use, accepted or declined.
class frmSplash : public Form {
public:
    static constexpr const char* Name = "frmSplash";
    frmSplash();
    FormDesign design() override;
    void bindEvents() override;
    void Form_Load() override;

    TextBox& txtAgreement() const { return get<TextBox>("txtAgreement"); }
    CommandButton& cmdExit() const { return get<CommandButton>("cmdExit"); }
    CommandButton& cmdStart() const { return get<CommandButton>("cmdStart"); }

    void cmdExit_Click();
    void cmdStart_Click();
};

// The conditions text as the agreement box shows it: at most 100 lines, each empty line a paragraph
// break, nothing after the marker line "END OF TEXT".
std::string ReadAgreementText(const std::filesystem::path& file);

// Reads the rep profile from the reps table; false (after a message) when the table names no usable rep.
bool LoadRepProfile();

} // namespace korvane
