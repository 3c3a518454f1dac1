/*
 * Checks the tokens of the direct-fired job record in both directions: a control set on a screen
 * must be saved as its token, and a token placed in the record must set its control when loaded.
 * The fixture first saves a job of design values, and the tests load that record as it is or
 * copies with lines replaced. Tables pair field numbers and tokens with form and control names,
 * which small helpers turn into live controls. Fields count from 1, so field n is read at index n
 * - 1, which holds only while no earlier field takes a second line.
 */
#include "direct_fired/frm_controls.h"
#include "direct_fired/jobfile/job_file_fixture.h"

namespace korvane {
namespace {

using testing::JobFileTest;

// A control by its form and name, as the record's tables name them.
Control& controlOf(const char* formName, const char* name) {
    // The control is looked up again on every call, so the tables can hold plain names and the
    // tests keep no reference to a control across freshScreens().
    return Runtime::instance().form(formName).control(name);
}
// Lets one table mix option buttons and check boxes. The pointer cast gives null for anything but
// an option button; the reference cast after it throws std::bad_cast if the control is no check
// box either, so a wrong name in a table fails the test instead of reading as not set.
bool isSet(const Control& c) {
    if (auto* option = dynamic_cast<const OptionButton*>(&c)) return option->Value();
    // A check box holds a number, not a bool, and only 1 counts as set.
    return dynamic_cast<const CheckBox&>(c).Value() == 1;
}
// Counterpart of isSet() with the same two casts: an option button takes the bool itself, a check
// box takes 1 or 0.
void setControl(Control& c, bool on) {
    if (auto* option = dynamic_cast<OptionButton*>(&c))
        option->setValue(on);
    else
        dynamic_cast<CheckBox&>(c).setValue(on ? 1 : 0);
}
// Gives a token the form it has as a line of the file: HHL becomes "HHL" with the quotes included,
// and an empty text becomes a line of two quotes. Quotes inside the text are not treated in any
// way, which is enough for the tokens of these tables.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Gives each test its own freshly saved design record, so no test depends on a file or a screen
// left by another.
class JobFileTokens : public JobFileTest {
protected:
    // save() comes from the base fixture, so the base set-up runs before it. The record has to be
    // taken here, before a test body changes any control, or it would no longer hold the design
    // values.
    void SetUp() override {
        JobFileTest::SetUp();
        designRecord = save("design.KVN");
        // The count guards the index arithmetic of all the tests: the last field in the tables is
        // 206, and an extra or missing line would shift the fields behind it. Being an ASSERT in
        // SetUp, a failure here keeps the test body from running.
        ASSERT_EQ(designRecord.size(), 206u) << "one line per field on a job of design values";
    }
    // The design job's record with one field's line replaced (and, after a named ship-via token, the empty
    // text that follows it).
    std::vector<std::string> recordWith(int field, const std::string& line) const {
        // Works on a copy, so one case's token never leaks into the next case's record.
        std::vector<std::string> record = designRecord;
        // The index is not checked, so field must lie between 1 and 206.
        record[field - 1] = line;
        // With "Ship Via PPA" at index 169, the empty text goes in at index 170 and the old field
        // 171 moves on to index 171, giving 207 lines. "No Ship Via Selected" does not start with
        // the tested words, so it stays a single line.
        if (field == 170 && line.starts_with("\"Ship Via ")) record.insert(record.begin() + 170, "\"\"");
        return record;
    }
    // Lines of the design job as saved, with their surrounding quotes; line n of the file is at
    // index n - 1.
    std::vector<std::string> designRecord;
};

// One token of an option group or of a pair of check boxes, and the control it stands for. Tokens of
// older files are read, never written.
struct TokenCase {
    // Counted from 1 in the record of a job whose fields each take one line.
    int field;
    // Held without the quotes of the file, which quoted() adds both for the comparison and for the
    // loaded line.
    const char* token;
    const char* form;
    const char* control;
    // Marks a second, older wording for a control. "No Remote" in field 49 must select optBMSReady
    // when read, while saving that option gives "BMS Ready".
    bool olderFilesOnly = false;
    // Set before the control, as the rep must: the package or remote the control belongs to.
    const char* first = nullptr;
};

// clang-format off
const TokenCase OptionTokens[] = {
    {5, "HHL", "frmConfiguration", "optUnitHHL"},
    {5, "HBL", "frmConfiguration", "OptUnitHBL"},
    {5, "HTL", "frmConfiguration", "OptUnitHTL"},
    {5, "VT", "frmConfiguration", "optUnitVT"},
    {5, "VTL", "frmConfiguration", "optUnitVTL"},
    {5, "VTR", "frmConfiguration", "optUnitVTR"},
    {14, "WC", "frmDFEngineering", "optInletWC"},
    {14, "PSI", "frmDFEngineering", "optInletPSI"},
    {16, "Voltage 208/3/60", "frmDFEngineering", "optVol2083"},
    {16, "Voltage 230/3/60", "frmDFEngineering", "optVol2303"},
    {16, "Voltage 460/3/60", "frmDFEngineering", "optVol4603"},
    {16, "Voltage 208/1/60", "frmDFEngineering", "optVol2081"},
    {16, "Voltage 230/1/60", "frmDFEngineering", "optVol2301"},
    {16, "Voltage 575/3/60", "frmDFEngineering", "optVol5753"},
    {39, "Propane Fuel", "frmDFEngineering", "optFuelPropane"},
    {39, "Natural Gas Fuel", "frmDFEngineering", "optFuelNat"},
    {40, "Std Gas Train", "frmDFEngineering", "optGasTrainStd"},
    {40, "FM Gas Train", "frmDFEngineering", "optGasTrainFM"},
    {40, "IRI Gas Train", "frmDFEngineering", "optGasTrainIRI"},
    {41, "High Gas Pressure Regulator", "frmDFEngineering", "optInletHighReg"},
    {41, "High Gas Pressure Regulator by Others", "frmDFEngineering", "optInletHighRegOther"},
    {41, "No High Gas Pressure Regulator", "frmDFEngineering", "optInletHighRegNo"},
    {42, "ODP/HIGH", "frmDFEngineering", "optMtrODPHigh"},
    {42, "TEFC/HIGH", "frmDFEngineering", "optMtrTEFCHigh"},
    {43, "Indoor", "frmDFEngineering", "optLocateIn"},
    {43, "Outdoor", "frmDFEngineering", "optLocateOut"},
    {44, "Motorized Inlet Damper", "frmAirflow", "optInlet"},
    {44, "No Inlet Damper", "frmAirflow", "optInletNo"},
    {45, "Motorized Discharge Damper", "frmAirflow", "optDisDampMtr"},
    {45, "No Discharge Damper", "frmAirflow", "optDisDampNo"},
    {46, "Hood with Washable Filters", "frmAirflow", "optHoodWashable"},
    {46, "Hood without Filters", "frmAirflow", "optHoodNoFilters"},
    {46, "Hood without Filters with Moisture Limiter", "frmAirflow", "optHoodMoistureLimiter"},
    {46, "Hood without Filters or Birdscreen", "frmAirflow", "optHoodWOF"},
    {46, "No Hood", "frmAirflow", "optHoodNo"},
    {47, "Filters Permanent", "frmAirflow", "optFiltPerm"},
    {47, "Filters Disposable", "frmAirflow", "optFiltDisposable"},
    {47, "No Filters", "frmAirflow", "optFiltNo"},
    {48, "Discharge Head One Way", "frmAirflow", "optHead1Way"},
    {48, "Discharge Head Three Way", "frmAirflow", "optHead3Way"},
    {48, "Discharge Head Splash Plate", "frmAirflow", "optHeadSplashPlate"},
    {48, "No Head Splash Plate", "frmAirflow", "OptNoHeadSplashPlate"},
    {49, "BMS Ready", "frmControls", "optBMSReady"},
    {49, "No Remote", "frmControls", "optBMSReady", true},
    {49, "BMS Ready AM VAV", "frmControls", "optBMSAMVAV"},
    {49, "Basic Remote", "frmControls", "optBasicRemote"},
    {49, "Standard Remote", "frmControls", "optStdRemote"},
    {49, "Deluxe Remote", "frmControls", "optDeluxeRemote"},
    {49, "Spray Remote", "frmControls", "optSprayRemote"},
    {49, "Cure Remote", "frmControls", "optCureRemote"},
    {49, "Dual #2 Remote", "frmControls", "optDual2Remote"},
    {49, "Digital Dual #1 Remote", "frmControls", "optDual1Remote"},
    {49, "Digital 60-160 Remote", "frmControls", "optDig60Remote"},
    {49, "NEBLO Digital Remote", "frmControls", "optNEBLORemote"},
    {61, "Canada Destination", "frmDFEngineering", "optCanada"},
    {61, "US Destination", "frmDFEngineering", "optUS"},
    {62, "Curb", "frmHousing", "optCurb"},
    {62, "No Curb", "frmHousing", "optCurbNo"},
    {63, "Insulation", "frmHousing", "optInsulation"},
    {63, "No Insulation", "frmHousing", "OptInsulationNo"},
    {64, "Double Wall", "frmHousing", "optDoubleWall"},
    {64, "No Double Wall", "frmHousing", "optDoubleWallNo"},
    {65, "Lube Lines", "frmHousing", "optLubeLines"},
    {65, "No Lube Lines", "frmHousing", "optLubeLinesNo"},
    {66, "Suspension Frame", "frmHousing", "optSFrame"},
    {66, "No Suspension Frame", "frmHousing", "optSFrameNo"},
    {67, "Service Platform", "frmHousing", "optServPlat"},
    {67, "No Service Platform", "frmHousing", "optServPlatNo"},
    {68, "Stand 30", "frmHousing", "opt30Stand"},
    {68, "Stand 53", "frmHousing", "opt53Stand"},
    {68, "Stand 72", "frmHousing", "opt72Stand"},
    {68, "Legs 46", "frmHousing", "optLegs46"},
    {68, "Legs 24", "frmHousing", "optLegs24"},
    {68, "Legs 36", "frmHousing", "optLegs36"},
    {68, "Legs 48", "frmHousing", "optLegs48"},
    {68, "Legs 60", "frmHousing", "optLegs60"},
    {68, "Legs 72", "frmHousing", "optLegs72"},
    {68, "Legs 84", "frmHousing", "optLegs84"},
    {68, "Legs 96", "frmHousing", "optLegs96"},
    {68, "No Stand", "frmHousing", "optStandNo"},
    {150, "Quote Only", "frmShipping", "optQuoteOnly"},
    {150, "On Hold", "frmShipping", "optOnHold"},
    {150, "Release for Production", "frmShipping", "optRelease"},
    {165, "Call Ahead 24 Hours", "frmShipping", "opt24Hours"},
    {165, "Call Ahead 36 Hours", "frmShipping", "opt36Hours"},
    {165, "Call Ahead 48 Hours", "frmShipping", "opt48Hours"},
    {170, "Ship Via Pickup", "frmShipping", "OptPickup"},
    {170, "Ship Via Collect", "frmShipping", "optCollect"},
    {170, "Ship Via PPA", "frmShipping", "optPPA"},
    {170, "Ship Via 3rd Party", "frmShipping", "Opt3RDParty"},
    {184, "AM", "frmDFEngineering", "optAM"},
    {184, "FR", "frmDFEngineering", "optFR"},
    {184, "MUA", "frmDFEngineering", "optMUA"},
    {184, "VAV", "frmDFEngineering", "optVAV"},
    {184, "SC", "frmDFEngineering", "optSprayBooth"},
    {184, "SC2", "frmDFEngineering", "optSprayBooth2Pos"},
    {185, "VFD Exhaust", "frmAirflow", "chkVFDExhaust"},
    {185, "VFD EX UNIT", "frmAirflow", "chkVFDExUnit"},
    {191, "Signal Conditioner 10V", "frmControls", "chkSigCond10V"},
    {191, "Signal Conditioner", "frmControls", "chkSigCond10V", true},
    {191, "Signal Conditioner 420ma", "frmControls", "chkSigCond420ma"},
    {193, "Unpainted", "frmDFEngineering", "optUnpainted"},
    {193, "White Paint", "frmDFEngineering", "optWhitePaint"},
    {200, "POTENTIOMETER CE", "frmControls", "chkPotentCE"},
    {200, "POTENTIOMETER JB", "frmControls", "chkPotentJB"},
    {202, "BMS 24VAC", "frmControls", "optBMS24VAC", false, "optBMSReady"},
    {202, "BMS 24VDC", "frmControls", "optBMS24VDC", false, "optBMSReady"},
    {202, "BMS 120V", "frmControls", "optBMS120V", false, "optBMSReady"},
    {202, "BMSD 24VAC", "frmControls", "optBMSD24VAC", false, "optBMSAMVAV"},
    {202, "BMSD 24VDC", "frmControls", "optBMSD24VDC", false, "optBMSAMVAV"},
    {202, "BMSD 120V", "frmControls", "optBMSD120V", false, "optBMSAMVAV"},
    {203, "BMS SIGNAL COND 10V", "frmControls", "optBMSSigCond10V", false, "optBMSReady"},
    {203, "BMS SIGNAL COND 420ma", "frmControls", "optBMSSigCond420ma", false, "optBMSReady"},
    {203, "BMSD SIGNAL COND 10V", "frmControls", "optBMSDSigCond10V", false, "optBMSAMVAV"},
    {203, "BMSD SIGNAL COND 420ma", "frmControls", "optBMSDSigCond420ma", false, "optBMSAMVAV"},
};

// Check boxes recorded as one of two tokens. The remote lights are offered with the digital remotes
// only, so these cases are read and written with the Digital 60-160 remote chosen.
struct CheckCase {
    // Counted from 1, as in TokenCase.
    int field;
    const char* checked;
    const char* unchecked;
    const char* form;
    const char* control;
};
// The case of the prefix is part of the token: fields 50 to 59 and 192 use "No", the others here
// use "NO". Evening them out would make the comparison with the saved line fail.
const CheckCase CheckTokens[] = {
    {50, "Burner Lockout Light", "No Burner Lockout Light", "frmControls", "chkBurnerLLT"},
    {51, "Clogged Filter Light", "No Clogged Filter Light", "frmControls", "chkCloggedFL"},
    {52, "Remote Reset Kit", "No Remote Reset Kit", "frmControls", "chkRemoteRK"},
    {54, "Fail Safe Unit", "No Fail Safe Unit", "frmControls", "chkFailSafe"},
    {55, "Freezestat", "No Freezestat", "frmControls", "chkFreezestat"},
    {56, "Outside Air Stat", "No Outside Air Stat", "frmControls", "chkOutsideAirStat"},
    {57, "Low Fire Start", "No Low Fire Start", "frmControls", "chkLowFireStart"},
    {58, "Propane Switch Kit", "No Propane Switch Kit", "frmControls", "chkPropaneSwitchKit"},
    {59, "CE Heater", "No CE Heater", "frmControls", "chkCEHeater"},
    {188, "CD Detector", "NO CD Detector", "frmControls", "chkCDDetector"},
    {189, "CM Detector", "NO CM Detector", "frmControls", "chkCMDetector"},
    {190, "GFI", "NO GFI", "frmControls", "chkGFI"},
    {192, "Smoke Detector", "No Smoke Detector", "frmControls", "chkSmokeDet"},
    {194, "LIGHTING BOX", "NO LIGHTING BOX", "frmControls", "chkLightingBox"},
    {195, "DUAL AUX MOTOR STARTERS", "NO DUAL AUX MOTOR STARTERS", "frmAirflow", "chkDAuxMotorStart"},
    {197, "SINGLE AUX MOTOR STARTER", "NO SINGLE AUX MOTOR STARTER", "frmAirflow", "chkSAuxMotorStart"},
    {199, "CARBON DIOXIDE INTERLOCK", "NO CARBON DIOXIDE INTERLOCK", "frmControls", "chkCDInterlock"},
    {201, "ROOM OVERRIDE STAT", "NO ROOM OVERRIDE STAT", "frmControls", "chkROS"},
    {204, "GFI WIRED", "NO GFI WIRED", "frmControls", "chkGFIWired"},
    {205, "CM INTERLOCK", "NO CM INTERLOCK", "frmControls", "chkCMInterlock"},
    {206, "OPPOSITE HAND", "NO OPPOSITE HAND", "frmConfiguration", "chkOppHand"},
};
// clang-format on

TEST_F(JobFileTokens, EachOptionIsWrittenAndReadAsItsToken) {
    // One job, changed option by option.
    for (const TokenCase& c : OptionTokens) {
        // The writer uses the current wording, so a saved line could not match the older token of
        // the same control.
        if (c.olderFilesOnly) continue;
        SCOPED_TRACE(std::to_string(c.field) + " " + c.token);
        // Nothing is reset between rows, so the order of the table matters for paired check boxes.
        // At field 185 chkVFDExhaust is set first and not cleared here, yet after chkVFDExUnit is
        // set the line must read "VFD EX UNIT".
        event([&] {
            if (c.first) setControl(controlOf(c.form, c.first), true);
            setControl(controlOf(c.form, c.control), true);
        });
        // Just the line of the changed field is compared; for field 5 that is index 4, which must
        // hold "HHL" with its quotes after optUnitHHL is set.
        EXPECT_EQ(save().at(c.field - 1), quoted(c.token));
        // A named ship via takes two lines; the later fields are counted without it.
        if (c.field == 170) event([&] { setControl(controlOf(c.form, c.control), false); });
    }
    // Each reading restores every field, so each starts from the design job with one token changed.
    for (const TokenCase& c : OptionTokens) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.token);
        // The member first plays no part in reading: the token is put into the record with field
        // 49 left at its design value, and the control must still end up set.
        load(recordWith(c.field, quoted(c.token)));
        EXPECT_TRUE(isSet(controlOf(c.form, c.control)));
    }
    // Covers the test as a whole, after the loops. The traces have gone out of scope by now, so a
    // failure shows the message texts but not the row that caused them.
    EXPECT_EQ(services.messages.texts(), std::vector<std::string>{});
}

// Takes each box through four steps: saved checked, saved unchecked, loaded checked, loaded
// unchecked.
TEST_F(JobFileTokens, EachCheckBoxIsWrittenAndReadAsOneOfItsTwoTokens) {
    for (const CheckCase& c : CheckTokens) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.checked);
        // Each row starts from fresh screens, so boxes set by earlier rows cannot influence this
        // one.
        freshScreens();
        event([&] {
            // The remote is chosen before the box, since the remote lights are offered only with a
            // digital remote.
            setControl(controlOf("frmControls", "optDig60Remote"), true);
            setControl(controlOf(c.form, c.control), true);
        });
        EXPECT_EQ(save().at(c.field - 1), quoted(c.checked));
        // Clearing the box on the same screens and saving again shows that the unchecked state has
        // a token of its own and is not left as an empty line.
        event([&] { setControl(controlOf(c.form, c.control), false); });
        EXPECT_EQ(save().at(c.field - 1), quoted(c.unchecked));

        std::vector<std::string> record = recordWith(c.field, quoted(c.checked));
        // The loaded record needs the digital remote as well, because reading field 49 replaces
        // the choice made on the screen above.
        record[49 - 1] = "\"Digital 60-160 Remote\"";
        load(record);
        EXPECT_TRUE(isSet(controlOf(c.form, c.control)));
        // The box is still set from the load just before, so this load must actively clear it; a
        // reader that ignored the unchecked token would fail here.
        record[c.field - 1] = quoted(c.unchecked);
        load(record);
        EXPECT_FALSE(isSet(controlOf(c.form, c.control)));
        EXPECT_EQ(services.messages.texts(), std::vector<std::string>{});
    }
}

// Tokens are compared exactly: a value in other letter case or unknown sets the field's fallback option,
// or leaves the group as the job before it left it.
TEST_F(JobFileTokens, AnUnknownValueSetsTheFallbackOrLeavesTheGroup) {
    // Rows with equal before and after expect the group to be left alone; rows where they differ
    // expect the fallback. In field 14, "wc" is not "WC", so optInletWC gives way to optInletPSI.
    // A before that is itself the fallback could not tell the two outcomes apart.
    struct Case {
        int field;
        const char* value;
        const char* form;
        const char* before; // set before the reading
        const char* after;  // set after it
    };
    // The values are near misses: other letter case, a trailing space as in field 16, a shortened
    // token, or an empty text as in fields 41 and 45.
    const Case cases[] = {
        {5, "hbl", "frmConfiguration", "OptUnitHTL", "OptUnitHTL"},
        {14, "wc", "frmDFEngineering", "optInletWC", "optInletPSI"},
        {16, "Voltage 460/3/60 ", "frmDFEngineering", "optVol2083", "optVol2083"},
        {40, "Gas Train N/A", "frmDFEngineering", "optGasTrainIRI", "optGasTrainIRI"},
        {41, "", "frmDFEngineering", "optInletHighReg", "optInletHighReg"},
        {42, "TEFC", "frmDFEngineering", "optMtrTEFCHigh", "optMtrTEFCHigh"},
        {43, "indoor", "frmDFEngineering", "optLocateIn", "optLocateOut"},
        {44, "Inlet Damper", "frmAirflow", "optInlet", "optInletNo"},
        {45, "", "frmAirflow", "optDisDampMtr", "optDisDampNo"},
        {46, "Hood", "frmAirflow", "optHoodWOF", "optHoodWOF"},
        {47, "Filters", "frmAirflow", "optFiltPerm", "optFiltPerm"},
        {48, "Discharge Head", "frmAirflow", "optHead3Way", "OptNoHeadSplashPlate"},
        {49, "basic remote", "frmControls", "optStdRemote", "optStdRemote"},
        {61, "Canada", "frmDFEngineering", "optCanada", "optUS"},
        {62, "curb", "frmHousing", "optCurb", "optCurb"},
        {63, "INSULATION", "frmHousing", "optInsulation", "OptInsulationNo"},
        {67, "Platform", "frmHousing", "optServPlat", "optServPlatNo"},
        {68, "Legs 12", "frmHousing", "optLegs36", "optStandNo"},
        {150, "quote only", "frmShipping", "optRelease", "optRelease"},
        {165, "Call Ahead", "frmShipping", "opt24Hours", "opt24Hours"},
        {184, "mua", "frmDFEngineering", "optVAV", "optVAV"},
        {193, "White", "frmDFEngineering", "optWhitePaint", "optUnpainted"},
        {202, "BMS 24V", "frmControls", "optBMS24VDC", "optBMS24VDC"},
        {203, "NO BMS SIGNAL COND", "frmControls", "optBMSSigCond420ma", "optBMSSigCond420ma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
        freshScreens();
        std::vector<std::string> record = recordWith(c.field, quoted(c.value));
        // The BMS options are those of the chosen package, which the job's own remote keeps as they are.
        const bool bms = c.field >= 202;
        if (bms) record[49 - 1] = "\"BMS Ready\"";
        // Set after freshScreens() and before load(), so the chosen option is what the reader
        // finds on the screen. The package goes first because the BMS options belong to it.
        event([&] {
            if (bms) setControl(controlOf(c.form, "optBMSReady"), true);
            setControl(controlOf(c.form, c.before), true);
        });
        load(record);
        EXPECT_TRUE(isSet(controlOf(c.form, c.after)));
    }
}

// The order information's project status, call ahead and ship via have no option in the design: a job
// saved without one clears the choice a job opened before it left on the screen.
TEST_F(JobFileTokens, NoneSelectedClearsTheShippingGroups) {
    // Each row lists all options the tables above give for its field, so the check covers the
    // whole group.
    struct Case {
        int field;
        const char* noneSet;
        std::vector<const char*> options;
    };
    const Case cases[] = {
        {150, "No Project Status Selected", {"optQuoteOnly", "optOnHold", "optRelease"}},
        {165, "No Call Ahead Selected", {"opt24Hours", "opt36Hours", "opt48Hours"}},
        {170, "No Ship Via Selected", {"OptPickup", "optCollect", "optPPA", "Opt3RDParty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noneSet);
        // Confirms that the design record really holds the token for no selection, without which
        // the loads below would prove nothing about it.
        EXPECT_EQ(designRecord.at(c.field - 1), quoted(c.noneSet));
        for (const char* option : c.options) {
            // Stands in for the job opened before: the option is set on the screen, and the load
            // follows with no freshScreens() between, so only the reader can clear it.
            event([&] { setControl(controlOf("frmShipping", option), true); });
            load(designRecord);
            // Looks at the whole group, so the test also fails if the reader clears the old option
            // but selects another.
            for (const char* o : c.options)
                EXPECT_FALSE(isSet(controlOf("frmShipping", o))) << o;
        }
    }
}

// Field 60 is saved empty today but still read: "CE Heater SL" there turns the heater box on,
// overriding field 59.
TEST_F(JobFileTokens, OlderFilesKeepTheHeaterInTheReservedField) {
    EXPECT_EQ(designRecord.at(60 - 1), "\"\"");
    load(recordWith(60, "\"CE Heater SL\""));
    EXPECT_EQ(form<frmControls>().chkCEHeater.Value(), 1) << "even after No CE Heater in the field before";
    // Only the exact older token counts in field 60. The box is still 1 from the load before, so
    // the 0 expected next shows that "CE Heater", valid in field 59, has no such effect here and
    // that "No CE Heater" in field 59 clears the box.
    load(recordWith(60, "\"CE Heater\""));
    EXPECT_EQ(form<frmControls>().chkCEHeater.Value(), 0);
}

} // namespace
} // namespace korvane
