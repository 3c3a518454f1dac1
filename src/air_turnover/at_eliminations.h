#pragma once

namespace korvane {

// Tests every candidate row 1 to 20 by the single-phase motor rule ("BAD HP"), the filter-airflow limits
// ("BAD FILTER") and the capacity windows ("BAD BTUH"), in that order, whatever an earlier rule found: the
// last tag stays in the row's status, and each rule that fires appends its paragraph to the eliminated-
// models text, which keeps whatever it held. Reads BtuhOutput, so the input checks run first.
void EliminateATModels();

} // namespace korvane
