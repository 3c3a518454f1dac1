#pragma once
#include "navigation/product_line.h"

namespace korvane {

// The indirect-fired line as the program outside its folder knows it: its start-page button, its screens
// and its procedures (navigation/product_line.h says what each field holds).
extern const ProductLine IndirectFiredLine;

} // namespace korvane
