#include "shell/frm_splash.h"

#include "navigation/frm_main.h"
#include "navigation/product_line.h"
#include "order/frm_shipping.h"
#include "platform/encoding.h"
#include "platform/file_contents.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"
#include "state/product_database.h"

#include <cmath>
#include <limits>
#include <optional>

namespace korvane {

namespace {
std::string textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toText(); }

// The currency divisor a stored value gives: a finite number above 0, or none. A text too large for a
// double reads as the largest one, which divides every price down to nothing: no divisor either.
std::optional<double> usableDivisor(const Variant& v) {
    const std::optional<double> number = v.isNumber() ? v.toDouble() : ParseNumber(v.toText());
    if (!number || !(*number > 0) || *number >= std::numeric_limits<double>::max()) return std::nullopt;
    return number;
}

// A stored value as the message quotes it.
std::string storedText(const Variant& v) {
    if (v.isNumber() && std::isnan(v.toDouble())) return "NaN";
    if (v.isNumber() && std::isinf(v.toDouble())) return v.toDouble() > 0 ? "infinity" : "-infinity";
    return v.toText();
}
} // namespace

frmSplash::frmSplash()
    : Form(Name, {.caption = "Korvane",
                  .width = 7605,
                  .height = 5040,
                  .backColor = Palette::White,
                  .settings = {.borderStyle = vbFixedSingle,
                               .controlBox = false,
                               .minButton = false,
                               .maxButton = false,
                               .showInTaskbar = false,
                               .startUpPosition = vbStartUpScreen}}) {}

Rules frmSplash::rules() {
    return {
        on(cmdExit).click(&frmSplash::cmdExit_Click),
        on(cmdStart).click(&frmSplash::cmdStart_Click),
    };
}

void frmSplash::Form_Load() {
    // Read before the window shows, so that a missing file ends the program before anything is seen.
    std::string agreement = ReadAgreementText(DataFolder() / "KORVANE-QX-SPL.FIL");
    // The hidden forms and the text in the box cost the rep a slower first window: they come once it is
    // painted, and before the rep can press either button.
    Runtime::instance().afterPaint([this, agreement = std::move(agreement)] {
        form<frmMain>();
        for (const ProductLine* line : productLines())
            if (line->loadAtStart) line->loadAtStart();
        txtAgreement.setText(agreement);
    });
}

std::string ReadAgreementText(const std::filesystem::path& file) {
    const FileContents read = ReadRegularFile(file);
    if (!read.ok()) throw RuntimeFailure("The agreement file \"" + file.string() + "\" cannot be opened.");
    // The file is written in the reps' Windows code page; the box holds UTF-8.
    const std::string content = Windows1252ToUtf8(read.bytes);
    std::string text;
    size_t at = 0;
    // A file that ends before its marker simply ends the reading.
    for (int lineCount = 0; lineCount < 100 && at < content.size(); ++lineCount) {
        size_t end = content.find_first_of("\r\n", at);
        std::string line = content.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end == std::string::npos)
            at = content.size();
        else
            at = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (line.empty())
            text += "\r\n\r\n";
        else if (line == "END OF TEXT")
            break;
        else
            text += line;
    }
    return text;
}

bool LoadRepProfile() {
    ProductDatabaseReading reading;
    for (const auto& row : reading.lookups().table("KORVANEreps")) {
        const Variant selected = row.field("Selected");
        if (!selected.isText("Y")) continue;
        // Every price is divided by the currency divisor: a rep without a usable one cannot be priced for.
        const Variant canMult = row.field("CanMult");
        if (canMult.isNull() || canMult.isEmpty() || canMult.isText("")) {
            MsgBox("The selected rep in the reps table KORVANEreps has no currency divisor (CanMult). "
                   "Korvane cannot price without it and will close.",
                   vbCritical, "Korvane Message");
            return false;
        }
        const std::optional<double> divisor = usableDivisor(canMult);
        if (!divisor) {
            MsgBox("The currency divisor (CanMult) of the selected rep in the reps table KORVANEreps is \"" +
                       storedText(canMult) +
                       "\", not a finite number above 0. Korvane cannot price without it and will close.",
                   vbCritical, "Korvane Message");
            return false;
        }
        RepName = row.field("RepName");
        RepAddress1 = row.field("Address1");
        RepAddress2 = row.field("Address2");
        RepCity = row.field("City");
        RepState = row.field("State");
        RepZipCode = row.field("ZipCode");
        RepPhone = row.field("Phone");
        RepFax = row.field("Fax");
        RepMultiplier = textOf(row.field("Multiplier"));
        form<frmShipping>().txtRepName.setText(textOf(RepName));
        form<frmMain>().txtMultiplier.setText(RepMultiplier);
        RepCanMult = *divisor;
        return true;
    }
    MsgBox("The reps table KORVANEreps marks no rep as selected (Selected \"Y\"). "
           "Korvane cannot start without a rep profile and will close.",
           vbCritical, "Korvane Message");
    return false;
}

void frmSplash::cmdExit_Click() { End(); }

void frmSplash::cmdStart_Click() {
    if (!LoadRepProfile()) End();
    Runtime::instance().unload(Name);
    setCurrentScreen(StartPage);
    Program().showScreen();
}

} // namespace korvane
