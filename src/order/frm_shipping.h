#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The order-information screen, shared by the three product lines (screens 8, 37 and 55); the
// dispatcher's caption tells its bar the line.
class frmShipping : public ScreenForm {
public:
    static constexpr const char* Name = "frmShipping";
    frmShipping();
    FormDesign design() override;
    void Form_Load() override;

    TextBox& txtRepName() const { return get<TextBox>("txtRepName"); }
    ComboBox& cboCustName() const { return get<ComboBox>("cboCustName"); }
    ComboBox& cboShipTo() const { return get<ComboBox>("cboShipTo"); }
};

} // namespace korvane
