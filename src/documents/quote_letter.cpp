/*
 * Types the opening of a quotation letter into a word processor and then shows the finished letter
 * or says why there is none. MakeQuoteLetter runs the typing function it is given; that function
 * calls OpenQuoteLetter first, which fills the shared WordApp, WordDoc and WordSelection. Text
 * then goes through TypeLetterLine at WordSelection. By comparing WordDoc before and after the
 * typing, MakeQuoteLetter tells whether there is a new document to show.
 */
#include "documents/quote_letter.h"

#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "state/job_state.h"

#include <string_view>

namespace korvane {

namespace {

// Throws until a first letter has been opened. After a refused letter the earlier insertion point
// is still set, so a caller must stop typing when OpenQuoteLetter returns false.
word::Selection& selection() {
    if (!WordSelection) throw RuntimeFailure("No quotation letter is being typed.");
    return *WordSelection;
}

// The text without the blanks around it.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The versions whose documents the letters can be typed into, with the form of Documents.Add each takes:
// the older version knows no document type and no visibility.
enum class AddForm { WithTypeAndVisible, WithoutArguments };

struct AcceptedVersion {
    std::string_view version;
    AddForm add;
};

// A version must match an entry character for character; a version that is not listed is refused,
// however new it is.
constexpr AcceptedVersion AcceptedVersions[] = {
    {"9.0", AddForm::WithTypeAndVisible},  {"10.0", AddForm::WithTypeAndVisible},
    {"11.0", AddForm::WithTypeAndVisible}, {"12.0", AddForm::WithTypeAndVisible},
    {"14.0", AddForm::WithTypeAndVisible}, {"15.0", AddForm::WithTypeAndVisible},
    {"8.0", AddForm::WithoutArguments},    {"8.0b", AddForm::WithoutArguments},
};

void typeAddressBlock() {
    auto& s = form<frmShipping>();
    const std::string& address2 = s.txtCustAddress2.Text();
    const struct {
        std::string text;
        // The first break ends the line and each further one leaves an empty paragraph, so 2 gives
        // one blank line below the text.
        int breaks;
        // A row that is not typed drops its break too, so an empty second address line leaves no
        // gap.
        bool typed;
    } lines[] = {
        {"To: \t" + s.txtCustContact.Text(), 1, true},
        {"\t" + s.cboCustName.Text(), 1, true},
        {"\t" + s.txtCustAddress1.Text(), 1, true},
        {"\t" + address2, 1, !address2.empty()},
        // The city line ends the block, three empty paragraphs below it.
        {"\t" + trimmed(s.txtCustCity.Text()) + ", " + s.txtCustState.Text() + "  " + s.txtCustZip.Text(), 4,
         true},
        {"Re:  Quotation for Project " + s.txtProject.Text(), 2, true},
        {"Dear " + s.txtCustContact.Text() + ",", 2, true},
        {"We are pleased to offer the following quotation on the project as requested:", 2, true},
    };
    for (const auto& line : lines)
        if (line.typed) TypeLetterLine(line.text, line.breaks);
}

} // namespace

// With 0 breaks the insertion point stays on the line, so the next call goes on in the same
// paragraph, possibly in another font size.
void TypeLetterLine(const std::string& text, int breaks) {
    word::Selection& s = selection();
    if (!text.empty()) s.TypeText(text);
    for (int i = 0; i < breaks; ++i)
        s.TypeParagraph();
}

bool OpenQuoteLetter() {
    if (const std::int16_t row = GetSelectedRow(); row != 0) QuoteRow = row;

    WordApp = wordKit().CreateApplication();
    WordApp->Options().setOvertype(false);
    WordApp->setVisible(true);
    WordApp->Activate();
    const std::string version = WordApp->Version();
    const AcceptedVersion* accepted = nullptr;
    for (const AcceptedVersion& v : AcceptedVersions)
        if (v.version == version) accepted = &v;
    // WordApp is already the new application here, while WordDoc and WordSelection still belong to
    // the earlier letter.
    if (!accepted) {
        MsgBox("Unsupported Version of Word. Version is: " + WordApp->Version(), vbExclamation | vbOKOnly,
               "Install New Version");
        return false;
    }
    WordDoc = accepted->add == AddForm::WithTypeAndVisible
                  ? WordApp->Documents().Add({.DocumentType = 1, .Visible = true})
                  : WordApp->Documents().Add();
    WordSelection = WordApp->Selection();
    WordDoc->Activate();

    WordSelection->ParagraphFormat().setSpaceBefore(0);
    WordSelection->ParagraphFormat().setSpaceAfter(0);

    // The date in the new document's own font size, the version small beside it at the right.
    TypeLetterLine("", 2);
    // No break is typed, so the version follows the 90 blanks on the date's line.
    TypeLetterLine(TodayShortDate() + std::string(90, ' '), 0);
    WordSelection->Font().setSize(8);
    TypeLetterLine(VersionName, 0);
    // The size goes back to 10 before the breaks, so the address block starts in 10 point.
    WordSelection->Font().setSize(10);
    TypeLetterLine("", 2);

    typeAddressBlock();
    return true;
}

void MakeQuoteLetter(const std::function<void()>& type) {
    // A letter refused for its version, or failing before its document is added, leaves the earlier
    // letter's document in WordDoc: that one is never written again.
    const std::shared_ptr<word::Document> earlier = WordDoc;
    std::string failure;
    try {
        type();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Holding the earlier document keeps it alive, so a new one cannot get the same address and be
    // mistaken for it.
    const bool added = WordDoc && WordDoc != earlier;
    if (!added) {
        // Without a failure text, nothing more is shown: a refused version has already had its own
        // message.
        if (!failure.empty())
            MsgBox("The quotation letter could not be made.\r\n\r\n" + failure, vbCritical,
                   "Korvane Message");
        return;
    }
    std::string notShown;
    // Caught separately from the typing, so that a letter failing in both steps gets one message
    // with both reasons.
    try {
        WordDoc->Show();
    } catch (const std::exception& e) {
        notShown = e.what();
    }
    if (!failure.empty()) {
        MsgBox("The quotation letter could not be completed: it holds only what was typed before this "
               "failure.\r\n\r\n" +
                   failure + (notShown.empty() ? "" : "\r\n\r\n" + notShown),
               vbCritical, "Korvane Message");
    } else if (!notShown.empty()) {
        MsgBox("The quotation letter was not opened.\r\n\r\n" + notShown, vbCritical, "Korvane Message");
    }
}

} // namespace korvane
