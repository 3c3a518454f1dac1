/*
 * Drives the program from its start event to the main form and checks what the user sees and which
 * rep values are left behind. StartKorvane runs as an event and shows the splash form; a click on
 * cmdStart or cmdExit then loads the other forms or ends the program. Runtime and the rep values
 * are shared program state, so the tests that start the program repeatedly reset the runtime
 * before each pass. RepTableTest points the runtime at a scratch program folder, which must be in
 * place before StartKorvane runs. The agreement reader is also tested directly, without a form.
 */
#include "direct_fired/frm_df_engineering.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "platform/database.h"
#include "platform/encoding.h"
#include "shell/frm_splash.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::KorvaneTest;

// A scratch folder removed at the end of the test.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        // The process id keeps test processes running side by side apart, and the object's address
        // keeps folders that live at the same time in one process apart.
        path = fs::temp_directory_path() / ("korvane-test-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        // With an error code, a removal that fails is passed over instead of throwing out of the
        // destructor, which would terminate the test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Binary mode keeps line ends and code page bytes as given. The unnamed stream closes at the
    // end of its statement, so the file is complete before its path is returned. An existing file
    // is replaced, and a name with a subfolder needs that folder to exist.
    fs::path write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name, std::ios::binary) << content;
        return path / name;
    }
};

// The last line gets its line end too: {"a", "b"} gives "a\r\nb\r\n". A file that stops in
// mid-line has to be written as a plain literal.
std::string lines(const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls)
        s += l + "\r\n";
    return s;
}

// The reader joins lines without a break and turns an empty line into two line ends, so one empty
// line separates paragraphs and two give four line ends. It stops at a line that is exactly the
// marker, or after 100 lines.
TEST(AgreementText, ReadingRules) {
    struct Case {
        const char* what;
        std::string file;
        std::string expected;
    };
    // Numbered lines make the cut visible: the expected text ends with "L100", and a limit off by
    // one would end it with "L99" or "L101".
    std::vector<std::string> hundredFifty;
    for (int i = 1; i <= 150; ++i)
        hundredFifty.push_back("L" + std::to_string(i));
    std::string firstHundred;
    for (int i = 1; i <= 100; ++i)
        firstHundred += "L" + std::to_string(i);
    std::vector<std::string> markerAt100(99, "x");
    markerAt100.push_back("END OF TEXT");
    markerAt100.push_back("after");
    std::vector<std::string> markerAt101(100, "x");
    markerAt101.push_back("END OF TEXT");

    const std::vector<Case> cases = {
        {"two paragraphs", lines({"First one.", "", "Second one.", "END OF TEXT"}),
         "First one.\r\n\r\nSecond one."},
        {"lines run together", lines({"ends here", "starts here", "END OF TEXT"}), "ends herestarts here"},
        {"two empty lines", lines({"a", "", "", "b", "END OF TEXT"}), "a\r\n\r\n\r\n\r\nb"},
        {"marker in lower case is text", lines({"a", "end of text", "b", "END OF TEXT"}), "aend of textb"},
        {"marker with a blank is text", lines({"a", " END OF TEXT", "END OF TEXT "}),
         "a END OF TEXTEND OF TEXT "},
        {"marker on line 100 stops", lines(markerAt100), std::string(99, 'x')},
        {"marker on line 101 is never read", lines(markerAt101), std::string(100, 'x')},
        {"150 lines without marker", lines(hundredFifty), firstHundred},
        {"file ends before its marker", "only\r\n\r\nlast line without end",
         "only\r\n\r\nlast line without end"},
        {"empty file", "", ""},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        auto file = folder.write("agreement.FIL", c.file);
        EXPECT_EQ(ReadAgreementText(file), c.expected) << c.what;
    }
    // A missing file is a failure, unlike an empty one, which reads as an empty text.
    EXPECT_THROW(ReadAgreementText(folder.path / "missing.FIL"), RuntimeFailure);
}

TEST(AgreementText, TheShippedFileIsInTheWindowsCodePage) {
    // Saved by an editor in UTF-8, "’" would show as "â€™" in the box.
    std::ifstream in(fs::path(KORVANE_SOURCE_DIR) / "data" / "KORVANE-QX-SPL.FIL", std::ios::binary);
    // Stops here if the file did not open, since an empty text would pass the next two checks.
    ASSERT_TRUE(in);
    // The extra parentheses keep this from being parsed as a function declaration. Stream buffer
    // iterators skip no white space, so the line ends survive for the last check.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The conversion would shorten a sequence such as E2 80 99 to the single byte 92, so an
    // unchanged result means there was none to convert.
    EXPECT_EQ(Utf8ToWindows1252(bytes), bytes) << "the file holds UTF-8 sequences";
    for (char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_EQ(bytes.find(undefined), std::string::npos) << "a byte the code page leaves undefined";
    // The line ends on both sides demand a line of its own, because the reader takes a marker with
    // a blank beside it as text.
    EXPECT_NE(bytes.find("\r\nEND OF TEXT\r\n"), std::string::npos);
}

TEST_F(KorvaneTest, StartUpShowsTheAgreementAndLoadsTheFormsInOrder) {
    event(StartKorvane);
    auto& splash = form<frmSplash>();
    EXPECT_TRUE(splash.Visible());
    EXPECT_NE(splash.txtAgreement.Text().find("END OF TEXT"), 0u);
    EXPECT_EQ(splash.txtAgreement.Text().find("END OF TEXT"), std::string::npos);
    // Without this check, a box that was never filled would also pass as free of the marker.
    EXPECT_FALSE(splash.txtAgreement.Text().empty());
    EXPECT_FALSE(form<frmMain>().Visible());

    event([] { form<frmSplash>().cmdStart.userClick(); });
    std::vector<std::string> order;
    for (Form* f : Runtime::instance().loadedForms())
        order.push_back(f->Name());
    // Compares the names and their order together, so a form added to the start or loaded at
    // another point has to be entered here.
    EXPECT_EQ(order, (std::vector<std::string>{"frmMain", "frmDFEngineering", "frmIDEngineering",
                                               "frmIDAirflow", "frmIDHousing", "frmIDControls", "frmAirflow",
                                               "frmControls", "frmHousing", "frmShipping", "frmSpecials",
                                               "frmConfiguration", "frmIDConfiguration", "frmAT"}));
    EXPECT_FALSE(Runtime::instance().isLoaded("frmSplash"));
}

// Under a front end that paints, the start-up window shows before the hidden forms are loaded and its
// text is filled; a press of Start that came before the paint finds all of it done first, in the same
// order as when nothing waits for the paint.
TEST_F(KorvaneTest, TheStartUpWindowComesFirstAndTheRestBeforeAnyPress) {
    auto& rt = Runtime::instance();
    // Runs one whole start and returns the form names in load order. The hold is set before
    // StartKorvane so that it already applies to the work the start puts off.
    const auto startAndPress = [&](bool holdForPaint, bool& shownAlone) {
        rt.reset();
        ResetProgramState();
        rt.setHoldWorkForPaint(holdForPaint);
        event(StartKorvane);
        // Must be read before the press, which completes the held work. Without a hold the start
        // has already gone further by now, so this is false.
        shownAlone = form<frmSplash>().Visible() && rt.loadedForms().size() == 1 &&
                     form<frmSplash>().txtAgreement.Text().empty();
        event([] { form<frmSplash>().cmdStart.userClick(); });
        // The runtime is shared, so the hold is lifted before anything else uses it.
        rt.setHoldWorkForPaint(false);
        std::vector<std::string> order;
        for (Form* f : rt.loadedForms())
            order.push_back(f->Name());
        return order;
    };
    bool shownAlone = false;
    // The run without a hold gives the reference order. The held run comes second, so the form
    // checks at the end look at its result.
    const std::vector<std::string> atOnce = startAndPress(false, shownAlone);
    EXPECT_FALSE(shownAlone);
    const std::vector<std::string> afterPaint = startAndPress(true, shownAlone);
    EXPECT_TRUE(shownAlone);
    EXPECT_EQ(afterPaint, atOnce);
    EXPECT_TRUE(form<frmMain>().Visible());
    EXPECT_EQ(form<frmShipping>().txtRepName.Text(), RepName.toText());
}

TEST_F(KorvaneTest, AcceptingReadsTheRepAndShowsTheStartPage) {
    startAndAccept();
    auto& main = form<frmMain>();
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.Left(), 1440);
    EXPECT_EQ(main.Top(), 1440);
    EXPECT_EQ(main.Caption(), " Korvane Pricing Program");
    EXPECT_EQ(main.lblVersionNumber.Caption(), "Version 13A - June 10, 2015");
    EXPECT_EQ(VersionName, "Version 13A");
    // The comparison that follows would also hold for two empty texts, so the name itself must be
    // there.
    EXPECT_FALSE(RepName.toText().empty());
    EXPECT_EQ(form<frmShipping>().txtRepName.Text(), RepName.toText());
    EXPECT_EQ(main.txtMultiplier.Text(), RepMultiplier);
    EXPECT_FALSE(RepMultiplier.empty());
    // A currency divisor of 0 is refused at the start, so an accepted rep leaves another value
    // here.
    EXPECT_NE(RepCanMult, 0.0);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(KorvaneTest, DecliningEndsAtOnce) {
    event(StartKorvane);
    event([] { form<frmSplash>().cmdExit.userClick(); });
    EXPECT_TRUE(Runtime::instance().ended());
    EXPECT_TRUE(services.messages.shown.empty());
}

// A program folder whose reps table holds the given rows (Selected, RepName, Multiplier, CanMult).
struct RepRow {
    // Variants let a cell hold Null, a text or a number, which the divisor cases need.
    Variant selected, name, multiplier, canMult;
};

class RepTableTest : public KorvaneTest {
protected:
    ScratchFolder folder;
    // Builds a program folder from a copy of the test data, with a database that holds just the
    // reps table. Call it before StartKorvane; a second call in the same test starts over with a
    // new database.
    void useReps(const std::vector<RepRow>& rows) {
        fs::create_directories(folder.path / "data");
        // Overwriting is needed for repeated calls, where the files of the previous call are still
        // in place.
        fs::copy(fs::path(KORVANE_TEST_PROGRAM_FOLDER) / "data", folder.path / "data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(folder.path / "data" / "KORVANE.db");
        auto db = Database::create(folder.path / "data" / "KORVANE.db");
        // Selected compares without regard to case in SQL, so a "y" row equals 'Y' there. The REAL
        // column turns text that reads as a number into one: "1e999" comes back as infinity, while
        // "abc" and "1,0e999" stay text.
        db.executeScript(
            "CREATE TABLE KORVANEreps (Selected TEXT COLLATE NOCASE, RepName TEXT, Address1 TEXT, "
            "Address2 TEXT, City TEXT, State TEXT, ZipCode TEXT, Phone TEXT, Fax TEXT, "
            "Multiplier TEXT, CanMult REAL);");
        for (const auto& r : rows)
            db.execute(
                "INSERT INTO KORVANEreps VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {r.selected, r.name, "a1", "a2", "City", "ST", "00000", "p", "f", r.multiplier, r.canMult});
        Runtime::instance().setProgramFolder(folder.path);
    }
};

TEST_F(RepTableTest, TheFirstRowMarkedExactlyYIsTheRep) {
    // The "y" row comes first and would win a caseless match. The multipliers differ, so 0.45
    // shows that the values come from the third row, not from 0.4 or 0.6.
    useReps({{"y", "Lower", "0.4", 1.0},
             {"N", "No", "0.4", 1.0},
             {"Y", "First", "0.45", 1.0},
             {"Y", "Second", "0.6", 1.0}});
    startAndAccept();
    EXPECT_EQ(RepName.toText(), "First");
    EXPECT_EQ(form<frmMain>().txtMultiplier.Text(), "0.45");
}

TEST_F(RepTableTest, ARepTableThatCannotPriceEndsWithAMessage) {
    struct Case {
        const char* what;
        std::vector<RepRow> rows;
        const char* mentions;
    };
    // Null and an empty text count as a missing divisor. Other refused values are quoted in the
    // message as read back from the table, hence "infinity" for 1e999.
    const std::vector<Case> cases = {
        {"no row selected", {{"N", "A", "0.5", 1.0}}, "marks no rep"},
        {"empty table", {}, "marks no rep"},
        {"currency divisor empty", {{"Y", "A", "0.5", Variant::Null()}}, "has no currency divisor (CanMult)"},
        {"currency divisor an empty text", {{"Y", "A", "0.5", ""}}, "has no currency divisor (CanMult)"},
        {"currency divisor 0",
         {{"Y", "A", "0.5", 0.0}},
         "(CanMult) of the selected rep in the reps table "
         "KORVANEreps is \"0\", not a finite number above 0."},
        {"currency divisor negative", {{"Y", "A", "0.5", -1.0}}, "is \"-1\", not a finite number above 0"},
        {"currency divisor infinite",
         {{"Y", "A", "0.5", std::numeric_limits<double>::infinity()}},
         "is \"infinity\", not a finite number above 0"},
        {"currency divisor stored as 1e999", {{"Y", "A", "0.5", "1e999"}}, "is \"infinity\""},
        {"currency divisor a text beyond a double", {{"Y", "A", "0.5", "1,0e999"}}, "is \"1,0e999\""},
        {"currency divisor not a number",
         {{"Y", "A", "0.5", "abc"}},
         "is \"abc\", not a finite number above 0"},
    };
    for (const auto& c : cases) {
        Runtime::instance().reset();
        // The recorded messages outlast a pass, and the check below expects exactly one from this
        // start.
        services.messages.shown.clear();
        useReps(c.rows);
        event(StartKorvane);
        event([] { form<frmSplash>().cmdStart.userClick(); });
        EXPECT_TRUE(Runtime::instance().ended()) << c.what;
        // Stops before shown[0] is read from an empty list.
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");
        EXPECT_EQ(services.messages.shown[0].icon(), vbCritical);
        EXPECT_NE(services.messages.shown[0].text.find(c.mentions), std::string::npos) << c.what;
    }
}

TEST_F(RepTableTest, AUsableCurrencyDivisorIsTakenAsStored) {
    // A number, a text that reads as a number and a small value above 0 must each arrive
    // unrounded, as the exact comparison below demands.
    for (const Variant& canMult : {Variant(0.8), Variant("1.32"), Variant(1e-3)}) {
        Runtime::instance().reset();
        ResetProgramState();
        useReps({{"Y", "A", "0.5", canMult}});
        startAndAccept();
        EXPECT_TRUE(services.messages.shown.empty()) << canMult.describe();
        EXPECT_EQ(RepCanMult, canMult.toDouble()) << canMult.describe();
        EXPECT_TRUE(form<frmMain>().Visible());
    }
}

TEST_F(RepTableTest, TheAgreementIsReadInTheWindowsCodePage) {
    useReps({{"Y", "A", "0.5", 1.0}});
    // Written after useReps, which creates the data folder and would copy over this file. The
    // literals are split because a hex escape takes in the hex digits that follow: "\x92accord"
    // would begin with the escape \x92acc.
    folder.write("data/KORVANE-QX-SPL.FIL", lines({"Caf\xE9 d\x92"
                                                   "accord \x93ici\x94 \x80"
                                                   "5",
                                                   "END OF TEXT"}));
    event(StartKorvane);
    // The box holds UTF-8: byte E9 becomes C3 A9, 92 becomes E2 80 99 and 80 becomes E2 82 AC.
    EXPECT_EQ(form<frmSplash>().txtAgreement.Text(), "Caf\xC3\xA9 d\xE2\x80\x99"
                                                     "accord \xE2\x80\x9C"
                                                     "ici\xE2\x80\x9D \xE2\x82\xAC"
                                                     "5");
}

TEST_F(RepTableTest, AMissingAgreementFileEndsWithAMessageNamingIt) {
    useReps({{"Y", "A", "0.5", 1.0}});
    fs::remove(folder.path / "data" / "KORVANE-QX-SPL.FIL");
    // No press of Start is needed: the start event itself reads the agreement and ends the
    // program.
    event(StartKorvane);
    EXPECT_TRUE(Runtime::instance().ended());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("KORVANE-QX-SPL.FIL"), std::string::npos);
}

} // namespace
} // namespace korvane
