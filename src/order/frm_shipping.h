#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The order-information screen, shared by the three product lines (screens 8, 37 and 55); the
// dispatcher's caption tells its bar the line.
class frmShipping : public ScreenForm {
public:
    static constexpr const char* Name = "frmShipping";
    frmShipping();
    void Form_Load() override;
    ProductLine line() const override;

    // clang-format off
    TextBox& txtRepName = textBox("txtRepName", {4320, 1320, 3735, 315}).maxLength(40).fore(Palette::DarkGrey)
                              .back(Palette::HighlightGrey);
    ComboBox& cboCustName = comboBox("cboCustName", {240, 1320, 3735, 315}).sorted().fore(Palette::DarkGrey)
                                .back(Palette::HighlightGrey);
    ComboBox& cboShipTo = comboBox("cboShipTo", {240, 1800, 3735, 315}).sorted().fore(Palette::DarkGrey)
                              .back(Palette::HighlightGrey);
    // clang-format on
};

} // namespace korvane
