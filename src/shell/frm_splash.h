#pragma once
#include "navigation/palette.h"
#include "platform/form.h"

#include <filesystem>
#include <string>

namespace korvane {

// The start-up form: the conditions of use, accepted or declined.
class frmSplash : public Form {
public:
    static constexpr const char* Name = "frmSplash";
    frmSplash();
    void Form_Load() override;

    // clang-format off
    PictureBox& Picture1 = pictureBox("Picture1", {-45, -15, 15165, 8745}).back(Palette::White)
                               .picture("pictures/splash.ppm");
    TextBox& txtAgreement = textBox("txtAgreement", {285, 1245, 7080, 3060}).in(Picture1).multiLine().scrollBars(2)
                                .locked();
    CommandButton& cmdExit = commandButton("cmdExit", {345, 4455, 3300, 375}).in(Picture1)
                                 .caption("I do not accept these conditions").font("MS Sans Serif", 8.25, true);
    CommandButton& cmdStart = commandButton("cmdStart", {3945, 4455, 3300, 375}).in(Picture1)
                                  .caption("I accept these conditions").font("MS Sans Serif", 8.25, true);
    // clang-format on

    Reaction cmdExit_Click();
    Reaction cmdStart_Click();

protected:
    Rules rules() override;
};

// The conditions text as the agreement box shows it: at most 100 lines, each empty line a paragraph
// break, nothing after the marker line "END OF TEXT".
std::string ReadAgreementText(const std::filesystem::path& file);

// Reads the rep profile from the reps table; false (after a message) when the table names no usable rep.
bool LoadRepProfile();

} // namespace korvane
