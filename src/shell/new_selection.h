#pragma once

namespace korvane {

// Discards the job: every form that holds part of it is unloaded and the main window loaded again, so
// every entry returns to its design default. The caller then shows the start page.
void StartNewSelection();

} // namespace korvane
