#include "state/input_checks.h"

#include "platform/services.h"

namespace korvane {

int ReportInputCheck(CheckKind kind, const std::string& message) {
    MsgBox(message, vbCritical, "Korvane Message");
    return kind == CheckKind::Error ? 1 : 0;
}

} // namespace korvane
