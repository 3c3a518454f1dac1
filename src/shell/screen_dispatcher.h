#pragma once

namespace korvane {

// Shows the screen CurrentScreen names, at the place of the screen shown now, and hides the other forms
// of its line, as the line's row says. A line's choice screen first runs the line's checks and selection.
void ShowScreen();

// Unsets the ten choice buttons of the main window without running their click rule.
void ClearChoiceButtons();

} // namespace korvane
