#include "shell/frm_splash.h"

#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_housing.h"
#include "order/frm_shipping.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "shell/frm_main.h"
#include "state/job_state.h"

#include <fstream>
#include <iterator>

namespace korvane {

namespace {
std::string textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toText(); }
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
    form<frmMain>();
    form<frmAirflow>();
    form<frmControls>();
    form<frmHousing>();
    txtAgreement.setText(ReadAgreementText(DataFolder() / "KORVANE-QX-SPL.FIL"));
}

std::string ReadAgreementText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RuntimeFailure("The agreement file \"" + file.string() + "\" cannot be opened.");
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    auto db = Database::open(DataFolder() / "KORVANE.db", true);
    for (const auto& row : db.table("KORVANEreps")) {
        const Variant selected = row.field("Selected");
        if (!selected.isText("Y")) continue;
        // Every price is divided by the currency divisor: a rep without a usable one cannot be priced for.
        const Variant canMult = row.field("CanMult");
        double divisor = 0;
        try {
            divisor = canMult.isNull() || canMult.isEmpty() ? 0 : canMult.toDouble();
        } catch (const RuntimeFailure&) {
            divisor = 0;
        }
        if (divisor == 0) {
            MsgBox("The selected rep in the reps table KORVANEreps has no currency divisor (CanMult). "
                   "Korvane cannot price without it and will close.",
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
        RepCanMult = divisor;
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
    CurrentScreen = 0;
    Program().showScreen();
}

} // namespace korvane
