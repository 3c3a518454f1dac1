/*
 * Lets the rep browse and edit the customer table one row at a time. The buttons act on records_,
 * which holds the rows and the current position; showCurrentRow copies the current row into the
 * boxes, and typing goes the other way through txtFields_Change. The showingRow_ flag keeps these
 * two directions apart. Failures in the button handlers end as a message, through trapped or
 * navigate. Updating a row, leaving the window and closing it bring the order screen's name lists
 * up to date.
 */
#include "order/frm_customers.h"

#include "order/customer_names.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <exception>

namespace korvane {

namespace {

// The window's record source: the box txtFields(i) shows field i; Notes (9) is read and shown nowhere.
const std::vector<std::string> RecordSource = {"CustomerName", "Address1", "Address2",    "City",
                                               "State",        "ZipCode",  "PhoneNumber", "FaxNumber",
                                               "EmailAddress", "Notes",    "Contact"};

// The window's boxes have only an OK button, no icon, and the program's title.
void tell(const std::string& text) { MsgBox(text, vbOKOnly, ProgramTitle); }

} // namespace

frmCustomers::frmCustomers()
    : Form(Name, {.caption = "Customers",
                  .width = 5880,
                  .height = 4380,
                  .settings = {.borderStyle = vbFixedDialog,
                               .minButton = false,
                               .maxButton = false,
                               .startUpPosition = vbStartUpScreen}}),
      // The lookups of the order screen open the same file: the program folder's, whatever the working
      // folder.
      records_(DataFolder() / "KORVANECustomers.db", "Customers", RecordSource) {}

// Buttons stand 1155 twips apart and are 1095 wide, which leaves a gap of 60: place 1 starts at
// 1215.
ControlDesign<CommandButton> frmCustomers::action(std::string name, int place, const char* caption) {
    return commandButton(std::move(name), {60 + 1155 * place, 60, 1095, 300}).in(picButtons).caption(caption);
}

ControlDesign<CommandButton> frmCustomers::arrow(std::string name, int place, const char* caption) {
    return commandButton(std::move(name), {60 + 1440 * place, 210, 1395, 315})
        .in(datPrimaryRS)
        .caption(caption);
}

Rules frmCustomers::rules() {
    return {
        on(cmdAdd).click(&frmCustomers::cmdAdd_Click),
        on(cmdUpdate).click(&frmCustomers::cmdUpdate_Click),
        on(cmdDelete).click(&frmCustomers::cmdDelete_Click),
        on(cmdRefresh).click(&frmCustomers::cmdRefresh_Click),
        on(cmdClose).click(&frmCustomers::cmdClose_Click),
        on(cmdFirst).click(&frmCustomers::cmdFirst_Click),
        on(cmdPrevious).click(&frmCustomers::cmdPrevious_Click),
        on(cmdNext).click(&frmCustomers::cmdNext_Click),
        on(cmdLast).click(&frmCustomers::cmdLast_Click),
        on(txtFields).change(&frmCustomers::txtFields_Change),
    };
}

// A failure skips the steps after it: when update() throws, the name lists are not reloaded.
template <class Steps> void frmCustomers::trapped(Steps steps) {
    try {
        steps();
    } catch (const std::exception& failure) {
        tell(failure.what());
    }
}

// The exception stops here, so the caller's showCurrentRow runs whether or not the move succeeded.
// After a failure the record caption keeps its old number.
template <class Steps> void frmCustomers::navigate(Steps steps) {
    try {
        steps();
    } catch (const std::exception& failure) {
        datPrimaryRS_Error(failure.what());
        return;
    }
    datPrimaryRS_MoveComplete();
}

// The window connects to the table, reads its rows and shows the first.
void frmCustomers::Form_Load() {
    navigate([&] { records_.requery(); });
    showCurrentRow();
}

void frmCustomers::showCurrentRow() {
    showingRow_ = true;
    // The destructor clears the flag even when reading a value throws; a flag left set would make
    // txtFields_Change ignore all later typing.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{showingRow_};
    const bool current = records_.hasCurrent();
    for (TextBox* box : txtFields.members()) {
        const Variant value = records_.value(box->Index());
        box->setText(value.isNull() ? std::string() : value.toText());
        // With no current row there is nothing to edit, so the boxes refuse typing.
        box->setLocked(!current);
    }
}

void frmCustomers::datPrimaryRS_MoveComplete() {
    datPrimaryRS.setCaption("Record: " + std::to_string(records_.absolutePosition()));
}

void frmCustomers::datPrimaryRS_Error(const std::string& description) {
    tell("Data error event hit err:" + description);
}

void frmCustomers::txtFields_Change(int index) {
    // Text put in by showCurrentRow is not the rep's edit and must not be written back to the row.
    if (!showingRow_) records_.edit(index, txtFields(index).Text());
}

void frmCustomers::cmdAdd_Click() {
    trapped([&] {
        records_.addNew();
        showCurrentRow();
        datPrimaryRS_MoveComplete();
        // The rep types the new customer's name next, not another press of Add.
        txtFields(0).SetFocus();
    });
}

void frmCustomers::cmdUpdate_Click() {
    trapped([&] {
        records_.update();
        LoadCustomerNames();
    });
}

void frmCustomers::cmdDelete_Click() {
    trapped([&] {
        records_.deleteCurrent();
        // The row after the deleted one is shown next; if the deleted row was the last, the step
        // runs past the end and moveLast returns to the row that is now last.
        records_.moveNext();
        if (records_.eof()) records_.moveLast();
        showCurrentRow();
        datPrimaryRS_MoveComplete();
    });
}

void frmCustomers::cmdRefresh_Click() {
    trapped([&] {
        records_.requery();
        showCurrentRow();
        datPrimaryRS_MoveComplete();
    });
}

void frmCustomers::cmdClose_Click() { Runtime::instance().unload(Name); }

void frmCustomers::cmdFirst_Click() {
    navigate([&] { records_.moveFirst(); });
    showCurrentRow();
}

void frmCustomers::cmdPrevious_Click() {
    navigate([&] {
        records_.movePrevious();
        // Stepping back from the first row lands before it, so the position returns to the first
        // row and the caption is set from a real row.
        if (records_.bof()) records_.moveFirst();
    });
    showCurrentRow();
}

void frmCustomers::cmdNext_Click() {
    navigate([&] {
        records_.moveNext();
        if (records_.eof()) records_.moveLast();
    });
    showCurrentRow();
}

void frmCustomers::cmdLast_Click() {
    navigate([&] { records_.moveLast(); });
    showCurrentRow();
}

// Whenever the rep leaves or closes the window, the order-information screen's name lists catch up with
// the table.
void frmCustomers::Form_Unload(int& cancel) {
    (void)cancel;
    LoadCustomerNames();
}

void frmCustomers::Form_Deactivate() { LoadCustomerNames(); }

} // namespace korvane
