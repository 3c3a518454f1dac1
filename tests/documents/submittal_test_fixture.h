#pragma once
#include "documents/document_test_fixture.h"
#include "order/frm_shipping.h"
#include "state/job_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace korvane::testing {

// What the submittal tests of the lines share: the text areas as a submittal draws them, and reading the
// data sheet back.

inline RecordedTextArea left(const std::string& text, double x, double y, double width, double height,
                             PdfFont font, double size) {
    return {text, x, y, width, height, TextAlign::Left, font, size, {}};
}

// A cell's text: centred Helvetica, 10 points unless said.
inline RecordedTextArea centred(const std::string& text, double x, double y, double width, double height,
                                double size = 10) {
    return {text, x, y, width, height, TextAlign::Centre, PdfFont::Helvetica, size, {}};
}

// A row of the options list: Helvetica 7 at x 360, 140 x 15.
inline RecordedTextArea listRow(const std::string& text, double y) {
    return left(text, 360, y, 140, 15, PdfFont::Helvetica, 7);
}

inline RecordedTextArea listHeading(double y) {
    return left("Selected Options and Accessories", 360, y, 170, 15, PdfFont::HelveticaBold, 9);
}

// A table of the data sheet as its frames stand: the heights of its two rows and its columns.
struct SheetTable {
    double headerY, headerHeight, valueY, valueHeight;
    std::vector<std::pair<double, double>> columns; // x, width
};

// The frames of the tables in drawing order: each column's header cell over its value cell, outlines only.
inline std::vector<RecordedRectangle> sheetFrames(const std::vector<SheetTable>& tables) {
    std::vector<RecordedRectangle> frames;
    for (const auto& t : tables)
        for (const auto& [x, width] : t.columns) {
            frames.push_back(
                {x, t.headerY, width, t.headerHeight, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke});
            frames.push_back(
                {x, t.valueY, width, t.valueHeight, {}, {}, 1, LineStyle::Solid, ApplyColour::Stroke});
        }
    return frames;
}

inline const std::string SubmittalAlreadyOpen =
    "A program PDF file is already open. Please close the current PDF named \"KorvaneSubmittal.pdf\" before "
    "attempting to create a new PDF.";

class SubmittalTest : public DocumentTest {
protected:
    // The rep's profile and the order screen of a kitchen job: its title and tag, where it goes and who
    // submits it.
    static void kitchenJobOrder() {
        RepName = "North Shore Air Sales";
        RepAddress1 = "88 Lakeview Rd";
        RepCity = "  Two Harbors ";
        RepState = "MN";
        RepZipCode = "55616";
        auto& s = form<frmShipping>();
        s.txtProject.setText("Harbor Street Kitchen");
        s.txtTag.setText("MAU-1");
        s.txtRepContact.setText("Dana Pell");
        s.cboShipTo.setText("Harbor Street Kitchen LLC");
        s.txtShipToAddress1.setText("1200 Harbor St");
        s.txtShipToCity.setText(" Duluth ");
        s.txtShipToState.setText("MN");
        s.txtShipToZipCode.setText("55802");
    }

    // The rows of the options list on a page, after its heading.
    std::vector<std::string> listRows(std::size_t page = 1) const {
        std::vector<std::string> rows;
        bool inList = false;
        for (const auto& a : document().pages.at(page).textAreas()) {
            if (inList) rows.push_back(a.text);
            if (a.text == "Selected Options and Accessories") inList = true;
        }
        return rows;
    }

    // The data sheet's cells in drawing order: each header with the text of the value cell under it (none
    // when the cell has no text). Where the cells stand is the shared tables' own test's business.
    std::vector<std::pair<std::string, std::optional<std::string>>> sheetCells() const {
        std::vector<std::pair<std::string, std::optional<std::string>>> cells;
        const auto& items = document().pages.at(1).items;
        // Each cell is drawn as its header's frame, the header, the value's frame and the value when it has
        // one.
        for (std::size_t i = 0; i + 2 < items.size();) {
            const auto* frame = std::get_if<RecordedRectangle>(&items[i]);
            const auto* head = std::get_if<RecordedTextArea>(&items[i + 1]);
            if (!frame || !head || head->alignment != TextAlign::Centre ||
                !std::holds_alternative<RecordedRectangle>(items[i + 2])) {
                ++i;
                continue;
            }
            const auto* value = i + 3 < items.size() ? std::get_if<RecordedTextArea>(&items[i + 3]) : nullptr;
            if (value && (value->alignment != TextAlign::Centre || value->x != head->x)) value = nullptr;
            cells.emplace_back(head->text, value ? std::optional<std::string>(value->text) : std::nullopt);
            i += value ? 4 : 3;
        }
        return cells;
    }

    // The text in the value cell under a header of the data sheet; none when the cell has no text.
    std::optional<std::string> valueUnder(const std::string& header) const {
        const auto& items = document().pages.at(1).items;
        for (std::size_t i = 0; i + 2 < items.size(); ++i) {
            const auto* head = std::get_if<RecordedTextArea>(&items[i]);
            if (!head || head->text != header || head->alignment != TextAlign::Centre) continue;
            const auto* value = std::get_if<RecordedTextArea>(&items[i + 2]);
            if (value && value->x == head->x && value->y > head->y) return value->text;
            return std::nullopt;
        }
        ADD_FAILURE() << "no header " << header;
        return std::nullopt;
    }
};

} // namespace korvane::testing
