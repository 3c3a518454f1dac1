#include "shell/product_lines.h"

#include "air_turnover/at_product_line.h"
#include "direct_fired/df_product_line.h"
#include "indirect_fired/id_product_line.h"
#include "navigation/product_line.h"

namespace korvane {

void InstallKorvaneProductLines() {
    // The program's lines, one entry each, in the order they are looked through and stand on the start page.
    installProductLines({&DirectFiredLine, &IndirectFiredLine, &AirTurnoverLine});
    for (const ScreenFormRef& form : formsOfLines())
        form.registerWithRuntime();
}

} // namespace korvane
