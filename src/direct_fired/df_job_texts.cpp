/*
 * Turns the current choices on the direct-fired screens into short codes and phrases. Apart from
 * the orientation lookup, which works on the code it is given, each function reads its screen
 * afresh and changes nothing there. Where no choice is set or a code is unknown, the optional
 * results come back empty rather than with a default text.
 */
#include "direct_fired/df_job_texts.h"

#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "navigation/first_set_text.h"
#include "navigation/heating_rules.h"
#include "platform/runtime.h"

#include <utility>

namespace korvane {

// The code is empty when no arrangement is set, and DFOrientationText then finds no match.
std::string GetDFArrangement() { return form<frmConfiguration>().ArrangementCode(); }

std::string GetDFVoltage() { return ScreenVoltageText(form<frmDFEngineering>()); }

std::optional<std::string> DFOrientationText(const std::string& arrangement) {
    static constexpr std::pair<const char*, const char*> orientations[] = {
        {"HHL", "Hor/Hor Disch"},  {"HBL", "Hor/Bot Disch"}, {"HTL", "Hor/Top Disch"},
        {"VTL", "Upr/Side Disch"}, {"VT", "Upr/Top Disch"},  {"VTR", "Upr/Side Disch"},
    };
    // Whole codes are compared, so VT does not catch VTL or VTR and the order of the pairs is
    // free.
    for (const auto& [code, text] : orientations)
        if (arrangement == code) return text;
    return std::nullopt;
}

std::optional<std::string> GetDFMotorTypeCode() {
    auto& f = form<frmDFEngineering>();
    // Holds references, so the buttons on the screen are read, not copies.
    const struct {
        const OptionButton& button;
        const char* code;
    } motorTypes[] = {
        {f.optMtrODPStd, "ODP-STD"},
        {f.optMtrODPHigh, "ODP-HIGH"},
        {f.optMtrTEFCStd, "TEFC-STD"},
        {f.optMtrTEFCHigh, "TEFC-HIGH"},
    };
    for (const auto& m : motorTypes)
        if (m.button.Value()) return m.code;
    return std::nullopt;
}

std::optional<std::string> GetDFBmsSupplyText() {
    auto& k = form<frmControls>();
    if (!k.optBMSReady.Value() && !k.optBMSAMVAV.Value()) return std::nullopt;
    // The package without dampers comes first, as the remotes are read everywhere.
    const bool dampers = !k.optBMSReady.Value();
    // Each package has its own voltage buttons. If none is set, the text holds the signal alone;
    // 24V AC with the 10V conditioner gives "24V AC; 0-10V Signal".
    const std::string voltage = FirstSetText({{dampers ? &k.optBMSD120V : &k.optBMS120V, "120V; "},
                                              {dampers ? &k.optBMSD24VAC : &k.optBMS24VAC, "24V AC; "},
                                              {dampers ? &k.optBMSD24VDC : &k.optBMS24VDC, "24V DC; "}})
                                    .value_or("");
    // Only the 10V button is read, so any other state gives the 4-20mA text.
    const bool signal10V = (dampers ? k.optBMSDSigCond10V : k.optBMSSigCond10V).Value();
    return voltage + (signal10V ? "0-10V Signal" : "4-20mA Signal");
}

} // namespace korvane
