#include "navigation/product_line.h"
#include "platform/errors.h"
#include "shell/product_lines.h"
#include "support/passing_jobs.h"
#include "support/source_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {
namespace {

// Each line is complete and its screens are laid out as the dispatcher and the bar count them: Back and
// Forward step one number within the line, the bar's jumps go by kind, the choice run and the order
// information are where every line has them, and no number, model, button or heading belongs to two lines.
TEST(ProductLines, EveryLineIsCompleteAndItsScreensFollowOneAnother) {
    InstallKorvaneProductLines();
    ASSERT_FALSE(productLines().empty());
    std::set<std::string> unitTypes, buttons;
    std::set<int> headings;
    for (const ProductLine* line : productLines()) {
        SCOPED_TRACE(line->unitType);
        EXPECT_TRUE(unitTypes.insert(line->unitType).second) << "unit type twice";
        EXPECT_EQ(lineOfUnitType(line->unitType), line);
        const StartPageEntry& start = line->startPage;
        EXPECT_TRUE(start.button && buttons.insert(start.button).second) << "no start button, or one twice";
        EXPECT_TRUE(start.picture && *start.picture && start.heading && *start.heading);
        EXPECT_TRUE(headings.insert(start.headingIndex).second &&
                    headings.insert(start.subheadingIndex).second)
            << "a heading of the start page twice";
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
        // The numbers Back and Forward reach beyond the line's screens, which the dispatcher folds back, are
        // no line's.
        EXPECT_EQ(lineOfScreen(stepped(line->first().number, -1)), nullptr);
        EXPECT_EQ(lineOfScreen(stepped(line->last().number, 1)), nullptr);

        // The choice page finds the line of its first model by the designation's beginning.
        for (const ProductLine* other : productLines())
            if (other != line) {
                EXPECT_FALSE(std::string_view(other->modelPrefix).starts_with(line->modelPrefix))
                    << other->unitType;
            }
    }
    EXPECT_EQ(lineOfScreen(StartPage), nullptr);
    EXPECT_EQ(lineOfUnitType(""), nullptr);
    EXPECT_EQ(lineOfUnitType("df"), nullptr);
}

// A line made for the table's check: its unit type, its screens by number, and whether it has cabinet
// choices.
struct CheckedLine {
    std::vector<LineScreen> screens;
    ProductLine line{};

    CheckedLine(const char* unitType, const std::vector<int>& numbers, bool cabinet) {
        for (int number : numbers)
            screens.push_back(
                {.number = Screen(static_cast<std::int16_t>(number)), .kind = ScreenKind::Engineering});
        line.unitType = unitType;
        line.screens = screens;
        if (cabinet) line.cabinetChoices = [] { return CabinetChoices{}; };
    }
    CheckedLine(const CheckedLine&) = delete;
};

// A line's screens numbered one after another from the first to the last.
std::vector<int> numbered(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

TEST(ProductLines, TheTableRefusesALineWhoseScreensMeetAnothersOrAreOutOfStep) {
    InstallKorvaneProductLines();
    const std::vector<const ProductLine*> program = productLines();
    EXPECT_EQ(ProductLineTableFault(program), "");

    // A line added after the program's last: a block of numbers of its own starts two numbers past the last
    // screen before it, so that Forward from the one line and Back from the other each fold into their own.
    const ProductLine& last = *program.back();
    const int end = screenNumber(last.last().number);
    struct Case {
        const char* what;
        const char* unitType;
        std::vector<int> numbers;
        bool cabinet;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"two numbers past the last line", "XX", numbered(end + 3, end + 6), false, false},
        {"right after the last line", "XX", numbered(end + 1, end + 6), false, true},
        {"one number past the last line", "XX", numbered(end + 2, end + 6), false, true},
        {"inside the block of another line", "XX", numbered(end - 1, end + 6), false, true},
        {"below the start page", "XX", numbered(-6, -2), false, true},
        {"on the start page", "XX", numbered(0, 2), false, true},
        {"screens that skip a number", "XX", {end + 3, end + 5}, false, true},
        {"screens out of order", "XX", {end + 4, end + 3}, false, true},
        {"no screens", "XX", {}, false, true},
        {"a unit type of another line", last.unitType, numbered(end + 3, end + 6), false, true},
        {"cabinet choices beside another line's", "XX", numbered(end + 3, end + 6), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckedLine added(c.unitType, c.numbers, c.cabinet);
        std::vector<const ProductLine*> lines = program;
        lines.push_back(&added.line);
        EXPECT_EQ(ProductLineTableFault(lines).empty(), !c.refused) << ProductLineTableFault(lines);
        if (c.refused) {
            EXPECT_THROW(installProductLines(lines), RuntimeFailure);
            EXPECT_EQ(productLines(), program) << "a refused table replaced the installed one";
        }
    }
    installProductLines(program);
}

// Where a screen number may be written: in the lines' descriptors only (the start page beside the screen
// type); everywhere else a screen comes from a line's descriptor and is a Screen, which compares with no
// integer, and the global screen numbers are read and written through the typed accessors.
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

// The folder of src/ a path from the repository's root lies in ("direct_fired" for
// "src/direct_fired/documents/x.cpp"); empty for a path outside src/.
std::string folderOf(const std::string& path) {
    static const std::regex inSource(R"(^src/(\w+)/)");
    std::smatch m;
    return std::regex_search(path, m, inSource) ? m[1].str() : std::string();
}

// A line's descriptor: <line>/<prefix>_product_line.cpp in a product line's folder.
bool isLineDescriptor(const std::string& path, const std::vector<std::string>& lines) {
    const std::string folder = folderOf(path);
    return path.ends_with("_product_line.cpp") &&
           std::find(lines.begin(), lines.end(), folder) != lines.end() &&
           std::filesystem::path(path).parent_path().filename() == folder;
}

std::vector<std::string> tableLeaks(const std::string& path, const std::string& code,
                                    const std::vector<std::string>& lines) {
    static const std::vector<std::string> tableFiles = {"src/navigation/product_line.h",
                                                        "src/navigation/product_line.cpp",
                                                        "src/state/job_state.h", "src/state/job_state.cpp"};
    if (isLineDescriptor(path, lines)) return {};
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
    return leaks;
}

std::string joined(const std::vector<std::string>& leaks) {
    std::string text;
    for (const auto& leak : leaks)
        text += leak + "\n";
    return text;
}

// Every source file of the program by its path from the repository's root, as code only.
std::map<std::string, std::string> programSources() {
    std::map<std::string, std::string> files;
    for (const auto& [path, code] : testing::SourceFiles())
        files[std::filesystem::relative(path, KORVANE_SOURCE_DIR).generic_string()] = code;
    return files;
}

TEST(ProductLines, ScreenNumbersAreWrittenOnlyInTheLinesDescriptors) {
    ASSERT_FALSE(testing::ProductLineFolders().empty()) << "no product line in the layer table";
    std::vector<std::string> leaks;
    for (const auto& [path, code] : programSources())
        for (const std::string& leak : tableLeaks(path, code, testing::ProductLineFolders()))
            leaks.push_back(leak);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

TEST(ProductLines, TheScreenNumberCheckFindsWhatCreepsBack) {
    const std::vector<std::string> lines = {"tyre_line"};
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
        EXPECT_EQ(tableLeaks("src/navigation/frm_x.cpp", code, lines).size(), found);
    }
    const std::string numbered = "constexpr LineScreen Screens[] = {{.number = Screen{60}}};";
    EXPECT_TRUE(tableLeaks("src/tyre_line/tl_product_line.cpp", numbered, lines).empty());
    EXPECT_EQ(tableLeaks("src/tyre_line/documents/tl_product_line.cpp", numbered, lines).size(), 1u);
    EXPECT_EQ(tableLeaks("src/shell/tl_product_line.cpp", numbered, lines).size(), 1u);
}

// What a new line touches, as README.md's "Adding a product line" lists it: its folder src/<line>/, with its
// descriptor in <prefix>_product_line.h and .cpp; one entry in the shell's list of the lines
// (src/shell/product_lines.cpp: the descriptor's header and its name); one korvane_layer line in
// CMakeLists.txt; its data and pictures; its tests in tests/<line>/. Everywhere else the program, its build
// and the tests every line shares name no line: no header of a line's folder, no line's folder, and outside
// the lines' folders no line's unit type.
struct NamedLine {
    std::string folder;
    std::string unitType;
    // The beginning of its descriptor's file name ("df" for df_product_line.cpp).
    std::string prefix;
};

// The line of a folder as its descriptor writes it (".unitType = \"DF\""); the unit type stays empty when the
// folder holds no descriptor or it writes none.
NamedLine namedLine(const std::string& folder) {
    static const std::regex unitType(R"re(\.unitType\s*=\s*"(\w+)")re");
    NamedLine line{folder, {}, {}};
    for (const auto& [path, code] : programSources()) {
        std::smatch m;
        if (!isLineDescriptor(path, {folder}) || !std::regex_search(code, m, unitType)) continue;
        line.unitType = m[1];
        const std::string file = std::filesystem::path(path).filename().string();
        line.prefix = file.substr(0, file.size() - std::string_view("_product_line.cpp").size());
    }
    return line;
}

std::vector<NamedLine> namedLines() {
    std::vector<NamedLine> lines;
    for (const std::string& folder : testing::ProductLineFolders())
        lines.push_back(namedLine(folder));
    return lines;
}

// The items of README.md's "Adding a product line", each by the first code span of its bullet.
std::vector<std::string> readmeItemsOfANewLine() {
    const std::string readme = testing::RepositoryFile("README.md");
    const std::size_t start = readme.find("\n## Adding a product line\n");
    if (start == std::string::npos) return {};
    const std::size_t end = readme.find("\n## ", start + 1);
    std::istringstream section(readme.substr(start, end == std::string::npos ? end : end - start));
    static const std::regex item(R"(^- [^`]*`([^`]+)`)");
    std::vector<std::string> items;
    for (std::string text; std::getline(section, text);) {
        std::smatch m;
        if (std::regex_search(text, m, item)) items.push_back(m[1]);
    }
    return items;
}

std::string replacedAll(std::string text, std::string_view what, const std::string& by) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

bool inRepository(const std::string& path) {
    return std::filesystem::is_regular_file(std::filesystem::path(KORVANE_SOURCE_DIR) / path);
}

// What is missing of one README item for a line of the program (empty when nothing is), by the item's place.
using ItemCheck = std::string (*)(const NamedLine& named, const ProductLine& line);
const std::map<std::string, ItemCheck>& itemChecks() {
    static const std::map<std::string, ItemCheck> checks = {
        {"src/<line>/",
         [](const NamedLine& named, const ProductLine&) -> std::string {
             const std::string descriptor = "src/" + named.folder + "/" + named.prefix + "_product_line";
             return inRepository(descriptor + ".h") && inRepository(descriptor + ".cpp")
                        ? ""
                        : "no descriptor " + descriptor + ".h and .cpp";
         }},
        {"src/shell/product_lines.cpp",
         [](const NamedLine& named, const ProductLine&) -> std::string {
             const std::string header =
                 "#include \"" + named.folder + "/" + named.prefix + "_product_line.h\"";
             return testing::RepositoryFile("src/shell/product_lines.cpp").find(header) != std::string::npos
                        ? ""
                        : "the shell's list includes no " + header;
         }},
        {"korvane_layer(<line> PRODUCT_LINE USES documents)",
         [](const NamedLine& named, const ProductLine&) -> std::string {
             const std::string call =
                 replacedAll("korvane_layer(<line> PRODUCT_LINE USES documents)", "<line>", named.folder);
             return testing::RepositoryFile("CMakeLists.txt").find(call) != std::string::npos
                        ? ""
                        : "CMakeLists.txt has no " + call;
         }},
        {"data/",
         [](const NamedLine&, const ProductLine& line) -> std::string {
             const std::string picture = std::string("data/") + line.startPage.picture;
             return inRepository(picture) ? "" : "no start-button picture " + picture;
         }},
        {"tests/<line>/",
         [](const NamedLine& named, const ProductLine& line) -> std::string {
             const std::string job = "tests/" + named.folder + "/" + named.prefix + "_passing_job.cpp";
             return inRepository(job) && testing::HasPassingJob(line) ? ""
                                                                      : job + " registers no passing job";
         }},
    };
    return checks;
}

// The list is the README's: each item it names is one the check knows and stands for every line of the
// program, and every line of the program is a folder the build marks as a line.
TEST(ProductLines, EveryLineTouchesWhatTheReadmeListsForANewLine) {
    InstallKorvaneProductLines();
    const std::vector<std::string> items = readmeItemsOfANewLine();
    std::vector<std::string> known;
    for (const auto& [place, check] : itemChecks())
        known.push_back(place);
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()),
              std::set<std::string>(known.begin(), known.end()))
        << "README.md's \"Adding a product line\" lists other items than the check knows";
    EXPECT_EQ(items.size(), known.size()) << "an item listed twice";

    const std::vector<NamedLine> lines = namedLines();
    ASSERT_EQ(lines.size(), productLines().size())
        << "a line of the program that is no folder marked as a line";
    for (const NamedLine& named : lines) {
        SCOPED_TRACE(named.folder);
        const ProductLine* line = lineOfUnitType(named.unitType);
        ASSERT_NE(line, nullptr) << "src/" << named.folder << " holds no descriptor of an installed line";
        for (const std::string& item : items)
            if (const auto check = itemChecks().find(item); check != itemChecks().end()) {
                EXPECT_EQ(check->second(named, *line), "") << item;
            }
    }
}

// The files the check reads, by their path from the repository's root: every source file of the program,
// the build files and the tests every line shares (their support, the renderer's tests and the scenario
// driver); the C++ files as code only and the build files without their comments.
std::map<std::string, std::string> checkedFiles() {
    namespace fs = std::filesystem;
    const fs::path root(KORVANE_SOURCE_DIR);
    std::map<std::string, std::string> files = programSources();
    for (const char* build : {"CMakeLists.txt", "data/CMakeLists.txt", "tests/CMakeLists.txt"}) {
        static const std::regex comment(R"(#[^\n]*)");
        files[build] = std::regex_replace(testing::RepositoryFile(build), comment, "");
    }
    for (const char* shared : {"tests/support", "tests/qt", "tests/driver"})
        for (const auto& entry : fs::directory_iterator(root / shared))
            if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp") {
                const std::string path = fs::relative(entry.path(), root).generic_string();
                files[path] = testing::CodeOnly(testing::RepositoryFile(path));
            }
    return files;
}

// Every place a file names a line outside the places the README lists, as "file: what".
std::vector<std::string> lineLeaks(const std::string& path, const std::string& code,
                                   const std::vector<NamedLine>& lines) {
    const bool inALine = std::any_of(lines.begin(), lines.end(), [&](const NamedLine& line) {
        return path.starts_with("src/" + line.folder + "/");
    });
    std::vector<std::string> leaks;
    for (const NamedLine& line : lines) {
        if (path.starts_with("src/" + line.folder + "/")) continue;
        std::string rest = code;
        if (path == "src/shell/product_lines.cpp") {
            // The line's entry: the one header of its descriptor.
            static const std::regex header(R"re(#include "(\w+)/\w+_product_line\.h"\n?)re");
            std::string kept;
            int entries = 0;
            for (auto m = std::sregex_iterator(code.begin(), code.end(), header); m != std::sregex_iterator();
                 ++m)
                entries += (*m)[1] == line.folder;
            if (entries > 1) leaks.push_back(path + ": " + line.folder + " is listed twice");
            rest = std::regex_replace(code, header, "");
        } else if (path == "CMakeLists.txt") {
            // The line's one korvane_layer call.
            const std::regex layer("korvane_layer\\(" + line.folder + " PRODUCT_LINE [^)]*\\)");
            rest = std::regex_replace(code, layer, "", std::regex_constants::format_first_only);
        }
        if (rest.find("\"" + line.folder + "/") != std::string::npos)
            leaks.push_back(path + ": includes a header of " + line.folder);
        else if (findWord(rest, line.folder) != std::string::npos)
            leaks.push_back(path + ": names the folder " + line.folder);
        // A line's own codes may read as another's unit type ("ID", its inlet damper's price key).
        if (!line.unitType.empty() && !inALine && rest.find("\"" + line.unitType + "\"") != std::string::npos)
            leaks.push_back(path + ": names the unit type \"" + line.unitType + "\"");
    }
    return leaks;
}

TEST(ProductLines, ALineIsNamedOnlyWhereTheReadmeSaysANewLineTouches) {
    const std::vector<NamedLine> lines = namedLines();
    ASSERT_FALSE(lines.empty());
    for (const NamedLine& line : lines)
        EXPECT_FALSE(line.unitType.empty())
            << "src/" << line.folder << " holds no descriptor with a unit type";

    std::vector<std::string> leaks;
    for (const auto& [path, code] : checkedFiles())
        for (const std::string& leak : lineLeaks(path, code, lines))
            leaks.push_back(leak);
    EXPECT_TRUE(leaks.empty()) << joined(leaks);
}

TEST(ProductLines, TheLineCheckFindsWhatCreepsBack) {
    const std::vector<NamedLine> lines = {{"tyre_line", "TL", "tl"}, {"rim_line", "RL", "rl"}};
    struct Case {
        const char* path;
        std::string code;
        std::size_t found;
    };
    const std::vector<Case> cases = {
        {"src/navigation/frm_x.cpp", "#include \"tyre_line/frm_tl.h\"\n", 1},
        {"src/shell/screen_dispatcher.cpp", "#include \"tyre_line/tl_product_line.h\"\n", 1},
        {"src/jobfile/dialog_save.cpp", "if (UnitType == \"TL\") save();", 1},
        {"tests/support/x_job.cpp", "#include \"rim_line/frm_rl.h\"\nEnter(\"RL\");", 2},
        {"tests/CMakeLists.txt", "add_executable(t support/tyre_line_job.cpp)", 0},
        {"tests/CMakeLists.txt", "add_executable(t tyre_line/tl_job.cpp)", 1},
        {"src/tyre_line/tl_product_line.cpp", "#include \"tyre_line/frm_tl.h\"\n.unitType = \"TL\",", 0},
        {"src/tyre_line/tl_job.cpp", "#include \"rim_line/frm_rl.h\"\n", 1},
        {"src/tyre_line/tl_price_keys.cpp", "{\"RL\", RimLock}", 0},
        // The shell lists each line once, by its descriptor's header, and names nothing else of it.
        {"src/shell/product_lines.cpp",
         "#include \"rim_line/rl_product_line.h\"\n#include \"tyre_line/tl_product_line.h\"\n", 0},
        {"src/shell/product_lines.cpp",
         "#include \"tyre_line/tl_product_line.h\"\n#include \"tyre_line/tl_product_line.h\"\n", 1},
        {"src/shell/product_lines.cpp", "#include \"tyre_line/frm_tl.h\"\n", 1},
        // The build names each line in its one korvane_layer call.
        {"CMakeLists.txt", "korvane_layer(tyre_line PRODUCT_LINE USES documents)\n", 0},
        {"CMakeLists.txt",
         "korvane_layer(tyre_line PRODUCT_LINE USES documents)\nkorvane_layer(shell USES tyre_line)\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + ": " + c.code);
        EXPECT_EQ(lineLeaks(c.path, c.code, lines).size(), c.found)
            << joined(lineLeaks(c.path, c.code, lines));
    }
}

} // namespace
} // namespace korvane
