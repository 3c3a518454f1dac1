#include "direct_fired/df_option_eliminations.h"

namespace korvane {

void EliminateDFByOptions() {}

} // namespace korvane
