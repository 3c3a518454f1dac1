#include "qt/desktop_ledger.h"

#include <utility>

namespace korvane {

void DesktopLedger::showing(Window w, bool behind) {
    mapping_[w] = Mapping::Showing;
    if (behind)
        behind_.insert(w);
    else
        behind_.erase(w);
}

void DesktopLedger::hiding(Window w, bool wasActive) {
    mapping_[w] = Mapping::Hiding;
    behind_.erase(w);
    if (asked_ == w) asked_ = nullptr;
    if (wasActive) handOver_ = true;
}

void DesktopLedger::exposed(Window w, bool exposed) {
    auto it = mapping_.find(w);
    if (it == mapping_.end()) return;
    if ((it->second == Mapping::Showing) == exposed) mapping_.erase(it);
}

void DesktopLedger::forget(Window w) {
    mapping_.erase(w);
    behind_.erase(w);
    if (asked_ == w) asked_ = nullptr;
}

DesktopLedger::Verdict DesktopLedger::activated(Window w, Window wanted) {
    // A window the desktop activates is on the screen, whatever else it has still to report of it.
    if (auto it = mapping_.find(w); it != mapping_.end() && it->second == Mapping::Showing)
        mapping_.erase(it);
    if (w == wanted) {
        asked_ = nullptr;
        behind_.erase(w);
        return Verdict::Wanted;
    }
    // Each show behind and each hand-over accounts for one activation of the desktop's own.
    const bool owed = behind_.erase(w) > 0;
    const bool handedOver = std::exchange(handOver_, false);
    if (wanted && asked_ == wanted) return Verdict::OnItsWay;
    if (owed || handedOver || mapping()) return Verdict::Desktops;
    return Verdict::Reps;
}

} // namespace korvane
