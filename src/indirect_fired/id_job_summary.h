#pragma once

namespace korvane {

// Writes the indirect-fired job as the rep entered it into the job summary grid of the choice page, beside
// the models it is compared with. An empty altitude box is set to "0" first, so the screen and the summary
// agree.
void FillIDJobSummary();

} // namespace korvane
