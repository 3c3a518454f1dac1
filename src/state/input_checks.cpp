#include "state/input_checks.h"

#include "platform/control.h"
#include "platform/services.h"
#include "platform/values.h"

namespace korvane {

int ReportInputCheck(CheckKind kind, const std::string& message) {
    MsgBox(message, vbCritical, "Korvane Message");
    return kind == CheckKind::Error ? 1 : 0;
}

int CheckNumberBoxes(const std::vector<NumberBox>& boxes) {
    int result = 0;
    for (const NumberBox& entry : boxes) {
        const std::string& text = entry.box.Text();
        const std::string name = entry.name;
        if (entry.pressure && text.find(',') != std::string::npos)
            result |=
                ReportInputCheck(CheckKind::Error, "Your " + name +
                                                       " must be entered with a decimal point, not a comma.  "
                                                       "Please re-enter your " +
                                                       name + " before making a selection.");
        else if (!CommasSeparateThousands(text))
            result |=
                ReportInputCheck(CheckKind::Error, "Your " + name +
                                                       " holds a comma that does not separate thousands.  "
                                                       "Please re-enter your " +
                                                       name + " before making a selection.");
    }
    return result;
}

} // namespace korvane
