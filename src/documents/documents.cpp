#include "documents/documents.h"

namespace korvane {

// CreateDFWorksheet is drawn with the worksheet page machinery, in df_worksheet.cpp; CreateDFQuoteLetter
// is typed in df_quote_letter.cpp.

void CreateDFSubmittal() {}

void CreateIDWorksheet() {}

void CreateIDSubmittal() {}

void CreateIDQuoteLetter() {}

void CreateATWorksheet() {}

void CreateATSubmittal() {}

void CreateATQuoteLetter() {}

} // namespace korvane
