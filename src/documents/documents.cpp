#include "documents/documents.h"

namespace korvane {

// The documents of the direct-fired and indirect-fired lines each have a file of their own:
// df_worksheet.cpp, df_submittal.cpp, df_quote_letter.cpp, id_worksheet.cpp, id_submittal.cpp and
// id_quote_letter.cpp.

void CreateATWorksheet() {}

void CreateATSubmittal() {}

void CreateATQuoteLetter() {}

} // namespace korvane
