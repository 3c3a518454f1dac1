#pragma once

namespace korvane {

// The desktop's font configuration (which faces there are and how each is drawn) takes milliseconds to
// read, and the first text a window draws waits for it. Started first thing in the program, it is read on
// a thread of its own while the application sets itself up.
void StartReadingFontConfiguration();

// Waits until the reading started above is done; at once when none was started. The window system's
// own first use of the fonts would otherwise read the configuration a second time beside it.
void AwaitFontConfiguration();

} // namespace korvane
