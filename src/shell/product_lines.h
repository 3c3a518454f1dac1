#pragma once
#include "navigation/program_services.h"

namespace korvane {

// What the shell runs of one product line, from the input checks of its choice screen to its documents: the
// one place where a line's procedures are named. The dispatcher's choice run, the repricing of the choice
// page, its larger-motor list and the menu's print entries read them here.
struct ProductLineProcedures {
    ProductLine line;
    int choiceScreen; // the screen of the line's choice page
    // The choice run: the input checks (0 when the run may go on), the selection, the candidate rows the
    // "GOOD" test looks at, then pricing, the totals and the fill of the choice grid.
    int (*checkInputs)();
    void (*select)();
    int rowsTested;
    void (*price)();
    void (*total)();
    void (*fillChoiceGrid)();
    // Lists the larger motors of the model in a choice column; nullptr when the line's choice page has no
    // larger-motor list (it is hidden).
    void (*listLargerMotors)(int& column);
    // The documents of the chosen model.
    void (*worksheet)();
    void (*submittal)();
    void (*quoteLetter)();
};

// The row of a line; nullptr for ProductLine::None.
const ProductLineProcedures* ProceduresOf(ProductLine line);
// The row of the line whose choice page a screen is; nullptr for every other screen.
const ProductLineProcedures* ProceduresOfChoiceScreen(int screen);

} // namespace korvane
