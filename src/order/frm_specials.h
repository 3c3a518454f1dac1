#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The supplemental-items screen, shared by the three product lines (screens 6, 35 and 53); the
// dispatcher's caption tells its bar the line.
class frmSpecials : public ScreenForm {
public:
    static constexpr const char* Name = "frmSpecials";
    frmSpecials();
    FormDesign design() override;
    void Form_Load() override;
    void Form_Activate() override;
};

} // namespace korvane
