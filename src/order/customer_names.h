#pragma once

namespace korvane {

// The customer database: table Customers of the data folder's KORVANECustomers.db, the rep's own
// customers, which serve as invoice customers and as shipping destinations of the order-information
// screen. The file is opened at the first use and kept open; a file replaced meanwhile is opened anew.
// None of the procedures traps a failure, except that another user holding the database for longer than
// the program waits is told to the rep, and the screen keeps what it shows.

// Refills the customer and ship-to name lists of the order-information screen from the table, when the
// table or the lists have changed since they were last filled.
void LoadCustomerNames();
// Copies the contact, address, phone and fax of the customer named in cboCustName into the screen.
void FillCustomerFields();
// Copies the address of the destination named in cboShipTo into the screen.
void FillShipToFields();

} // namespace korvane
