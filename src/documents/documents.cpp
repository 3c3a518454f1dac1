#include "documents/documents.h"

namespace korvane {

void CreateDFWorksheet() {}

void CreateDFSubmittal() {}

void CreateDFQuoteLetter() {}

void CreateIDWorksheet() {}

void CreateIDSubmittal() {}

void CreateIDQuoteLetter() {}

void CreateATWorksheet() {}

void CreateATSubmittal() {}

void CreateATQuoteLetter() {}

} // namespace korvane
