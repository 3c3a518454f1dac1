#pragma once

namespace korvane {

// Writes the air-turnover job as the rep entered it into the job summary grid of the choice page, beside the
// models it is compared with.
void FillATJobSummary();

} // namespace korvane
