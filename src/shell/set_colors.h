#pragma once

namespace korvane {

// The panel-grey look each coloured screen form gets at its load.
void SetColorMain();
void SetColorAirflow();
void SetColorControls();
void SetColorHousing();
void SetColorIDEngineering();
void SetColorIDAirflow();
void SetColorIDControls();
void SetColorIDHousing();
void SetColorAT();

} // namespace korvane
