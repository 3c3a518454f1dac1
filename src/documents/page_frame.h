#pragma once
#include "platform/control.h"
#include "platform/variant.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// What every page of the program's PDFs shares: the standard page header, the job information block of a
// worksheet's first page, and how a finished document is written and opened.

// The maker's street address printed in every page header: a setting (KORVANE_STREET_ADDRESS overrides
// the default), as the web address is.
std::string MakerStreetAddress();

// The header's address line: street, phone, fax and web address.
std::string MakerAddressLine();

// The header picture in the data folder.
std::filesystem::path PageHeaderPicture();

// The five items that open every worksheet page on the current page: the header picture, the rule under
// it, the version, the maker's address line and "Page " followed by pageNumber.
void DrawPageHeader(const std::string& pageNumber);

// The first three of those items, which every page of every document opens with: the header picture,
// the rule under it and the version.
void DrawPageHeaderTop();

// The fourth: the maker's address line under the rule.
void DrawMakerAddress();

// An address's last line: the city with the blanks around it trimmed, ", ", the state, two blanks and the
// ZIP code, the state and ZIP code exactly as typed.
std::string CityStateZip(std::string_view city, std::string_view state, std::string_view zip);

// A rep-profile value as the documents print it: a field without a value prints nothing.
std::string ProfileText(const Variant& value);

// The first page of a worksheet: the page header with "Page 1", then the rep, project and invoice blocks
// from the rep profile and the order-information screen. Draws on the current page, which must be the
// first page of a document just started.
void DrawJobInformation();

// A cell of the key-parameter block of a worksheet's first page: its bold label at x, and its value 13
// points below (none: nothing under the label), valueShift points right of the label.
struct KeyParameter {
    const char* label;
    double x, labelWidth, valueWidth;
    std::optional<std::string> value;
    double valueShift = 0;
};

// A line of that block: its head at the left and its cells, the labels at y.
struct KeyParameterLine {
    const char* head;
    double y;
    std::vector<KeyParameter> cells;
};

// The fuel and gas-train controls of an engineering screen that the "Heat Source:" line reads.
struct HeatSourceControls {
    const OptionButton& gasLP;
    const OptionButton& gasOil;
    const OptionButton& gasNat;
    const OptionButton& gasLPOil;
    const OptionButton& gasNatOil;
    const TextBox& inletGas;
    const OptionButton& inletPSI;
    const OptionButton& trainFM;
    const OptionButton& trainIRI;
};

// The controls of a screen that names them as the lines' engineering screens do.
template <class Screen> HeatSourceControls HeatSourceControlsOf(const Screen& s) {
    return {s.optGasLP,    s.optGasOil,   s.optGasNat,     s.optGasLPOil,   s.optGasNatOil,
            s.txtInletGas, s.optInletPSI, s.optGasTrainFM, s.optGasTrainIRI};
}

// The "Heat Source:" line of the key parameters at y: the set fuel's name (in a box as wide as the longest
// names need), the inlet gas pressure, the insurance compliance and the gas-train size in inches. Oil has
// no gas pressure and no gas train, so its line holds the fuel and the insurance only.
KeyParameterLine HeatSourceLine(double y, const HeatSourceControls& c, const std::string& gasTrainSize);

// Page 1 below the job information: the title of the key performance parameters, their frame and the
// lines of cells.
void DrawKeyParameters(const std::vector<KeyParameterLine>& lines);

// Page 1 below the key parameters: the rep's costing of the order, from the chosen model's list price and
// the multiplier, quantity and freight of the choice page.
void DrawRepresentativeCosting();

// The notes box under a worksheet's option list, on the page then current, holding the text, set smaller
// where it must. Notes that the box cannot hold in a readable size go on under the same heading on further
// pages, each numbered FinalPageNumber, so that the worksheet's last page bears the next number.
void DrawNotesBox(const std::string& text);

// A worksheet's last page, numbered FinalPageNumber: "Important Notes:", the currency line and the
// important-notes file. The file is read before the page is added.
void DrawImportantNotesPage();

// Builds a program PDF with build(), then writes it to fileName in the program folder and opens it in the
// desktop's PDF viewer.
// - Any failure while building shows a critical message naming what is wrong; nothing is written, and the
//   program and the rep's job carry on.
// - A failure writing or opening the file (a viewer holding the earlier file, for one) shows the message
//   that a program PDF file is already open; the earlier file stays as it was, as the kit writes beside
//   it and renames the new file into place only once it is whole. A write the disk refused (full, read
//   only, failing) names its cause instead ("No space left on device").
void MakeProgramPdf(const std::string& fileName, const std::function<void()>& build);

} // namespace korvane
