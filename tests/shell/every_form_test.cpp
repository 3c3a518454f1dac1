#include "navigation/screen_form.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Every header of the system's forms, read once.
std::map<std::string, std::string> formHeaders() {
    std::map<std::string, std::string> headers;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        headers[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return headers;
}

// The rules a form class declares by the event naming (txtCFM_Change, cmdM_Click), per class.
std::map<std::string, std::set<std::string>> declaredRules() {
    static const std::regex classStart(R"(class (\w+) : public (?:ScreenForm|Form) \{)");
    static const std::regex rule(
        R"(void (\w+_(?:Click|DblClick|Change|GotFocus|LostFocus|MouseMove|KeyPress))\()");
    std::map<std::string, std::set<std::string>> rules;
    for (const auto& [path, text] : formHeaders()) {
        for (auto c = std::sregex_iterator(text.begin(), text.end(), classStart); c != std::sregex_iterator();
             ++c) {
            // The class body runs to the first line that closes it.
            const auto bodyStart = text.begin() + c->position() + c->length();
            const auto bodyEnd = text.begin() + text.find("\n};", c->position());
            auto& names = rules[(*c)[1]];
            for (auto r = std::sregex_iterator(bodyStart, bodyEnd, rule); r != std::sregex_iterator(); ++r)
                names.insert((*r)[1]);
        }
    }
    return rules;
}

using testing::KorvaneTest;

class EveryForm : public KorvaneTest {};

TEST_F(EveryForm, BuildsAndBindsEveryRuleItDeclares) {
    const auto rules = declaredRules();
    ASSERT_FALSE(rules.empty());
    startAndAccept();
    for (const std::string& name : Runtime::instance().registeredForms()) {
        SCOPED_TRACE(name);
        Form* f = nullptr;
        event([&] { f = &Runtime::instance().form(name); });
        ASSERT_FALSE(Runtime::instance().ended()) << "building " << name << " ended the program";
        ASSERT_NE(f, nullptr);
        const auto bound = f->boundEvents();
        auto declared = rules.find(name);
        ASSERT_NE(declared, rules.end()) << "no form class named " << name;
        for (const std::string& rule : declared->second)
            EXPECT_NE(std::find(bound.begin(), bound.end(), rule), bound.end()) << rule << " is never bound";
        // The bar and the menu of a screen form are bound by the family, whatever the form declares.
        if (dynamic_cast<ScreenForm*>(f)) {
            EXPECT_NE(std::find(bound.begin(), bound.end(), "cmdM_Click"), bound.end());
        }
    }
}

TEST(FormDeclarations, EveryControlMemberCarriesItsOwnName) {
    // "TextBox& txtCFM = textBox("txtCFM", ...)" and "ControlArray<Frame> fraV = controlArray<Frame>("fraV",
    // ...)": the scenarios and transcripts find a control by the name in quotes, the rules by the member.
    static const std::regex single(R"re((\w+)& (\w+) = \w+\(\s*"(\w+)")re");
    static const std::regex array(R"re(ControlArray<\w+> (\w+) = controlArray<\w+>\(\s*"(\w+)")re");
    int declarations = 0;
    for (const auto& [path, text] : formHeaders()) {
        for (auto m = std::sregex_iterator(text.begin(), text.end(), single); m != std::sregex_iterator();
             ++m) {
            EXPECT_EQ((*m)[2], (*m)[3]) << path;
            ++declarations;
        }
        for (auto m = std::sregex_iterator(text.begin(), text.end(), array); m != std::sregex_iterator();
             ++m) {
            EXPECT_EQ((*m)[1], (*m)[2]) << path;
            ++declarations;
        }
    }
    EXPECT_GT(declarations, 0) << "the pattern no longer finds the declarations";
}

} // namespace
} // namespace korvane
