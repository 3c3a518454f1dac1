#include "navigation/product_line.h"
#include "shell/product_lines.h"
#include "support/source_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {
namespace {

// Each row is complete and its screens are laid out as the dispatcher and the bar count them: Back and
// Forward step one number within the line, the bar's jumps go by kind, the choice run and the order
// information are where every line has them, and no number or model belongs to two lines.
TEST(ProductLines, EveryRowIsCompleteAndItsScreensFollowOneAnother) {
    InstallKorvaneProductLines();
    ASSERT_FALSE(productLines().empty());
    std::set<std::string> unitTypes;
    for (const ProductLine* line : productLines()) {
        SCOPED_TRACE(line->unitType);
        EXPECT_TRUE(unitTypes.insert(line->unitType).second) << "unit type twice";
        EXPECT_EQ(lineOfUnitType(line->unitType), line);
        EXPECT_TRUE(line->startButton);
        EXPECT_TRUE(line->checkInputs && line->select && line->price && line->total && line->fillChoiceGrid);
        EXPECT_TRUE(line->worksheet && line->submittal && line->quoteLetter);
        EXPECT_GT(line->rowsTested, 0);
        EXPECT_TRUE(line->choicePriceRows && *line->modelPrefix);
        // A line's jobs are saved and opened, or neither.
        EXPECT_EQ(line->saveJob == nullptr, line->openJob == nullptr);

        ASSERT_FALSE(line->screens.empty());
        EXPECT_EQ(line->screen(StartPage), nullptr);
        for (std::size_t i = 0; i < line->screens.size(); ++i) {
            const LineScreen& screen = line->screens[i];
            SCOPED_TRACE(screen.caption);
            EXPECT_TRUE(screen.form && screen.caption);
            EXPECT_NE(screen.kind, ScreenKind::StartPage);
            EXPECT_EQ(lineOfScreen(screen.number), line);
            EXPECT_EQ(line->screen(screen.kind), &screen);
            if (i > 0) {
                EXPECT_EQ(screen.number, stepped(line->screens[i - 1].number, 1));
                EXPECT_GT(barButton(screen.kind), barButton(line->screens[i - 1].kind));
            }
        }
        const LineScreen* choice = line->screen(ScreenKind::ChoiceOfUnits);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(lineOfChoiceScreen(choice->number), line);
        EXPECT_EQ(line->last().kind, ScreenKind::OrderInformation);
        EXPECT_EQ(lineOfChoiceScreen(line->last().number), nullptr);
        // Beyond the line's screens on either side lie numbers the dispatcher folds back into it.
        EXPECT_EQ(lineOfScreen(stepped(line->last().number, 1)), line);

        // The choice page finds the line of its first model by the designation's beginning.
        for (const ProductLine* other : productLines())
            if (other != line) {
                EXPECT_FALSE(std::string_view(other->modelPrefix).starts_with(line->modelPrefix))
                    << other->unitType;
            }
    }
    EXPECT_EQ(lineOfUnitType(""), nullptr);
    EXPECT_EQ(lineOfUnitType("df"), nullptr);
}

// Where a screen number may be written, and where a line may be named: the numbers in the product-line
// table only (the start page beside the screen type); everywhere else a screen comes from a line's row and is
// a Screen, which compares with no integer. The global screen numbers are read and written through the
// typed accessors, and the shell and the job-file dialog include no line's header outside the table.
bool identifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where a word stands in the code as a word of its own, at or after a place; npos when nowhere.
std::size_t findWord(const std::string& code, std::string_view word, std::size_t from = 0) {
    for (std::size_t at = code.find(word, from); at != std::string::npos; at = code.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !identifierCharacter(code[at - 1])) &&
            (end == code.size() || !identifierCharacter(code[end])))
            return at;
    }
    return std::string::npos;
}

std::size_t skipBlanks(const std::string& code, std::size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])))
        ++at;
    return at;
}

// A Screen made from a literal number, "Screen{7}" or "Screen(7)".
bool screenOfLiteral(const std::string& code) {
    for (std::size_t at = findWord(code, "Screen"); at != std::string::npos;
         at = findWord(code, "Screen", at + 1)) {
        std::size_t next = skipBlanks(code, at + 6);
        if (next >= code.size() || (code[next] != '{' && code[next] != '(')) continue;
        next = skipBlanks(code, next + 1);
        if (next < code.size() && code[next] == '-') ++next;
        if (next < code.size() && std::isdigit(static_cast<unsigned char>(code[next]))) return true;
    }
    return false;
}

std::vector<std::string> tableLeaks(const std::string& path, const std::string& code) {
    static const std::vector<std::string> tableFiles = {
        "src/shell/product_lines.cpp", "src/navigation/product_line.h", "src/navigation/product_line.cpp",
        "src/state/job_state.h", "src/state/job_state.cpp"};
    for (const std::string& file : tableFiles)
        if (path.ends_with(file)) return {};
    std::vector<std::string> leaks;
    for (std::string_view global : {"CurrentScreen", "VisibleScreen"})
        if (findWord(code, global) != std::string::npos)
            leaks.push_back(path + ": " + std::string(global) + " as a bare number");
    if (screenOfLiteral(code)) leaks.push_back(path + ": a Screen made of a number");
    if (code.find("static_cast<Screen>") != std::string::npos ||
        findWord(code, "screenNumber") != std::string::npos)
        leaks.push_back(path + ": a screen cast to or from a number");
    const bool namesNoLine =
        path.find("src/shell/") != std::string::npos || path.ends_with("dialog_save.cpp");
    if (namesNoLine)
        for (std::string_view folder : {"direct_fired/", "indirect_fired/", "air_turnover/"})
            if (code.find("#include \"" + std::string(folder)) != std::string::npos)
                leaks.push_back(path + ": includes a header of " + std::string(folder));
    return leaks;
}

TEST(ProductLines, ScreenNumbersAndLinesAreWrittenOnlyInTheTable) {
    std::vector<std::string> leaks;
    for (const auto& [path, code] : testing::SourceFiles())
        for (const std::string& leak : tableLeaks(path, code))
            leaks.push_back(leak);
    std::string text;
    for (const auto& leak : leaks)
        text += leak + "\n";
    EXPECT_TRUE(leaks.empty()) << text;
}

TEST(ProductLines, TheTableCheckFindsWhatCreepsBack) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"if (CurrentScreen == 54 || CurrentScreen == 36) list();", 1},
        {"if (screenNumber(currentScreen()) > 48) disable();", 1},
        {"setCurrentScreen(Screen{7});", 1},
        {"setCurrentScreen(static_cast<Screen>(number));", 1},
        {"VisibleScreen = 0;", 1},
        {"setCurrentScreen(line->first().number); setVisibleScreen(StartPage);", 0},
        {testing::CodeOnly("// screen 31 and CurrentScreen == 8 in a comment\nint screens = 3;"), 0},
    };
    for (const auto& [code, found] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(tableLeaks("src/navigation/frm_x.cpp", code).size(), found);
    }
    EXPECT_EQ(tableLeaks("src/shell/frm_x.cpp", "#include \"air_turnover/frm_at.h\"\n").size(), 1u);
    EXPECT_EQ(
        tableLeaks("src/air_turnover/documents/at_x.cpp", "#include \"air_turnover/frm_at.h\"\n").size(), 0u);
    EXPECT_TRUE(tableLeaks("src/shell/product_lines.cpp", "setCurrentScreen(Screen{7});").empty());
}

} // namespace
} // namespace korvane
