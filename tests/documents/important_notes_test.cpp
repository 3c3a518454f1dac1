/*
 * Checks how ReadImportantNotes turns a notes file into one text, and which sentence CurrencyLine
 * gives. The reading rules run on small files written to a temporary folder; the installed file
 * then goes through the same function, which ties its layout to those rules. The currency test
 * needs no file: its input is the program-wide RepCanMult.
 */
#include "documents/important_notes.h"
#include "platform/errors.h"
#include "state/job_state.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace korvane {
namespace {

using testing::TemporaryFolder;

// Every call writes the same name, so each case replaces the one before. Binary mode keeps the
// line ends as given, and the stream closes with its statement, before the path is used.
std::filesystem::path writeFile(const TemporaryFolder& folder, const std::string& bytes) {
    const auto file = folder / "notes.FIL";
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

TEST(ImportantNotes, TheReadingRuleJoinsLinesMakesParagraphsAndStopsAtTheMarker) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    };
    std::string hundredAndOne, firstHundred;
    for (int i = 1; i <= 101; ++i) {
        hundredAndOne += "L" + std::to_string(i) + "\r\n";
        if (i <= 100) firstHundred += "L" + std::to_string(i);
    }
    // An empty line yields CR LF CR LF even at the end of the text. The marker counts without a
    // line end after it, but with a trailing space it is ordinary text.
    const Case cases[] = {
        {"lines join with no separator", "One paragraph \r\nin two lines.\r\nEND OF TEXT\r\n",
         "One paragraph in two lines."},
        {"an empty line is a paragraph break", "First.\r\n\r\nSecond.\r\nEND OF TEXT\r\n",
         "First.\r\n\r\nSecond."},
        {"nothing after the marker", "Kept.\r\nEND OF TEXT\r\nNot kept.\r\n", "Kept."},
        {"the marker must be the whole line", "A\r\nEND OF TEXT \r\nB\r\nEND OF TEXT", "AEND OF TEXT B"},
        {"a file ending before the marker ends the text there", "Only line.\r\n\r\n", "Only line.\r\n\r\n"},
        {"an empty file", "", ""},
        {"at most 100 lines are read", hundredAndOne, firstHundred},
        {"Windows-1252 characters",
         "-30 \xB0"
         "F \x96 it\x92s cold\r\nEND OF TEXT\r\n",
         "-30 \xC2\xB0"
         "F \xE2\x80\x93 it\xE2\x80\x99s cold"},
        {"lines ended by a lone line feed", "A\n\nB\nEND OF TEXT\n", "A\r\n\r\nB"},
    };
    TemporaryFolder folder;
    for (const Case& c : cases)
        EXPECT_EQ(ReadImportantNotes(writeFile(folder, c.file)), c.text) << c.name;
}

TEST(ImportantNotes, AMissingFileIsAFailureNamingIt) {
    TemporaryFolder folder;
    try {
        ReadImportantNotes(folder / "KORVANE-QX-OP.FIL");
        FAIL() << "no failure";
    } catch (const RuntimeFailure& e) {
        EXPECT_NE(std::string(e.what()).find("KORVANE-QX-OP.FIL"), std::string::npos) << e.what();
    }
}

TEST(ImportantNotes, TheInstalledFileHasParagraphsAndEndsAtItsMarker) {
    const auto file = std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "KORVANE-QX-OP.FIL";
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("\r\nEND OF TEXT\r\n"), std::string::npos);
    // Compares the first line feed only; later line ends are not checked here.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "lines end with CR LF";
    const std::string text = ReadImportantNotes(file);
    EXPECT_EQ(text.rfind("1. ", 0), 0u) << text;
    EXPECT_NE(text.find(".\r\n\r\n2. "), std::string::npos);
    // The literal is split because F is a hex digit and would be read into the escape before it.
    EXPECT_NE(text.find("-30 \xC2\xB0"
                        "F"),
              std::string::npos);
    EXPECT_EQ(text.find("END OF TEXT"), std::string::npos);
}

TEST(ImportantNotes, TheCurrencyLineFollowsTheRepsDivisor) {
    // Values on both sides of 1 give Canadian dollars, so the rule is not a simple threshold.
    const std::pair<double, const char*> cases[] = {
        {1.0, "Prices are in U.S. dollars, F.O.B. Korvane Plant."},
        {0.98, "Prices are in Canadian dollars, F.O.B. Korvane Plant."},
        {1.35, "Prices are in Canadian dollars, F.O.B. Korvane Plant."},
    };
    for (const auto& [divisor, line] : cases) {
        RepCanMult = divisor;
        EXPECT_EQ(CurrencyLine(), line) << divisor;
    }
    // Keeps the last divisor, 1.35, from reaching later tests in the same process.
    ResetProgramState();
}

} // namespace
} // namespace korvane
