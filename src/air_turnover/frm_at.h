#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The one screen form of an air-turnover job: engineering, control options and housing options on three
// pages (screens 50, 51 and 52).
class frmAT : public ScreenForm {
public:
    static constexpr const char* Name = "frmAT";
    frmAT();
    FormDesign design() override;
    void Form_Load() override;

    OptionButton& optVolOther() const { return get<OptionButton>("optVolOther"); }
    TextBox& txtVolOtherPrice() const { return get<TextBox>("txtVolOtherPrice"); }
};

} // namespace korvane
