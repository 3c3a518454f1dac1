/*
 * Starts the program and clicks through its splash form as two separate events.
 */
#include "support/korvane_fixture.h"

#include "shell/frm_splash.h"

namespace korvane::testing {

void KorvaneTest::startAndAccept() {
    event(StartKorvane);
    event([] { form<frmSplash>().cmdStart.userClick(); });
    // A failure here leaves only this function; the calling test runs on.
    ASSERT_FALSE(Runtime::instance().ended()) << "start-up ended the program";
}

} // namespace korvane::testing
