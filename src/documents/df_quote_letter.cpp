// The quotation letter of the chosen direct-fired model: the letters' common opening, one paragraph that
// describes the unit, one line per chosen option, and the common closing.
#include "direct_fired/df_fields.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "documents/documents.h"
#include "documents/quote_letter.h"
#include "documents/quote_letter_closing.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// Each value the letter takes from the candidate table passes through here, so all of them come
// from the one row QuoteRow; the rest of the unit's text is read from the screens.
const Variant& quotedField(int field) { return ChoiceTable(QuoteRow, field); }

// A field as plain text: a number in its shortest decimal form; nothing for an empty or Null field.
std::string quotedText(int field) {
    // Null is tested before the conversion, so a missing field leaves a gap in the sentence around
    // it and does not stop the letter.
    const Variant& v = quotedField(field);
    return v.isNull() ? std::string() : v.toText();
}

// A field under a format pattern; a text that reads as a number is formatted as that number, and an empty
// field gives the empty text.
std::string quotedFormatted(int field, std::string_view pattern) {
    const Variant& v = quotedField(field);
    // The table may hold the same field as a number or as a text, so each kind goes to its own
    // formatter; whatever is neither falls through to the empty text.
    if (v.isNumber()) return FormatNumber(v.toDouble(), pattern);
    if (v.isText()) return FormatText(v.toText(), pattern);
    return {};
}

// A Null field counts as 0. The destination row relies on this: a Null Canadian charge compares
// equal to 0 and the line stays out of the letter.
double quotedNumber(int field) {
    const Variant& v = quotedField(field);
    return v.isNull() ? 0 : v.toDouble();
}

// Types the sentence that names the unit and the two list entries that belong to every unit. It
// must run before typeOptionLines, whose lines continue the list opened by "complete with:".
void typeUnitDescription() {
    const auto& e = form<frmDFEngineering>();
    // The text ends in a blank because the sentence runs on in the next call. A quantity of 2 and
    // the model T-350 give "(2) Korvane model T-350 direct-fired make-up air unit capable of ".
    TypeLetterLine("(" + form<frmMain>().txtQty.Text() + ") " + "Korvane model " +
                   quotedText(ChoiceField::Model) + " direct-fired make-up air unit capable of ");
    // The sentence mixes two sources: airflow and BTUH come from the engineering screen, the
    // static pressure from the quoted row. It is true only while the screen still shows the job
    // that row was worked out for.
    TypeLetterLine("     " + FormatText(e.txtCFM.Text(), "###,###") + " CFM at " +
                       quotedFormatted(ChoiceField::TotalSP, "#.##") + " TSP with a capacity of " +
                       e.lblBTUH.Caption() + " BTUH complete with:",
                   2);
    // Typed without a test, with the same tab and dash as the option lines, so that these two
    // entries and the options read as one list.
    TypeLetterLine("\t- Burner/blower section with DWDI-FC centrifugal blower wheels");
    TypeLetterLine("\t- " + quotedText(ChoiceField::MotorHP) + " hp blower motor");
}

// A line's text: fixed, or made from the screens when the line is typed.
class LineText {
public:
    // Only the pointer is kept and the string is made at each call, so the characters must outlive
    // the object; the string literals of the table do. The constructor is implicit so that a bare
    // literal can stand in the table.
    LineText(const char* fixed) : make_([fixed] { return std::string(fixed); }) {}
    // Implicit as well, so a lambda can stand in the table where a literal could. The constraint
    // limits this constructor to things that can be called without arguments.
    template <std::invocable F> LineText(F make) : make_(std::move(make)) {}
    std::string operator()() const { return make_(); }

private:
    // A std::function holds either kind of text behind one type and can be copied, which filling a
    // vector from a braced list requires.
    std::function<std::string()> make_;
};

// One way of a row of the option lines. The ways of a row share its number and are tested in order; the
// first that holds types its lines, each as a tab, the text and a paragraph break, and the row's later
// ways are not tested. A row none of whose ways holds types nothing at all.
struct OptionLine {
    // The ways of one row must stand next to each other in the table, because the loop remembers
    // only the last row it typed. Numbers start at 1, as 0 means that no row has been typed yet.
    int row;
    std::function<bool()> holds;
    // More than one entry puts several lines under a single test, as the unit-powered exhaust VFD
    // does with its horsepower line and its kit line.
    std::vector<LineText> lines;
};

// Captures the button by reference and not its value, so the state is read when the loop asks for
// it. The screen that owns the button must stay loaded until then.
std::function<bool()> isSet(const OptionButton& button) {
    return [&button] { return button.Value(); };
}

std::function<bool()> isChecked(const CheckBox& box) {
    // A check box holds a number, not a truth value: 1 alone counts as checked, and any other
    // state leaves the line out.
    return [&box] { return box.Value() == 1; };
}

// For rows that are typed for every unit, and for the last way of a row as its default: the
// cabinet finish is white paint unless the unpainted option is set. A way placed after it in the
// same row would never be reached.
bool always() { return true; }

// Builds the table of option lines, then walks it once from top to bottom, so the order of the
// table is the order of the letter. The lambdas refer to the locals below, so the table must not
// outlive this call.
void typeOptionLines() {
    const auto& e = form<frmDFEngineering>();
    const auto& c = form<frmConfiguration>();
    const auto& a = form<frmAirflow>();
    const auto& h = form<frmHousing>();
    const auto& k = form<frmControls>();
    // Read once for the filter and hood rows, which compare it exactly, letter case included, to
    // choose between 2" and 1" permanent filters.
    const std::string model = quotedText(ChoiceField::Model);

    // Building the table reads no option and makes no text; both happen in the loop below. Where
    // two ways of a row can hold together, the narrower one must come first, as the T-350 filter
    // line does before the general one.
    const OptionLine optionLines[] = {
        // The engineering screen.
        {1, isSet(e.optMUA), {"- 100% Outside Air (MUA)"}},
        {1, isSet(e.optFR), {"- Fixed 80%/20% Recirculation (FR)"}},
        {1, isSet(e.optAM), {"- Variable Outside Air from 100% to 20% (AM)"}},
        {1, isSet(e.optVAV), {"- Variable Discharge Air Volume (VAV)"}},
        {1, isSet(e.optSprayBooth), {"- Spray Booth Unit with Profile Damper (SC)"}},
        {1, isSet(e.optSprayBooth2Pos), {"- Spray Booth Unit with 2-Position Bypass Damper (SC2)"}},
        {2, always, {[&] {
             // The first set button gives the voltage and phase: with optVol4603 set the line
             // reads "- 460/3 Volt". With none set the line is still typed, only without a value.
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
        {3, always, {[&] {
             // Anything but the indoor option counts as outdoor. With optLocateIn and
             // optGasTrainFM set the line reads "- Indoor Installation - FM Compliant Gas Train".
             return "- " + std::string(e.optLocateIn.Value() ? "Indoor" : "Outdoor") + " Installation - " +
                    FirstSetText({{&e.optGasTrainFM, "FM Compliant"},
                                  {&e.optGasTrainIRI, "XL Compliant"},
                                  {&e.optGasTrainStd, "ANSI Compliant"}})
                        .value_or("") +
                    " Gas Train";
         }}},
        {4, always, {[&] {
             // The pressure is quoted as the box holds it, in W.C. unless PSI is set: a box of 7
             // with natural gas gives "- 7 W.C. Gas Pressure - Natural Gas".
             return "- " + e.txtInletDFGas.Text() + " " + (e.optInletPSI.Value() ? "PSI" : "W.C.") +
                    " Gas Pressure - " +
                    FirstSetText({{&e.optFuelNat, "Natural Gas"}, {&e.optFuelPropane, "Propane"}})
                        .value_or("");
         }}},
        {5, always, {[&] {
             // "Single Speed" is fixed text; only the enclosure and efficiency follow the motor
             // option, so optMtrTEFCHigh gives "- Single Speed - TEFC - Premium Efficiency".
             return "- Single Speed - " + FirstSetText({{&e.optMtrODPHigh, "ODP - Premium Efficiency"},
                                                        {&e.optMtrODPStd, "ODP - Std Efficiency"},
                                                        {&e.optMtrTEFCStd, "TEFC - Std Efficiency"},
                                                        {&e.optMtrTEFCHigh, "TEFC - Premium Efficiency"}})
                                              .value_or("");
         }}},
        {6, isSet(e.optInletHighReg), {"- High Gas Pressure Regulator"}},
        {6, isSet(e.optInletHighRegOther), {"- High Gas Pressure Regulator (by Others)"}},
        // The arrangement screen.
        {7, isChecked(c.chkOppHand), {"- Opposite Hand Controls"}},
        // The engineering screen.
        {8, isSet(e.optUnpainted), {"- Cabinet Finish: Unpainted Galvanized"}},
        {8, always, {"- Cabinet Finish: White Paint"}},
        // The airflow screen.
        {9, isSet(a.optInlet), {"- Motorized Inlet Damper"}},
        {10, isSet(a.optDisDampMtr), {"- Motorized Discharge Damper"}},
        {11,
         [&] { return a.optFiltPerm.Value() && model == "T-350"; },
         {"- Filter Section with 2\" Permanent Filters"}},
        {11, isSet(a.optFiltPerm), {"- Filter Section with 1\" Permanent Filters"}},
        {11, isSet(a.optFiltDisposable), {"- Filter Section with 1\" Disposable Filters"}},
        {12,
         [&] { return a.optHoodWashable.Value() && (model == "T-4000" || model == "T-5000"); },
         {"- Inlet Hood with 2\" Permanent Filters"}},
        {12, isSet(a.optHoodWashable), {"- Inlet Hood with 1\" Permanent Filters"}},
        {12, isSet(a.optHoodNoFilters), {"- Inlet Hood with Birdscreen"}},
        {12, isSet(a.optHoodMoistureLimiter), {"- Inlet Hood with Moisture Limiter"}},
        {12, isSet(a.optHoodWOF), {"- Inlet Hood without Filters or Birdscreen"}},
        {13, isSet(a.optHead3Way), {"- Discharge Head, Three Way"}},
        {13, isSet(a.optHead1Way), {"- Discharge Head, One Way"}},
        {13, isSet(a.optHeadSplashPlate), {"- Discharge Head, Splash Plate"}},
        {14, isChecked(a.chkVFDUnit), {"- VFD for Unit"}},
        {15, isChecked(a.chkVFDExhaust), {[&] {
             // This way stands before the unit-powered one in row 15, so if both boxes were
             // checked only this line would be typed. Each way takes its horsepower from its own
             // box.
             return "- VFD for Exhaust/Powered by Others (" + a.cboVFDhp.Text() + " HP)";
         }}},
        {15,
         isChecked(a.chkVFDExUnit),
         {[&] { return "- VFD for Exhaust/Powered by Unit (" + a.cboVFDExHP.Text() + " HP)"; },
          "- VFD Kit for Exhaust Control"}},
        {16, isChecked(a.chkDAuxMotorStart), {[&] {
             return "- Dual Auxiliary Motor Starters (" + a.cboDAuxMotorHP.Text() + " HP)";
         }}},
        {17, isChecked(a.chkSAuxMotorStart), {[&] {
             return "- Single Auxiliary Motor Starter (" + a.cboSAuxMotorHP.Text() + " HP)";
         }}},
        // The housing screen.
        {18, isSet(h.optCurb), {"- 19\" Roof Curb, Full Perimeter (Burner/Blower Section)"}},
        {19, isSet(h.optInsulation), {"- Housing Insulation on Burner/Blower Section"}},
        {20, isSet(h.optDoubleWall), {"- Double Wall Liner on Burner/Blower Section - includes Insulation"}},
        {21, isSet(h.optLubeLines), {"- Extended Grease Lines"}},
        {22, isSet(h.optSFrame), {"- Suspension Frame"}},
        {23, isSet(h.optServPlat), {"- Service Platform"}},
        {24, isSet(h.opt30Stand), {"- 30\" Mounting Stand"}},
        {24, isSet(h.opt53Stand), {"- 53\" Mounting Stand"}},
        {24, isSet(h.opt72Stand), {"- 72\" Mounting Stand"}},
        {24, isSet(h.optLegs46), {"- 46\" Legs"}},
        {24, isSet(h.optLegs24), {"- 24\" Legs, Set of 4"}},
        {24, isSet(h.optLegs36), {"- 36\" Legs, Set of 4"}},
        {24, isSet(h.optLegs48), {"- 48\" Legs, Set of 4"}},
        {24, isSet(h.optLegs60), {"- 60\" Legs, Set of 4"}},
        {24, isSet(h.optLegs72), {"- 72\" Legs, Set of 4"}},
        {24, isSet(h.optLegs84), {"- 84\" Legs, Set of 4"}},
        {24, isSet(h.optLegs96), {"- 96\" Legs, Set of 4"}},
        // The controls screen.
        {25, isSet(k.optBasicRemote), {"- Basic Remote"}},
        {25, isSet(k.optStdRemote), {"- Standard Discharge Control Remote"}},
        {25, isSet(k.optDeluxeRemote), {"- Deluxe Room Control Remote"}},
        {25, isSet(k.optBMSReady), {"- BMS-Ready Control Package"}},
        {25, isSet(k.optBMSAMVAV), {"- BMS-Ready Control Package with BMS-Controlled Dampers"}},
        {26, isSet(k.optSprayRemote), {"- Basic II (Spray) Remote"}},
        {26, isSet(k.optCureRemote), {"- Basic II (Cure) Remote"}},
        {26, isSet(k.optDual2Remote), {"- Dual #2 Remote"}},
        {26, isSet(k.optDual1Remote), {"- Digital Dual #1 Remote"}},
        {26, isSet(k.optDig60Remote), {"- Digital 60-160 Remote"}},
        {26, isSet(k.optNEBLORemote), {"- NEBLO Deluxe Digital Remote"}},
        {27, isChecked(k.chkBurnerLLT), {"- Burner Lockout Light"}},
        {28, isChecked(k.chkCloggedFL), {"- Clogged Filter Light"}},
        {29, isChecked(k.chkRemoteRK), {"- Remote Reset Kit"}},
        {30, [&] { return Val(k.txtAuxiliaryRelay.Text()) > 0; }, {[&] {
             // The row's test reads the box as a number, but the line quotes its text: "2" gives
             // "- Auxiliary Relay (Qty 2)", while "0" types nothing.
             return "- Auxiliary Relay (Qty " + k.txtAuxiliaryRelay.Text() + ")";
         }}},
        {31, isChecked(k.chkCDDetector), {"- Carbon Dioxide Detector"}},
        {32, isChecked(k.chkCDInterlock), {"- Carbon Dioxide Interlock"}},
        {33, isChecked(k.chkCMDetector), {"- Carbon Monoxide Detector"}},
        {34, isChecked(k.chkCMInterlock), {"- Carbon Monoxide Interlock"}},
        {35, isChecked(k.chkLightingBox), {"- Contractor Lighting Box Assembly"}},
        {36, isChecked(k.chkCEHeater), {"- Control Enclosure Heater (Installed)"}},
        {37, isChecked(k.chkFailSafe), {"- Fail-Safe Unit/Exhaust Interlock"}},
        {38, isChecked(k.chkGFI), {"- GFI Receptacle - Unwired, mounted externally (Powered by others)"}},
        {38, isChecked(k.chkGFIWired), {"- GFI Receptacle - Wired, mounted internally (Powered by others)"}},
        {39, isChecked(k.chkFreezestat), {"- Low-Limit Stat (Freezestat) with Bypass Timer"}},
        {40,
         isChecked(k.chkPotentJB),
         {"- Manual Potentiometer (Mounted in Separate 4x4 Junction Box, Not Wired)"}},
        {40, isChecked(k.chkPotentCE), {"- Manual Potentiometer (Mounted in Control Enclosure, Wired)"}},
        {41, isChecked(k.chkOutsideAirStat), {"- Outside Air Stat"}},
        {42, isChecked(k.chkLowFireStart), {"- Positive Low-Fire Start"}},
        {43, isChecked(k.chkPropaneSwitchKit), {"- Propane Switch Kit"}},
        {44, isChecked(k.chkROS), {"- Room Override Stat (For use with 1014 Amplifier)"}},
        {45, isChecked(k.chkSigCond10V), {"- Signal Conditioner 0-10V"}},
        {45, isChecked(k.chkSigCond420ma), {"- Signal Conditioner 4-20mA"}},
        {46, isChecked(k.chkSmokeDet), {"- Smoke Detector"}},
        // The engineering screen: the destination charge is quoted only where the pricing charged one.
        {47,
         [&] { return e.optCanada.Value() && quotedNumber(DFField::CanadianDestination) != 0; },
         {"- Unit Destination: Canada"}},
    };

    int typedRow = 0;
    for (const OptionLine& line : optionLines) {
        // The row test comes first, so later ways of a typed row are not even asked. For a T-350
        // with permanent filters the 2" line sets typedRow to 11, and the 1" way, which would hold
        // too, is skipped. For another model the first way fails and the 1" line is typed.
        if (line.row == typedRow || !line.holds()) continue;
        for (const LineText& text : line.lines)
            TypeLetterLine("\t" + text());
        // Set only after a way has typed its lines; a way that does not hold leaves it alone, so
        // the next way of the same row still gets its turn.
        typedRow = line.row;
    }
}

} // namespace

// Hands the whole letter to MakeQuoteLetter as one function. The steps inside must keep their
// order, since each types its text after that of the step before.
void CreateDFQuoteLetter() {
    MakeQuoteLetter([] {
        // When the opening reports false, nothing more is typed: neither the unit, its options nor
        // the closing.
        if (!OpenQuoteLetter()) return;
        typeUnitDescription();
        typeOptionLines();
        WriteQuoteLetterClosing();
    });
}

} // namespace korvane
