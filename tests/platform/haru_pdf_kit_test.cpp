/*
 * Checks the PDF kit by writing real documents into temporary folders and reading them back with
 * separate command-line tools, so layout is judged by what a reader sees and not by what the kit
 * reports. Tests typically take a document from the kit, add pages, draw on them and call
 * DrawToFile; the result is then examined as text, word boxes, rendered pixels or object lists.
 * Other tests provoke failures and compare the folder's contents before and after, since a failed
 * write must not disturb earlier files. The last one checks which kit pdfKit() hands out while a
 * recording kit is installed and afterwards.
 */
#include "platform/haru_pdf_kit.h"

#include "platform/errors.h"
#include "support/pdf_tools.h"
#include "support/recording_pdf_kit.h"
#include "support/system_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::PdfWord;
using testing::TemporaryFolder;

// The build must define KORVANE_SOURCE_DIR, so the pictures are found whatever folder the tests
// are started from.
const fs::path Pictures = fs::path(KORVANE_SOURCE_DIR) / "tests/platform/pictures";

// Reads the bytes unchanged, which the PPM parser depends on; a file that cannot be opened gives
// an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// text is on file before the next step reads it.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Names come back sorted because a directory iterator promises no order. Hidden files are listed
// too, which is how the tests notice a temporary file left behind.
std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives the first match or null. The pointer refers into the caller's vector, so that vector must
// outlive it and stay unchanged; this is why callers keep the words in a named variable.
const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text) {
    for (const auto& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// Content coordinates (from the content area's top-left corner) on the page, as pdftotext reports them.
constexpr double onPage(double contentCoordinate) { return PdfMargin + contentCoordinate; }

TEST(HaruPdfKit, WritesPagesThatAReaderReadsBack) {
    TemporaryFolder folder;
    HaruPdfKit kit;
    auto doc = kit.NewDocument();
    PdfPage& first = doc->AddPage();
    // The text is UTF-8 written as byte escapes, so the test does not depend on the encoding the
    // compiler assumes for the source.
    first.AddTextArea("Caf\xC3\xA9 Ol\xC3\xA9 \xE2\x80\x93 Quotation", 0, 0, 504, 20); // é and an en dash
    first.AddTextArea("Rep:\r\n\r\nContact:", 15, 75, 80, 70, TextAlign::Left, PdfFont::Helvetica);
    first.AddTextArea("SUBMITTAL", 140, 70, 240, 40, TextAlign::Left, PdfFont::HelveticaBoldOblique, 40);
    first.AddLine(0, 50, 504, 50);
    first.AddRectangle(0, 70, 504, 75);
    doc->AddPage().AddTextArea("Page 2", 420, 40, 100, 30, TextAlign::Left, PdfFont::Helvetica, 9);
    doc->DrawToFile(folder / "out.pdf");

    const std::string info = testing::runProgram({"pdfinfo", (folder / "out.pdf").string()});
    // The spaces are part of the match: pdfinfo pads its labels to a fixed column.
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;

    const std::string text = testing::pdfText(folder / "out.pdf");
    EXPECT_NE(text.find("Caf\xC3\xA9 Ol\xC3\xA9 \xE2\x80\x93 Quotation"), std::string::npos) << text;
    EXPECT_NE(text.find("SUBMITTAL"), std::string::npos) << text;
    // pdftotext ends a page with a form feed, so the first one separates what was drawn on page 1
    // from what was drawn on page 2.
    auto pageBreak = text.find('\f');
    EXPECT_LT(text.find("Contact:"), pageBreak);
    EXPECT_GT(text.find("Page 2"), pageBreak);

    const std::string fonts = testing::runProgram({"pdffonts", (folder / "out.pdf").string()});
    EXPECT_NE(fonts.find("Helvetica-BoldOblique"), std::string::npos) << fonts;
    // pdffonts answers yes or no in its embedded, subset and Unicode columns, so looking for a yes
    // anywhere demands no in all three.
    EXPECT_EQ(fonts.find(" yes "), std::string::npos) << "no font is embedded\n" << fonts;
}

// Where the words land: inside their boxes, wrapped, aligned and clipped as the layout says.
TEST(HaruPdfKit, PlacesTextInsideItsBox) {
    TemporaryFolder folder;
    // The kit is a temporary that is gone after this statement, so the document has to work
    // without it.
    auto doc = HaruPdfKit().NewDocument();
    PdfPage& page = doc->AddPage();
    page.AddTextArea("Left", 100, 200, 300, 20);
    page.AddTextArea("Right", 0, 240, 504, 20, TextAlign::Right);
    page.AddTextArea("Centre", 0, 280, 504, 20, TextAlign::Centre, PdfFont::HelveticaBold);
    // A negative y lies above the content area, in the top margin, where a page header goes.
    page.AddTextArea("Above", 0, -40, 200, 20);
    page.AddTextArea("alpha beta gamma", 0, 320, 70, 100, TextAlign::Left, PdfFont::Default, 12);
    // Two lines at a pitch of 14.4 points need 28.8, more than the 20 the box offers.
    page.AddTextArea("shown\r\nhidden", 0, 440, 200, 20);
    page.AddTextArea("TITLE", 140, 500, 240, 40, TextAlign::Left, PdfFont::HelveticaBoldOblique, 40);
    doc->DrawToFile(folder / "out.pdf");
    const auto words = testing::pdfWords(folder / "out.pdf");

    // Half a point of slack absorbs rounding in the reported boxes. ASSERT_NE fails with a bare
    // return, so it ends this lambda only, and the lambda must return void.
    auto insideBox = [&](const std::string& text, double x, double y, double w, double h) {
        SCOPED_TRACE(text);
        const PdfWord* word = findWord(words, text);
        ASSERT_NE(word, nullptr);
        EXPECT_GE(word->xMin, onPage(x) - 0.5);
        EXPECT_LE(word->xMax, onPage(x + w) + 0.5);
        EXPECT_GE(word->yMin, onPage(y) - 0.5);
        EXPECT_LE(word->yMax, onPage(y + h) + 0.5);
    };
    insideBox("Left", 100, 200, 300, 20);
    EXPECT_NEAR(findWord(words, "Left")->xMin, onPage(100), 0.5);
    insideBox("Right", 0, 240, 504, 20);
    EXPECT_NEAR(findWord(words, "Right")->xMax, onPage(504), 0.5);
    insideBox("Centre", 0, 280, 504, 20);
    const PdfWord* centre = findWord(words, "Centre");
    // Centring is judged by the word's midpoint, which needs no knowledge of its width: the box
    // runs from 0 to 504, so the middle is 252.
    EXPECT_NEAR((centre->xMin + centre->xMax) / 2, onPage(252), 0.5);
    insideBox("Above", 0, -40, 200, 20);
    insideBox("TITLE", 140, 500, 240, 40);

    // "alpha beta" is about 57 points wide at 12 points; "gamma" goes to the next line, 14.4 lower.
    const PdfWord* alpha = findWord(words, "alpha");
    const PdfWord* beta = findWord(words, "beta");
    const PdfWord* gamma = findWord(words, "gamma");
    // The pointers are checked before the comparisons below dereference them.
    ASSERT_TRUE(alpha && beta && gamma);
    EXPECT_NEAR(beta->yMin, alpha->yMin, 0.01);
    EXPECT_NEAR(gamma->yMin - alpha->yMin, 14.4, 0.01);
    EXPECT_NEAR(gamma->xMin, onPage(0), 0.5);

    // A second line does not fit a box 20 high at 12 points: both lines are drawn smaller, inside the box.
    insideBox("shown", 0, 440, 200, 20);
    insideBox("hidden", 0, 440, 200, 20);
    const PdfWord* shown = findWord(words, "shown");
    // The height of a word's box follows its font size, so "Left", drawn at the normal size,
    // serves as the measure for the reduced lines.
    EXPECT_LT(shown->yMax - shown->yMin, findWord(words, "Left")->yMax - findWord(words, "Left")->yMin);
}

// Red pixels of a page rendered at 72 dpi: one pixel per point.
struct PixelBox {
    // The start values are inside out, so the first matching pixel replaces all four. Right and
    // bottom are exclusive: pixels 100 to 139 give left 100 and right 140, a width of 40. With no
    // match the width is -10001, which fails any size check.
    int left = 10000, top = 10000, right = -1, bottom = -1;
};

// Renders page 1 only and returns the smallest box around the pixels that match accepts. The tool
// adds the page number to the prefix, unpadded for documents of fewer than ten pages, hence
// "-1.ppm".
PixelBox colouredPixels(const fs::path& pdf, const fs::path& prefix, bool (*match)(int, int, int)) {
    testing::runProgram({"pdftoppm", "-r", "72", "-f", "1", "-l", "1", pdf.string(), prefix.string()});
    const std::string ppm = readFile(prefix.string() + "-1.ppm");
    // "P6\n612 792\n255\n" then RGB bytes.
    std::size_t at = 0;
    // Skips white space, then returns the characters up to the next white space, leaving the
    // position on that character.
    auto token = [&] {
        while (std::isspace(static_cast<unsigned char>(ppm[at])))
            ++at;
        std::size_t start = at;
        while (!std::isspace(static_cast<unsigned char>(ppm[at])))
            ++at;
        return ppm.substr(start, at - start);
    };
    EXPECT_EQ(token(), "P6");
    // Declarators are initialised from left to right, so the first token is the width and the
    // second the height.
    const int width = std::stoi(token()), height = std::stoi(token());
    token();
    // Exactly one white-space byte separates the header from the pixels. Skipping more would be
    // wrong, because a pixel byte can have the value of a space or newline.
    ++at;
    PixelBox box;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows follow each other without padding, three bytes a pixel: at width 612, pixel x =
            // 2, y = 1 starts 3 * (612 + 2) = 1842 bytes after the header.
            const std::size_t p = at + 3 * (static_cast<std::size_t>(y) * width + x);
            // Plain char may be signed, which would turn a full channel of 255 into -1 and defeat
            // the colour tests.
            if (!match(static_cast<unsigned char>(ppm[p]), static_cast<unsigned char>(ppm[p + 1]),
                       static_cast<unsigned char>(ppm[p + 2])))
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}

// The thresholds tolerate the slight colour shifts of JPEG compression, while white paper fails on
// its green and blue channels.
bool isRed(int r, int g, int b) { return r > 200 && g < 80 && b < 80; }
bool isBlue(int r, int g, int b) { return b > 200 && r < 80 && g < 80; }

// A 40 x 20 JPEG declaring no resolution is 40 x 20 points at scale 100; a 40 x 20 PNG declaring 144 dpi
// is 20 x 10 points. Each picture's top-left corner is at its (x, y).
TEST(HaruPdfKit, DrawsPicturesAtTheirNaturalSizeTimesTheScale) {
    struct Case {
        const char* name;
        const char* file;
        double scale;
        bool (*colour)(int, int, int);
        int width, height;
    };
    // The expected size is pixels * 72 / dpi * scale / 100. For the last case that is 40 * 72 /
    // 144 = 20 points, doubled by the scale of 200 to 40.
    const Case cases[] = {
        {"JPEG at 100", "red_40x20.jpg", 100, isRed, 40, 20},
        {"JPEG at 50", "red_40x20.jpg", 50, isRed, 20, 10},
        {"PNG of 144 dpi at 100", "blue_40x20_144dpi.png", 100, isBlue, 20, 10},
        {"PNG of 144 dpi at 200", "blue_40x20_144dpi.png", 200, isBlue, 40, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        auto doc = HaruPdfKit().NewDocument();
        doc->AddPage().AddImage(Pictures / c.file, 100, -20, c.scale);
        doc->DrawToFile(folder / "out.pdf");
        PixelBox box = colouredPixels(folder / "out.pdf", folder / "page", c.colour);
        EXPECT_NEAR(box.left, onPage(100), 1);
        EXPECT_NEAR(box.top, onPage(-20), 1);
        // A picture whose size in points is not whole is rendered a pixel larger on each side.
        EXPECT_NEAR(box.right - box.left, c.width, 2);
        EXPECT_NEAR(box.bottom - box.top, c.height, 2);
    }
}

// The page header picture is drawn on every page: the file holds it once.
TEST(HaruPdfKit, StoresAPictureDrawnOnEveryPageOnce) {
    TemporaryFolder folder;
    auto doc = HaruPdfKit().NewDocument();
    for (int i = 0; i < 3; ++i)
        doc->AddPage().AddImage(Pictures / "red_40x20.jpg", 0, -20, 100);
    doc->DrawToFile(folder / "out.pdf");
    const std::string list = testing::runProgram({"pdfimages", "-list", (folder / "out.pdf").string()});
    // A header and a rule, then one line per drawing of a picture, naming the object it draws.
    std::vector<std::string> objects;
    std::istringstream lines(list);
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        // Skips the header and the rule.
        if (n < 2) continue;
        std::istringstream fields(line);
        std::string field, object;
        // The object number is the eleventh column of the listing, index 10. Equal numbers mean
        // the pages refer to one stored picture.
        for (int i = 0; i < 11 && fields >> field; ++i)
            if (i == 10) object = field;
        objects.push_back(object);
    }
    ASSERT_EQ(objects.size(), 3u) << list;
    EXPECT_EQ(objects[0], objects[1]);
    EXPECT_EQ(objects[1], objects[2]);
}

TEST(HaruPdfKit, RefusedCallsBecomeRuntimeFailuresNamingWhatFailed) {
    TemporaryFolder folder;
    writeFile(folder / "not a picture.jpg", "just text");
    // The length of 10 is given because the data holds a zero byte, at which a plain C string
    // would end. The file opens like a JPEG but has no picture data behind it.
    writeFile(folder / "damaged.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) + std::string(64, 'x'));
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so the folder is passed
        // in as an argument.
        void (*draw)(PdfPage&, const fs::path&);
        std::string expected; // part of the message
    };
    const Case cases[] = {
        {"font size beyond the library's limit",
         [](PdfPage& p, const fs::path&) {
             // At a line pitch of 1.2 times the size, 700 points need 840, which the 900 high box
             // holds. The size therefore reaches the library's limit instead of being reduced to
             // fit.
             p.AddTextArea("Big", 0, 0, 2000, 900, TextAlign::Left, PdfFont::Default, 700);
         },
         "Drawing the text \"Big\" failed: the font size"},
        {"missing picture", [](PdfPage& p, const fs::path& f) { p.AddImage(f / "missing.jpg", 0, 0, 100); },
         "missing.jpg\" failed: the file cannot be read"},
        {"a file that is no picture",
         [](PdfPage& p, const fs::path& f) { p.AddImage(f / "not a picture.jpg", 0, 0, 100); },
         "not a picture.jpg\" failed: the file is not a JPEG or PNG picture"},
        {"a damaged JPEG", [](PdfPage& p, const fs::path& f) { p.AddImage(f / "damaged.jpg", 0, 0, 100); },
         "damaged.jpg\" failed: "},
        {"a scale of 0", [](PdfPage& p, const fs::path&) { p.AddImage(Pictures / "red_40x20.jpg", 0, 0, 0); },
         "failed: the scale must be above 0 percent"},
        {"a negative line width",
         [](PdfPage& p, const fs::path&) { p.AddLine(0, 0, 10, 10, -1, {}, LineStyle::Solid); },
         "Drawing a line failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = HaruPdfKit().NewDocument();
        PdfPage& page = doc->AddPage();
        try {
            c.draw(page, folder.path());
            // Reached only if the refused call returned normally.
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        // The document goes on after a refused call.
        page.AddTextArea("after", 0, 100, 200, 20);
        doc->DrawToFile(folder / "after.pdf");
        EXPECT_NE(testing::pdfText(folder / "after.pdf").find("after"), std::string::npos);
    }
}

TEST(HaruPdfKit, ReplacesAnEarlierFileOnlyOnceTheNewOneIsWritten) {
    TemporaryFolder folder;
    const fs::path target = folder / "KorvaneOutput.pdf";
    writeFile(target, "the earlier document");
    auto doc = HaruPdfKit().NewDocument();
    doc->AddPage().AddTextArea("new", 0, 0, 100, 20);
    doc->DrawToFile(target);
    EXPECT_EQ(readFile(target).substr(0, 5), "%PDF-");
    // The target being the sole entry also shows that a successful write leaves no temporary file.
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"KorvaneOutput.pdf"});

    // A write that fails half-way (the file-size limit stands for a full disk) leaves the earlier file.
    writeFile(target, "the earlier document");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the limit. It must be ignored
    // before the limit is lowered, so that the write fails with EFBIG instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; an unprivileged process could not raise the hard one again.
    // The limit holds for the whole process, so it has to be restored before the test writes
    // anything else.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
        // Draws the same document a second time, so an earlier DrawToFile must not have used it
        // up.
        doc->DrawToFile(target);
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeFailure& e) {
        EXPECT_NE(
            std::string(e.what()).find("KorvaneOutput.pdf\" could not be written: " + SystemErrorText(EFBIG)),
            std::string::npos)
            << e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Comes after the limit is raised again, so no write can meet both the low limit and the
    // default action.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(readFile(target), "the earlier document");
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"KorvaneOutput.pdf"});
}

// A write killed halfway leaves its hidden file; the next write of the same document removes those whose
// process is gone and this process's own, and keeps those of a write still under way and every other file.
TEST(HaruPdfKit, HiddenFilesOfKilledWritesAreRemovedByTheNextWrite) {
    TemporaryFolder folder;
    // A child that exits at once supplies the number of a process known to have ended. It leaves
    // through _exit so that output buffered by the parent is not flushed twice. The parent then
    // waits for it, since an ended child keeps its process number until it is reaped.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string own = std::to_string(::getpid()), dead = std::to_string(gone);
    // The names are a dot, the document's file name, the writer's process number, a dash, a
    // counter and ".tmp". One belongs to the dead child, the other to this process.
    const std::vector<std::string> stale = {".KorvaneOutput.pdf." + dead + "-0.tmp",
                                            ".KorvaneOutput.pdf." + own + "-2.tmp"};
    // Each name misses one condition for removal: process 1 is always running, the second belongs
    // to another document, and the last is an ordinary file.
    const std::vector<std::string> kept = {".KorvaneOutput.pdf.1-0.tmp",
                                           ".KorvaneSubmittal.pdf." + dead + "-0.tmp", "notes.txt"};
    for (const auto& name : stale)
        writeFile(folder / name, "half a document");
    for (const auto& name : kept)
        writeFile(folder / name, "not ours to remove");
    auto doc = HaruPdfKit().NewDocument();
    doc->AddPage().AddTextArea("new", 0, 0, 100, 20);
    doc->DrawToFile(folder / "KorvaneOutput.pdf");
    std::vector<std::string> expected = kept;
    expected.push_back("KorvaneOutput.pdf");
    // The folder listing is sorted, so the expected names must be in the same order to compare
    // equal.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(folder.path()), expected);
}

TEST(HaruPdfKit, AnUnwritableDestinationThrowsAndLeavesNoFile) {
    TemporaryFolder folder;
    writeFile(folder / "a file", "");
    fs::create_directories(folder / "a folder" / "keep");
    auto doc = HaruPdfKit().NewDocument();
    doc->AddPage().AddTextArea("text", 0, 0, 100, 20);
    // The targets fail for different reasons: a parent that does not exist, a parent that is a
    // regular file, a folder where the file should go, and a path ending in a separator, whose
    // file name is empty. For the folder only the fixed part of the message is compared, not the
    // system's reason.
    const struct {
        fs::path target;
        std::string reason;
    } cases[] = {
        {folder / "missing folder" / "out.pdf", SystemErrorText(ENOENT)},
        {folder / "a file" / "out.pdf", SystemErrorText(ENOTDIR)},
        {folder / "a folder", "\" could not be written: "}, // a folder in the way is not replaced
        {folder.path() / "", "the path names no file"},
    };
    // One document serves every case, so a failed write must leave it fit for another attempt.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        try {
            doc->DrawToFile(c.target);
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.target.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Checked after each case: neither a temporary file nor the missing parent folder may have
        // appeared.
        EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"a file", "a folder"}));
        EXPECT_TRUE(fs::is_directory(folder / "a folder" / "keep"));
    }
}

TEST(PdfKit, TheProgramsKitIsLibharuUnlessAnotherIsInstalled) {
    // A dynamic_cast on a pointer gives null for another type of kit, so the comparison identifies
    // the installed one.
    EXPECT_NE(dynamic_cast<HaruPdfKit*>(&pdfKit()), nullptr);
    {
        // The recording kit stands in for as long as the fixture lives. The document is declared
        // after it and so is destroyed first.
        testing::PdfKitFixture fixture;
        auto doc = pdfKit().NewDocument();
        doc->AddPage().AddTextArea("Page 1", 420, 40, 100, 30, TextAlign::Left, PdfFont::Helvetica, 9);
        // The folder need not exist, because the recording kit only notes the path, as the check
        // of filesDrawn shows.
        doc->DrawToFile("/nowhere/KorvaneOutput.pdf");
        ASSERT_EQ(fixture.pdf.documents.size(), 1u);
        const auto& recorded = fixture.pdf.documents[0];
        ASSERT_EQ(recorded.pages.size(), 1u);
        EXPECT_EQ(recorded.pages[0].textAreas(),
                  (std::vector<testing::RecordedTextArea>{
                      {"Page 1", 420, 40, 100, 30, TextAlign::Left, PdfFont::Helvetica, 9, std::nullopt}}));
        EXPECT_EQ(recorded.filesDrawn, std::vector<fs::path>{"/nowhere/KorvaneOutput.pdf"});
    }
    // The end of the fixture's scope has to bring the libharu kit back, or later tests would draw
    // into a recorder.
    EXPECT_NE(dynamic_cast<HaruPdfKit*>(&pdfKit()), nullptr);
}

} // namespace
} // namespace korvane
