#pragma once
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/job_state.h"
#include "support/recording_services.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane::testing {

// The whole system, headless, on the build's program folder; every test starts from a fresh program.
class KorvaneTest : public ::testing::Test {
protected:
    ServicesFixture services;

    KorvaneTest() {
        RegisterKorvaneForms();
        ResetProgramState();
        Runtime::instance().setProgramFolder(KORVANE_TEST_PROGRAM_FOLDER);
        Runtime::instance().setScreenSize(1024 * 15, 768 * 15);
    }
    ~KorvaneTest() override { ResetProgramState(); }

    // One event from the rep, through the event boundary.
    void event(const std::function<void()>& f) { Runtime::instance().dispatch(f); }

    // The start-up form shown and its conditions accepted: the start page is on the screen.
    void startAndAccept();
};

} // namespace korvane::testing
