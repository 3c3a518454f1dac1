#pragma once

namespace korvane {

// The priced worksheet of the chosen indirect-fired model (CreateIDWorksheet, in id_documents.h), drawn in
// these steps on the document being built.

// Page 1 below the job information: the key performance parameters of the job and the model, the finish
// and the operating weight. Writes "0" into an empty altitude box of the engineering screen before
// printing it.
void DrawIDKeyParameters();

// The option list's first stretch: base unit, burner, trains and regulator, orientation, motor, drives,
// disconnect and dampers.
void DrawIDHeatingOptionRows();

// The second stretch: filters, discharge louvers, hood, mixing box, secondary heat exchanger, weatherizing,
// curbs, service platform, insulation and vibration isolation.
void DrawIDHousingOptionRows();

// The third stretch: the housing extras, then the "Controls:" group.
void DrawIDControlOptionRows();

} // namespace korvane
