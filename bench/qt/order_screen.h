#pragma once
// The order-information screen of a direct-fired job shown through the renderer, for the benchmarks that
// time what the rep does there.
#include "order/frm_shipping.h"
#include "platform/runtime.h"
#include "qt/renderer.h"
#include "shell/frm_splash.h"
#include "shell/screen_dispatcher.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <QCoreApplication>

#include <filesystem>
#include <memory>

namespace korvane {

// The program started on a folder, the conditions accepted and the order-information screen shown on its
// page k.
inline std::unique_ptr<QtFrontEnd> orderScreenShown(const std::filesystem::path& folder, int page) {
    auto& rt = Runtime::instance();
    rt.reset();
    ResetProgramState();
    rt.setProgramFolder(folder);
    auto front = std::make_unique<QtFrontEnd>(false);
    RegisterKorvaneForms();
    front->deliver(nullptr, StartKorvane);
    front->deliver(nullptr, [page] {
        form<frmSplash>().cmdStart.userClick();
        UnitType = "DF";
        CurrentScreen = 8;
        ShowScreen();
        form<frmShipping>().tsShipping.userSelectTab(page);
    });
    return front;
}

// The forms unloaded and the windows gone.
inline void done(std::unique_ptr<QtFrontEnd>& front) {
    Runtime::instance().reset();
    front.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace korvane
