#include "support/source_files.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The layer table as the build writes it from the layers' link lists: "folder: used folders", one line each.
using LayerTable = std::map<std::string, std::set<std::string>>;

LayerTable readLayerTable(const fs::path& file) {
    LayerTable table;
    std::ifstream in(file);
    static const std::regex row(R"((\w+):((?: \w+)*)\s*)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        auto& uses = table[m[1]];
        const std::string list = m[2];
        static const std::regex word(R"(\w+)");
        for (auto w = std::sregex_iterator(list.begin(), list.end(), word); w != std::sregex_iterator(); ++w)
            uses.insert(w->str());
    }
    return table;
}

// The folders a folder may include: itself, the layers it names and, through them, the layers below.
std::set<std::string> reachable(const LayerTable& table, const std::string& folder) {
    std::set<std::string> reached{folder};
    std::vector<std::string> open{folder};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        auto row = table.find(next);
        if (row == table.end()) continue;
        for (const std::string& used : row->second)
            if (reached.insert(used).second) open.push_back(used);
    }
    return reached;
}

// Every include of a file under the source folder that the table does not allow, as "file: include" with
// the reason. Files directly in the source folder are the program's entry and may include any layer.
std::vector<std::string> layerViolations(const fs::path& src, const LayerTable& table) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> violations;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        if (std::distance(relative.begin(), relative.end()) < 2) continue;
        const std::string folder = relative.begin()->string();
        const std::string file = (fs::path("src") / relative).generic_string();
        if (!table.count(folder)) {
            violations.push_back(file + ": folder " + folder + " has no row in the layer table");
            continue;
        }
        const auto allowed = reachable(table, folder);
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const fs::path included(m[1].str());
            const std::string target = included.begin()->string();
            // A file beside the includer, named without its folder.
            if (std::distance(included.begin(), included.end()) < 2) {
                if (!fs::exists(entry.path().parent_path() / included))
                    violations.push_back(file + ": includes \"" + included.generic_string() +
                                         "\", which names no layer");
                continue;
            }
            if (!table.count(target))
                violations.push_back(file + ": includes \"" + included.generic_string() + "\" of folder " +
                                     target + ", which has no row in the layer table");
            else if (!allowed.count(target))
                violations.push_back(file + ": includes \"" + included.generic_string() + "\", but " +
                                     folder + " may not use " + target);
        }
    }
    return violations;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

const LayerTable& buildTable() {
    static const LayerTable table = readLayerTable(KORVANE_LAYER_TABLE);
    return table;
}

// The product lines as the build marks them: "product lines: folders".
const std::vector<std::string>& productLines() { return testing::ProductLineFolders(); }

TEST(Layers, EveryIncludeOfTheTreeIsOfALayerItsFolderMayUse) {
    ASSERT_TRUE(buildTable().count("platform") && buildTable().count("shell")) << "no layer table";
    const auto violations = layerViolations(fs::path(KORVANE_SOURCE_DIR) / "src", buildTable());
    EXPECT_TRUE(violations.empty()) << joined(violations);
}

TEST(Layers, TheTableKeepsTheLinesApartAboveTheDocumentsKitAndEveryLayerBelowItself) {
    for (const auto& [folder, uses] : buildTable()) {
        SCOPED_TRACE(folder);
        // No layer reaches itself through the layers it uses.
        for (const std::string& used : uses)
            EXPECT_FALSE(reachable(buildTable(), used).count(folder))
                << folder << " and " << used << " use each other";
    }
    // Every product line is a layer, and the shell reaches every one.
    ASSERT_FALSE(productLines().empty()) << "no product line marked in the layer table";
    for (const std::string& line : productLines()) {
        EXPECT_TRUE(buildTable().count(line)) << line;
        EXPECT_TRUE(reachable(buildTable(), "shell").count(line)) << line;
        for (const std::string& other : productLines()) {
            if (line == other) continue;
            EXPECT_FALSE(reachable(buildTable(), line).count(other)) << line << " uses " << other;
        }
        // Every line draws its documents with the one kit below it.
        EXPECT_TRUE(reachable(buildTable(), line).count("documents"))
            << line << " cannot use the documents kit";
        EXPECT_FALSE(reachable(buildTable(), "documents").count(line)) << "the documents kit uses " << line;
    }
}

// A small tree with an include across the lines, one upwards, one of an unknown folder and allowed ones.
class LayerFixture : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvane-layers-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / "src" / path).parent_path());
        std::ofstream(root / "src" / path) << text;
    }
};

TEST_F(LayerFixture, AnIncludeOfALayerTheFolderMayNotUseIsNamedWithItsFile) {
    write("indirect_fired/id_pricing.cpp", "#include \"indirect_fired/id_pricing.h\"\n"
                                           "#include \"order/frm_specials.h\"\n"
                                           "#include \"platform/values.h\"\n"
                                           "#include \"direct_fired/df_pricing.h\"\n"
                                           "// #include \"air_turnover/at_pricing.h\"\n"
                                           "#include <vector>\n");
    write("indirect_fired/id_pricing.h", "#pragma once\n");
    write("state/job_state.cpp", "  #  include \"shell/startup.h\"\n");
    // A folder inside a line's folder is that line's: it may use the documents kit, not another line.
    write("air_turnover/documents/at_letter.cpp", "#include \"documents/page_frame.h\"\n"
                                                  "#include \"air_turnover/documents/at_letter.h\"\n"
                                                  "#include \"indirect_fired/documents/id_letter.h\"\n");
    write("order/frm_x.cpp", "#include \"extras/helper.h\"\n#include \"beside.h\"\n");
    write("main.cpp", "#include \"shell/startup.h\"\n#include \"qt/renderer.h\"\n");
    const std::vector<std::string> expected = {
        "src/air_turnover/documents/at_letter.cpp: includes \"indirect_fired/documents/id_letter.h\", but "
        "air_turnover may not use indirect_fired",
        "src/indirect_fired/id_pricing.cpp: includes \"direct_fired/df_pricing.h\", but indirect_fired may "
        "not use "
        "direct_fired",
        "src/order/frm_x.cpp: includes \"beside.h\", which names no layer",
        "src/order/frm_x.cpp: includes \"extras/helper.h\" of folder extras, which has no row in the layer "
        "table",
        "src/state/job_state.cpp: includes \"shell/startup.h\", but state may not use shell",
    };
    auto violations = layerViolations(root / "src", buildTable());
    std::sort(violations.begin(), violations.end());
    EXPECT_EQ(violations, expected) << joined(violations);
}

TEST_F(LayerFixture, AFolderWithoutARowIsNamed) {
    write("extras/helper.cpp", "#include \"platform/values.h\"\n");
    EXPECT_EQ(layerViolations(root / "src", buildTable()),
              std::vector<std::string>{"src/extras/helper.cpp: folder extras has no row in the layer table"});
}

} // namespace
} // namespace korvane
