#include "documents/documents.h"

namespace korvane {

// The direct-fired documents each have a file of their own: df_worksheet.cpp, df_submittal.cpp and
// df_quote_letter.cpp; so has the indirect-fired worksheet, id_worksheet.cpp.

void CreateIDSubmittal() {}

void CreateIDQuoteLetter() {}

void CreateATWorksheet() {}

void CreateATSubmittal() {}

void CreateATQuoteLetter() {}

} // namespace korvane
