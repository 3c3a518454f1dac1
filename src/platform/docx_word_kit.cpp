/*
 * Collects typed text, font sizes and paragraph spacing in memory and turns them into a .docx
 * package on disk. Each document owns a Content, and its selection, font and paragraph format hold
 * references to it and work at its end. Show renders that content to XML, zips it in memory with
 * the fixed parts, writes the bytes through a hidden temporary file and, when application and
 * document are both visible, passes the path to the open callback. The application, its options
 * and its documents share one ApplicationState, which records the active document; Selection
 * throws until a document has been added.
 */
#include "platform/docx_word_kit.h"
#include "platform/temporary_files.h"

#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <zip.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace korvane {

namespace {

namespace fs = std::filesystem;

// A blank Word 2013 document: Calibri 11 pt, 8 pt after each paragraph, 1.08 lines.
constexpr int DefaultHalfPoints = 22;
// 8 pt at 20 twips to the point is 160, as 11 pt is 22 half points. StylesXml repeats both values
// as text, so change them together.
constexpr int DefaultAfterTwips = 160;

// ---------------------------------------------------------------------------------------------------------
// The document as typed.

// Text of one font size; a tab is kept as the tab character.
struct Run {
    int halfPoints;
    std::string text;
};

// Spacing is in twentieths of a point. The runs are in typing order, and an empty list is an empty
// paragraph.
struct Paragraph {
    int beforeTwips;
    int afterTwips;
    int markHalfPoints; // the size of its paragraph mark: the font in force when it was ended
    std::vector<Run> runs;
};

// There is at least one paragraph from the start and none is ever removed, so current() can call
// back() without a check.
struct Content {
    std::vector<Paragraph> paragraphs{Paragraph{0, DefaultAfterTwips, DefaultHalfPoints, {}}};
    int halfPoints = DefaultHalfPoints; // the font size in force at the insertion point

    Paragraph& current() { return paragraphs.back(); }

    // Extends the last run while the size is unchanged and starts a new one otherwise. A size set
    // and changed again before any typing therefore leaves no empty run.
    void append(std::string_view text) {
        auto& runs = current().runs;
        if (runs.empty() || runs.back().halfPoints != halfPoints) runs.push_back({halfPoints, {}});
        runs.back().text += text;
    }

    // The new paragraph inherits the spacing of the one just ended, so a format set once carries
    // on until it is changed. Its values are read into a temporary before push_back may move the
    // vector's storage.
    void endParagraph() {
        current().markHalfPoints = halfPoints;
        paragraphs.push_back({current().beforeTwips, current().afterTwips, halfPoints, {}});
    }
};

// The range checks and units Word uses: sizes by half points, spacing by twentieths of a point.
int halfPointsOf(double points) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(points >= 1 && points <= 1638))
        throw RuntimeFailure("The measurement must be between 1 pt and 1638 pt.");
    // Rounds to the nearest half point, halves upwards: 10.25 pt gives 20.5 and is stored as 21,
    // which reads back as 10.5 pt.
    return static_cast<int>(std::lround(points * 2));
}

int twipsOf(double points) {
    // Unlike a font size, a spacing may be zero. The upper limit gives 1584 * 20 = 31680 twips.
    if (!(points >= 0 && points <= 1584))
        throw RuntimeFailure("The measurement must be between 0 pt and 1584 pt.");
    return static_cast<int>(std::lround(points * 20));
}

// A character a document can hold (XML 1.0); the tab and the line ends are dealt with before.
bool documentCharacter(char32_t c) {
    // The gaps leave out the control characters below 0x20, the surrogates 0xD800 to 0xDFFF, and
    // 0xFFFE and 0xFFFF. One of these in the XML would make the whole part unreadable.
    return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Splits the text at line ends into paragraphs and gathers what lies between in pending, so a
// stretch of plain text reaches the content in one append.
void typeText(Content& content, std::string_view text) {
    std::string pending;
    // The check for empty text keeps a line end with nothing before it from adding an empty run.
    const auto flush = [&] {
        if (!pending.empty()) content.append(pending);
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        // A length of 0 means that no valid UTF-8 sequence starts at i; otherwise it is the number
        // of bytes to step over.
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {
            // A stray byte is a Windows-1252 character, as in the data folder's files.
            pending += Windows1252ToUtf8(text.substr(i, 1));
            // Only this one byte is used up, so decoding can pick up again at the very next one.
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            // A line end starts a new paragraph, as Word does with a typed carriage return; CR LF is one.
            flush();
            // The flush has to come first, or the pending text would land in the paragraph that
            // follows.
            content.endParagraph();
            // For "a\r\nb" the step of 2 from index 1 lands on b. The bound check comes before the
            // look ahead, for a CR that ends the text. LF followed by CR counts as two line ends.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        // Control characters other than the tab are dropped without an error, since the length is
        // stepped over either way.
        if (c == '\t' || documentCharacter(c)) pending.append(text.substr(i, length));
        i += length;
    }
    flush();
}

// ---------------------------------------------------------------------------------------------------------
// The package.

constexpr const char* XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Shared by the document, styles and settings parts, whose w: prefix must stand for the same
// namespace.
constexpr const char* WordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Working byte by byte is enough for UTF-8: the bytes of a multi-byte character are all 0x80 or
// above and cannot match one of the five.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
}

// The size is given twice because w:sz does not cover complex scripts such as Arabic, which take
// theirs from w:szCs. The element serves both a run and a paragraph mark.
void appendSize(std::string& out, int halfPoints) {
    const std::string value = std::to_string(halfPoints);
    out += "<w:rPr><w:sz w:val=\"" + value + "\"/><w:szCs w:val=\"" + value + "\"/></w:rPr>";
}

// Cuts the text at its tabs, since a tab is an element of its own in WordprocessingML. "a\tb"
// becomes a text element for a, a w:tab and a text element for b, all in one run.
void appendRun(std::string& out, const Run& run) {
    out += "<w:r>";
    appendSize(out, run.halfPoints);
    std::string_view rest = run.text;
    while (true) {
        const std::size_t tab = rest.find('\t');
        // Without a further tab, find gives npos and substr takes all that is left.
        const std::string_view piece = rest.substr(0, tab);
        if (!piece.empty()) {
            // Without xml:space a reader may strip the spaces at the ends of a piece, and words on
            // either side of a size change would run together.
            out += "<w:t xml:space=\"preserve\">";
            appendEscaped(out, piece);
            out += "</w:t>";
        }
        if (tab == std::string_view::npos) break;
        out += "<w:tab/>";
        rest.remove_prefix(tab + 1);
    }
    out += "</w:r>";
}

std::string documentXml(const Content& content) {
    std::string out = XmlDeclaration;
    // Only a guess to save reallocations; the string still grows as needed.
    out.reserve(256 * content.paragraphs.size());
    out += "<w:document xmlns:w=\"";
    out += WordNamespace;
    out += "\"><w:body>\n";
    for (std::size_t i = 0; i < content.paragraphs.size(); ++i) {
        const Paragraph& p = content.paragraphs[i];
        // The body has at least one paragraph, so exactly one is the last.
        const bool last = i + 1 == content.paragraphs.size();
        // Spacing is written even when it equals the style's default, because a zero left out
        // would fall back to the 8 pt of StylesXml.
        out += "<w:p><w:pPr><w:spacing w:before=\"" + std::to_string(p.beforeTwips) + "\" w:after=\"" +
               std::to_string(p.afterTwips) + "\"/>";
        // The last paragraph has not been ended, so its stored mark size is only the one it began
        // with. The size in force now is the right one: set 14 pt after the last line end and the
        // mark is written as 28.
        appendSize(out, last ? content.halfPoints : p.markHalfPoints);
        out += "</w:pPr>";
        for (const Run& run : p.runs)
            appendRun(out, run);
        out += "</w:p>\n";
    }
    // US Letter with one-inch margins.
    out += "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
           "w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr>"
           "</w:body></w:document>\n";
    return out;
}

// The part names here must match the entries packDocx adds; a part added there with a type of its
// own needs an Override here.
const std::string ContentTypesXml =
    std::string(XmlDeclaration) +
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "</Types>\n";

// The entry point of the package: a reader finds the main document through this relationship, not
// by its file name.
const std::string PackageRelationshipsXml =
    std::string(XmlDeclaration) +
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>\n";

// These targets are relative to the word folder, where document.xml lies, so they carry no folder
// name.
const std::string DocumentRelationshipsXml =
    std::string(XmlDeclaration) +
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
    "Target=\"settings.xml\"/>"
    "</Relationships>\n";

// A w:line of 259 with the auto rule counts in 240ths of a line: 259 / 240 is about 1.08.
const std::string StylesXml =
    std::string(XmlDeclaration) + "<w:styles xmlns:w=\"" + WordNamespace +
    "\"><w:docDefaults>"
    "<w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:eastAsia=\"Calibri\" "
    "w:cs=\"Times New Roman\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/>"
    "<w:lang w:val=\"en-US\" w:eastAsia=\"en-US\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"160\" w:line=\"259\" "
    "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
    "</w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
    "w:val=\"Normal\"/><w:qFormat/>"
    "</w:style>"
    "</w:styles>\n";

// Default tab stops are 720 twips apart, which is 36 pt or half an inch.
const std::string SettingsXml =
    std::string(XmlDeclaration) + "<w:settings xmlns:w=\"" + WordNamespace +
    "\"><w:defaultTabStop w:val=\"720\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>"
    "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
    "w:uri=\"http://schemas.microsoft.com/office/word\" "
    "w:val=\"15\"/></w:compat></w:settings>\n";

// Gives up one reference to the source; libzip frees it when the last one goes.
struct ZipSourceFree {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
// Drops an archive without writing it, for the ways out that throw before zip_close has succeeded.
struct ZipDiscard {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// The package's bytes, zipped in memory so that the file is written in one go.
std::string packDocx(const Content& content, const fs::path& path) {
    // Returns the exception instead of throwing it, so that each throw stands visibly at its call.
    const auto fail = [&](const std::string& reason) {
        return RuntimeFailure("The document \"" + path.string() + "\" could not be written: " + reason);
    };
    // Must outlive zip_close: libzip keeps only a pointer to these bytes and reads them when the
    // archive is closed.
    const std::string document = documentXml(content);
    const std::pair<const char*, const std::string*> parts[] = {
        {"[Content_Types].xml", &ContentTypesXml},
        {"_rels/.rels", &PackageRelationshipsXml},
        {"word/document.xml", &document},
        {"word/_rels/document.xml.rels", &DocumentRelationshipsXml},
        {"word/styles.xml", &StylesXml},
        {"word/settings.xml", &SettingsXml},
    };

    // Takes the errors of the two calls below that run before there is an archive to ask.
    zip_error_t error;
    zip_error_init(&error);
    const auto failWith = [&](zip_error_t* e) {
        // Copied into a string first, because zip_error_fini may free the text it points to.
        const std::string reason = zip_error_strerror(e);
        zip_error_fini(e);
        return fail(reason);
    };
    // Starts as an empty buffer that libzip enlarges as it writes. It is declared before the
    // archive so that on a throw the archive is discarded first.
    std::unique_ptr<zip_source_t, ZipSourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) throw failWith(&error);
    // ZIP_TRUNCATE starts a new archive whatever the source holds. On success the archive takes
    // over the reference that buffer had.
    std::unique_ptr<zip_t, ZipDiscard> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) throw failWith(&error);
    zip_source_keep(buffer.get()); // the archive lets go of it on closing; its bytes are read afterwards
    for (const auto& [name, data] : parts) {
        // The final 0 tells libzip not to free the data, which belongs to the strings above.
        zip_source_t* source = zip_source_buffer(archive.get(), data->data(), data->size(), 0);
        // A successful add hands the source to the archive, while a failed one leaves it with the
        // caller; hence the free on this path alone.
        if (!source || zip_file_add(archive.get(), name, source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            throw fail(zip_strerror(archive.get()));
        }
    }
    // The compression and writing happen here, so most errors in the data show up only now. After
    // a failure the archive still exists and its deleter discards it.
    if (zip_close(archive.get()) < 0) throw fail(zip_strerror(archive.get()));
    archive.release(); // closed

    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size has to be known before the string is made, and the source must be open before it
    // can be read.
    if (zip_source_stat(buffer.get(), &stat) < 0 || zip_source_open(buffer.get()) < 0)
        throw fail(zip_error_strerror(zip_source_error(buffer.get())));
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    // A short read counts as a failure too, since a truncated zip lacks its directory at the end
    // and cannot be opened.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        throw fail("the package could not be read back");
    return bytes;
}

// ---------------------------------------------------------------------------------------------------------
// The file.

RuntimeFailure writeFailure(const fs::path& path, int error) {
    // The error number comes in as an argument because errno may have changed by the time the
    // message is built.
    return RuntimeFailure("The document \"" + path.string() +
                          "\" could not be written: " + std::strerror(error));
}

// Writes bytes to a hidden temporary file in the folder and then gives it the first free name of stem,
// "-2", "-3" ...; a file already there is never replaced. Nothing is left behind on a failure.
fs::path writeNewFile(const fs::path& folder, const std::string& stem, const std::string& bytes) {
    // Number 1 is the plain name, so a stem "x" gives x.docx, x-2.docx, x-3.docx.
    const auto nameOf = [&](int n) {
        std::string name = stem;
        if (n > 1) name += '-' + std::to_string(n);
        name += ".docx";
        return folder / name;
    };
    // A letter's name changes with every write, so a write killed before its end leaves a hidden file no
    // later write would replace: each write clears those of processes that are gone.
    RemoveStaleTemporaries(folder, [](std::string_view name) { return name.ends_with(".docx"); });
    fs::path temporary;
    int fd = -1;
    // Tries another hidden name while the last one exists, with n from 0 to 100. Any other error,
    // or a clash at n = 100, ends the search.
    for (int n = 0; fd < 0; ++n) {
        temporary = folder / HiddenTemporaryName(nameOf(1), n);
        // O_EXCL makes the call fail on an existing file, so another writer's temporary is never
        // opened or overwritten. The umask narrows the 0666.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const int error = errno;
        if (fd < 0 && (error != EEXIST || n == 100)) throw writeFailure(nameOf(1), error);
    }
    // Removes the temporary file and returns the exception to throw. Callers save errno
    // beforehand, as the unlink can overwrite it.
    const auto discard = [&](const fs::path& named, int error) {
        ::unlink(temporary.c_str());
        return writeFailure(named, error);
    };
    // A write may take only part of the bytes, so done moves on by what was accepted. A call
    // interrupted by a signal is repeated from the same place.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            const int error = errno;
            ::close(fd);
            throw discard(nameOf(1), error);
        }
        done += static_cast<std::size_t>(written);
    }
    // On the disk before it takes its name, so that a crash never leaves a named but empty letter.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        throw discard(nameOf(1), error);
    }
    // Some file systems report a failed write only on closing, so this result counts as well. The
    // descriptor is not closed a second time after an error.
    if (::close(fd) != 0) {
        const int error = errno;
        throw discard(nameOf(1), error);
    }

    // A hard link takes the name only when it is free, even against another program writing at once.
    for (int n = 1; n <= 10000; ++n) {
        const fs::path target = nameOf(n);
        // The link gives the finished file a second name; removing the temporary one then leaves
        // just the target.
        if (::link(temporary.c_str(), target.c_str()) == 0) {
            ::unlink(temporary.c_str());
            return target;
        }
        const int linkError = errno;
        if (linkError == EEXIST) continue;
        // These four errors suggest that linking itself is not possible here, so the rename below
        // is tried. Others, such as a full disk, would not be cured by another name.
        if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != ENOSYS && linkError != EMLINK)
            throw discard(target, linkError);
        // A file system without hard links (a memory stick): look whether the name is free, then rename.
        std::error_code ec;
        // Needed because rename silently replaces an existing target, whereas link refuses.
        if (fs::exists(target, ec)) continue;
        // On an error exists returns false, which alone would pass for a free name.
        if (ec) throw discard(target, ec.value());
        // The rename moves the temporary file itself, so nothing remains to be unlinked.
        if (::rename(temporary.c_str(), target.c_str()) == 0) return target;
        const int renameError = errno;
        throw discard(target, renameError);
    }
    // Reached only when all 10000 names are taken.
    throw discard(nameOf(1), EEXIST);
}

// Gives local time as eight digits, a hyphen and six digits: 15 characters, well within the
// buffer. Two letters in the same second get the same stamp and are told apart by the number
// writeNewFile adds.
std::string timeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// ---------------------------------------------------------------------------------------------------------
// The objects.

struct Output {
    // What every document of one application needs in order to write and open its file, shared
    // read-only.
    fs::path folder;
    DocxWordKit::OpenDocument open;
    DocxWordKit::Clock clock;
};

class DocxDocument;

// What the application's documents see of it.
struct ApplicationState {
    bool visible = false; // a word processor started for automation stays hidden until told
    bool overtype = false;
    // Used only to compare addresses in activeDocument, never to reach the document, so it needs
    // no ownership.
    const DocxDocument* active = nullptr;
};

// Reads and sets the spacing of the last paragraph only; earlier ones keep theirs and later ones
// inherit it through endParagraph.
class DocxParagraphFormat : public word::ParagraphFormat {
public:
    explicit DocxParagraphFormat(Content& content) : content_(content) {}
    // Dividing by 20.0 keeps fractions: 170 twips reads as 8.5 pt.
    double SpaceBefore() override { return content_.current().beforeTwips / 20.0; }
    void setSpaceBefore(double points) override { content_.current().beforeTwips = twipsOf(points); }
    double SpaceAfter() override { return content_.current().afterTwips / 20.0; }
    void setSpaceAfter(double points) override { content_.current().afterTwips = twipsOf(points); }

private:
    Content& content_;
};

class DocxFont : public word::Font {
public:
    explicit DocxFont(Content& content) : content_(content) {}
    double Size() override { return content_.halfPoints / 2.0; }
    // Affects only what is typed from now on, as finished runs carry their own size. A refused
    // size throws before the assignment and leaves the old one in force.
    void setSize(double points) override { content_.halfPoints = halfPointsOf(points); }

private:
    Content& content_;
};

// Holds references into the document's content and must not outlive it; DocxApplication::Selection
// sees to that through shared ownership.
class DocxSelection : public word::Selection {
public:
    explicit DocxSelection(Content& content) : content_(content), format_(content), font_(content) {}
    word::ParagraphFormat& ParagraphFormat() override { return format_; }
    word::Font& Font() override { return font_; }
    void TypeText(const std::string& text) override { typeText(content_, text); }
    void TypeParagraph() override { content_.endParagraph(); }

private:
    Content& content_;
    DocxParagraphFormat format_;
    DocxFont font_;
};

class DocxDocument : public word::Document {
public:
    DocxDocument(std::shared_ptr<const Output> output, std::shared_ptr<ApplicationState> application,
                 bool visible)
        : output_(std::move(output)), application_(std::move(application)), visible_(visible) {}

    void Activate() override { application_->active = this; }

    // Can be called repeatedly: the content is left as it is, and each call writes a new file.
    fs::path Show() override {
        const std::string stem = "KorvaneQuote-" + timeStamp(output_->clock());
        // The path passed to packDocx only serves its error messages; the name finally taken may
        // have a number added. Packing finishes before writeNewFile starts, so a failure there
        // creates no file.
        const fs::path path =
            writeNewFile(output_->folder, stem, packDocx(content_, output_->folder / (stem + ".docx")));
        // The callback runs only when both flags are set. If it refuses, the written file stays in
        // the folder.
        if (application_->visible && visible_ && !output_->open(path.string()))
            throw RuntimeFailure("The document \"" + path.string() +
                                 "\" was written, but the desktop could not open it.");
        return path;
    }

    DocxSelection& selection() { return selection_; }

private:
    std::shared_ptr<const Output> output_;
    std::shared_ptr<ApplicationState> application_;
    bool visible_;
    // Declared before selection_, which is built with a reference to it.
    Content content_;
    DocxSelection selection_{content_};
};

class DocxOptions : public word::Options {
public:
    explicit DocxOptions(ApplicationState& state) : state_(state) {}
    bool Overtype() override { return state_.overtype; }
    // The insertion point is always at the end of the document: there is never anything to overwrite.
    void setOvertype(bool on) override { state_.overtype = on; }

private:
    ApplicationState& state_;
};

class DocxDocuments : public word::Documents {
public:
    DocxDocuments(std::shared_ptr<const Output> output, std::shared_ptr<ApplicationState> state)
        : output_(std::move(output)), state_(std::move(state)) {}

    // Turns the raw pointer in the shared state back into an owning one by searching the list;
    // null when no document has been added.
    std::shared_ptr<DocxDocument> activeDocument() const {
        for (const auto& d : documents_)
            if (d.get() == state_->active) return d;
        return nullptr;
    }

protected:
    std::shared_ptr<word::Document> add(const word::DocumentsAddArguments& arguments) override {
        // A document counts as visible unless the caller says otherwise. This flag is fixed here,
        // while the application's is read at each Show.
        auto document = std::make_shared<DocxDocument>(output_, state_, arguments.Visible.value_or(true));
        // The list keeps every document alive as long as the application, even when the caller
        // drops its own pointer.
        documents_.push_back(document);
        state_->active = document.get();
        return document;
    }

private:
    std::shared_ptr<const Output> output_;
    std::shared_ptr<ApplicationState> state_;
    std::vector<std::shared_ptr<DocxDocument>> documents_;
};

class DocxApplication : public word::Application {
public:
    // Relies on the order of the members: state_ has to exist before options_ refers to it and
    // documents_ shares it.
    explicit DocxApplication(std::shared_ptr<const Output> output)
        : state_(std::make_shared<ApplicationState>()), options_(*state_),
          documents_(std::move(output), state_) {}

    word::Options& Options() override { return options_; }
    bool Visible() override { return state_->visible; }
    void setVisible(bool visible) override { state_->visible = visible; }
    void Activate() override {}
    std::string Version() override { return DocxWordKit::VersionText; }
    word::Documents& Documents() override { return documents_; }

    std::shared_ptr<word::Selection> Selection() override {
        auto document = documents_.activeDocument();
        if (!document) throw RuntimeFailure("This command is not available because no document is open.");
        // The pointer leads to the selection but shares ownership of the whole document, so the
        // content lives as long as the caller holds it. It stays with this document even if
        // another becomes active later.
        return std::shared_ptr<word::Selection>(document, &document->selection());
    }

private:
    std::shared_ptr<ApplicationState> state_;
    DocxOptions options_;
    DocxDocuments documents_;
};

} // namespace

DocxWordKit::DocxWordKit(std::filesystem::path folder, OpenDocument open, Clock clock)
    : folder_(std::move(folder)), open_(std::move(open)), clock_(std::move(clock)) {
    // An empty function would throw when called, so both callbacks get their defaults here and
    // later code calls them unchecked.
    if (!open_) open_ = [](const std::string& path) { return ShellOpen(path); };
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

std::shared_ptr<word::Application> DocxWordKit::CreateApplication() {
    // The settings are copied, so an application keeps working after the kit is gone. Each call
    // starts with a state of its own: hidden and without documents.
    return std::make_shared<DocxApplication>(std::make_shared<const Output>(Output{folder_, open_, clock_}));
}

} // namespace korvane
