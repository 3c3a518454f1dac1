#pragma once
#include "platform/errors.h"
#include "platform/pdf_kit.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvane::testing {

// A PDF kit that draws nothing and records every call with its values, so that a document's texts and
// positions can be checked. Records outlive the documents, which the code under test destroys.

struct RecordedTextArea {
    std::string text;
    double x, y, width, height;
    TextAlign alignment;
    PdfFont font;
    double fontSize;
    PdfColour colour;
    bool operator==(const RecordedTextArea&) const = default;
};

struct RecordedLine {
    double x1, y1, x2, y2, lineWidth;
    PdfColour colour;
    LineStyle style;
    bool operator==(const RecordedLine&) const = default;
};

struct RecordedRectangle {
    double x, y, width, height;
    PdfColour fillColour, borderColour;
    double borderWidth;
    LineStyle borderStyle;
    ApplyColour applyColour;
    bool operator==(const RecordedRectangle&) const = default;
};

struct RecordedImage {
    std::filesystem::path filePath;
    double x, y, scalePercent;
    bool operator==(const RecordedImage&) const = default;
};

using RecordedItem = std::variant<RecordedTextArea, RecordedLine, RecordedRectangle, RecordedImage>;

// One page's calls in the order they were made.
struct RecordedPage {
    std::vector<RecordedItem> items;

    std::vector<RecordedTextArea> textAreas() const { return only<RecordedTextArea>(); }
    std::vector<RecordedLine> lines() const { return only<RecordedLine>(); }
    std::vector<RecordedRectangle> rectangles() const { return only<RecordedRectangle>(); }
    std::vector<RecordedImage> images() const { return only<RecordedImage>(); }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& a : textAreas())
            t.push_back(a.text);
        return t;
    }
    // The first text area with exactly this text, or none.
    std::optional<RecordedTextArea> findText(const std::string& text) const {
        for (const auto& a : textAreas())
            if (a.text == text) return a;
        return std::nullopt;
    }

private:
    template <class T> std::vector<T> only() const {
        std::vector<T> out;
        for (const auto& item : items)
            if (const T* t = std::get_if<T>(&item)) out.push_back(*t);
        return out;
    }
};

struct RecordedDocument {
    std::deque<RecordedPage> pages;
    std::vector<std::filesystem::path> filesDrawn; // every DrawToFile that succeeded
};

class RecordingPdfPage : public PdfPage {
public:
    explicit RecordingPdfPage(RecordedPage& record) : record_(record) {}
    void AddTextArea(std::string_view text, double x, double y, double width, double height,
                     TextAlign alignment, PdfFont font, double fontSize, PdfColour colour) override {
        record_.items.push_back(
            RecordedTextArea{std::string(text), x, y, width, height, alignment, font, fontSize, colour});
    }
    void AddLine(double x1, double y1, double x2, double y2, double lineWidth, PdfColour colour,
                 LineStyle style) override {
        record_.items.push_back(RecordedLine{x1, y1, x2, y2, lineWidth, colour, style});
    }
    void AddRectangle(double x, double y, double width, double height, PdfColour fillColour,
                      PdfColour borderColour, double borderWidth, LineStyle borderStyle,
                      ApplyColour applyColour) override {
        record_.items.push_back(RecordedRectangle{x, y, width, height, fillColour, borderColour, borderWidth,
                                                  borderStyle, applyColour});
    }
    void AddImage(const std::filesystem::path& filePath, double x, double y, double scalePercent) override {
        record_.items.push_back(RecordedImage{filePath, x, y, scalePercent});
    }

private:
    RecordedPage& record_;
};

class RecordingPdfDocument : public PdfDocument {
public:
    RecordingPdfDocument(RecordedDocument& record, const std::optional<std::string>& drawFailure,
                         std::optional<int> drawError)
        : record_(record), drawFailure_(drawFailure), drawError_(drawError) {}
    PdfPage& AddPage() override {
        record_.pages.emplace_back();
        pages_.push_back(std::make_unique<RecordingPdfPage>(record_.pages.back()));
        return *pages_.back();
    }
    void DrawToFile(const std::filesystem::path& filePath) override {
        if (drawFailure_ && drawError_) throw FileWriteFailure(*drawFailure_, *drawError_);
        if (drawFailure_) throw RuntimeFailure(*drawFailure_);
        record_.filesDrawn.push_back(filePath);
    }

private:
    RecordedDocument& record_;
    std::optional<std::string> drawFailure_;
    std::optional<int> drawError_;
    std::vector<std::unique_ptr<RecordingPdfPage>> pages_;
};

class RecordingPdfKit : public PdfKit {
public:
    std::deque<RecordedDocument> documents;
    // When set, DrawToFile throws RuntimeFailure with this text, as a file held open by a viewer makes it.
    std::optional<std::string> drawFailure;
    // With drawFailure, the failure is the file system's, with this error number (FileWriteFailure).
    std::optional<int> drawError;

    std::unique_ptr<PdfDocument> NewDocument() override {
        documents.emplace_back();
        return std::make_unique<RecordingPdfDocument>(documents.back(), drawFailure, drawError);
    }
};

// Installs a recording kit as the program's PDF kit for one test and puts the libharu kit back afterwards.
class PdfKitFixture {
public:
    RecordingPdfKit pdf;
    PdfKitFixture() { setPdfKit(&pdf); }
    ~PdfKitFixture() { setPdfKit(nullptr); }
    PdfKitFixture(const PdfKitFixture&) = delete;
    PdfKitFixture& operator=(const PdfKitFixture&) = delete;
};

} // namespace korvane::testing
