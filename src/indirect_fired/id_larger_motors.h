#pragma once

namespace korvane {

// Fills the main window's larger-motor list for the model in choice row k (only read): the model's base
// motor and the larger sizes up to the largest motor the model can carry, as the product database's table
// MaxMotorSize says; the box shows the base size. A model the table lacks is offered its base size alone.
void ListIDLargerMotors(int& k);

} // namespace korvane
