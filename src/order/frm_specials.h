#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The supplemental-items screen, shared by the three product lines (screens 6, 35 and 53); the
// dispatcher's caption tells its bar the line.
class frmSpecials : public ScreenForm {
public:
    static constexpr const char* Name = "frmSpecials";
    frmSpecials();
    void Form_Load() override;
    void Form_Activate() override;
    ProductLine line() const override;

    Frame& fraMainSpecials =
        frame("fraMainSpecials", {0, 840, 8296, 7000}).borderless().back(Palette::PanelGrey);
};

} // namespace korvane
