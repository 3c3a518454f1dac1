/*
 * Builds the four-tab order screen and declares the handlers that work on it. The controls are
 * reference members whose initializers run in declaration order once the ScreenForm base is
 * constructed, most of them through the private design helpers at the end of the class. The load
 * then fetches the customer names, lays the pages on the tab strip and shows the first. After that
 * a tab click swaps pages, picking a customer or ship-to name has its fields filled, and the curb
 * check box copies one address into another. The tab strip must stay declared before the pages,
 * and a frame before whatever is placed in it, because later initializers use those references.
 */
#pragma once
#include "navigation/screen_form.h"
#include "platform/grid.h"

#include <array>

namespace korvane {

// The order-information screen, shared by the product lines; its bar jumps into the line the dispatcher
// last showed it for. It keeps the order in its controls and checks nothing; the documents and the job file
// read the controls by name.
class frmShipping : public ScreenForm {
public:
    // Static, so the constructor can hand it to ScreenForm before any member of the object exists.
    static constexpr const char* Name = "frmShipping";
    // Its body is empty: ScreenForm gets the name, window and bar options first, then the
    // initializers below create the controls, so no control may be used in the arguments to the
    // base.
    frmShipping();
    // Shows page 1 itself besides selecting tab 1, so the visible page does not depend on the
    // selection raising a click. Its last step asks frmSpecials for its line, which can load that
    // form as a side effect.
    void Form_Load() override;

    // The longest notes the notes box takes: ten thousand characters, some four pages of typed text, far
    // more than a rep writes on an order, and short enough for the three documents to print them at once.
    static constexpr int LongestNotes = 10000;

    // clang-format off
    // The four pages, each a borderless frame the load lays on the tab strip's client area.
    TabStrip& tsShipping = tabStrip("tsShipping", {60, 900, 8115, 6180})
                               .tabs({"Project", "Customer", "Shipping", "Special Requests"});
    // The one page that starts visible and enabled, the state showPage(1) sets again at load.
    // page() reads the strip's client area, so tsShipping has to be bound by now.
    Frame& fraProject = page("fraProject");
    Frame& FraCustomer = page("FraCustomer").hidden().disabled();
    Frame& fraShipping = page("fraShipping").hidden().disabled();
    Frame& fraSpecial = page("fraSpecial").hidden().disabled();

    // --- Page "Project" ---
    Label& lblProject = fieldLabel("lblProject", {120, 120, 1500, 255}, "Project Name:").in(fraProject);
    // The string is the key a lookup such as control(name) finds the box by, as frmSpecials does
    // with its rows; it matches the member's name, and the two should change together.
    TextBox& txtProject = entry("txtProject", {120, 375, 3735, 285}, 40).in(fraProject);
    Label& lblProjectContactHeading = heading("lblProjectContactHeading", {120, 810, 3735, 255},
                                              "Project Contact Information:").in(fraProject);
    Label& lblProjectContact = fieldLabel("lblProjectContact", {120, 1110, 900, 255}, "Contact:").in(fraProject)
                                   .alignRight();
    TextBox& txtProjectContact = entry("txtProjectContact", {1080, 1080, 2775, 285}, 40).in(fraProject);
    TextBox& txtProjectAddress1 = entry("txtProjectAddress1", {1080, 1425, 2775, 285}, 40).in(fraProject);
    TextBox& txtProjectAddress2 = entry("txtProjectAddress2", {1080, 1770, 2775, 285}, 40).in(fraProject);
    // City, state and zip share the width of the boxes above: 1080 + 1455 ends at 2535, state runs
    // from 2580 to 3030, and zip from 3075 to 3855, the same right edge as 1080 + 2775. Widening
    // one means shifting the others.
    TextBox& txtProjectCity = entry("txtProjectCity", {1080, 2115, 1455, 285}, 40).in(fraProject);
    TextBox& txtProjectState = entry("txtProjectState", {2580, 2115, 450, 285}, 40).in(fraProject);
    TextBox& txtProjectZip = entry("txtProjectZip", {3075, 2115, 780, 285}, 40).in(fraProject);
    Label& lblProjectPhone = fieldLabel("lblProjectPhone", {120, 2490, 900, 255}, "Phone:").in(fraProject)
                                 .alignRight();
    // Starts as a single space, so a test for empty text does not find it blank on a fresh form.
    // The fax box below and the customer's phone and fax start the same way.
    TextBox& txtProjectPhone = entry("txtProjectPhone", {1080, 2460, 2775, 285}, 40).in(fraProject).text(" ");
    Label& lblProjectFax = fieldLabel("lblProjectFax", {120, 2835, 900, 255}, "Fax:").in(fraProject).alignRight();
    TextBox& txtProjectFax = entry("txtProjectFax", {1080, 2805, 2775, 285}, 40).in(fraProject).text(" ");
    Label& lblProjectEmail = fieldLabel("lblProjectEmail", {120, 3180, 900, 255}, "Email:").in(fraProject)
                                 .alignRight();
    TextBox& txtProjectEmail = entry("txtProjectEmail", {1080, 3150, 2775, 285}, 40).in(fraProject);
    Label& lblSimilarTo = fieldLabel("lblSimilarTo", {120, 3675, 900, 255}, "Similar to:").in(fraProject)
                              .alignRight();
    TextBox& txtSimilarTo = entry("txtSimilarTo", {1080, 3645, 2775, 285}, 40).in(fraProject);

    // None of the three options is set by design, so code reading the status must cope with no
    // choice made. Places inside the frame count from its own corner: 285 lies below the frame's
    // top, not the page's.
    Frame& fraProjectStatus = group("fraProjectStatus", {4320, 60, 3615, 1215}, "Project Status").in(fraProject);
    OptionButton& optQuoteOnly = choice("optQuoteOnly", {180, 285, 3300, 255}, "Quote Only").in(fraProjectStatus);
    OptionButton& optOnHold = choice("optOnHold", {180, 570, 3300, 255}, "On Hold for Approval")
                                  .in(fraProjectStatus);
    OptionButton& optRelease = choice("optRelease", {180, 855, 3300, 255}, "Release for Production")
                                   .in(fraProjectStatus);

    // The right column runs from 4320 to 7935. Its narrower boxes end there too: 5160 + 2775 and
    // 6180 + 1755 both give 7935.
    Label& lblRepHeading = heading("lblRepHeading", {4320, 1440, 3615, 255}, "Rep Information:").in(fraProject);
    TextBox& txtRepName = entry("txtRepName", {5160, 1740, 2775, 285}, 40).in(fraProject);
    Label& lblRepContact = fieldLabel("lblRepContact", {4320, 2115, 780, 255}, "Contact:").in(fraProject)
                               .alignRight();
    TextBox& txtRepContact = entry("txtRepContact", {5160, 2085, 2775, 285}, 40).in(fraProject);
    Label& lblRepEmail = fieldLabel("lblRepEmail", {4320, 2460, 780, 255}, "Email:").in(fraProject).alignRight();
    TextBox& txtRepEmail = entry("txtRepEmail", {5160, 2430, 2775, 285}, 40).in(fraProject);
    Label& lblShipDate = fieldLabel("lblShipDate", {4320, 2970, 1800, 255}, "Requested Ship Date:")
                             .in(fraProject);
    TextBox& txtShipDate = entry("txtShipDate", {6180, 2940, 1755, 285}, 40).in(fraProject);

    // --- Page "Customer" ---
    Label& lblPONumber = fieldLabel("lblPONumber", {120, 150, 900, 255}, "P.O. #:").in(FraCustomer).alignRight();
    TextBox& txtPONumber = entry("txtPONumber", {1080, 120, 2775, 285}, 30).in(FraCustomer);
    Label& lblTotalQty = fieldLabel("lblTotalQty", {120, 525, 2535, 255}, "Total Quantity of Units on P.O.:")
                             .in(FraCustomer);
    TextBox& txtTotalQty = entry("txtTotalQty", {2700, 495, 1155, 285}, 30).in(FraCustomer);

    Frame& fraTerms = group("fraTerms", {120, 945, 3735, 1680}, "Terms").in(FraCustomer);
    // The only option on the screen set by design, so an untouched order already carries these
    // terms.
    OptionButton& optTermsNet30 = choice("optTermsNet30", {150, 270, 3450, 255}, "Net 45 ").in(fraTerms).set();
    Label& lblTermsNet30Note = note("lblTermsNet30Note", {420, 525, 3195, 225},
                                    "as per the terms and conditions of sale").in(fraTerms);
    OptionButton& optTermsOther = choice("optTermsOther", {150, 840, 855, 255}, "Other").in(fraTerms);
    // No rule ties this box to the option beside it: typing here does not choose "Other", and
    // choosing the first option leaves the text standing. A reader has to look at the option
    // first.
    TextBox& txtTermsOther = entry("txtTermsOther", {1080, 810, 2535, 285}, 40).in(fraTerms);
    Label& lblTermsOtherNote = note("lblTermsOtherNote", {420, 1125, 3195, 450},
                                    "Other Terms requires pre-approval from Korvane").in(fraTerms).wordWrap();

    // As with the project status, no option is set at the start. The three stand 1170 apart (150,
    // 1320, 2490), and a width of 1050 leaves 120 between them.
    Frame& fraCallAhead = group("fraCallAhead", {120, 2775, 3735, 1800}, "Call Ahead").in(FraCustomer);
    OptionButton& opt24Hours = choice("opt24Hours", {150, 285, 1050, 255}, "24 Hrs").in(fraCallAhead);
    OptionButton& opt36Hours = choice("opt36Hours", {1320, 285, 1050, 255}, "36 Hrs").in(fraCallAhead);
    OptionButton& opt48Hours = choice("opt48Hours", {2490, 285, 1050, 255}, "48 Hrs").in(fraCallAhead);
    Label& lblCallAheadContact = fieldLabel("lblCallAheadContact", {60, 690, 840, 255}, "Contact:")
                                     .in(fraCallAhead).alignRight();
    TextBox& txtCallAheadContact = entry("txtCallAheadContact", {960, 660, 2655, 285}, 40).in(fraCallAhead);
    Label& lblCallAheadPhone = fieldLabel("lblCallAheadPhone", {60, 1035, 840, 255}, "Phone:").in(fraCallAhead)
                                   .alignRight();
    TextBox& txtCallAheadPhone = entry("txtCallAheadPhone", {960, 1005, 2655, 285}, 40).in(fraCallAhead);
    Label& lblCallAheadEmail = fieldLabel("lblCallAheadEmail", {60, 1380, 840, 255}, "Email:").in(fraCallAhead)
                                   .alignRight();
    TextBox& txtCallAheadEmail = entry("txtCallAheadEmail", {960, 1350, 2655, 285}, 40).in(fraCallAhead);

    Label& lblCustHeading = heading("lblCustHeading", {4320, 120, 3615, 255}, "Customer/Invoice To:")
                                .in(FraCustomer);
    // Takes a name of any length as far as the design goes, since nameList() sets no limit, while
    // the address boxes below stop at 40 characters.
    ComboBox& cboCustName = nameList("cboCustName", {4320, 420, 3615, 315}).in(FraCustomer);
    TextBox& txtCustAddress1 = entry("txtCustAddress1", {4320, 810, 3615, 285}, 40).in(FraCustomer);
    TextBox& txtCustAddress2 = entry("txtCustAddress2", {4320, 1155, 3615, 285}, 40).in(FraCustomer);
    TextBox& txtCustCity = entry("txtCustCity", {4320, 1500, 2055, 285}, 40).in(FraCustomer);
    TextBox& txtCustState = entry("txtCustState", {6435, 1500, 450, 285}, 40).in(FraCustomer);
    TextBox& txtCustZip = entry("txtCustZip", {6945, 1500, 990, 285}, 40).in(FraCustomer);
    Label& lblCustPhone = fieldLabel("lblCustPhone", {4320, 1875, 780, 255}, "Phone:").in(FraCustomer)
                              .alignRight();
    TextBox& txtCustPhone = entry("txtCustPhone", {5160, 1845, 2775, 285}, 40).in(FraCustomer).text(" ");
    Label& lblCustFax = fieldLabel("lblCustFax", {4320, 2220, 780, 255}, "Fax:").in(FraCustomer).alignRight();
    TextBox& txtCustFax = entry("txtCustFax", {5160, 2190, 2775, 285}, 40).in(FraCustomer).text(" ");
    Label& lblCustContact = fieldLabel("lblCustContact", {4320, 2565, 780, 255}, "Contact:").in(FraCustomer)
                                .alignRight();
    TextBox& txtCustContact = entry("txtCustContact", {5160, 2535, 2775, 285}, 40).in(FraCustomer);
    Label& lblCustEmail = fieldLabel("lblCustEmail", {4320, 2910, 780, 255}, "Email:").in(FraCustomer)
                              .alignRight();
    TextBox& txtCustEmail = entry("txtCustEmail", {5160, 2880, 2775, 285}, 40).in(FraCustomer);

    // --- Page "Shipping" ---
    Frame& fraShipVia = group("fraShipVia", {120, 60, 3735, 2700}, "Ship Via:").in(fraShipping);
    OptionButton& OptPickup = choice("OptPickup", {150, 270, 3450, 255}, "Pickup at Factory").in(fraShipVia);
    Label& lblPickupNote = note("lblPickupNote", {420, 510, 3195, 225}, "(Customer arranged freight pickup)")
                               .in(fraShipVia);
    OptionButton& optPPA = choice("optPPA", {150, 810, 3450, 255}, "Prepaid and Add ").in(fraShipVia);
    Label& lblPPANote = note("lblPPANote", {420, 1050, 3195, 225}, "(Freight added to seller invoice)")
                            .in(fraShipVia);
    OptionButton& optCollect = choice("optCollect", {150, 1350, 3450, 255}, "Collect").in(fraShipVia);
    Label& lblCollectNote = note("lblCollectNote", {420, 1590, 3195, 225},
                                 "(Billing to consignee's freight account)").in(fraShipVia);
    OptionButton& Opt3RDParty = choice("Opt3RDParty", {150, 1890, 3450, 255}, "Third Party Bill To ")
                                    .in(fraShipVia);
    Label& lbl3RDPartyNote = note("lbl3RDPartyNote", {420, 2130, 3195, 450},
                                  "(Billing freight to party other than buyer or consignee)").in(fraShipVia)
                                 .wordWrap();
    Label& lblFreightBillTo = fieldLabel("lblFreightBillTo", {120, 2910, 3735, 255},
                                         "Specify Freight Bill To Address:").in(fraShipping);
    // Stands on the page, outside the option frame, and takes typing whichever way of shipping is
    // chosen.
    TextBox& txtFreightBillTo = entry("txtFreightBillTo", {120, 3165, 3735, 1005}, 40).in(fraShipping)
                                    .multiLine();

    Label& lblShipToHeading = heading("lblShipToHeading", {4320, 60, 3615, 255}, "Shipping Destination:")
                                  .in(fraShipping);
    ComboBox& cboShipTo = nameList("cboShipTo", {4320, 330, 3615, 315}).in(fraShipping);
    TextBox& txtShipToAddress1 = entry("txtShipToAddress1", {4320, 705, 3615, 285}, 40).in(fraShipping);
    TextBox& txtShipToAddress2 = entry("txtShipToAddress2", {4320, 1050, 3615, 285}, 40).in(fraShipping);
    TextBox& txtShipToCity = entry("txtShipToCity", {4320, 1395, 2055, 285}, 40).in(fraShipping);
    // State and zip are held to 2 and 10 characters here and in the curb destination alike, so
    // whatever the rep types in these boxes fits the ones it is copied to.
    TextBox& txtShipToState = entry("txtShipToState", {6435, 1395, 450, 285}, 2).in(fraShipping);
    TextBox& txtShipToZipCode = entry("txtShipToZipCode", {6945, 1395, 990, 285}, 10).in(fraShipping);
    // A check mark does not prove that the two addresses are equal, as either can be edited after
    // the copy. To learn the curb destination, read its own boxes.
    CheckBox& chkCurbShipSame = checkBox("chkCurbShipSame", {4320, 1800, 3615, 255}).in(fraShipping)
                                    .caption("Ship Ahead Curb same as Shipping Dest.").back(Palette::PanelGrey);
    Label& lblShipAheadHeading = heading("lblShipAheadHeading", {4320, 2190, 3615, 255},
                                         "Ship Ahead Curb Destination:").in(fraShipping);
    // Has no click rule, unlike the other two name boxes: picking a name here leaves the address
    // boxes below as they are.
    ComboBox& cboShipAhead = nameList("cboShipAhead", {4320, 2460, 3615, 315}).in(fraShipping);
    TextBox& txtShipAheadAddress1 = entry("txtShipAheadAddress1", {4320, 2835, 3615, 285}, 40).in(fraShipping);
    TextBox& txtShipAheadAddress2 = entry("txtShipAheadAddress2", {4320, 3180, 3615, 285}, 40).in(fraShipping);
    TextBox& txtShipAheadCity = entry("txtShipAheadCity", {4320, 3525, 2055, 285}, 40).in(fraShipping);
    TextBox& txtShipAheadState = entry("txtShipAheadState", {6435, 3525, 450, 285}, 2).in(fraShipping);
    TextBox& txtShipAheadZip = entry("txtShipAheadZip", {6945, 3525, 990, 285}, 10).in(fraShipping);
    Label& lblTag = fieldLabel("lblTag", {4320, 4020, 450, 255}, "Tag:").in(fraShipping);
    TextBox& txtTag = entry("txtTag", {4830, 3990, 3105, 285}, 40).in(fraShipping);

    Label& lblFOB = note("lblFOB", {120, 4590, 7815, 225}, "All Shipments FOB Factory.").in(fraShipping);
    Label& lblSpecialNote = note("lblSpecialNote", {120, 4860, 7815, 225},
                                 "For Special shipping instructions, use the \"Special Requests\" tab.")
                                .in(fraShipping);

    // --- Page "Special Requests" ---
    Label& lblNotes = fieldLabel("lblNotes", {120, 120, 3735, 255}, "Notes:").in(fraSpecial);
    TextBox& txtNotes = entry("txtNotes", {120, 375, 7875, 2430}, LongestNotes).in(fraSpecial).multiLine()
                            .scrollBars(2);
    Label& lblSpecialShipping = fieldLabel("lblSpecialShipping", {120, 2985, 3735, 255},
                                           "Special Shipping Instructions:").in(fraSpecial);
    // With a limit of 0 no maximum length is set, so a reader must expect longer text here than
    // LongestNotes allows in the box above.
    TextBox& txtSpecialShipping = entry("txtSpecialShipping", {120, 3240, 7875, 2400}, 0).in(fraSpecial)
                                      .multiLine().scrollBars(2);
    // clang-format on

    // Rules of the screen.
    Reaction tsShipping_Click();
    // An index outside 1 to 4 is ignored and the page shown so far stays, which keeps showPage()
    // from hiding all four.
    Reaction cboCustName_Click();
    Reaction cboShipTo_Click();
    // Acts only when the value is 1. The name is copied first, then five pairs of boxes listed in
    // a table; a field added to both destinations needs its own pair there or it is left out of
    // the copy.
    Reaction chkCurbShipSame_Click();

protected:
    // Binds the four handlers above to clicks; a new handler does nothing until it has an entry
    // here.
    Rules rules() override;

private:
    // The page frames in the order of their tabs.
    std::array<Frame*, 4> pages();
    // k counts from 1 like the tabs, while the array counts from 0: showPage(3) shows element 2,
    // fraShipping. A k outside 1 to 4 would leave no page visible, so callers check it first. A
    // fifth page would need its tab caption, its frame, the array size, the loop bound and the
    // range check in tsShipping_Click changed together.
    void showPage(int k);

    // Form_Load sets the place, border and colour again, so a change to any of these made here
    // alone is overwritten at load.
    ControlDesign<Frame> page(std::string name);
    // Like the helpers below, returns a design rather than the finished control, so an initializer
    // can chain in(), hidden() or alignRight() before the result binds to its member.
    ControlDesign<Frame> group(std::string name, Rect place, const char* caption);
    ControlDesign<Label> heading(std::string name, Rect place, const char* caption);
    ControlDesign<Label> fieldLabel(std::string name, Rect place, const char* caption);
    ControlDesign<Label> note(std::string name, Rect place, const char* caption);
    // Sets a maximum length only for a limit above 0: 40 stops the rep at forty characters, 0
    // leaves the control's own default.
    ControlDesign<TextBox> entry(std::string name, Rect place, int limit);
    // Leaves the option unset and in no group; the initializer adds in() for its frame and, for a
    // default choice, set().
    ControlDesign<OptionButton> choice(std::string name, Rect place, const char* caption);
    // Because the list sorts itself, a name's position is not the order in which it was added;
    // match entries by their text, not by a remembered index.
    ControlDesign<ComboBox> nameList(std::string name, Rect place);
};

} // namespace korvane
