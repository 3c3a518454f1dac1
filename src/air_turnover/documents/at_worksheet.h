#pragma once

namespace korvane {

// The priced worksheet of the chosen air-turnover model (CreateATWorksheet, in at_documents.h), drawn in
// these steps on the document being built.

// Page 1 below the job information: the key performance parameters of the job and the model, and the
// operating weight.
void DrawATKeyParameters();

// The option list's equipment rows: base unit, burner, trains and regulator, motor, disconnect, filter
// section, stainless heat exchanger, isolation pads and field extensions, closed by a blank row.
void DrawATEquipmentRows();

// The "Controls:" group: a priced row for each control option the rep chose, with its part number.
void DrawATControlRows();

// The "Other:" section of the supplemental items, whose heading never stands below a column's 25th row.
void DrawATSupplementalItems();

} // namespace korvane
