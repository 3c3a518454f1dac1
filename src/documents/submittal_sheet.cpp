/*
 * Draws the submittal's cover, the page headers, tables and option list of its data sheets, and
 * its closing notes page. The row functions turn entries and the selected choice row into SheetRow
 * data, which DrawSheetRows then frames and prints at the positions it holds. The option list runs
 * down the page through the shared ListY: StartSubmittalList must set it before
 * DrawSubmittalEntries draws, and each entry moves it on. SetBtuhFromEntries also leaves its
 * results in the shared BtuhOutput and BtuhInput.
 */
#include "documents/submittal_sheet.h"

#include "documents/document_state.h"
#include "documents/important_notes.h"
#include "documents/job_readers.h"
#include "documents/page_frame.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/dates.h"
#include "platform/pdf_kit.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/heating_figures.h"
#include "state/job_state.h"

#include <cstdint>

namespace korvane {

namespace {

// Smaller than RowHeight, so the boxes of neighbouring rows overlap by 6 points; only the last row
// of an entry needs its full box above the page's end.
constexpr std::int16_t RowStep = 9;
constexpr double ListX = 360;
constexpr double RowWidth = 140;
constexpr double RowHeight = 15;
constexpr double RowFontSize = 7;
// The list's heading on the data sheet, under the construction features, and on a further page, where
// nothing stands above it, at the top of the page's content.
constexpr std::int16_t DataSheetListTop = 160;
constexpr std::int16_t FurtherPageListTop = 75;
// A data-sheet header's text stands this far below the top of its cell.
constexpr double HeaderTextDrop = 5;

std::int16_t advanced(std::int16_t value, int by) { return static_cast<std::int16_t>(value + by); }

// The first row stands 14 points below the heading: at 174 on the data sheet and at 89 on a
// further page.
void startList(std::int16_t top) {
    ListY = top;
    DrawText("Selected Options and Accessories", ListX, ListY, 170, 15, PdfFont::HelveticaBold, 9);
    ListY = advanced(ListY, RowStep + 5);
}

// All lines are wrapped before any is drawn, because the page check needs the entry's full height.
// The check is made once for the entry, so a break falls between entries and not after some rows
// of one.
void drawEntry(const std::vector<std::string>& entryLines, const std::string& title) {
    std::vector<std::string> lines;
    for (const std::string& line : entryLines)
        for (std::string& row : ListRows(line, RowWidth, PdfFont::Helvetica, RowFontSize))
            lines.push_back(std::move(row));
    // Three rows from 174 end at 174 + 9 * 2 + 15 = 207. The count becomes a double before 1 is
    // taken off, since an unsigned 0 would wrap round to a huge number.
    const double bottom = ListY + RowStep * (static_cast<double>(lines.size()) - 1) + RowHeight;
    if (bottom > PdfContentHeight) {
        AppendPdfPage();
        DrawSubmittalPageHeader(title);
        startList(FurtherPageListTop);
    }
    for (const std::string& line : lines) {
        DrawText(line, ListX, ListY, RowWidth, RowHeight, PdfFont::Helvetica, RowFontSize);
        ListY = advanced(ListY, RowStep);
    }
}

} // namespace

// For 460/3/60, 10 hp and one blower the amperage is 10 * 1.25 = 12.5 and the MCA 12.5 * 1.25 +
// 1.15 = 16.775. With two blowers the amperage doubles to 25 but the adder still counts once: 25 *
// 1.25 + 1.15 = 32.4.
MotorAmperage SupplyMotorAmperage(const std::string& voltage, double hp, int blowers) {
    // The name-plate amperage is the horsepower times the factors in their order; the MCA is the
    // amperage times the circuit factor plus the adder (single-phase circuits carry no factor).
    const struct {
        const char* voltage;
        std::vector<double> amperageFactors;
        double mcaFactor, mcaAdder;
    } supplies[] = {
        {"460/3/60", {1.25}, 1.25, 1.15},        {"230/3/60", {1.25, 2}, 1.25, 2.2},
        {"208/3/60", {1.25, 2, 1.1}, 1.25, 2.4}, {"575/3/60", {1.1}, 1.1, 1.1},
        {"230/1/60", {1.25, 2, 2}, 1, 2.2},      {"208/1/60", {1.25, 2, 1.1, 2}, 1, 2.4},
    };
    for (const auto& s : supplies) {
        // The voltage must equal a table entry exactly, blanks included; otherwise the loop ends
        // and the default result is returned.
        if (voltage != s.voltage) continue;
        double amperage = hp;
        for (double factor : s.amperageFactors)
            amperage *= factor;
        amperage *= blowers;
        return {amperage, amperage * s.mcaFactor + s.mcaAdder};
    }
    return {};
}

// Draws on the current page and adds none itself, unlike DrawSubmittalNotesPage.
void DrawSubmittalCover() {
    auto& s = form<frmShipping>();
    const std::string project = s.txtProject.Text();
    const std::string jobSite =
        s.cboShipTo.Text() + "\r\n" + s.txtShipToAddress1.Text() + "\r\n" +
        CityStateZip(s.txtShipToCity.Text(), s.txtShipToState.Text(), s.txtShipToZipCode.Text());
    // The contact comes from the shipping screen, the name and address from the rep profile.
    const std::string submitter =
        s.txtRepContact.Text() + "\r\n" + ProfileText(RepName) + "\r\n" + ProfileText(RepAddress1) + "\r\n" +
        CityStateZip(ProfileText(RepCity), ProfileText(RepState), ProfileText(RepZipCode));

    DrawPageHeaderTop();
    DrawMakerAddress();
    const struct {
        // Drops a text without moving the others, as each has its own fixed position: with no
        // project entered, the label "Job Title:" stands alone.
        bool drawn;
        std::string text;
        double x, y, width, height;
        PdfFont font;
        double size;
    } texts[] = {
        {true, "SUBMITTAL", 140, 70, 240, 40, PdfFont::HelveticaBoldOblique, 40},
        {true, "Job Title:", 30, 120, 60, 20, PdfFont::HelveticaBold, 12},
        {!project.empty(), project, 90, 120, 250, 50, PdfFont::Helvetica, 12},
        {true, "Job Site:", 30, 150, 60, 80, PdfFont::HelveticaBold, 12},
        {true, jobSite, 90, 150, 250, 120, PdfFont::Helvetica, 12},
        {true, "Date:", 30, 230, 60, 20, PdfFont::HelveticaBold, 12},
        {true, TodayShortDate(), 70, 230, 100, 20, PdfFont::Helvetica, 12},
        {true, "Submitted By:", 30, 260, 100, 20, PdfFont::HelveticaBold, 12},
        {true, submitter, 120, 260, 300, 100, PdfFont::Helvetica, 12},
    };
    for (const auto& t : texts)
        if (t.drawn) DrawText(t.text, t.x, t.y, t.width, t.height, t.font, t.size);
}

// Leaving out the job title does not move the title or the unit tag.
void DrawSubmittalPageHeader(const std::string& title, bool withJobTitle) {
    auto& s = form<frmShipping>();
    DrawPageHeaderTop();
    // The unit tag stands on the next line, under the job title.
    if (withJobTitle) DrawTextLine("Job Title: " + s.txtProject.Text(), 300, 40, 200, PdfFont::Helvetica, 9);
    DrawText(title, 0, 50, 504, 20, PdfFont::Helvetica, 9);
    // The tag stands clear under the rule, with the rest of the line to the right margin and room for a
    // second line above the sheet's first headings, so a long tag is never cut or struck.
    DrawText("Unit Tag: " + s.txtTag.Text(), 300, 52, 204, 22, PdfFont::Helvetica, 9);
}

// Reads the row selected at the time of the call, so changing the selection between two calls
// would mix two models on one sheet. A null field gives empty text.
std::string SheetFieldText(int field) {
    const Variant& v = ChoiceTable(GetSelectedRow(), field);
    return v.isNull() ? std::string() : v.toText();
}

std::string SheetFieldFormatted(int field, std::string_view pattern) {
    return FormatText(SheetFieldText(field), pattern);
}

// Both shared figures are overwritten before the zero test, so an output of 0 replaces those of an
// earlier sheet as well. In that case both texts come back empty, whatever the input figure is.
// Otherwise each is divided by 1000: 1250500 becomes 1250.5 before formatting.
HeatingMbh SetBtuhFromEntries(std::string_view cfm, std::string_view rise) {
    const HeatingFigures heating = HeatingFiguresOf(cfm, rise);
    BtuhOutput = heating.output;
    BtuhInput = heating.input;
    if (BtuhOutput == 0) return {};
    return {FormatNumber(static_cast<double>(BtuhOutput) / 1000, "#,###.#"),
            FormatNumber(static_cast<double>(BtuhInput) / 1000, "#,###.#")};
}

SheetRow PerformanceSheetRow(const std::string& cfm, const std::string& esp, const std::string& voltage,
                             const std::optional<std::string>& coilEsp) {
    // External, internal and coil pressures are divided by AltitudeRatio, which must therefore not
    // be 0: an entry of 1 at a ratio of 0.8 prints as 1.25. The total pressure is printed as the
    // choice table holds it, without this division.
    const std::string external = FormatNumberShowingZero(EntryValue(esp) / AltitudeRatio, "#.##");
    const std::string internal = FormatNumberShowingZero(
        (ChosenFieldNumber(ChoiceField::InternalSP) + AccessoryISP) / AltitudeRatio, "##.##");
    // The numbers are the heading's y, then the top and height of the header cells and of the
    // value cells. The values must start where the headers end, 205 + 35 = 240, for the frames to
    // meet. They end at 265, which leaves 15 points before the motor heading at 280.
    SheetRow row{"Performance:",
                 195,
                 205,
                 35,
                 240,
                 25,
                 {
                     {0, 50, "Volume\r\n(CFM)", FormatText(cfm, "###,###")},
                     {50, 50, "Total SP\r\n(in wg)", SheetFieldFormatted(ChoiceField::TotalSP, "#.##")},
                     {100, 65, "External SP\r\n(in wg)", external},
                     {165, 65, "Internal SP\r\n(in wg)", internal},
                     {230, 70, "Voltage", voltage},
                 }};
    // The row ends at 300 without the coil cell and at 340 with it. The first two cells are copied
    // into the new list before the assignment replaces the old ones.
    if (coilEsp) {
        // The coil's cell takes room from the pressures beside it; the row still ends short of the option
        // list on the right.
        row.cells = {
            row.cells[0],
            row.cells[1],
            {100, 60, "External SP\r\n(in wg)", external},
            {160, 50, "Coil SP\r\n(in wg)",
             FormatNumberShowingZero(EntryValue(*coilEsp) / AltitudeRatio, "#.##")},
            {210, 60, "Internal SP\r\n(in wg)", internal},
            {270, 70, "Voltage", voltage},
        };
    }
    return row;
}

SheetRow MotorSheetRow(const std::optional<std::string>& enclosure, const std::string& voltage) {
    // Here the voltage only picks the motor factors; it is printed in the performance row.
    const MotorAmperage motor = SupplyMotorAmperage(voltage, ChosenFieldNumber(ChoiceField::MotorHP));
    return {"Motor Specs:",
            280,
            290,
            35,
            325,
            25,
            {
                {0, 30, "HP", ChosenFieldText(ChoiceField::MotorHP)},
                {30, 35, "BHP", SheetFieldFormatted(ChoiceField::BrakeHP, "###.##")},
                {65, 35, "RPM", SheetFieldText(ChoiceField::FanRPM)},
                {100, 60, "Enclosure", enclosure},
                {160, 70, "Name Plate\r\nAmperage", FormatNumber(motor.amperage, "###.0")},
                {230, 30, "MCA", FormatNumber(motor.mca, "###.0")},
            }};
}

// Each cell is placed by its own x, so the output cell may come before the input cell in the list
// and still print to the right of it. The widths must add up without gaps: the cells run from 0 to
// 350, just short of the option list at 360.
SheetRow HeatingSheetRow(const HeatingCells& cells) {
    return {"Heating:",
            365,
            375,
            35,
            410,
            25,
            {
                {0, 50, "Heating", cells.heating},
                {50, 60, cells.fuelHeader, cells.fuel, cells.fuelSize},
                {110, 40, "Temp.\r\nRise", cells.rise},
                {190, 45, "Output\r\nMBH", cells.mbh.output},
                {150, 40, "Input\r\nMBH", cells.mbh.input},
                {235, 60, "Burner\r\nEfficiency", cells.efficiency},
                // Its text stands a point below the top of its cell.
                {295, 55, "Insurance", cells.insurance, 10, 1},
            }};
}

void DrawSheetRows(const std::vector<SheetRow>& rows) {
    for (const SheetRow& row : rows) {
        // A row with a null heading still draws its cells.
        if (row.heading) DrawText(row.heading, 0, row.headingY, 100, 20, PdfFont::Helvetica, 9);
        for (const SheetCell& cell : row.cells) {
            // Each text's box ends where its cell does, so a text too long for the cell is set smaller
            // inside it rather than running over its frame.
            DrawFrame(cell.x, row.headerY, cell.width, row.headerHeight);
            // The box loses at the bottom what the text drops at the top, so it ends on the frame:
            // a header 35 high gets a box of 30.
            DrawCentredText(cell.header, cell.x, row.headerY + HeaderTextDrop, cell.width,
                            row.headerHeight - HeaderTextDrop, PdfFont::Helvetica, 10);
            DrawFrame(cell.x, row.valueY, cell.width, row.valueHeight);
            // The frame is drawn before this test, so a cell without a value stays as an empty box
            // and the table keeps its shape.
            if (cell.value)
                DrawCentredText(*cell.value, cell.x, row.valueY + cell.valueTextDrop, cell.width,
                                row.valueHeight - cell.valueTextDrop, PdfFont::Helvetica, cell.valueSize);
        }
    }
}

void StartSubmittalList() { startList(DataSheetListTop); }

// Draws the first entry that holds in each run of equal group numbers. With groups 3, 3, 3, 4 of
// which the first does not hold, the second and fourth entries are drawn. Entries of one group
// must stand together, in order of preference, because only the last drawn group is remembered.
void DrawSubmittalEntries(const std::vector<SubmittalEntry>& entries, const std::string& title) {
    // No entry may use -1 as its group, since it would count as already drawn.
    int drawnGroup = -1;
    for (const SubmittalEntry& entry : entries) {
        if (entry.group == drawnGroup || !entry.holds) continue;
        drawnGroup = entry.group;
        drawEntry(entry.lines, title);
    }
}

// The series and the heading share the line at 75. The paragraph starts at 90 and the list's
// heading stands at 160, so a longer paragraph has 70 points before it reaches the list's height.
void DrawConstructionFeatures(const char* series, const std::string& paragraph) {
    DrawText(series, 280, 75, 50, 15, PdfFont::Helvetica, 12);
    DrawText(paragraph, 280, 90, 220, 100, PdfFont::Helvetica, 9);
    DrawText("Standard Construction Features", 320, 75, 300, 15, PdfFont::HelveticaBoldOblique, 10);
}

// Every item gets a group of its own, so that all filled ones are drawn and none shuts out
// another. A firstGroup of 40 takes up 40 to 59, numbers that the entries placed beside these must
// not use.
std::vector<SubmittalEntry> SupplementalSubmittalEntries(int firstGroup) {
    auto& specials = form<frmSpecials>();
    std::vector<SubmittalEntry> entries;
    for (int n = 1; n <= 20; ++n) {
        const std::string description = specials.itemRow(n).description.Text();
        entries.push_back({firstGroup + n - 1, !description.empty(), {description}});
    }
    return entries;
}

void DrawSubmittalNotesPage() {
    // Fetched before the page is added, so an exception here leaves no empty page behind.
    const std::string notes = ImportantNotesPageText();
    AppendPdfPage();
    DrawPageHeaderTop();
    DrawMakerAddress();
    DrawText(notes, 0, 80, 475, 670, PdfFont::Default);
}

} // namespace korvane
