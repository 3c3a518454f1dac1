#include "platform/runtime.h"
#include "support/korvane_fixture.h"
#include "support/source_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::KorvaneTest;
using testing::SourceFiles;

// A control a table row names through ControlsOf: where, of which form, by which name and index.
struct NamedControl {
    std::string file;
    std::string form;
    std::string control;
    int index;
};

// Every row of every file that names a control: `constexpr ControlsOf<frmAirflow> air;` then
// `air("optInlet")` or `air("optSelect", 3)`.
std::vector<NamedControl> namedControls() {
    static const std::regex namer(R"(ControlsOf<(\w+)> (\w+);)");
    std::vector<NamedControl> named;
    for (const auto& [path, text] : SourceFiles()) {
        for (auto n = std::sregex_iterator(text.begin(), text.end(), namer); n != std::sregex_iterator();
             ++n) {
            const std::string form = (*n)[1];
            const std::regex use("\\b" + (*n)[2].str() + R"re(\(\s*"(\w+)"\s*(?:,\s*([^)]*))?\))re");
            for (auto u = std::sregex_iterator(text.begin(), text.end(), use); u != std::sregex_iterator();
                 ++u) {
                const std::string index = (*u)[2];
                const bool literal = !index.empty() && std::all_of(index.begin(), index.end(), ::isdigit);
                named.push_back({path, form, (*u)[1], index.empty() ? -1 : literal ? std::stoi(index) : -2});
            }
        }
    }
    return named;
}

class ControlTables : public KorvaneTest {};

// A row names its control by a string, so a misspelt name or a control the form no longer has compiles;
// this finds it before a rep reaches the row.
TEST_F(ControlTables, EveryControlATableRowNamesIsOnItsForm) {
    const auto named = namedControls();
    const auto hasRows = [&](const char* file) {
        return std::any_of(named.begin(), named.end(),
                           [&](const NamedControl& n) { return n.file.ends_with(file); });
    };
    ASSERT_TRUE(hasRows("df_job_tokens.cpp") && hasRows("screen_dispatcher.cpp"))
        << "the pattern no longer finds the rows";
    startAndAccept();
    const auto registered = Runtime::instance().registeredForms();
    for (const NamedControl& n : named) {
        SCOPED_TRACE(n.file + ": " + n.form + "." + n.control);
        ASSERT_NE(n.index, -2) << "an index that is not a number cannot be checked here";
        ASSERT_NE(std::find(registered.begin(), registered.end(), n.form), registered.end())
            << "no registered form named " << n.form;
        Form* form = nullptr;
        event([&] { form = &Runtime::instance().form(n.form); });
        ASSERT_NE(form, nullptr);
        EXPECT_NO_THROW(form->control(n.control, n.index));
    }
}

} // namespace
} // namespace korvane
