#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "direct_fired/jobfile/job_file_fixture.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <algorithm>
#include <map>
#include <sys/stat.h>

namespace korvane {
namespace {

using testing::JobFileTest;
using Lines = std::vector<std::string>;

const std::string Incomplete = "The job file could not be read completely.";

class JobFileReader : public JobFileTest {
protected:
    void SetUp() override {
        JobFileTest::SetUp();
        design = save("design.KVN");
        ASSERT_EQ(design.size(), 206u);
    }
    // The design job's record with fields replaced, each by one or more lines.
    Lines recordWith(const std::map<int, Lines>& fields) const {
        Lines record;
        for (int field = 1; field <= 206; ++field) {
            const auto replaced = fields.find(field);
            if (replaced == fields.end())
                record.push_back(design[field - 1]);
            else
                record.insert(record.end(), replaced->second.begin(), replaced->second.end());
        }
        return record;
    }
    Lines design;
};

// Descriptions come back with doubled double quotes made single; the scan keeps the bound of the line as it
// was read, so a description's last double quote pairs with the line's closing one.
TEST(JobFileFields, DoubledQuotesOfADescriptionBecomeSingle) {
    struct Case {
        const char* description;
        const char* restored;
    };
    const Case cases[] = {
        {"12\" duct", "12\" duct"},
        {"a\"\"b", "a\"b"},
        {"a\"\"\"b", "a\"\"b"},
        {"a\"\"\"\"b", "a\"\"b"},
        {"ab\"\"", "ab\""},
        {"ab\"\"\"", "ab\""},
        {"ab\"\"\"\"", "ab\"\""},
        {"\"", "\""},
        {"\"\"", "\""},
        {"", ""},
        {"plain", "plain"},
        {"ab\"", "ab\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnquoteField(CollapseDoubledQuotes("\"" + std::string(c.description) + "\"")), c.restored)
            << c.description;
}

// The notes end at the fuel; every line loses the double quote that opens or closes the text, and the lines
// are joined by CR LF with nothing after the last, so a saved text comes back exactly.
TEST_F(JobFileReader, TheNotesAreTheLinesUpToTheFuel) {
    struct Case {
        Lines lines;
        std::string notes;
    };
    const Case cases[] = {
        {{"\"abc", "def\""}, "abc\r\ndef"},
        {{"\"\""}, ""},
        {{"\"abc\""}, "abc"},
        {{"\"abc", "\""}, "abc\r\n"},
        {{"\"", "abc\""}, "\r\nabc"},
        {{"\"a", "", "b\""}, "a\r\n\r\nb"},
        {{"\"one", "two", "three\""}, "one\r\ntwo\r\nthree"},
        {{"\"Propane\""}, "Propane"},
    };
    for (const Case& c : cases) {
        load(recordWith({{38, c.lines}, {39, {"\"Propane Fuel\""}}}));
        EXPECT_EQ(form<frmShipping>().txtNotes.Text(), c.notes);
        EXPECT_TRUE(form<frmDFEngineering>().optFuelPropane.Value());
    }
    EXPECT_EQ(services.messages.texts(), Lines{});
}

TEST_F(JobFileReader, MultiLineTextsComeBackExactlyAsSaved) {
    const std::string texts[] = {"", "one", "one\r\ntwo", "one\r\n", "\r\none", "\r\n", "a \"b\" c\r\n\r\nd"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        event([&] {
            auto& shp = form<frmShipping>();
            shp.txtNotes.setText(text);
            shp.txtFreightBillTo.setText(text);
            shp.txtSpecialShipping.setText(text);
        });
        const Lines record = save();
        event([] {
            auto& shp = form<frmShipping>();
            for (TextBox* box : {&shp.txtNotes, &shp.txtFreightBillTo, &shp.txtSpecialShipping})
                box->setText("other");
        });
        load(record);
        auto& shp = form<frmShipping>();
        EXPECT_EQ(shp.txtNotes.Text(), text);
        EXPECT_EQ(shp.txtFreightBillTo.Text(), text);
        EXPECT_EQ(shp.txtSpecialShipping.Text(), text);
    }
}

// Any line whose middle is ";;;" ends the freight bill-to address; the lines after it are the next fields.
TEST_F(JobFileReader, TheEndMarkerEndsTheBillToText) {
    load(recordWith({{171, {"\"Box 12", "a;;;b"}}, {172, {}}, {173, {"1"}}}));
    EXPECT_EQ(form<frmShipping>().txtFreightBillTo.Text(), "Box 12");
    EXPECT_EQ(form<frmShipping>().chkCurbShipSame.Value(), 1);
}

TEST_F(JobFileReader, TheChoiceButtonOfTheChosenRow) {
    struct Case {
        const char* line;
        int set; // 0: none
    };
    for (const Case c : {Case{"4", 4}, Case{"10", 10}, Case{"0", 0}, Case{"11", 0}, Case{"\"4\"", 0},
                         Case{" 4", 0}, Case{"", 0}}) {
        freshScreens();
        load(recordWith({{69, {c.line}}}));
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(form<frmMain>().optSelect(i).Value(), i == c.set) << c.line << " button " << i;
        EXPECT_EQ(ChosenColumn, c.set);
    }
    // A grid that shows fewer models than the chosen row: the button is set all the same and the reading
    // goes on.
    event([] { form<frmMain>().grdKVSelect.setCols(3); });
    load(recordWith({{69, {"5"}}, {206, {"\"OPPOSITE HAND\""}}}));
    EXPECT_TRUE(form<frmMain>().optSelect(5).Value());
    EXPECT_EQ(ChosenColumn, 5);
    EXPECT_EQ(form<frmConfiguration>().chkOppHand.Value(), 1);
    EXPECT_EQ(services.messages.texts(), Lines{});
}

// The choice page sets its button again from the second chosen row, which is taken only when the page can
// have it.
TEST_F(JobFileReader, TheSavedChoice) {
    struct Case {
        const char* line;
        int saved;
    };
    for (const Case c : {Case{"4", 4}, Case{" 7 ", 7}, Case{"10", 10}, Case{"0", 0}, Case{"11", 0},
                         Case{"-1", 0}, Case{"99999", 0}, Case{"1e30", 0}, Case{"", 0}, Case{"x", 0},
                         Case{"2.5", 2}, Case{"3.5", 4}, Case{"\"4\"", 0}}) {
        SavedChoice = 3;
        load(recordWith({{183, {c.line}}}));
        EXPECT_EQ(SavedChoice, c.saved) << c.line;
    }
    EXPECT_EQ(services.messages.texts(), Lines{});
}

TEST_F(JobFileReader, TheCurbCheckBoxIsSetByAnyLineButZero) {
    for (const char* line : {"1", "", "2", "x"}) {
        event([] { form<frmShipping>().chkCurbShipSame.setValue(0); });
        load(recordWith({{173, {line}}}));
        EXPECT_EQ(form<frmShipping>().chkCurbShipSame.Value(), 1) << line;
    }
    load(recordWith({{173, {"0"}}}));
    EXPECT_EQ(form<frmShipping>().chkCurbShipSame.Value(), 0);
}

// Standard-efficiency motors are offered on single-phase supplies only.
TEST_F(JobFileReader, StandardMotorsOfThreePhaseJobsBecomePremium) {
    const std::string odp =
        "An ODP Standard Efficiency motor was previously selected. These motors are no longer "
        "available. Your selection has been upgraded to a Premium Efficiency motor.";
    const std::string tefc =
        "A TEFC Standard Efficiency motor was previously selected. These motors are no "
        "longer available. Your selection has been upgraded to a Premium Efficiency motor.";
    struct Case {
        const char* voltage;
        const char* motor;
        const char* set;
        Lines messages;
    };
    const Case cases[] = {
        {"Voltage 460/3/60", "ODP/STD", "optMtrODPHigh", {odp}},
        {"Voltage 230/1/60", "ODP/STD", "optMtrODPStd", {}},
        {"Voltage 575/3/60", "TEFC/STD", "optMtrTEFCHigh", {tefc}},
        {"Voltage 208/1/60", "TEFC/STD", "optMtrTEFCStd", {}},
        {"Voltage 208/1/60", "ODP/HIGH", "optMtrODPHigh", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.voltage) + " " + c.motor);
        services.messages.shown.clear();
        load(recordWith(
            {{16, {"\"" + std::string(c.voltage) + "\""}}, {42, {"\"" + std::string(c.motor) + "\""}}}));
        EXPECT_TRUE(static_cast<OptionButton&>(form<frmDFEngineering>().control(c.set)).Value());
        EXPECT_EQ(services.messages.texts(), c.messages);
    }
}

TEST_F(JobFileReader, TheExhaustVfdAndTheStarters) {
    load(recordWith({{185, {"\"VFD Exhaust\""}}, {187, {"\"15\""}}}));
    auto& air = form<frmAirflow>();
    EXPECT_EQ(air.chkVFDExhaust.Value(), 1);
    EXPECT_EQ(air.chkVFDExUnit.Value(), 0);
    EXPECT_EQ(air.cboVFDhp.Text(), "15");
    EXPECT_TRUE(air.cboVFDhp.Enabled());

    // Field 187 is not read as a text when no exhaust VFD is chosen; the combos are emptied and disabled.
    load(recordWith({{185, {"\"NO VFD Exhaust\""}}, {187, {""}}}));
    EXPECT_EQ(air.chkVFDExhaust.Value(), 0);
    EXPECT_EQ(air.cboVFDhp.Text(), "");
    EXPECT_FALSE(air.cboVFDhp.Enabled());
    EXPECT_FALSE(air.cboVFDExHP.Enabled());

    load(recordWith({{195, {"\"DUAL AUX MOTOR STARTERS\""}}, {196, {"\"5\""}}}));
    EXPECT_EQ(air.chkDAuxMotorStart.Value(), 1);
    EXPECT_EQ(air.cboDAuxMotorHP.Text(), "5");
    load(recordWith({{195, {"\"NO DUAL AUX MOTOR STARTERS\""}}, {196, {""}}}));
    EXPECT_EQ(air.chkDAuxMotorStart.Value(), 0);
    EXPECT_EQ(air.cboDAuxMotorHP.Text(), "");
    EXPECT_EQ(services.messages.texts(), Lines{});
}

TEST_F(JobFileReader, TheUnitVfdIsNoLongerOffered) {
    load(recordWith({{185, {"\"VFD EX UNIT\""}}, {186, {"\"VFD Unit\""}}, {187, {"\"2\""}}}));
    EXPECT_EQ(
        services.messages.texts(),
        Lines{"A VFD Unit was previously selected and is no longer available. The VFD Unit was deselected."});
    EXPECT_EQ(services.messages.shown.at(0).style, vbCritical);
    EXPECT_EQ(services.messages.shown.at(0).title, "Korvane Message");
    EXPECT_EQ(form<frmAirflow>().chkVFDUnit.Value(), 0);
    EXPECT_EQ(form<frmAirflow>().cboVFDExHP.Text(), "2") << "the reading goes on";
}

TEST_F(JobFileReader, AltitudeRelaysTermsAndTheHeatingOutput) {
    load(recordWith({{6, {"\"5000\""}},
                     {7, {"\"50\""}},
                     {9, {"\"\""}},
                     {11, {"\"123,456\""}},
                     {53, {"\"No Auxiliary Relay\""}},
                     {164, {"\"\""}}}));
    auto& eng = form<frmDFEngineering>();
    EXPECT_EQ(eng.txtAltitude.Text(), "0");
    EXPECT_EQ(eng.lblBTUH.Caption(), "123,456") << "the saved heating output, not computed again";
    EXPECT_EQ(form<frmControls>().txtAuxiliaryRelay.Text(), "");
    EXPECT_TRUE(form<frmShipping>().optTermsOther.Value());
    EXPECT_EQ(form<frmShipping>().txtTermsOther.Text(), "");

    load(recordWith({{53, {"\"2\""}}, {164, {"\"Terms Net 30\""}}}));
    EXPECT_EQ(form<frmControls>().txtAuxiliaryRelay.Text(), "2");
    EXPECT_TRUE(form<frmShipping>().optTermsNet30.Value());
}

// The screens' own rules run as the file is read: an insulation read while the double wall of the job
// before is still set is refused, as the rep's own choice would be.
TEST_F(JobFileReader, TheScreensRulesRunWhileReading) {
    event([] { form<frmHousing>().optDoubleWall.setValue(true); });
    load(recordWith({{63, {"\"Insulation\""}}, {64, {"\"Double Wall\""}}}));
    EXPECT_EQ(services.messages.texts(), Lines{"Insulation is included in the Double Wall Selection."});
    EXPECT_TRUE(form<frmHousing>().OptInsulationNo.Value());
    EXPECT_TRUE(form<frmHousing>().optDoubleWall.Value());

    // A price the supplemental screen refuses comes back empty.
    load(recordWith({{70, {"\"Sign\""}}, {71, {"\"0\""}}, {73, {"\"20000\""}}}));
    auto row = form<frmSpecials>().itemRow(1);
    EXPECT_EQ(row.description.Text(), "Sign");
    EXPECT_EQ(row.listPrice.Text(), "");
    EXPECT_EQ(row.weight.Text(), "");
}

TEST_F(JobFileReader, TextsAreReadFromTheWindowsCodePage) {
    load(recordWith({{30, {"\"Caf\xE9 \x96 5 \x80\""}}}));
    EXPECT_EQ(form<frmShipping>().txtProject.Text(), "Café – 5 €");
}

// A NUL in a text of the file is no part of it: the box, and so the documents and the next save, hold the
// text without it.
TEST_F(JobFileReader, ANulInATextIsLeftOut) {
    const std::string nul(1, '\0');
    load(recordWith({{30, {"\"Depot" + nul + " 4\""}}, {38, {"\"a" + nul + "b", nul + "\""}}}));
    EXPECT_EQ(form<frmShipping>().txtProject.Text(), "Depot 4");
    EXPECT_EQ(form<frmShipping>().txtNotes.Text(), "ab\r\n");
    EXPECT_EQ(services.messages.texts(), Lines{});
    const Lines saved = save();
    EXPECT_EQ(std::ranges::count(joined(saved), '\0'), 0);
}

// A file that stops early is restored as far as it goes; every later control keeps what it held, the
// selection is not run again, and the rep is told once.
TEST_F(JobFileReader, AFileThatStopsEarly) {
    const Lines full = recordWith({{4, {"\"2\""}},
                                   {6, {"\"9000\""}},
                                   {38, {"\"new", "notes\""}},
                                   {70, {"\"Item\""}},
                                   {180, {"\"T-1\""}},
                                   {181, {"\"Tarp", "it\""}},
                                   {200, {"\"POTENTIOMETER JB\""}}});
    struct Cut {
        std::size_t lines; // kept from the start of the file
        const char* where;
        bool quantity, cfm, notes, item, tag, potentiometer, roomStat;
    };
    // The notes take two lines and the special shipping instructions two, so field 39 is on line 40 and
    // field 183 on line 185.
    const Cut cuts[] = {
        {3, "before the quantity", false, false, false, false, false, false, false},
        {5, "after the arrangement", true, false, false, false, false, false, false},
        {38, "inside the notes", true, true, false, false, false, false, false},
        {70, "after the chosen row", true, true, true, false, false, false, false},
        {72, "inside the first supplemental row", true, true, true, true, false, false, false},
        {181, "after the tag", true, true, true, true, true, false, false},
        {183, "inside the special shipping instructions", true, true, true, true, true, false, false},
        {202, "after the potentiometer", true, true, true, true, true, true, false},
        {full.size() - 1, "before the last field", true, true, true, true, true, true, true},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        event([] {
            form<frmMain>().txtQty.setText("1");
            form<frmDFEngineering>().txtCFM.setText("7000");
            form<frmShipping>().txtNotes.setText("earlier notes");
            form<frmSpecials>().itemRow(1).description.setText("");
            form<frmShipping>().txtTag.setText("before");
            form<frmControls>().chkPotentJB.setValue(0);
            form<frmControls>().chkROS.setValue(1);
        });
        ChoiceTable.erase();
        ChoiceTable(1, ChoiceField::Model) = "marker";
        services.messages.shown.clear();

        load(Lines(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut.lines)));

        EXPECT_EQ(services.messages.texts(), Lines{Incomplete});
        EXPECT_EQ(form<frmMain>().txtQty.Text(), cut.quantity ? "2" : "1");
        EXPECT_EQ(form<frmDFEngineering>().txtCFM.Text(), cut.cfm ? "9000" : "7000");
        EXPECT_EQ(form<frmShipping>().txtNotes.Text(), cut.notes ? "new\r\nnotes" : "earlier notes");
        EXPECT_EQ(form<frmSpecials>().itemRow(1).description.Text(), cut.item ? "Item" : "");
        EXPECT_EQ(form<frmShipping>().txtTag.Text(), cut.tag ? "T-1" : "before");
        EXPECT_EQ(form<frmControls>().chkPotentJB.Value(), cut.potentiometer ? 1 : 0);
        EXPECT_EQ(form<frmControls>().chkROS.Value(), cut.roomStat ? 0 : 1);
        EXPECT_TRUE(ChoiceTable(1, ChoiceField::Model).isText("marker")) << "the selection is not run again";
    }
}

// A line too short for its field stops the reading there, as the end of the file does.
TEST_F(JobFileReader, ALineTooShortForItsField) {
    load(recordWith({{4, {"\"3\""}}, {150, {"x"}}, {151, {"\"contact\""}}}));
    EXPECT_EQ(services.messages.texts(), Lines{Incomplete});
    EXPECT_EQ(form<frmMain>().txtQty.Text(), "3");
    EXPECT_EQ(form<frmShipping>().txtProjectContact.Text(), "");
}

TEST_F(JobFileReader, AFileThatCannotBeOpenedOrRead) {
    // A folder, a named pipe (which would wait for a writer for ever) and a file whose reading fails.
    std::filesystem::create_directory(folder / "dir.KVN");
    ASSERT_EQ(::mkfifo(pathOf("fifo.KVN").c_str(), 0644), 0);
    std::filesystem::create_symlink("/proc/self/mem", folder / "failing.KVN");
    for (const std::string& path : {std::string("/nonexistent/folder/job.KVN"), pathOf("dir.KVN"),
                                    pathOf("fifo.KVN"), pathOf("failing.KVN")}) {
        SCOPED_TRACE(path);
        event([] { form<frmDFEngineering>().txtCFM.setText("5000"); });
        event([&] { LoadDFJob(path); });
        EXPECT_EQ(services.messages.texts(), Lines{Incomplete});
        services.messages.shown.clear();
        EXPECT_EQ(form<frmDFEngineering>().txtCFM.Text(), "5000");
        EXPECT_FALSE(ReadJobFileHeader(path));
    }
    EXPECT_FALSE(Runtime::instance().ended());
}

// Quantity, multiplier and freight from a file pass the rules of their boxes, whatever the file holds: a
// number out of bounds is replaced as the boxes replace it, and a text the boxes' one rule cannot read (a
// fraction of a unit, a stray comma, a multiplier that is no plain decimal) is refused with the boxes'
// messages.
TEST_F(JobFileReader, QuantityMultiplierAndFreightKeepTheirBounds) {
    const std::string quantity = "Your Qty must be a whole number from 1 to 1000.  It has been set to 1.";
    const std::string multiplier = "Your Multiplier must be a number above 0 and below 1, written with a "
                                   "decimal point.  It has been set "
                                   "to 0.5.";
    const std::string freight = "Your Freight must be a number of dollars above 0 and at most 100,000, with "
                                "commas only between thousands.  It has been emptied.";
    const struct {
        const char* held;
        const char* quantity;
        const char* multiplier;
        const char* freight;
        Lines messages;
    } cases[] = {
        {"&H7FFF", "1", "0.5", "", {quantity, multiplier, freight}},
        // A multiplier is a plain decimal: an exponent is refused with the message, however small or large.
        {"1e400", "1", "0.5", "", {multiplier}},
        {"1e-300", "1", "0.5", "1e-300", {quantity, multiplier}},
        {"", "1", "0.5", "", {}},
        {"0.75", "1", "0.75", "0.75", {quantity}},
        {",.5", "1", "0.5", "", {quantity, multiplier}},
        // The quantity comes back as its whole number.
        {"1,000", "1000", "0.5", "1,000", {multiplier}},
        {"1D1", "10", "0.5", "1D1", {multiplier}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        services.messages.shown.clear();
        const std::string line = "\"" + std::string(c.held) + "\"";
        load(recordWith({{4, {line}}, {17, {line}}, {18, {line}}}));
        EXPECT_EQ(form<frmMain>().txtQty.Text(), c.quantity);
        EXPECT_EQ(form<frmMain>().txtMultiplier.Text(), c.multiplier);
        EXPECT_EQ(form<frmMain>().txtFreight.Text(), c.freight);
        EXPECT_EQ(services.messages.texts(), c.messages);
    }
}

// Lines ended by a line feed alone (a file saved by another system's editor) or a carriage return alone
// are lines too.
TEST_F(JobFileReader, OtherLineEnds) {
    for (const char* end : {"\n", "\r"}) {
        std::string bytes;
        for (std::size_t i = 0; i < design.size(); ++i)
            bytes += (i == 3 ? std::string("\"5\"") : design[i]) + end;
        writeBytes(pathOf("other.KVN"), bytes);
        event([] { form<frmMain>().txtQty.setText("1"); });
        event([&] { LoadDFJob(pathOf("other.KVN")); });
        EXPECT_EQ(services.messages.texts(), Lines{});
        EXPECT_EQ(form<frmMain>().txtQty.Text(), "5");
    }
}

// Values from the file reach the product database only as bound values: a horsepower that is no number
// prices nothing and harms nothing.
TEST_F(JobFileReader, HorsepowersThatAreNoNumbers) {
    const auto job = [&](const std::string& vfd, const std::string& starter) {
        return recordWith({{6, {"\"5000\""}},
                           {7, {"\"50\""}},
                           {13, {"\"7\""}},
                           {185, {"\"VFD EX UNIT\""}},
                           {187, {"\"" + vfd + "\""}},
                           {195, {"\"DUAL AUX MOTOR STARTERS\""}},
                           {196, {"\"" + starter + "\""}}});
    };
    const auto choicePage = [&] {
        event([] {
            CurrentScreen = 7;
            Program().showScreen();
        });
    };
    load(job("1", "2'; DROP TABLE DFAuxMotorStarters; --"));
    choicePage();
    ASSERT_TRUE(ChoiceTable.isGood(1));
    EXPECT_TRUE(ChoiceTable(1, 345) == Variant(0)) << ChoiceTable(1, 345).describe();
    ASSERT_FALSE(services.messages.shown.empty());
    for (const std::string& text : services.messages.texts())
        EXPECT_NE(text.find("DFAuxMotorStarters: HP = 2'; DROP TABLE DFAuxMotorStarters; -- AND VOLT = "
                            "'460/3/60' AND TYPE = 'DUAL' (not a number)"),
                  std::string::npos)
            << text;
    services.messages.shown.clear();
    load(job("1", "2"));
    choicePage();
    EXPECT_EQ(services.messages.texts(), Lines{});
    EXPECT_GT(ChoiceTable(1, 345).toDouble(), 0) << "the starter prices are all there";
}

} // namespace
} // namespace korvane
