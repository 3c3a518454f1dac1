#pragma once

namespace korvane {

// One run of the customer-screens benchmark, in a process of its own: the program started on the program
// folder named, Start pressed, then the screens WHAT names shown one after another, each painted before the
// next: "window" the customer window alone, "order+window" the order-information screen and then the
// customer window. Writes one byte to the file descriptor named by fd once the last is painted, and ends.
int RunCustomerScreens(const char* folder, const char* what, const char* fd);

} // namespace korvane
