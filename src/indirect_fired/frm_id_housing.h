#pragma once
#include "navigation/screen_form.h"

namespace korvane {

// The housing screen of an indirect-fired job (screen 34).
class frmIDHousing : public ScreenForm {
public:
    static constexpr const char* Name = "frmIDHousing";
    frmIDHousing();
    FormDesign design() override;
    void Form_Load() override;

    OptionButton& optCoilHousing() const { return get<OptionButton>("optCoilHousing"); }
    OptionButton& optCoilHousingNo() const { return get<OptionButton>("optCoilHousingNo"); }
};

} // namespace korvane
