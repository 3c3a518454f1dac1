#pragma once
#include "documents/job_readers.h" // ChosenFieldText, ChosenFieldNumber

#include <string>

namespace korvane {

// The priced worksheet of the chosen direct-fired model (CreateDFWorksheet, in df_documents.h), drawn in
// these steps on the document being built.

// Page 1 below the job information: the key performance parameters of the job and the model. Writes "0"
// into an empty altitude box of the engineering screen before printing it.
void DrawDFKeyParameters();

// The option list's first stretch: base unit, drive and motor, arrangement extras, cabinet finish, the
// airflow accessories and the housing options.
void DrawDFUnitOptionRows();

// The option list's second stretch: gas train, regulator, the "Controls:" group and the Canadian
// destination charge.
void DrawDFControlOptionRows();

} // namespace korvane
