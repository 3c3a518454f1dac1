#include "navigation/screen_form.h"
#include "support/korvane_fixture.h"
#include "support/source_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace korvane {
namespace {

using testing::Block;
using testing::SourceFiles;

// What a form class says of its rules: the functions it declares as rules (returning Reaction), and the
// functions of its own that its tables (rules(), familyRules()) bind.
struct FormClass {
    std::set<std::string> declared;
    std::set<std::string> bound;
};

std::map<std::string, FormClass> formClasses() {
    static const std::regex classStart(R"(class (\w+)(?: final)? : public (\w+) \{)");
    static const std::regex reaction(R"((?:static )?Reaction (\w+)\()");
    // A table defined in its class, or in a source file.
    static const std::regex inlineTable(R"(Rules (?:rules|familyRules)\(\)[^;{]*\{)");
    static const std::regex table(R"(Rules (\w+)::(?:rules|familyRules)\(\)[^;{]*\{)");
    static const std::regex binding(R"(&(\w+)::(\w+))");
    std::map<std::string, std::string> bases;
    std::map<std::string, FormClass> classes;
    std::vector<std::pair<std::string, std::string>> tables; // class, table text
    for (const auto& [path, text] : SourceFiles()) {
        for (auto c = std::sregex_iterator(text.begin(), text.end(), classStart); c != std::sregex_iterator();
             ++c) {
            const std::string body = Block(text, c->position() + c->length() - 1);
            bases[(*c)[1]] = (*c)[2];
            FormClass& form = classes[(*c)[1]];
            for (auto r = std::sregex_iterator(body.begin(), body.end(), reaction);
                 r != std::sregex_iterator(); ++r)
                form.declared.insert((*r)[1]);
            for (auto t = std::sregex_iterator(body.begin(), body.end(), inlineTable);
                 t != std::sregex_iterator(); ++t)
                tables.emplace_back((*c)[1], Block(body, t->position() + t->length() - 1));
        }
        for (auto t = std::sregex_iterator(text.begin(), text.end(), table); t != std::sregex_iterator(); ++t)
            tables.emplace_back((*t)[1], Block(text, t->position() + t->length() - 1));
    }
    for (const auto& [owner, text] : tables)
        for (auto b = std::sregex_iterator(text.begin(), text.end(), binding); b != std::sregex_iterator();
             ++b)
            if ((*b)[1] == owner) classes[owner].bound.insert((*b)[2]);
    // Only the forms: the classes whose line of bases reaches Form.
    std::map<std::string, FormClass> forms;
    for (const auto& [name, form] : classes) {
        std::string base = name;
        while (bases.count(base) && base != "Form")
            base = bases[base];
        if (base == "Form") forms[name] = form;
    }
    return forms;
}

using testing::KorvaneTest;

class EveryForm : public KorvaneTest {};

TEST_F(EveryForm, BuildsAndBindsEveryRuleItDeclares) {
    const auto forms = formClasses();
    ASSERT_TRUE(forms.count("frmDFEngineering") && forms.count("ScreenForm")) << "no form class found";
    ASSERT_TRUE(forms.at("frmDFEngineering").declared.count("ComputeBtuh")) << "no rule declaration found";
    ASSERT_TRUE(forms.at("ScreenForm").bound.count("cmdM_Click")) << "no binding found";
    // Whatever its name, a rule the form declares is bound by its table, and the table binds only rules
    // declared as such.
    for (const auto& [name, form] : forms) {
        for (const std::string& rule : form.declared)
            EXPECT_TRUE(form.bound.count(rule)) << name << "::" << rule << " is a rule its table never binds";
        for (const std::string& rule : form.bound)
            EXPECT_TRUE(form.declared.count(rule))
                << name << "::" << rule << " is bound but not declared a Reaction";
    }
    // Every registered form builds; a rule named <control>_<Event> reacts to that event of that control.
    static const std::regex eventRule(
        R"(\w+_(?:Click|DblClick|Change|GotFocus|LostFocus|MouseMove|KeyPress))");
    startAndAccept();
    for (const std::string& name : Runtime::instance().registeredForms()) {
        SCOPED_TRACE(name);
        Form* f = nullptr;
        event([&] { f = &Runtime::instance().form(name); });
        ASSERT_FALSE(Runtime::instance().ended()) << "building " << name << " ended the program";
        ASSERT_NE(f, nullptr);
        const auto bound = f->boundEvents();
        auto declared = forms.find(name);
        ASSERT_NE(declared, forms.end()) << "no form class named " << name;
        for (const std::string& rule : declared->second.declared) {
            if (!std::regex_match(rule, eventRule)) continue;
            EXPECT_NE(std::find(bound.begin(), bound.end(), rule), bound.end())
                << rule << " is bound elsewhere";
        }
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
    for (const auto& [path, text] : SourceFiles()) {
        if (!path.ends_with(".h")) continue;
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
