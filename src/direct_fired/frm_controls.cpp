#include "direct_fired/frm_controls.h"

#include "platform/runtime.h"
#include "platform/services.h"
#include "state/entry_bounds.h"

#include <array>

namespace korvane {

namespace {

// The eleven remotes, and whether choosing one leaves the three extras of the digital remotes as they are
// (otherwise they are unchecked).
struct RemoteRow {
    OptionButton* remote;
    bool keepsExtras;
};
std::array<RemoteRow, 11> remoteRows(frmControls& f) {
    return {{
        {&f.optBasicRemote, false},
        {&f.optStdRemote, false},
        {&f.optDeluxeRemote, false},
        {&f.optBMSReady, false},
        {&f.optBMSAMVAV, false},
        {&f.optSprayRemote, false},
        {&f.optCureRemote, false},
        {&f.optDual2Remote, false},
        {&f.optDual1Remote, false},
        {&f.optDig60Remote, true},
        {&f.optNEBLORemote, true},
    }};
}

// The extras only the two digital remotes take, with the refusal each gets on any other remote.
struct ExtraRow {
    CheckBox* box;
    const char* refusal;
};
std::array<ExtraRow, 3> extraRows(frmControls& f) {
    return {{
        {&f.chkBurnerLLT, "A Burner Lockout Light is not available with this remote."},
        {&f.chkCloggedFL, "A Clogged Filter Light is not available with this remote."},
        {&f.chkRemoteRK, "A Remote Reset Kit is not available with this remote."},
    }};
}

// The options that exclude each other: checking the first unchecks the second.
std::array<std::pair<CheckBox*, CheckBox*>, 6> partnerRows(frmControls& f) {
    return {{
        {&f.chkGFI, &f.chkGFIWired},
        {&f.chkGFIWired, &f.chkGFI},
        {&f.chkPotentCE, &f.chkPotentJB},
        {&f.chkPotentJB, &f.chkPotentCE},
        {&f.chkSigCond10V, &f.chkSigCond420ma},
        {&f.chkSigCond420ma, &f.chkSigCond10V},
    }};
}

} // namespace

frmControls::frmControls()
    : ScreenForm(Name, screenWindow(" Direct-Fired Controls", Palette::PanelGrey), {}) {}

// A page of the tab strip: a borderless grey frame that the load puts on the strip's client area.
ControlDesign<Frame> frmControls::page(std::string name) {
    return frame(std::move(name), {60, 1260, 7935, 5850}).borderless().back(Palette::PanelGrey);
}

// The frames of the BMS sub-options; nothing in them can be chosen until their package is.
ControlDesign<Frame> frmControls::subFrame(std::string name, Rect place) {
    return frame(std::move(name), place).in(fratb1).back(Palette::PanelGrey).disabled();
}

// The eleven remotes stand on two pages and form one group.
ControlDesign<OptionButton> frmControls::remote(std::string name, Frame& onPage, Twips top,
                                                const char* caption) {
    return optionButton(std::move(name), {240, top, 5220, 255})
        .in(onPage)
        .group("remotes")
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .back(Palette::PanelGrey);
}

ControlDesign<OptionButton> frmControls::subOption(std::string name, Frame& inFrame, Rect place,
                                                   const char* caption) {
    return optionButton(std::move(name), place)
        .in(inFrame)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .back(Palette::PanelGrey)
        .disabled();
}

ControlDesign<CheckBox> frmControls::checkOption(std::string name, Frame& onPage, Rect place,
                                                 const char* caption) {
    return checkBox(std::move(name), place)
        .in(onPage)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .back(Palette::PanelGrey);
}

ControlDesign<Label> frmControls::labelOn(std::string name, Frame& container, Rect place,
                                          const char* caption) {
    return label(std::move(name), place)
        .in(container)
        .caption(caption)
        .font("Tahoma", 8.25, true)
        .transparent();
}

// What a remote includes, or a note beside an option, in dark grey.
ControlDesign<Label> frmControls::description(std::string name, Frame& container, Rect place,
                                              const char* caption) {
    return labelOn(std::move(name), container, place, caption).fore(Palette::DarkGrey);
}

Rules frmControls::rules() {
    Rules rules = {on(tsControls).click(&frmControls::tsControls_Click)};
    for (const RemoteRow& row : remoteRows(*this))
        rules.push_back(on(*row.remote).click(&frmControls::SelectRemote, *row.remote));
    for (const ExtraRow& row : extraRows(*this))
        rules.push_back(on(*row.box).click(&frmControls::CheckMiscControlForRemote, *row.box, row.refusal));
    for (const auto& [box, partner] : partnerRows(*this))
        rules.push_back(on(*box).click(&frmControls::ClearPartnerOption, *box, *partner));
    return rules;
}

std::vector<frmControls::BmsPackage> frmControls::bmsPackages() {
    return {
        {optBMSReady,
         optBMS120V,
         optBMSSigCond10V,
         {&fraBMS, &fraSigCond1, &optBMS120V, &optBMS24VAC, &optBMS24VDC, &optBMSSigCond10V,
          &optBMSSigCond420ma, &lblsigcond1}},
        {optBMSAMVAV,
         optBMSD120V,
         optBMSDSigCond10V,
         {&fraBMSD, &fraSigCond2, &optBMSD120V, &optBMSD24VAC, &optBMSD24VDC, &optBMSDSigCond10V,
          &optBMSDSigCond420ma, &lblSigCond2}},
    };
}

void frmControls::resetAndDisable(const BmsPackage& package) {
    package.voltage120.setValue(true);
    package.signal10V.setValue(true);
    for (Control* part : package.parts)
        part->setEnabled(false);
}

void frmControls::enable(const BmsPackage& package) {
    for (Control* part : package.parts)
        part->setEnabled(true);
}

// The eleven remotes are one group by their group key, so the remote that became set is the only one
// set. A package's sub-options can be chosen exactly while the package is the set remote; leaving a
// package puts them back to 120 V and 0-10V.
void frmControls::SelectRemote(OptionButton& remote) {
    for (const RemoteRow& row : remoteRows(*this))
        if (row.remote == &remote && !row.keepsExtras)
            for (const ExtraRow& extra : extraRows(*this))
                extra.box->setValue(0);
    for (const BmsPackage& package : bmsPackages()) {
        if (&package.remote == &remote)
            enable(package);
        else
            resetAndDisable(package);
    }
}

void frmControls::CheckMiscControlForRemote(CheckBox& box, const char* refusal) {
    if (box.Value() != 1 || optDig60Remote.Value() || optNEBLORemote.Value()) return;
    MsgBox(refusal, vbCritical, "Korvane Message");
    box.setValue(0);
}

void frmControls::ClearPartnerOption(CheckBox& box, CheckBox& partner) {
    if (box.Value() == 1) partner.setValue(0);
}

// Only the page of the selected tab can be seen and used; any other index changes nothing.
void frmControls::tsControls_Click() {
    const int selected = tsControls.SelectedIndex();
    if (selected < 1 || selected > 3) return;
    const std::array<Frame*, 3> pages = {&fratb1, &fratb2, &fratb3};
    for (int i = 1; i <= 3; ++i) {
        pages[i - 1]->setVisible(i == selected);
        pages[i - 1]->setEnabled(i == selected);
    }
}

void frmControls::Form_Load() {
    SetColorControls();
    SetFramesControls();
    // The form lays itself and its bar out once more in panel grey; only the menu keeps the place the
    // layout procedure gave it.
    BarLayout layout = standardLayout();
    layout.placeMenu = false;
    layOut(layout);
    // The pages stand on the tab strip's client area, the first one in front.
    for (Frame* page : {&fratb1, &fratb2, &fratb3}) {
        page->Move(tsControls.ClientLeft(), tsControls.ClientTop(), tsControls.ClientWidth(),
                   tsControls.ClientHeight());
        page->setVisible(page == &fratb1);
        page->setEnabled(page == &fratb1);
    }
    tsControls.setSelectedIndex(1);
    tsControls.setVisible(true);
}

std::string AuxiliaryRelayText() {
    return CountText(form<frmControls>().txtAuxiliaryRelay.Text(), AuxiliaryRelayBounds);
}

void SetColorControls() {
    auto& f = form<frmControls>();
    paintPanelGrey({&f.fraMenu, &f.fraMisc, &f.fratb1});
}

void SetFramesControls() {
    BarLayout layout = ScreenForm::standardLayout();
    layout.colour = Palette::HighlightGrey;
    layout.bottomMarkerTop = -135;
    form<frmControls>().layOut(layout);
}

} // namespace korvane
