#pragma once
#include "state/remote_panels.h"

namespace korvane {

// Whether a remote-panel button is set on a controls screen that names its buttons as the lines' screens do.
template <class Screen> bool RemotePanelSetOn(const Screen& s, RemotePanelButton button) {
    switch (button) {
    case RemotePanelButton::ByOthers81:
        return s.optRP81bo.Value();
    case RemotePanelButton::ShippedLoose81:
        return s.optRP81SL.Value();
    case RemotePanelButton::RemoteStat85:
        return s.optRP85RS.Value();
    case RemotePanelButton::Modulating85:
        return s.optRP85mod.Value();
    }
    return false;
}

// How the burner set on an engineering screen fires: On/Off, High/Low/Off, or else modulating.
template <class Screen> BurnerFiring BurnerFiringOf(const Screen& s) {
    if (s.optBurnOnOff.Value()) return BurnerFiring::OnOff;
    if (s.optBurnHighLow.Value()) return BurnerFiring::HighLow;
    return BurnerFiring::Modulating;
}

} // namespace korvane
