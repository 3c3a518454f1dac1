#pragma once
#include <map>
#include <set>

namespace korvane {

// What the front end has asked of the desktop and not yet seen answered.
//
// The desktop answers a show, a hide or an activation in its own time, and a slow one answers after the
// forms have moved on: it focuses a window the front end showed behind another, or hands the activation
// to some other window when the front end hides the active one or closes a message box. Such an answer
// is the desktop's and must not undo the forms' choice; an activation that nothing the front end asked
// for explains is the rep's. The ledger tells the two apart from the window system's own reports, never
// by time. It knows windows only as keys.
class DesktopLedger {
public:
    using Window = const void*;

    // The front end showed a window; `behind`: the forms have another window active, so the desktop's
    // focusing of the new window is not the rep's doing.
    void showing(Window w, bool behind);
    // The front end hid a window; `wasActive`: the desktop had it active and will hand activation on.
    void hiding(Window w, bool wasActive);
    // A message box of the front end has closed: the desktop hands activation back to some window.
    void modalClosed() { handOver_ = true; }
    // The front end asked the desktop to activate a window (nullptr: nothing is asked for now).
    void asked(Window w) { asked_ = w; }
    // The window system reports a window mapped (exposed) or unmapped.
    void exposed(Window w, bool exposed);
    // The window is gone for good.
    void forget(Window w);

    enum class Verdict {
        Wanted,   // the window the forms have active: the front end's request is answered
        OnItsWay, // the desktop has still to answer the front end's request for the forms' window
        Desktops, // the desktop's answer to the front end's own show or hide: the forms' choice is put back
        Reps,     // nothing the front end asked for explains it: the rep chose the window
    };
    // The desktop activated window `w`; `wanted` is the window the forms have active (may be nullptr).
    Verdict activated(Window w, Window wanted);

    // Whether a show or hide of the front end is still unreported by the window system.
    bool mapping() const { return !mapping_.empty(); }

private:
    enum class Mapping { Showing, Hiding };
    std::map<Window, Mapping> mapping_; // shows and hides the window system has not reported yet
    std::set<Window> behind_;           // shown behind the forms' window and not yet activated since
    Window asked_ = nullptr;            // the activation asked for and not yet reported
    bool handOver_ = false;             // the desktop owes an activation for a window taken from it
};

} // namespace korvane
