// The quotation letter of the chosen direct-fired model: the letters' common opening, one paragraph that
// describes the unit, one line per chosen option, and the common closing.
#include "direct_fired/df_fields.h"
#include "direct_fired/df_job_texts.h"
#include "direct_fired/documents/df_documents.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/job_readers.h"
#include "documents/letter_lines.h"
#include "documents/quote_letter.h"
#include "documents/quote_letter_closing.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <string>

namespace korvane {

namespace {

// The airflow and the BTUH come from the engineering screen, but the model, the pressure and the
// motor HP are quoted from the candidate table. They describe the same unit as long as the
// selection was run with the entries still on the screen.
void typeUnitDescription() {
    const auto& e = form<frmDFEngineering>();
    // The sentence runs on into the next line, which is why this one ends in "capable of" and a
    // space. The quantity is typed as it stands in the box of the main window.
    TypeLetterLine("(" + form<frmMain>().txtQty.Text() + ") " + "Korvane model " +
                   QuotedFieldText(ChoiceField::Model) + " direct-fired make-up air unit capable of ");
    // The pressure quoted is the one the selection corrected for altitude, not the sum of the
    // entries: 1.2 inches in all at an altitude ratio of 0.8 is stored as 1.2 / 0.8 = 1.5. The
    // thousands mark turns an airflow of 12000 into 12,000.
    TypeLetterLine("     " + FormatText(e.txtCFM.Text(), "###,###") + " CFM at " +
                       QuotedFieldFormatted(ChoiceField::TotalSP, "#.##") + " TSP with a capacity of " +
                       e.lblBTUH.Caption() + " BTUH complete with:",
                   2);
    TypeLetterLine("\t- Burner/blower section with DWDI-FC centrifugal blower wheels");
    // The selection eliminates a row whose motor HP is empty or null, so a row that stayed "GOOD"
    // has a size to print here. The motor is the one line of this letter that uses rule M; the
    // other factory-priced lines use C.
    TypeLetterLine("\t" + FactoryPricedLine("- " + QuotedFieldText(ChoiceField::MotorHP) + " hp blower motor",
                                            DFField::Motor, PriceRule::M));
}

// A BMS-Ready package's line: its name, its supply and signal, and the factory's pricing where it has one.
std::string bmsPackage(const std::string& name) {
    // Callers pass the name with its leading dash. Without a supply text the line keeps the name
    // and the separator and is still typed. The price is read from the remote's field, so a
    // package needs no field of its own.
    return FactoryPricedLine(name + " - " + GetDFBmsSupplyText().value_or(""), DFField::Remote, PriceRule::C);
}

// Types the option list from one table, whose entries hold a line number, a condition and one or
// more texts. The conditions read the screens as they stand when the letter is made, while the
// factory-priced texts also take a field of the quoted unit. To add an option, give it a number of
// its own, or the number of the options it excludes.
void typeOptionLines() {
    const auto& e = form<frmDFEngineering>();
    const auto& c = form<frmConfiguration>();
    const auto& a = form<frmAirflow>();
    const auto& h = form<frmHousing>();
    const auto& k = form<frmControls>();
    // Compared below with full model names such as "T-350", prefix included. The table's functions
    // capture this string by reference, so they must run before this function returns; a table
    // kept for later would refer to a dead local.
    const std::string model = QuotedFieldText(ChoiceField::Model);
    using enum PriceRule;

    // Entries that share a number are alternatives, and the table relies on the first one that
    // holds being typed. A special case must therefore stand above the general one: a T-350 with
    // permanent filters meets the 2-inch entry first, and another model falls through to the
    // 1-inch entry. In the same way the white paint, whose condition holds at all times, must stay
    // below the unpainted finish, or an unpainted unit would be quoted as painted.
    TypeOptionLines({
        // The engineering screen.
        {1, IsSet(e.optMUA), {"- 100% Outside Air (MUA)"}},
        {1, IsSet(e.optFR), {"- Fixed 80%/20% Recirculation (FR)"}},
        {1, IsSet(e.optAM), {"- Variable Outside Air from 100% to 20% (AM)"}},
        {1, IsSet(e.optVAV), {"- Variable Discharge Air Volume (VAV)"}},
        {1, IsSet(e.optSprayBooth), {"- Spray Booth Unit with Profile Damper (SC)"}},
        {1, IsSet(e.optSprayBooth2Pos), {"- Spray Booth Unit with 2-Position Bypass Damper (SC2)"}},
        {2, Always, {[&] {
             // The figure after the slash is the phase, so the 460-volt three-phase button gives
             // "- 460/3 Volt". The line has no condition: with no voltage button set it is still
             // typed, just without a voltage.
             return "- " +
                    FirstSetText({{&e.optVol2081, "208/1"},
                                  {&e.optVol2083, "208/3"},
                                  {&e.optVol2301, "230/1"},
                                  {&e.optVol2303, "230/3"},
                                  {&e.optVol4603, "460/3"},
                                  {&e.optVol5753, "575/3"}})
                        .value_or("") +
                    " Volt";
         }}},
        {3, Always, {[&] {
             // Outdoor is what remains when the indoor button is not set; no outdoor button is
             // tested. An indoor unit with the FM button set reads "- Indoor Installation - FM
             // Compliant Gas Train".
             return "- " + std::string(e.optLocateIn.Value() ? "Indoor" : "Outdoor") + " Installation - " +
                    FirstSetText({{&e.optGasTrainFM, "FM Compliant"},
                                  {&e.optGasTrainIRI, "XL Compliant"},
                                  {&e.optGasTrainStd, "ANSI Compliant"}})
                        .value_or("") +
                    " Gas Train";
         }}},
        {4, Always, {[&] {
             // The pressure is typed as entered, without conversion, and the unit beside it
             // follows the button: an entry of 5 with PSI and propane gives "- 5 PSI Gas Pressure
             // - Propane". When the PSI button is not set the unit is W.C.
             return "- " + e.txtInletDFGas.Text() + " " + (e.optInletPSI.Value() ? "PSI" : "W.C.") +
                    " Gas Pressure - " +
                    FirstSetText({{&e.optFuelNat, "Natural Gas"}, {&e.optFuelPropane, "Propane"}})
                        .value_or("");
         }}},
        {5, Always, {[&] { return "- Single Speed - " + LetterMotorType(e); }}},
        {6, IsSet(e.optInletHighReg), {"- High Gas Pressure Regulator"}},
        {6, IsSet(e.optInletHighRegOther), {"- High Gas Pressure Regulator (by Others)"}},
        // The arrangement screen.
        {7, IsChecked(c.chkOppHand), {"- Opposite Hand Controls"}},
        {8, IsSet(c.OptUnitHTL), {"- Top Discharge on Horizontal Configuration"}},
        {8, IsSet(c.optUnitVTR), {"- Side Discharge on Upright Configuration"}},
        // The engineering screen.
        {9, IsSet(e.optUnpainted), {"- Cabinet Finish: Unpainted Galvanized"}},
        {9, Always, {"- Cabinet Finish: White Paint"}},
        // The airflow screen.
        {10, IsSet(a.optInlet), {"- Motorized Inlet Damper"}},
        {11, IsSet(a.optDisDampMtr), {"- Motorized Discharge Damper"}},
        {12,
         [&] { return a.optFiltPerm.Value() && model == "T-350"; },
         {"- Filter Section with 2\" Permanent Filters"}},
        {12, IsSet(a.optFiltPerm), {"- Filter Section with 1\" Permanent Filters"}},
        {12, IsSet(a.optFiltDisposable), {"- Filter Section with 1\" Disposable Filters"}},
        {13,
         [&] { return a.optHoodWashable.Value() && (model == "T-4000" || model == "T-5000"); },
         {"- Inlet Hood with 2\" Permanent Filters"}},
        {13, IsSet(a.optHoodWashable), {"- Inlet Hood with 1\" Permanent Filters"}},
        {13, IsSet(a.optHoodNoFilters), {"- Inlet Hood with Birdscreen"}},
        {13, IsSet(a.optHoodMoistureLimiter), {"- Inlet Hood with Moisture Limiter"}},
        {13, IsSet(a.optHoodWOF), {"- Inlet Hood without Filters or Birdscreen"}},
        {14, IsSet(a.optHead3Way), {"- Discharge Head, Three Way"}},
        {14, IsSet(a.optHead1Way), {"- Discharge Head, One Way"}},
        {14, IsSet(a.optHeadSplashPlate), {"- Discharge Head, Splash Plate"}},
        {15, IsChecked(a.chkVFDUnit), {[] {
             return FactoryPricedLine("- VFD for Unit", DFField::UnitVfd, C);
         }}},
        {16, IsChecked(a.chkVFDExhaust), {[&] {
             // Both exhaust drives use number 16 and the same price field, but each has its own HP
             // box: this one reads cboVFDhp and the drive powered by the unit reads cboVFDExHP.
             // The HP printed is that of the exhaust drive, not the unit's motor HP.
             return FactoryPricedLine("- VFD for Exhaust/Powered by Others (" + a.cboVFDhp.Text() + " HP)",
                                      DFField::ExhaustVfd, C);
         }}},
        {16,
         IsChecked(a.chkVFDExUnit),
         {[&] {
              // This entry has two texts, the drive and then its control kit. The kit is priced
              // from a field of its own, so its factory pricing can differ from the drive's. A
              // drive powered by others gets no kit line.
              return FactoryPricedLine("- VFD for Exhaust/Powered by Unit (" + a.cboVFDExHP.Text() + " HP)",
                                       DFField::ExhaustVfd, C);
          },
          [] { return FactoryPricedLine("- VFD Kit for Exhaust Control", DFField::ExhaustVfdKit, C); }}},
        {17, IsChecked(a.chkDAuxMotorStart), {[&] {
             // The dual and the single starter have different numbers, HP boxes and price fields,
             // so one letter can list both, unlike the two exhaust drives above.
             return FactoryPricedLine("- Dual Auxiliary Motor Starters (" + a.cboDAuxMotorHP.Text() + " HP)",
                                      DFField::DualAuxStarters, C);
         }}},
        {18, IsChecked(a.chkSAuxMotorStart), {[&] {
             return FactoryPricedLine("- Single Auxiliary Motor Starter (" + a.cboSAuxMotorHP.Text() + " HP)",
                                      DFField::SingleAuxStarter, C);
         }}},
        // The housing screen.
        {19, IsSet(h.optCurb), {"- 19\" Roof Curb, Full Perimeter (Burner/Blower Section)"}},
        {20, IsSet(h.optInsulation), {"- Housing Insulation on Burner/Blower Section"}},
        {21, IsSet(h.optDoubleWall), {"- Double Wall Liner on Burner/Blower Section - includes Insulation"}},
        {22, IsSet(h.optLubeLines), {"- Extended Grease Lines"}},
        {23, IsSet(h.optSFrame), {"- Suspension Frame"}},
        {24, IsSet(h.optServPlat), {"- Service Platform"}},
        {25, IsSet(h.opt30Stand), {"- 30\" Mounting Stand"}},
        {25, IsSet(h.opt53Stand), {"- 53\" Mounting Stand"}},
        {25, IsSet(h.opt72Stand), {"- 72\" Mounting Stand"}},
        {25, IsSet(h.optLegs46), {"- 46\" Legs"}},
        {25, IsSet(h.optLegs24), {"- 24\" Legs, Set of 4"}},
        {25, IsSet(h.optLegs36), {"- 36\" Legs, Set of 4"}},
        {25, IsSet(h.optLegs48), {"- 48\" Legs, Set of 4"}},
        {25, IsSet(h.optLegs60), {"- 60\" Legs, Set of 4"}},
        {25, IsSet(h.optLegs72), {"- 72\" Legs, Set of 4"}},
        {25, IsSet(h.optLegs84), {"- 84\" Legs, Set of 4"}},
        {25, IsSet(h.optLegs96), {"- 96\" Legs, Set of 4"}},
        // The controls screen.
        {26, IsSet(k.optBasicRemote), {"- Basic Remote"}},
        {26, IsSet(k.optStdRemote), {"- Standard Discharge Control Remote"}},
        {26, IsSet(k.optDeluxeRemote), {"- Deluxe Room Control Remote"}},
        {26, IsSet(k.optBMSReady), {[] { return bmsPackage("- BMS-Ready Control Package"); }}},
        {26, IsSet(k.optBMSAMVAV), {[] {
             // This package shares number 26 with the basic, standard and deluxe remotes, as it
             // takes their place, and its price comes from the same remote field through
             // bmsPackage.
             return bmsPackage("- BMS-Ready Control Package with BMS-Controlled Dampers");
         }}},
        {27, IsSet(k.optSprayRemote), {"- Basic II (Spray) Remote"}},
        {27, IsSet(k.optCureRemote), {"- Basic II (Cure) Remote"}},
        {27, IsSet(k.optDual2Remote), {"- Dual #2 Remote"}},
        {27, IsSet(k.optDual1Remote), {"- Digital Dual #1 Remote"}},
        {27, IsSet(k.optDig60Remote), {"- Digital 60-160 Remote"}},
        {27, IsSet(k.optNEBLORemote), {"- NEBLO Deluxe Digital Remote"}},
        {28, IsChecked(k.chkBurnerLLT), {"- Burner Lockout Light"}},
        {29, IsChecked(k.chkCloggedFL), {"- Clogged Filter Light"}},
        {30, IsChecked(k.chkRemoteRK), {"- Remote Reset Kit"}},
        {31, [&] { return EntryValue(k.txtAuxiliaryRelay.Text()) > 0; }, {[&] {
             // The condition tests the number in the box, so a quantity of 0 types no line while 2
             // does. The wording of the quantity is left to AuxiliaryRelayText.
             return "- Auxiliary Relay (Qty " + AuxiliaryRelayText() + ")";
         }}},
        {32, IsChecked(k.chkCDDetector), {"- Carbon Dioxide Detector"}},
        {33, IsChecked(k.chkCDInterlock), {"- Carbon Dioxide Interlock"}},
        {34, IsChecked(k.chkCMDetector), {"- Carbon Monoxide Detector"}},
        {35, IsChecked(k.chkCMInterlock), {"- Carbon Monoxide Interlock"}},
        {36, IsChecked(k.chkLightingBox), {"- Contractor Lighting Box Assembly"}},
        {37, IsChecked(k.chkCEHeater), {"- Control Enclosure Heater (Installed)"}},
        {38, IsChecked(k.chkFailSafe), {"- Fail-Safe Unit/Exhaust Interlock"}},
        {39, IsChecked(k.chkGFI), {"- GFI Receptacle - Unwired, mounted externally (Powered by others)"}},
        {39, IsChecked(k.chkGFIWired), {"- GFI Receptacle - Wired, mounted internally (Powered by others)"}},
        {40, IsChecked(k.chkFreezestat), {"- Low-Limit Stat (Freezestat) with Bypass Timer"}},
        {41,
         IsChecked(k.chkPotentJB),
         {"- Manual Potentiometer (Mounted in Separate 4x4 Junction Box, Not Wired)"}},
        {41, IsChecked(k.chkPotentCE), {"- Manual Potentiometer (Mounted in Control Enclosure, Wired)"}},
        {42, IsChecked(k.chkOutsideAirStat), {"- Outside Air Stat"}},
        {43, IsChecked(k.chkLowFireStart), {"- Positive Low-Fire Start"}},
        {44, IsChecked(k.chkPropaneSwitchKit), {"- Propane Switch Kit"}},
        {45, IsChecked(k.chkROS), {"- Room Override Stat (For use with 1014 Amplifier)"}},
        {46, IsChecked(k.chkSigCond10V), {"- Signal Conditioner 0-10V"}},
        {46, IsChecked(k.chkSigCond420ma), {"- Signal Conditioner 4-20mA"}},
        {47, IsChecked(k.chkSmokeDet), {"- Smoke Detector"}},
        // The engineering screen: the destination charge is quoted only where the pricing charged one.
        {48,
         [&] { return e.optCanada.Value() && QuotedFieldNumber(DFField::CanadianDestination) != 0; },
         {"- Unit Destination: Canada"}},
    });
}

} // namespace

void CreateDFQuoteLetter() {
    // The steps are handed over as one function, so that the whole letter, from opening to
    // closing, runs inside MakeQuoteLetter.
    MakeQuoteLetter([] {
        // When the opening reports false, nothing more is typed and the closing is left out too.
        if (!OpenQuoteLetter()) return;
        // The description ends in "complete with:" and two first items of the list, the burner
        // section and the motor, so the option lines must follow it directly.
        typeUnitDescription();
        typeOptionLines();
        WriteQuoteLetterClosing();
    });
}

} // namespace korvane
