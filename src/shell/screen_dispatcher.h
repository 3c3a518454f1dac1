#pragma once

namespace korvane {

// Shows the screen CurrentScreen names, at the place of the screen shown now, and hides the other forms
// of its line. The choice screens 7, 36 and 54 first run the line's checks and selection.
void ShowScreen();

// Unsets the ten choice buttons of the main window without running their click rule.
void ClearChoiceButtons();

} // namespace korvane
