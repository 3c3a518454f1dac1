/*
 * Drives the word processor that writes letters as .docx packages through its application,
 * document and selection objects, then reads the parts of the written file back as XML text. The
 * fixture gives a test its own folder, a fixed clock and an opener that just records paths, so
 * file names and opens compare exactly. A letter is opened with startLetter, typed through its
 * selection and written by Show, whose returned path leads to the package; paragraphsOf and textOf
 * cut its body into comparable strings. The last test turns to the program-wide kit, which a
 * recording fixture installs for one scope.
 */
#include "platform/docx_word_kit.h"
#include "platform/errors.h"
#include "support/package_parts.h"
#include "support/recording_word_kit.h"
#include "support/system_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::readPart;

// The body's paragraphs, one <w:p> element each.
std::vector<std::string> paragraphsOf(const std::string& documentXml) {
    std::vector<std::string> paragraphs;
    // The lazy quantifier ends a match at the first closing tag; a greedy one would take the whole
    // body as one paragraph. The dot matches no line break, so a paragraph must stand on one line
    // of the XML to be found.
    const std::regex paragraph("<w:p>.*?</w:p>");
    for (auto it = std::sregex_iterator(documentXml.begin(), documentXml.end(), paragraph);
         it != std::sregex_iterator(); ++it)
        paragraphs.push_back(it->str());
    return paragraphs;
}

// A paragraph's text as the file holds it (escaped), with each <w:tab/> as a tab character.
std::string textOf(const std::string& paragraphXml) {
    std::string text;
    // Matches come in document order, so texts and tabs join as they were typed, across runs too.
    // Group 1 is the text between the tags; entities are not decoded, so expected strings must be
    // written escaped.
    const std::regex piece("<w:t xml:space=\"preserve\">([^<]*)</w:t>|<w:tab/>");
    for (auto it = std::sregex_iterator(paragraphXml.begin(), paragraphXml.end(), piece);
         it != std::sregex_iterator(); ++it)
        text += (*it)[0] == "<w:tab/>" ? std::string("\t") : (*it)[1].str();
    return text;
}

// Builds the instant from local calendar fields, so a name stamped in local time reads the same in
// any time zone. The tm structure counts years from 1900 and months from 0: 2024 and 3 become 124
// and 2. A tm_isdst of -1 leaves it to mktime whether daylight saving applies.
std::chrono::system_clock::time_point localTime(int year, int month, int day, int hour, int minute,
                                                int second) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
    t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second, t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class DocxWordKitTest : public ::testing::Test {
protected:
    // Process id and test name keep parallel runs and neighbouring tests out of one another's
    // files. It must stay declared above kit, whose initializer reads it.
    fs::path folder =
        fs::temp_directory_path() / ("korvane-docx-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> opened;
    // The opener reads this when it is called, not when the kit is built, so a test can turn later
    // opens into refusals on the same kit.
    bool desktopTakesIt = true;
    DocxWordKit kit{folder,
                    [this](const std::string& path) {
                        opened.push_back(path);
                        return desktopTakesIt;
                    },
                    [] { return localTime(2024, 3, 5, 14, 7, 9); }};

    // Members are initialized before this body runs, so the kit is built while its folder may not
    // exist yet. Clearing first removes what an earlier run with the same process id left behind.
    DocxWordKitTest() {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // Gives the owner full rights back so that the contents can be deleted. Both calls report
    // through the error code, because an exception leaving a destructor would end the test
    // program.
    ~DocxWordKitTest() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }

    // Names starting with a dot are listed too, so a temporary file left behind shows up in
    // comparisons. The set puts them in order, which directory_iterator does not promise.
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // A letter's opening, as the letters make it: a new application, made visible, with a new document.
    struct Letter {
        std::shared_ptr<word::Application> app;
        std::shared_ptr<word::Document> doc;
        std::shared_ptr<word::Selection> selection;
    };
    Letter startLetter() {
        Letter l;
        l.app = kit.CreateApplication();
        l.app->Options().setOvertype(false);
        l.app->setVisible(true);
        l.app->Activate();
        l.doc = l.app->Documents().Add({.DocumentType = 1, .Visible = true});
        // Must come after Documents().Add: asking for the selection while no document is open
        // throws.
        l.selection = l.app->Selection();
        l.doc->Activate();
        return l;
    }
};

TEST_F(DocxWordKitTest, RunsKeepTheirSizeAndParagraphsTheirSpacing) {
    auto letter = startLetter();
    EXPECT_EQ(letter.app->Version(), "15.0");
    auto& s = *letter.selection;
    s.TypeText("before spacing");
    s.TypeParagraph();
    // Spacing set here belongs to the paragraph the insertion point is now in. The one already
    // ended keeps its 160, while the later ones start with the zeros carried over.
    s.ParagraphFormat().setSpaceBefore(0);
    s.ParagraphFormat().setSpaceAfter(0);
    s.TypeParagraph();
    s.TypeText("03/05/2024   ");
    // A new size applies to text typed from here on; the date before it stays at 11 points. The
    // next two texts share one size and so end up in a single run.
    s.Font().setSize(8);
    s.TypeText("Version");
    s.TypeText(" 13.1");
    // Set after the text but before the paragraph ends, so the paragraph's own mark takes 10.5
    // points while its runs keep 11 and 8.
    s.Font().setSize(10.5);
    s.TypeParagraph();
    s.TypeText("To: ");
    s.TypeText("\t");
    s.TypeText("Jane\t\tDoe ");
    s.TypeParagraph();
    EXPECT_DOUBLE_EQ(s.Font().Size(), 10.5);
    EXPECT_DOUBLE_EQ(s.ParagraphFormat().SpaceAfter(), 0);

    const fs::path written = letter.doc->Show();
    const auto paragraphs = paragraphsOf(readPart(written, "word/document.xml"));
    const std::string spacing0 = "<w:spacing w:before=\"0\" w:after=\"0\"/>";
    // Sizes are in half points and spacing in twentieths of a point: 11 points is 22, 10.5 is 21,
    // 8 is 16, and 8 points after a paragraph is 160. Four TypeParagraph calls make five
    // paragraphs, the empty last one included. Typed tabs split the text into pieces but stay
    // inside the same run.
    const std::vector<std::string> expected = {
        // A new document's paragraph keeps the Word 2013 spacing it was typed with.
        "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"160\"/><w:rPr><w:sz w:val=\"22\"/><w:szCs "
        "w:val=\"22\"/>"
        "</w:rPr></w:pPr><w:r><w:rPr><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/></w:rPr>"
        "<w:t xml:space=\"preserve\">before spacing</w:t></w:r></w:p>",
        "<w:p><w:pPr>" + spacing0 + "<w:rPr><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/></w:rPr></w:pPr></w:p>",
        "<w:p><w:pPr>" + spacing0 +
            "<w:rPr><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr></w:pPr>"
            "<w:r><w:rPr><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/></w:rPr>"
            "<w:t xml:space=\"preserve\">03/05/2024   </w:t></w:r>"
            "<w:r><w:rPr><w:sz w:val=\"16\"/><w:szCs w:val=\"16\"/></w:rPr>"
            "<w:t xml:space=\"preserve\">Version 13.1</w:t></w:r></w:p>",
        "<w:p><w:pPr>" + spacing0 +
            "<w:rPr><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr></w:pPr>"
            "<w:r><w:rPr><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr>"
            "<w:t xml:space=\"preserve\">To: </w:t><w:tab/><w:t "
            "xml:space=\"preserve\">Jane</w:t><w:tab/><w:tab/>"
            "<w:t xml:space=\"preserve\">Doe </w:t></w:r></w:p>",
        // The paragraph the insertion point was left in.
        "<w:p><w:pPr>" + spacing0 + "<w:rPr><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr></w:pPr></w:p>",
    };
    EXPECT_EQ(paragraphs, expected);
}

TEST_F(DocxWordKitTest, TextsAreEscapedLineEndsStartParagraphsAndForeignCharactersAreDropped) {
    struct Case {
        std::string typed;
        std::vector<std::string> paragraphs; // as the file holds them
    };
    // Bytes that are not well-formed UTF-8 are read one by one as Windows-1252, so ED A0 80
    // becomes an i with acute accent, a no-break space and a euro sign. CR LF counts as one line
    // end, and so does a lone CR or LF; two ends after "one" therefore give three paragraphs, and
    // an empty text still leaves one empty paragraph.
    const std::vector<Case> cases = {
        {"O'Brien & <Sons> \"Ltd\"", {"O&apos;Brien &amp; &lt;Sons&gt; &quot;Ltd&quot;"}},
        {"Ac\x01me\x0B\x0C\x1F Co", {"Acme Co"}}, // control characters
        {"x\xEF\xBF\xBFy\xEF\xBF\xBEz", {"xyz"}}, // U+FFFF, U+FFFE
        {"caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80",
         {"caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80"}},       // é € emoji
        {"caf\xE9 \x92", {"caf\xC3\xA9 \xE2\x80\x99"}},       // stray Windows-1252 bytes
        {"\xED\xA0\x80!", {"\xC3\xAD\xC2\xA0\xE2\x82\xAC!"}}, // a surrogate: its bytes are Windows-1252
        {"one\r\ntwo", {"one", "two"}},
        {"one\rtwo\nthree", {"one", "two", "three"}},
        {"one\r\n\r\n", {"one", "", ""}},
        {"\r\n", {"", ""}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        // A fresh document for the case, since text typed before would stay in the body. The clock
        // stands still, so these letters also rely on the kit numbering names that are taken.
        auto letter = startLetter();
        letter.selection->TypeText(c.typed);
        const auto paragraphs = paragraphsOf(readPart(letter.doc->Show(), "word/document.xml"));
        std::vector<std::string> texts;
        for (const auto& p : paragraphs)
            texts.push_back(textOf(p));
        EXPECT_EQ(texts, c.paragraphs) << c.typed;
    }
}

TEST_F(DocxWordKitTest, MeasurementsOutsideWordsRangesAreRefused) {
    auto letter = startLetter();
    auto& s = *letter.selection;
    // NaN compares false with everything, so a check that merely asks whether a value is below the
    // minimum or above the maximum would let it through.
    for (double size : {0.0, 0.5, 1639.0, -10.0, std::nan("")})
        EXPECT_THROW(s.Font().setSize(size), RuntimeFailure) << size;
    for (double space : {-1.0, 1585.0, std::nan("")}) {
        EXPECT_THROW(s.ParagraphFormat().setSpaceBefore(space), RuntimeFailure) << space;
        EXPECT_THROW(s.ParagraphFormat().setSpaceAfter(space), RuntimeFailure) << space;
    }
    // The limit itself must be accepted: 1638 passes where 1639 was refused, and an exception here
    // would fail the test.
    s.Font().setSize(1638);
    // Doubled, 9.3 is 18.6, which rounds to 19 half points and reads back as 9.5.
    s.Font().setSize(9.3); // Word keeps sizes by half points
    EXPECT_DOUBLE_EQ(s.Font().Size(), 9.5);
    s.ParagraphFormat().setSpaceAfter(1584);
    EXPECT_DOUBLE_EQ(s.ParagraphFormat().SpaceAfter(), 1584);
}

TEST_F(DocxWordKitTest, PackageDeclaresItsPartsAndWord2013Compatibility) {
    auto letter = startLetter();
    letter.selection->TypeText("x");
    const fs::path written = letter.doc->Show();
    EXPECT_NE(readPart(written, "[Content_Types].xml")
                  .find("<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"),
              std::string::npos);
    EXPECT_NE(readPart(written, "_rels/.rels").find("Target=\"word/document.xml\""), std::string::npos);
    // Targets are relative to the folder of the part they belong to, so styles.xml here means
    // word/styles.xml, whereas the package's root relationships need the word/ prefix.
    const std::string documentRelationships = readPart(written, "word/_rels/document.xml.rels");
    EXPECT_NE(documentRelationships.find("Target=\"styles.xml\""), std::string::npos);
    EXPECT_NE(documentRelationships.find("Target=\"settings.xml\""), std::string::npos);
    // Mode 15 is that of Word 2013 and agrees with the version 15.0 the application reports.
    // Without this setting Word opens the document in compatibility mode.
    EXPECT_NE(readPart(written, "word/settings.xml")
                  .find("w:name=\"compatibilityMode\" "
                        "w:uri=\"http://schemas.microsoft.com/office/word\" "
                        "w:val=\"15\""),
              std::string::npos);
    // The style's 22 half points are the 11 points that a new document's text is typed in.
    EXPECT_NE(readPart(written, "word/styles.xml").find("<w:sz w:val=\"22\"/>"), std::string::npos);
    EXPECT_EQ(letter.app->Version(), DocxWordKit::VersionText);
}

TEST_F(DocxWordKitTest, EachShowWritesANewFileAndNeverReplacesOne) {
    // Takes the exact name that the fixed clock gives the first letter, so the kit has to step
    // aside at once.
    const fs::path first = folder / "KorvaneQuote-20240305-140709.docx";
    // The stream is a temporary and closes at the end of this statement, so the content is on file
    // before any letter is written.
    std::ofstream(first) << "the rep's own file";

    std::vector<std::string> names;
    for (const char* text : {"first letter", "second letter"}) {
        auto letter = startLetter();
        letter.selection->TypeText(text);
        const fs::path written = letter.doc->Show();
        names.push_back(written.filename().string());
        EXPECT_EQ(textOf(paragraphsOf(readPart(written, "word/document.xml")).at(0)), text);
    }
    // Both letters fall in the same second as the existing file. The plain name is taken, so
    // numbering starts at 2, and the second letter finds 2 taken as well.
    EXPECT_EQ(names, (std::vector<std::string>{"KorvaneQuote-20240305-140709-2.docx",
                                               "KorvaneQuote-20240305-140709-3.docx"}));
    std::ifstream in(first);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the rep's own file");
    // Nothing else, no temporary file, is left in the folder.
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"KorvaneQuote-20240305-140709.docx",
                                                      "KorvaneQuote-20240305-140709-2.docx",
                                                      "KorvaneQuote-20240305-140709-3.docx"}));
    EXPECT_EQ(opened, (std::vector<std::string>{(folder / names[0]).string(), (folder / names[1]).string()}));
}

// A letter killed halfway leaves its hidden file under a name no later letter takes; the next letter removes
// those of processes that are gone and keeps those of a write still under way and every other file.
TEST_F(DocxWordKitTest, HiddenFilesOfKilledLettersAreRemovedByTheNextLetter) {
    // Yields a process id that did belong to a process and no longer does, which a made-up number
    // could not guarantee.
    const pid_t gone = ::fork();
    // The child leaves through _exit so that it does not run the test program's exit handlers or
    // flush its copied output buffers.
    if (gone == 0) ::_exit(0);
    // After this check the child must be waited for: until it is reaped it remains a zombie, which
    // still counts as an existing process to a probe such as kill with signal 0.
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    std::ofstream(folder / (".KorvaneQuote-20240101-090000.docx." + dead + "-0.tmp")) << "half a letter";
    // Three near misses. The first has a letter's name but belongs to process 1, which is running;
    // the second carries the dead process's id but is no letter; the third is an ordinary file.
    // Removal therefore needs both the letter's name pattern and a dead owner.
    const std::set<std::string> kept = {".KorvaneQuote-20240101-090000.docx.1-0.tmp",
                                        ".KorvaneOutput.pdf." + dead + "-0.tmp", "notes.txt"};
    for (const auto& name : kept)
        std::ofstream(folder / name) << "not ours to remove";

    auto letter = startLetter();
    letter.selection->TypeText("a letter");
    const fs::path written = letter.doc->Show();

    std::set<std::string> expected = kept;
    expected.insert(written.filename().string());
    EXPECT_EQ(filesInFolder(), expected);
}

TEST_F(DocxWordKitTest, OnlyAVisibleDocumentIsOpenedAndARefusedOpenSaysWhereTheFileIs) {
    // Two ways not to be visible: here the application is hidden, and further down a hidden
    // document sits in a visible application. Both are still written, hence two files, but neither
    // reaches the opener.
    auto hidden = kit.CreateApplication(); // never made visible
    hidden->Documents().Add()->Show();
    auto letter = startLetter();
    letter.app->Documents().Add({.Visible = false})->Show();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(filesInFolder().size(), 2u);

    // Show writes the file before it asks the desktop to open it, so a refusal throws but leaves
    // the letter in place, and the message must carry its path.
    desktopTakesIt = false;
    try {
        letter.doc->Show();
        FAIL() << "a refused open must not pass as done";
    } catch (const RuntimeFailure& failure) {
        // Stops the test here if nothing was recorded, since the next lines read the first entry.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_NE(std::string(failure.what()).find(opened[0]), std::string::npos) << failure.what();
        EXPECT_TRUE(fs::exists(opened[0]));
    }
}

TEST_F(DocxWordKitTest, AnUnwritableFolderFailsNamingTheFileAndLeavesNothing) {
    struct Case {
        fs::path folder;
        std::string reason;
    };
    std::ofstream(folder / "plain-file") << "x";
    // Neither folder can take a file: one does not exist, and the other is a plain file standing
    // where a folder should be. The system's own error text is expected, so the reasons match
    // whatever language it comes in.
    std::vector<Case> cases = {
        {folder / "missing", SystemErrorText(ENOENT)},
        {folder / "plain-file", SystemErrorText(ENOTDIR)},
    };
    if (::geteuid() != 0) { // the superuser writes into read-only folders
        fs::create_directory(folder / "read-only");
        // Read and execute rights let the folder be listed and entered, but no file can be created
        // in it, which gives EACCES.
        fs::permissions(folder / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({folder / "read-only", SystemErrorText(EACCES)});
    }
    for (const auto& c : cases) {
        DocxWordKit unwritable(
            c.folder, [](const std::string&) { return true; },
            [] { return localTime(2024, 3, 5, 14, 7, 9); });
        auto app = unwritable.CreateApplication();
        auto doc = app->Documents().Add();
        app->Selection()->TypeText("typed");
        try {
            doc->Show();
            // Records the failure and goes on to the next case, where FAIL would leave the test.
            ADD_FAILURE() << c.folder << " took the letter";
        } catch (const RuntimeFailure& failure) {
            const std::string message = failure.what();
            // The message must name the letter's final file, not a temporary name used while
            // writing.
            EXPECT_NE(message.find((c.folder / "KorvaneQuote-20240305-140709.docx").string()),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    std::set<std::string> left = filesInFolder();
    // The plain file was put there by the test. What may remain is the read-only folder, and it
    // must be empty; the missing folder must not have been created either.
    left.erase("plain-file");
    EXPECT_TRUE(left.empty() ||
                (left == std::set<std::string>{"read-only"} && fs::is_empty(folder / "read-only")));
}

TEST_F(DocxWordKitTest, TheSelectionIsInTheActiveDocument) {
    auto app = kit.CreateApplication();
    EXPECT_THROW(app->Selection(), RuntimeFailure); // no document open yet
    auto first = app->Documents().Add();
    // Adding a document makes it the active one, so the next selection types into the second
    // without an Activate.
    auto second = app->Documents().Add();
    app->Selection()->TypeText("into the second");
    // The selection is asked for again after the switch, and the new one types into the first
    // document.
    first->Activate();
    app->Selection()->TypeText("into the first");
    EXPECT_EQ(textOf(paragraphsOf(readPart(first->Show(), "word/document.xml")).at(0)), "into the first");
    EXPECT_EQ(textOf(paragraphsOf(readPart(second->Show(), "word/document.xml")).at(0)), "into the second");
}

TEST(WordKit, TheProgramsWordProcessorIsTheOneSetUp) {
    // The kit is program-wide state, so it is cleared first in case something else had set one.
    // With none set, asking for it throws instead of returning null.
    setWordKit(nullptr);
    EXPECT_THROW(wordKit(), RuntimeFailure);
    {
        // Installs its recording kit for this block; once the block ends, wordKit throws again, as
        // the last check shows.
        testing::WordKitFixture fixture;
        fixture.word.version = "16.0";
        auto app = wordKit().CreateApplication();
        EXPECT_EQ(app->Version(), "16.0");
        app->Documents().Add({.DocumentType = 1, .Visible = true});
        auto selection = app->Selection();
        selection->TypeText("a");
        selection->Font().setSize(8);
        selection->TypeText("b");
        selection->TypeParagraph();
        using testing::WordCall;
        // Typing calls record the size in force: 11 to begin with, 8 after the change. The two
        // arguments not given to Documents.Add leave blanks before the type and visibility.
        // Selection appears once because the test keeps the object it got.
        EXPECT_EQ(fixture.word.calls, (std::vector<WordCall>{{"CreateApplication"},
                                                             {"Version"},
                                                             {"Documents.Add", ", , 1, True"},
                                                             {"Selection"},
                                                             {"TypeText", "a", 11},
                                                             {"Font.Size", "8"},
                                                             {"TypeText", "b", 8},
                                                             {"TypeParagraph", "", 8}}));
        // A change of size does not split the paragraph, and the ended line leaves an empty one
        // after it.
        EXPECT_EQ(fixture.word.paragraphs(), (std::vector<std::string>{"ab", ""}));
    }
    EXPECT_THROW(wordKit(), RuntimeFailure);
}

} // namespace
} // namespace korvane
