#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// What the submittals of the product lines share: the cover, the data sheet's header and its tables of
// framed cells, the motor's amperage, the heating figures of the engineering screen's entries, the list
// "Selected Options and Accessories" in the data sheet's right column, and the notes page. Each line draws
// its own tables, construction features and option lines with these pieces.

// The motor's name-plate amperage and the minimum circuit ampacity (MCA) of its supply.
struct MotorAmperage {
    double amperage = 0;
    double mca = 0;
    bool operator==(const MotorAmperage&) const = default;
};

// The amperage and MCA of a motor of hp horsepower at a voltage text ("460/3/60" ... "208/1/60"); both 0
// for a voltage the table does not know. A unit of several blowers, each with such a motor, draws that
// many times the amperage, and its MCA is taken from the whole amperage.
MotorAmperage SupplyMotorAmperage(const std::string& voltage, double hp, int blowers = 1);

// Page 1: the cover, with the job's title and site, today's date and who submits it.
void DrawSubmittalCover();

// The header of the data sheet and of every page its option list goes on to: the header picture, the rule
// and the version, the job title (when asked), the line's title ("Make-Up Air") and the unit tag.
void DrawSubmittalPageHeader(const std::string& title, bool withJobTitle = true);

// A field of the chosen model's row exactly as it holds it; a field without a value prints nothing.
std::string SheetFieldText(int field);

// A field written with a pattern; an empty field stays empty.
std::string SheetFieldFormatted(int field, std::string_view pattern);

// Sets the job's BtuhOutput and BtuhInput to the heating figures of the engineering screen's CFM and
// temperature rise (HeatingFiguresOf), and gives both in MBH ("#,###.#") for the data sheet. An output of
// 0 sets both to 0 and gives no text for either.
struct HeatingMbh {
    std::optional<std::string> output;
    std::optional<std::string> input;
};
HeatingMbh SetBtuhFromEntries(std::string_view cfm, std::string_view rise);

// One column of a data-sheet table: a header cell above a value cell, both centred Helvetica 10 unless the
// value says otherwise. A value of none draws the cell's frame with no text in it.
struct SheetCell {
    double x, width;
    const char* header;
    std::optional<std::string> value;
    double valueSize = 10;
    double valueTextDrop = 5; // the value text stands this far below the top of its cell
};

// One row of cells with its heading (none for the second row of a table) and the heights of its cells.
struct SheetRow {
    const char* heading;
    double headingY;
    double headerY, headerHeight, valueY, valueHeight;
    std::vector<SheetCell> cells;
};

// The performance table's row: the airflow as typed on the engineering screen, the chosen model's total
// static pressure, the external pressure typed and the model's internal pressure with the supplemental
// items' added pressure, both at the job's altitude, and the voltage. A section of the unit whose pressure
// the total holds besides these (a coil housing's, as typed) stands between the external and the internal
// pressure, at the job's altitude too, so that the pressures printed add up to the total.
SheetRow PerformanceSheetRow(const std::string& cfm, const std::string& esp, const std::string& voltage,
                             const std::optional<std::string>& coilEsp = std::nullopt);

// The motor table's row: the chosen motor's HP, brake HP and fan speed, its enclosure, and its name-plate
// amperage and MCA at the voltage.
SheetRow MotorSheetRow(const std::optional<std::string>& enclosure, const std::string& voltage);

// What the heating table's cells hold: the kind of heating, the fuel and its inlet pressure (in a size of
// their own), the temperature rise, the output and input in MBH, the burner's efficiency and the gas
// train's insurance rating.
struct HeatingCells {
    const char* heating;
    std::optional<std::string> fuel;
    double fuelSize;
    std::string rise;
    HeatingMbh mbh;
    const char* efficiency;
    std::optional<std::string> insurance;
    const char* fuelHeader = "Gas Type/\r\nPressure";
};

// The heating table's row, its output column drawn before its input column.
SheetRow HeatingSheetRow(const HeatingCells& cells);

// The rows in their order, each heading, then each cell's header and value.
void DrawSheetRows(const std::vector<SheetRow>& rows);

// The heading "Selected Options and Accessories" in the data sheet's right column, under the construction
// features, with the list's cursor (ListY) on the first line under it.
void StartSubmittalList();

// One entry of the list. Entries that share a group and stand together are alternatives tested in order:
// only the first that holds is drawn, and a group none of whose entries holds leaves no gap.
struct SubmittalEntry {
    int group;
    bool holds;
    std::vector<std::string> lines;
};

// The entries that hold, at the cursor: each line a row of its own, 9 points below the one before, a line
// too long for one row going on over further rows. An entry that would reach below the page goes whole
// onto a further page under the data sheet's header (with the line's title), so no row is ever placed
// where it cannot be read.
void DrawSubmittalEntries(const std::vector<SubmittalEntry>& entries, const std::string& title);

// The data sheet's construction features in its right column: the series, the heading "Standard
// Construction Features" and the paragraph.
void DrawConstructionFeatures(const char* series, const std::string& paragraph);

// An entry for each supplemental item the rep described, in their order, in groups firstGroup onwards.
std::vector<SubmittalEntry> SupplementalSubmittalEntries(int firstGroup);

// The last page: "Important Notes:", the currency line and the important-notes file. The file is read
// before the page is added.
void DrawSubmittalNotesPage();

} // namespace korvane
