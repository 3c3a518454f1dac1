#include "documents/documents.h"

namespace korvane {

// CreateDFWorksheet is drawn with the worksheet page machinery, in df_worksheet.cpp; CreateDFSubmittal with
// the same machinery, in df_submittal.cpp.

void CreateDFQuoteLetter() {}

void CreateIDWorksheet() {}

void CreateIDSubmittal() {}

void CreateIDQuoteLetter() {}

void CreateATWorksheet() {}

void CreateATSubmittal() {}

void CreateATQuoteLetter() {}

} // namespace korvane
