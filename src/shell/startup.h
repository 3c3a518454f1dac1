#pragma once

namespace korvane {

// Makes every form of the system known to the runtime.
void RegisterKorvaneForms();

// The program's entry: the start-up form is loaded (its load handler runs) and shown.
void StartKorvane();

} // namespace korvane
