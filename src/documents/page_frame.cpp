#include "documents/page_frame.h"

#include "documents/document_state.h"
#include "documents/important_notes.h"
#include "documents/job_readers.h"
#include "navigation/choice_grid.h"
#include "navigation/first_set_text.h"
#include "navigation/frm_main.h"
#include "navigation/screen_form.h"
#include "order/frm_shipping.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

namespace korvane {

namespace {

// Blanks trimmed at both ends, as the city lines print their city.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// One line of a block: its label, its value and its right-column text.
struct BlockLine {
    std::string label, value, right;
};

// A column of a block: its place, and which text of each line it shows.
struct Column {
    double x, y, width;
    std::string BlockLine::*text;
};

// Each line of a column stands level with the same line of the other columns, whatever its length.
void drawBlock(const std::vector<BlockLine>& lines, std::initializer_list<Column> columns,
               double fontSize = -1) {
    for (const Column& c : columns) {
        std::vector<std::string> texts;
        for (const BlockLine& line : lines)
            texts.push_back(line.*(c.text));
        DrawTextLines(texts, c.x, c.y, c.width, PdfFont::Helvetica, fontSize);
    }
}

// The invoice block's frame holds four lines of the default size; a customer with a second address line
// takes five, which stand inside the frame in this size.
constexpr double FiveLineInvoiceSize = 9;

} // namespace

std::string MakerStreetAddress() {
    if (const char* setting = std::getenv("KORVANE_STREET_ADDRESS"); setting && *setting) return setting;
    return "410 Kiln Street, Halvorsen, MN 55999";
}

std::string MakerAddressLine() {
    return MakerStreetAddress() + "   Phone: 555-014-3300    Fax: 555-014-3307     " + MakerWebAddress();
}

std::filesystem::path PageHeaderPicture() { return DataFolder() / "KORVANE page header.jpg"; }

void DrawPageHeaderTop() {
    CurrentPdfPage().AddImage(PageHeaderPicture(), 0, -20, 100);
    DrawRule(0, 50, 504, 50);
    DrawText(VersionName, 0, 40, 200, 20, PdfFont::Helvetica, 6);
}

void DrawMakerAddress() { DrawText(MakerAddressLine(), 0, 50, 504, 20, PdfFont::Helvetica, 9); }

void DrawPageHeader(const std::string& pageNumber) {
    DrawPageHeaderTop();
    DrawMakerAddress();
    DrawText("Page " + pageNumber, 420, 40, 100, 30, PdfFont::Helvetica, 9);
}

std::string CityStateZip(std::string_view city, std::string_view state, std::string_view zip) {
    return trimmed(city) + ", " + std::string(state) + "  " + std::string(zip);
}

std::string ProfileText(const Variant& value) { return value.isNull() ? std::string() : value.toText(); }

void DrawJobInformation() {
    auto& s = form<frmShipping>();
    const std::string projectStatus = FirstSetText({{&s.optQuoteOnly, "Quote Only"},
                                                    {&s.optOnHold, "On Hold"},
                                                    {&s.optRelease, "Released for Production"}})
                                          .value_or("");
    const std::string callAheadHours =
        FirstSetText({{&s.opt24Hours, "24"}, {&s.opt36Hours, "36"}, {&s.opt48Hours, "48"}}).value_or("");
    const std::string shippingMethod = FirstSetText({{&s.OptPickup, "Pickup"},
                                                     {&s.optCollect, "Collect"},
                                                     {&s.optPPA, "Prepaid/Add"},
                                                     {&s.Opt3RDParty, "3rd Party Bill to"}})
                                           .value_or("");

    DrawPageHeader("1");

    DrawFrame(0, 70, 504, 75);
    drawBlock(
        {
            {"Rep:", ProfileText(RepName), "Phone: " + ProfileText(RepPhone)},
            {"", ProfileText(RepAddress1), "Fax:   " + ProfileText(RepFax)},
            {"", CityStateZip(ProfileText(RepCity), ProfileText(RepState), ProfileText(RepZipCode)),
             "E-mail: " + s.txtRepEmail.Text()},
            {"Contact:", s.txtRepContact.Text(), "Quotation Date: " + TodayShortDate()},
            {"Proj Status:", projectStatus, "Similar to: " + s.txtSimilarTo.Text()},
        },
        {{15, 75, 80, &BlockLine::label},
         {90, 75, 170, &BlockLine::value},
         {280, 75, 200, &BlockLine::right}});

    DrawText("Project Information:", 0, 155, 504, 70, PdfFont::HelveticaBold);
    DrawFrame(0, 170, 504, 90);
    drawBlock(
        {
            {"Project: ", s.txtProject.Text(), "Ship Date: " + s.txtShipDate.Text()},
            {"", "", ""},
            {"Ship to:", s.cboShipTo.Text(), "Shipping Instructions:"},
            {"", s.txtShipToAddress1.Text(),
             "Call " + callAheadHours + " hrs ahead - " + s.txtCallAheadPhone.Text()},
            {"", CityStateZip(s.txtShipToCity.Text(), s.txtShipToState.Text(), s.txtShipToZipCode.Text()),
             "Contact: " + s.txtCallAheadContact.Text()},
            // The project contact is never printed beside this label.
            {"Contact:", "", "Ship Via: " + shippingMethod},
        },
        {{15, 175, 90, &BlockLine::label},
         {75, 175, 170, &BlockLine::value},
         {280, 175, 220, &BlockLine::right}});

    DrawText("Invoice Information:", 0, 270, 504, 70, PdfFont::HelveticaBold);
    DrawFrame(0, 285, 504, 60);
    std::vector<BlockLine> invoice{
        {"Invoice to: ", s.cboCustName.Text(), "Phone: " + s.txtCustPhone.Text()},
        {"", s.txtCustAddress1.Text(), "Fax:   " + s.txtCustFax.Text()},
        {"", CityStateZip(s.txtCustCity.Text(), s.txtCustState.Text(), s.txtCustZip.Text()),
         "E-mail: " + s.txtCustEmail.Text()},
        {"Contact: ", s.txtCustContact.Text(), "Purchase Order: " + s.txtPONumber.Text()},
    };
    // The customer's second address line stands under the first, as the letter prints it; the purchase
    // order stays beside the contact.
    const std::string& address2 = s.txtCustAddress2.Text();
    if (!address2.empty()) {
        invoice.insert(invoice.begin() + 2, {"", address2, invoice[2].right});
        invoice[3].right.clear();
    }
    drawBlock(invoice,
              {{15, 290, 90, &BlockLine::label},
               {75, 290, 170, &BlockLine::value},
               {280, 290, 200, &BlockLine::right}},
              address2.empty() ? -1 : FiveLineInvoiceSize);
}

KeyParameterLine HeatSourceLine(double y, const HeatSourceControls& c, const std::string& gasTrainSize) {
    std::pair<std::optional<std::string>, double> fuel{std::nullopt, 60};
    const std::pair<const OptionButton&, std::pair<const char*, double>> fuels[] = {
        {c.gasLP, {"LP Gas", 60}},
        {c.gasOil, {"Oil", 60}},
        {c.gasNat, {"Natural Gas", 80}},
        {c.gasLPOil, {"Combo LP Gas/Oil", 120}},
        {c.gasNatOil, {"Combo Nat.Gas/Oil", 120}},
    };
    for (const auto& [button, name] : fuels)
        if (button.Value()) {
            fuel = {name.first, name.second};
            break;
        }
    const KeyParameter insurance{"Insurance", 300, 80, 80,
                                 FirstSetText({{&c.trainFM, "FM Compliant"}, {&c.trainIRI, "XL Compliant"}})};
    // An oil burner takes no gas: it has neither a gas pressure nor a gas train.
    if (c.gasOil.Value())
        return {"Heat Source:", y, {{"Gas Type", 130, 60, fuel.second, fuel.first}, insurance}};
    return {
        "Heat Source:",
        y,
        {
            {"Gas Type", 130, 60, fuel.second, fuel.first},
            // The pressure stands right of its label's start, clear of a long fuel name.
            {"Gas Pressure", 220, 80, 80, c.inletGas.Text() + (c.inletPSI.Value() ? " PSI" : " W.C."), 30},
            insurance,
            {"Gas Train Size", 400, 100, 100, gasTrainSize + " inch"},
        }};
}

void DrawKeyParameters(const std::vector<KeyParameterLine>& lines) {
    DrawText("Make-Up Air System Key Performance Parameters and Selection:", 0, 355, 504, 70,
             PdfFont::HelveticaBold);
    DrawFrame(0, 370, 504, 140);
    for (const KeyParameterLine& line : lines) {
        DrawText(line.head, 15, line.y, 110, 15, PdfFont::Helvetica);
        for (const KeyParameter& cell : line.cells) {
            DrawText(cell.label, cell.x, line.y, cell.labelWidth, 15, PdfFont::HelveticaBold);
            if (cell.value)
                DrawText(*cell.value, cell.x + cell.valueShift, line.y + 13, cell.valueWidth, 15,
                         PdfFont::Helvetica);
        }
    }
}

void DrawRepresentativeCosting() {
    auto& page = form<frmMain>();
    const double listPrice = ChosenFieldNumber(ChoiceField::ListTotal);
    // The entries as the choice grid reads them; an amount that rests on an entry its box refuses is left
    // blank rather than printed as nothing.
    const std::optional<double> repCost = UnitRepPrice(listPrice);
    const std::optional<double> quantity = ChoiceQuantity();
    const std::optional<double> freight = ChoiceFreight();
    const std::optional<double> totalCost =
        repCost && quantity ? std::optional<double>(*quantity * *repCost) : std::nullopt;
    // Freight is charged once per order, not per unit.
    const std::pair<const char*, std::string> lines[] = {
        {"List Price Each: ", FormatNumber(listPrice, "$###,###,###")},
        {"Multiplier:", page.txtMultiplier.Text()},
        {"Rep Cost:", PriceCell(repCost, "$###,###,###")},
        {"Quantity of Units: ", page.txtQty.Text()},
        {"Total Rep Cost: ", PriceCell(totalCost, "$###,###,###")},
        {"Estimated Freight: ", PriceCell(freight, "$#,###,###")},
        {"Invoice Price: ", PriceCell(FinalRepPrice(listPrice), "$###,###,###")},
    };
    std::string labels, values;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const std::string separator = i == 0 ? "" : "\r\n";
        labels += separator + lines[i].first;
        values += separator + lines[i].second;
    }
    DrawText("Representative Costing Data:", 0, 520, 504, 90, PdfFont::HelveticaBold);
    DrawFrame(0, 535, 504, 130);
    DrawText(labels, 15, 540, 150, 150, PdfFont::Helvetica);
    DrawText(values, 160, 540, 150, 150, PdfFont::Helvetica);
}

namespace {

// Notes are set smaller to fit their box, but never smaller than the option rows above them.
constexpr double SmallestNotesSize = 9;

bool onlyBlanks(const std::string& text) { return text.find_first_not_of(" \r\n") == std::string::npos; }

// The causes of a failed write that lie with the disk, not with the file: no other program holds it, and
// closing one would not help.
bool storageFailure(int error) {
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EIO || error == EFBIG;
}

// The message of a file another program holds, as a viewer holds the earlier document.
void reportAlreadyOpen(const std::string& fileName) {
    MsgBox("A program PDF file is already open. Please close the current PDF named \"" + fileName +
               "\" before attempting to create a new PDF.",
           vbCritical, "Korvane Message");
}

} // namespace

void DrawNotesBox(const std::string& text) {
    DrawFrame(0, 540, 504, 130);
    TextAtBox notes = SplitTextAtBox(text, 484, 120, PdfFont::Default, SmallestNotesSize);
    if (onlyBlanks(notes.rest)) {
        DrawText(text, 15, 550, 484, 120, PdfFont::Default);
        return;
    }
    // What the box does not hold goes on, under the same heading, on further pages before the last one.
    DrawText(notes.fitting, 15, 550, 484, 120, PdfFont::Default, SmallestNotesSize);
    while (!onlyBlanks(notes.rest)) {
        const std::string pageNumber = FinalPageNumber;
        FinalPageNumber = std::to_string(CInt(Val(pageNumber)) + 1);
        AppendPdfPage();
        DrawPageHeader(pageNumber);
        DrawFrame(0, 70, 504, 600);
        notes = SplitTextAtBox("Notes: " + notes.rest, 484, 580, PdfFont::Default, SmallestNotesSize);
        DrawText(notes.fitting, 15, 80, 484, 580, PdfFont::Default, SmallestNotesSize);
    }
}

void DrawImportantNotesPage() {
    const std::string text = ImportantNotesPageText();
    AppendPdfPage();
    DrawPageHeader(FinalPageNumber);
    DrawText(text, 0, 80, 475, 670, PdfFont::Default);
}

void MakeProgramPdf(const std::string& fileName, const std::function<void()>& build) {
    try {
        // Nothing of an earlier document is ever written again.
        Documents.PdfDocument.reset();
        Documents.PdfPage = nullptr;
        build();
        if (!Documents.PdfDocument) throw RuntimeFailure("No PDF document was built");
    } catch (const std::exception& e) {
        MsgBox("The PDF file \"" + fileName + "\" could not be made.\r\n\r\n" + e.what(), vbCritical,
               "Korvane Message");
        return;
    }
    const std::filesystem::path file = ProgramFolder() / fileName;
    try {
        Documents.PdfDocument->DrawToFile(file);
        ShellOpen(file.string());
    } catch (const FileWriteFailure& failure) {
        if (!storageFailure(failure.error())) return reportAlreadyOpen(fileName);
        // Closing a viewer would not help: the cause is named, as for a job file or a letter.
        MsgBox("The PDF file \"" + fileName + "\" could not be written: " + std::strerror(failure.error()),
               vbCritical, "Korvane Message");
    } catch (const std::exception&) {
        reportAlreadyOpen(fileName);
    }
}

} // namespace korvane
