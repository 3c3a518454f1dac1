#pragma once
#include "navigation/palette.h"
#include "order/record_navigator.h"
#include "platform/form.h"

#include <string>

namespace korvane {

// The customer maintenance window over the customer database, opened by CUSTOMER LIST beside the screens:
// one customer at a time, with the record navigator datPrimaryRS at its foot.
class frmCustomers : public Form {
public:
    static constexpr const char* Name = "frmCustomers";
    frmCustomers();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Deactivate() override;

    // clang-format off
    // The labels carry the index of the box they name; the second address line has none.
    ControlArray<Label> lblLabels = controlArray<Label>("lblLabels", [&](auto& add) {
        auto fieldName = [&](int index, Twips top, Twips left, Twips width, const char* caption) {
            add(index, {left, top, width, 255}).caption(caption).alignRight().fore(Palette::DarkGrey)
                .font("Tahoma", 8.25, true).transparent();
        };
        fieldName(0, 165, 120, 1815, "Customer Name:");
        fieldName(10, 495, 120, 1815, "Contact Name:");
        fieldName(1, 825, 120, 1815, "Address:");
        fieldName(3, 1485, 120, 1815, "City:");
        fieldName(4, 1815, 120, 1815, "State:");
        fieldName(5, 1815, 2730, 495, "Zip:");
        fieldName(6, 2145, 120, 1815, "Phone Number:");
        fieldName(7, 2475, 120, 1815, "Fax Number:");
        fieldName(8, 2805, 120, 1815, "Email Address:");
    });
    // The boxes of the current row's fields, from top to bottom; the array has no member 9.
    ControlArray<TextBox> txtFields = controlArray<TextBox>("txtFields", [&](auto& add) {
        auto field = [&](int index, Twips top, Twips left, Twips width) {
            add(index, {left, top, width, 315}).fore(Palette::DarkGrey).back(Palette::White)
                .font("MS Sans Serif", 9.75, true);
        };
        field(0, 120, 2040, 3615);
        field(10, 450, 2040, 3615);
        field(1, 780, 2040, 3615);
        field(2, 1110, 2040, 3615);
        field(3, 1440, 2040, 3615);
        field(4, 1770, 2040, 615);
        field(5, 1770, 3285, 2370);
        field(6, 2100, 2040, 3615);
        field(7, 2430, 2040, 3615);
        field(8, 2760, 2040, 3615);
    });

    PictureBox& picButtons = pictureBox("picButtons", {0, 3285, 5880, 420});
    CommandButton& cmdAdd = action("cmdAdd", 0, "&Add");
    CommandButton& cmdUpdate = action("cmdUpdate", 1, "&Update");
    CommandButton& cmdDelete = action("cmdDelete", 2, "&Delete");
    CommandButton& cmdRefresh = action("cmdRefresh", 3, "&Refresh");
    CommandButton& cmdClose = action("cmdClose", 4, "&Close");

    // The record navigator along the window's foot: its caption names the current row, its arrows move.
    Frame& datPrimaryRS = frame("datPrimaryRS", {0, 3765, 5880, 615}).caption("Accessing - Please Wait");
    CommandButton& cmdFirst = arrow("cmdFirst", 0, "|<");
    CommandButton& cmdPrevious = arrow("cmdPrevious", 1, "<");
    CommandButton& cmdNext = arrow("cmdNext", 2, ">");
    CommandButton& cmdLast = arrow("cmdLast", 3, ">|");
    // clang-format on

    // The window's buttons; every one but Close runs under the window's trap.
    Reaction cmdAdd_Click();
    Reaction cmdUpdate_Click();
    Reaction cmdDelete_Click();
    Reaction cmdRefresh_Click();
    Reaction cmdClose_Click();
    // The navigator's arrows; beyond the first or the last row they stay on it.
    Reaction cmdFirst_Click();
    Reaction cmdPrevious_Click();
    Reaction cmdNext_Click();
    Reaction cmdLast_Click();
    // The rep edits a field of the current row.
    Reaction txtFields_Change(int index);

    // What the navigator reports: a completed move, and a failure of its own moves.
    void datPrimaryRS_MoveComplete();
    void datPrimaryRS_Error(const std::string& description);

protected:
    Rules rules() override;

private:
    // Runs one button's steps; the first that fails ends them, and its description is the whole message.
    template <class Steps> void trapped(Steps steps);
    // Runs one move of the navigator itself; a failure is reported as the navigator's data error.
    template <class Steps> void navigate(Steps steps);
    // The boxes show the current row; with no row current they are empty and take no typing.
    void showCurrentRow();

    ControlDesign<CommandButton> action(std::string name, int place, const char* caption);
    ControlDesign<CommandButton> arrow(std::string name, int place, const char* caption);

    RecordNavigator records_;
    bool showingRow_ = false; // the boxes are being filled from the row, not edited by the rep
};

} // namespace korvane
