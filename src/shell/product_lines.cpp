#include "shell/product_lines.h"

#include "air_turnover/at_pricing.h"
#include "air_turnover/at_selection.h"
#include "air_turnover/documents/at_documents.h"
#include "direct_fired/df_input_checks.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/documents/df_documents.h"
#include "indirect_fired/documents/id_documents.h"
#include "indirect_fired/id_input_checks.h"
#include "indirect_fired/id_larger_motors.h"
#include "indirect_fired/id_pricing.h"
#include "indirect_fired/id_selection.h"

#include <array>

namespace korvane {

namespace {

// clang-format off
constexpr std::array<ProductLineProcedures, 3> Lines = {{
    {.line = ProductLine::DirectFired, .choiceScreen = 7,
     .checkInputs = CheckDFInputs, .select = SelectDFUnits, .rowsTested = 10,
     .price = PriceDFUnits, .total = TotalDFPrices, .fillChoiceGrid = FillDFChoiceGrid,
     .listLargerMotors = nullptr,
     .worksheet = CreateDFWorksheet, .submittal = CreateDFSubmittal, .quoteLetter = CreateDFQuoteLetter},
    {.line = ProductLine::IndirectFired, .choiceScreen = 36,
     .checkInputs = CheckIDInputs, .select = SelectIDUnits, .rowsTested = 10,
     .price = PriceIDUnits, .total = TotalIDPrices, .fillChoiceGrid = FillIDChoiceGrid,
     .listLargerMotors = ListIDLargerMotors,
     .worksheet = CreateIDWorksheet, .submittal = CreateIDSubmittal, .quoteLetter = CreateIDQuoteLetter},
    {.line = ProductLine::AirTurnover, .choiceScreen = 54,
     .checkInputs = CheckATInputs, .select = SelectATUnits, .rowsTested = 20,
     .price = PriceATUnits, .total = TotalATPrices, .fillChoiceGrid = FillATChoiceGrid,
     .listLargerMotors = ListATLargerMotors,
     .worksheet = CreateATWorksheet, .submittal = CreateATSubmittal, .quoteLetter = CreateATQuoteLetter},
}};
// clang-format on

} // namespace

const ProductLineProcedures* ProceduresOf(ProductLine line) {
    for (const auto& row : Lines)
        if (row.line == line) return &row;
    return nullptr;
}

const ProductLineProcedures* ProceduresOfChoiceScreen(int screen) {
    for (const auto& row : Lines)
        if (row.choiceScreen == screen) return &row;
    return nullptr;
}

} // namespace korvane
