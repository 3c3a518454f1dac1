/*
 * Writes PDF documents through libharu. A HaruDocument owns the library's document and the pages,
 * fonts and pictures made in it; each HaruPage draws by way of a reference to its document, so
 * pages must not be used after the document is gone. Library calls are followed by check(), which
 * turns a failure noted by the error handler into a RuntimeFailure and clears it. DrawToFile has
 * the library build the finished document in memory, writes it to a hidden file beside the
 * destination and renames that into place, so an unfinished document never appears under the final
 * name.
 */
#include "platform/haru_pdf_kit.h"

#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/file_contents.h"
#include "platform/picture_file.h"
#include "platform/standard_fonts.h"
#include "platform/temporary_files.h"
#include "platform/text_layout.h"

#include <hpdf.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace korvane {

namespace {

// libharu reports a failure through its handler and then returns an error status; the handler only
// notes the failure (an exception must not cross the library's C frames) and the call's wrapper throws.
struct HaruError {
    HPDF_STATUS error = HPDF_OK;
    HPDF_STATUS detail = 0;
};

void noteHaruError(HPDF_STATUS error, HPDF_STATUS detail, void* userData) {
    auto* noted = static_cast<HaruError*>(userData);
    // Only the first failure is kept until check() clears it, because later ones are often just
    // its consequences.
    if (noted->error == HPDF_OK) *noted = {error, detail};
}

std::string describe(const HaruError& e) {
    struct Reason {
        HPDF_STATUS error;
        const char* text;
    };
    static constexpr Reason Reasons[] = {
        {HPDF_FAILD_TO_ALLOC_MEM, "out of memory"},
        {HPDF_INVALID_JPEG_DATA, "the JPEG data is damaged"},
        {HPDF_UNSUPPORTED_JPEG_FORMAT, "this kind of JPEG is not supported"},
        {HPDF_INVALID_PNG_IMAGE, "the PNG data is damaged or of an unsupported kind"},
        {HPDF_LIBPNG_ERROR, "the PNG data is damaged or of an unsupported kind"},
        {HPDF_PAGE_INVALID_FONT_SIZE, "the font size is outside 0 to 600 points"},
        {HPDF_PAGE_OUT_OF_RANGE, "a size or width is out of range"},
        {HPDF_REAL_OUT_OF_RANGE, "a position or size is out of range"},
        {HPDF_PAGE_INVALID_GMODE, "a drawing call came out of order"},
    };
    // This general text stays when the code is not in the table; the numbers added below still
    // tell such errors apart.
    std::string text = "PDF library error";
    for (const auto& r : Reasons)
        if (r.error == e.error) text = r.text;
    // The longest result, with 8 hex and 10 decimal digits, takes 46 characters and the closing
    // zero, so 64 are enough.
    char code[64];
    std::snprintf(code, sizeof code, " (libharu error 0x%04X, detail %u)", static_cast<unsigned>(e.error),
                  static_cast<unsigned>(e.detail));
    return text + code;
}

std::string quoted(const std::filesystem::path& p) {
    std::string text = "\"";
    text += p.string();
    text += '"';
    return text;
}

// A font of the document, with the standard font's metrics.
struct FontFace {
    // The handle belongs to the library's document and is released with it, so copies of a
    // FontFace own nothing.
    HPDF_Font font = nullptr;
    const StandardFontMetrics* metrics = nullptr;
};

struct Picture {
    HPDF_Image image = nullptr;
    PictureFacts facts;
};

// Page coordinates: the content area's top-left origin with y downwards, turned into PDF points from the
// page's bottom-left corner.
double pageX(double x) { return PdfMargin + x; }
// PDF measures upwards from the bottom edge. If a page were 800 points high with a margin of 50, y
// = 100 would become 800 - 50 - 100 = 650.
double pageY(double y) { return PdfPageHeight - PdfMargin - y; }

// Maps a colour part of 0 to 255 onto the 0 to 1 that libharu expects: 255 gives 1.0, 51 gives
// 0.2.
double channel(int value) { return value / 255.0; }

class HaruPage;

// Holds the libharu document together with its error record and its stores of loaded fonts and
// pictures. The pages call back into it for fonts, pictures and error checks.
class HaruDocument : public PdfDocument {
public:
    HaruDocument() : doc_(HPDF_New(noteHaruError, &error_)) {
        if (doc_ == nullptr)
            throw RuntimeFailure("The PDF library could not start a document: out of memory");
        check(HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL), "Starting a PDF document");
    }
    // Frees the pages, fonts and images of the document as well, which is why no other class here
    // releases a handle.
    ~HaruDocument() override { HPDF_Free(doc_); }
    // A copy would free the same handle a second time, and the library would go on reporting to
    // the first object's error_.
    HaruDocument(const HaruDocument&) = delete;
    HaruDocument& operator=(const HaruDocument&) = delete;

    PdfPage& AddPage() override;
    void DrawToFile(const std::filesystem::path& filePath) override;

    // Throws when the call returned a failure or libharu reported one, and clears the report so that the
    // document can go on.
    void check(HPDF_STATUS status, const std::string& what) {
        if (status == HPDF_OK && error_.error == HPDF_OK) return;
        HaruError e = error_;
        // The noted error comes first because it carries the detail; the returned status stands in
        // only when the handler noted nothing.
        if (e.error == HPDF_OK) e.error = status;
        error_ = {};
        // libharu keeps its own error state and refuses further work until it is reset, so
        // clearing error_ alone would not let the document go on.
        HPDF_ResetError(doc_);
        throw RuntimeFailure(what + " failed: " + describe(e));
    }
    // For calls that return a value and no status, such as a size: a failure there shows only in
    // the handler's note.
    void checkReported(const std::string& what) { check(HPDF_OK, what); }

    const FontFace& face(PdfFont font);
    const Picture& picture(const std::filesystem::path& filePath);
    HPDF_Doc handle() const { return doc_; }

private:
    std::string contents();

    HaruError error_; // before doc_: the library holds its address
    HPDF_Doc doc_;
    // Held by pointer so that a page keeps its address when the vector grows; AddPage hands out
    // references to them.
    std::vector<std::unique_ptr<HaruPage>> pages_;
    // Keyed by the address of the metrics, so this relies on standardFontMetrics giving the same
    // object each time for a font. Map entries do not move on insertion, which keeps the
    // references returned by face() valid.
    std::map<const StandardFontMetrics*, FontFace> faces_;
    std::map<std::filesystem::path, Picture> pictures_; // a picture drawn on every page is stored once
};

class HaruPage : public PdfPage {
public:
    HaruPage(HaruDocument& doc, HPDF_Page page) : doc_(doc), page_(page) {}

    void AddTextArea(std::string_view text, double x, double y, double width, double height,
                     TextAlign alignment, PdfFont font, double fontSize, PdfColour colour) override {
        // Nothing is drawn for empty text, and the page's font and colour stay as they were.
        if (text.empty()) return;
        const double size = fontSize > 0 ? fontSize : PdfDefaultFontSize;
        const FontFace& f = doc_.face(font);
        const std::string what = "Drawing the text \"" + std::string(text.substr(0, 60)) + "\"";
        // Font metrics are in thousandths of the font size: a width of 500 at 12 points is 500 *
        // 12 / 1000 = 6 points.
        const LayoutBox box{width, height, size, f.metrics->ascent * size / 1000, alignment};
        // The text is turned into Windows-1252 before it is measured, so that one byte is one
        // character, indexes the width table directly and matches the encoding the font is loaded
        // with in face().
        const TextLayout layout = layOutText(Utf8ToWindows1252(text), box, [&f, size](unsigned char c) {
            return f.metrics->widths[c] * size / 1000;
        });
        if (layout.lines.empty()) return;
        // The size set is the one the layout settled on, not the one asked for, since the line
        // positions belong to it.
        doc_.check(HPDF_Page_SetFontAndSize(page_, f.font, static_cast<HPDF_REAL>(layout.fontSize)), what);
        setFill(colour, what);
        doc_.check(HPDF_Page_BeginText(page_), what);
        for (const auto& line : layout.lines) {
            // A blank line needs no output: each line carries its own baseline, so those after it
            // keep their place.
            if (line.text.empty()) continue;
            doc_.check(HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(pageX(x + line.x)),
                                         static_cast<HPDF_REAL>(pageY(y + line.baseline)), line.text.c_str()),
                       what);
        }
        doc_.check(HPDF_Page_EndText(page_), what);
    }

    void AddLine(double x1, double y1, double x2, double y2, double lineWidth, PdfColour colour,
                 LineStyle) override {
        const std::string what = "Drawing a line";
        // Width and colour have to be set before MoveTo: it opens a path, and libharu rejects
        // changes of drawing state until the path is painted.
        doc_.check(HPDF_Page_SetLineWidth(page_, static_cast<HPDF_REAL>(lineWidth)), what);
        setStroke(colour, what);
        doc_.check(
            HPDF_Page_MoveTo(page_, static_cast<HPDF_REAL>(pageX(x1)), static_cast<HPDF_REAL>(pageY(y1))),
            what);
        doc_.check(
            HPDF_Page_LineTo(page_, static_cast<HPDF_REAL>(pageX(x2)), static_cast<HPDF_REAL>(pageY(y2))),
            what);
        doc_.check(HPDF_Page_Stroke(page_), what);
    }

    void AddRectangle(double x, double y, double width, double height, PdfColour fillColour,
                      PdfColour borderColour, double borderWidth, LineStyle,
                      ApplyColour applyColour) override {
        const std::string what = "Drawing a rectangle";
        doc_.check(HPDF_Page_SetLineWidth(page_, static_cast<HPDF_REAL>(borderWidth)), what);
        setStroke(borderColour, what);
        setFill(fillColour, what);
        // PDF places a rectangle by its lower left corner, while y here is the top edge, so the
        // height is added before the flip. With y 10 and height 20 the corner lies 30 points below
        // the top of the content area.
        doc_.check(HPDF_Page_Rectangle(page_, static_cast<HPDF_REAL>(pageX(x)),
                                       static_cast<HPDF_REAL>(pageY(y + height)),
                                       static_cast<HPDF_REAL>(width), static_cast<HPDF_REAL>(height)),
                   what);
        // The path must be painted to end it, or the next drawing call would be out of order. Both
        // colours were set above whatever the mode, and the call chosen here decides which of them
        // shows.
        switch (applyColour) {
        case ApplyColour::Stroke:
            doc_.check(HPDF_Page_Stroke(page_), what);
            break;
        case ApplyColour::Fill:
            doc_.check(HPDF_Page_Fill(page_), what);
            break;
        case ApplyColour::FillAndStroke:
            doc_.check(HPDF_Page_FillStroke(page_), what);
            break;
        }
    }

    void AddImage(const std::filesystem::path& filePath, double x, double y, double scalePercent) override {
        const std::string what = "Drawing the picture " + quoted(filePath);
        // Written as a negated test so that a scale that is not a number is refused along with 0
        // and negative ones.
        if (!(scalePercent > 0)) throw RuntimeFailure(what + " failed: the scale must be above 0 percent");
        const Picture& pic = doc_.picture(filePath);
        // Pixels become points through the picture's own resolution: 300 pixels at 150 dpi are 300
        // * 72 / 150 = 144 points, and 72 at a scale of 50 percent.
        const double width = HPDF_Image_GetWidth(pic.image) * 72.0 / pic.facts.dpiX * scalePercent / 100;
        const double height = HPDF_Image_GetHeight(pic.image) * 72.0 / pic.facts.dpiY * scalePercent / 100;
        // The two size calls above return no status, so a failure in them is picked up here,
        // before the sizes are used.
        doc_.checkReported(what);
        doc_.check(HPDF_Page_DrawImage(page_, pic.image, static_cast<HPDF_REAL>(pageX(x)),
                                       static_cast<HPDF_REAL>(pageY(y + height)),
                                       static_cast<HPDF_REAL>(width), static_cast<HPDF_REAL>(height)),
                   what);
    }

private:
    // A colour left out is drawn as black.
    static Color colourOf(PdfColour c) { return c.value_or(RGB(0, 0, 0)); }
    void setFill(PdfColour c, const std::string& what) {
        Color k = colourOf(c);
        doc_.check(HPDF_Page_SetRGBFill(page_, static_cast<HPDF_REAL>(channel(redOf(k))),
                                        static_cast<HPDF_REAL>(channel(greenOf(k))),
                                        static_cast<HPDF_REAL>(channel(blueOf(k)))),
                   what);
    }
    void setStroke(PdfColour c, const std::string& what) {
        Color k = colourOf(c);
        doc_.check(HPDF_Page_SetRGBStroke(page_, static_cast<HPDF_REAL>(channel(redOf(k))),
                                          static_cast<HPDF_REAL>(channel(greenOf(k))),
                                          static_cast<HPDF_REAL>(channel(blueOf(k)))),
                   what);
    }

    HaruDocument& doc_;
    HPDF_Page page_;
};

PdfPage& HaruDocument::AddPage() {
    const std::string what = "Adding a PDF page";
    HPDF_Page page = HPDF_AddPage(doc_);
    // A null page is turned into an error status, so the call throws even if the handler noted
    // nothing, and the null never reaches the calls below.
    check(page == nullptr ? HPDF_INVALID_PAGE : HPDF_OK, what);
    check(HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(PdfPageWidth)), what);
    check(HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(PdfPageHeight)), what);
    pages_.push_back(std::make_unique<HaruPage>(*this, page));
    return *pages_.back();
}

const FontFace& HaruDocument::face(PdfFont font) {
    const StandardFontMetrics& metrics = standardFontMetrics(font);
    auto found = faces_.find(&metrics);
    // The font is stored only after check() has passed, so a failed load leaves no entry and the
    // next call tries again.
    if (found != faces_.end()) return found->second;
    const std::string what = "Loading the font";
    FontFace f;
    f.metrics = &metrics;
    f.font = HPDF_GetFont(doc_, standardFontName(font), "WinAnsiEncoding");
    check(f.font == nullptr ? HPDF_INVALID_FONT : HPDF_OK, what + " " + standardFontName(font));
    return faces_.emplace(&metrics, f).first->second;
}

const Picture& HaruDocument::picture(const std::filesystem::path& filePath) {
    // The path as given is the key: a file that changes after its first use is not read again for
    // this document, and two spellings of one path are loaded separately.
    auto found = pictures_.find(filePath);
    if (found != pictures_.end()) return found->second;
    const std::string what = "Drawing the picture " + quoted(filePath);
    const FileContents read = ReadRegularFile(filePath);
    if (!read.ok()) throw RuntimeFailure(what + " failed: the file cannot be read");
    const std::string& bytes = read.bytes;
    Picture pic;
    pic.facts = readPictureFacts(bytes);
    const auto* data = reinterpret_cast<const HPDF_BYTE*>(bytes.data());
    const auto size = static_cast<HPDF_UINT>(bytes.size());
    // The kind was read from the bytes alone, so the file's extension plays no part in choosing
    // the loader.
    switch (pic.facts.kind) {
    case PictureKind::Jpeg:
        pic.image = HPDF_LoadJpegImageFromMem(doc_, data, size);
        break;
    case PictureKind::Png:
        pic.image = HPDF_LoadPngImageFromMem(doc_, data, size);
        break;
    case PictureKind::Unknown:
        throw RuntimeFailure(what + " failed: the file is not a JPEG or PNG picture");
    }
    check(pic.image == nullptr ? HPDF_INVALID_IMAGE : HPDF_OK, what);
    return pictures_.emplace(filePath, pic).first->second;
}

std::string HaruDocument::contents() {
    const std::string what = "Writing the PDF document";
    // The library first writes the whole document into a stream of its own; the size and the reads
    // below refer to that stream.
    check(HPDF_SaveToStream(doc_), what);
    const HPDF_UINT32 total = HPDF_GetStreamSize(doc_);
    checkReported(what);
    std::string bytes(total, '\0');
    HPDF_UINT32 done = 0;
    while (done < total) {
        // chunk goes in as the number of bytes wanted and comes back as the number delivered, so
        // it is set afresh on each round.
        HPDF_UINT32 chunk = total - done;
        HPDF_STATUS status =
            HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(bytes.data()) + done, &chunk);
        // Stopping on an empty read also prevents an endless loop. If a real failure delivered
        // nothing it ends here too, and the count after the loop catches it.
        if (status == HPDF_STREAM_EOF || chunk == 0) { // the whole stream has been read: not a failure
            error_ = {};
            HPDF_ResetError(doc_);
            done += chunk;
            break;
        }
        check(status, what);
        done += chunk;
    }
    if (done != total) throw RuntimeFailure(what + " failed: the PDF library returned a short document");
    return bytes;
}

// A file beside the destination that did not exist before, opened exclusively under the hidden name of
// this process, after the hidden files of writes of the same document killed before their end are gone. On
// failure, openError holds the reason.
std::FILE* openTemporaryBeside(const std::filesystem::path& filePath, std::filesystem::path& tempPath,
                               int& openError) {
    // The temporary file has to share the destination's folder, since a rename cannot cross file
    // systems. A bare file name has no parent path and means the current folder.
    const std::filesystem::path folder = filePath.has_parent_path() ? filePath.parent_path() : ".";
    const std::string destination = filePath.filename().string();
    RemoveStaleTemporaries(folder, [&](std::string_view name) { return name == destination; });
    openError = EEXIST;
    for (int n = 0; n < 100; ++n) {
        tempPath = folder / HiddenTemporaryName(filePath, n);
        // The x in the mode makes fopen fail when the name exists, so a file that is already there
        // is never overwritten.
        if (std::FILE* f = std::fopen(tempPath.c_str(), "wbx")) return f;
        openError = errno;
        // Only a name already taken is worth another try; a missing folder or a full disk would
        // fail the same way for the other names.
        if (openError != EEXIST) return nullptr;
    }
    return nullptr;
}

void HaruDocument::DrawToFile(const std::filesystem::path& filePath) {
    // The document is built before the disk is touched, so a library failure leaves the folder and
    // an earlier file as they were.
    const std::string bytes = contents();
    const std::string what = "The PDF file " + quoted(filePath) + " could not be written: ";
    if (filePath.filename().empty()) throw RuntimeFailure(what + "the path names no file");

    std::filesystem::path tempPath;
    int openError = 0;
    std::FILE* out = openTemporaryBeside(filePath, tempPath, openError);
    if (out == nullptr) throw FileWriteFailure(what + std::strerror(openError), openError);
    // The steps stop at the first failure. fsync comes before the rename so that the final name
    // does not come to stand for data that has not reached the disk.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                   ::fsync(::fileno(out)) == 0;
    // Saved at once because fclose may change errno.
    int writeError = errno;
    // The file is closed whatever happened before. A failure to close counts as the reason only
    // when the write itself succeeded, so the first cause is the one reported.
    if (std::fclose(out) != 0 && written) {
        written = false;
        writeError = errno;
    }
    std::error_code ec;
    if (!written) {
        std::filesystem::remove(tempPath, ec);
        throw FileWriteFailure(what + std::strerror(writeError), writeError);
    }
    // The rename replaces an existing file in one step, so a reader finds either the old document
    // or the complete new one.
    std::filesystem::rename(tempPath, filePath, ec);
    if (ec) {
        // A separate error code, so that removing the temporary file does not overwrite the reason
        // in ec reported below.
        std::error_code ignored;
        std::filesystem::remove(tempPath, ignored);
        throw FileWriteFailure(what + ec.message(), ec.value());
    }
}

} // namespace

// Each document has its own error record, fonts and pictures. The caller owns it, and its pages go
// when it does.
std::unique_ptr<PdfDocument> HaruPdfKit::NewDocument() { return std::make_unique<HaruDocument>(); }

} // namespace korvane
