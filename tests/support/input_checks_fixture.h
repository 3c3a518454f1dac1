#pragma once
#include "platform/runtime.h"
#include "state/job_state.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvane::testing {

// The input checks of a product line as " Display Available Units " runs them, for every line's checks
// test. Line names the line's checks and its passing job:
//   static int check();             // the checks: 0 when the job passes, 1 when a check failed
//   static void enterPassingJob();  // a job that passes every check, entered on the line's screens
template <class Line> class InputChecksTest : public KorvaneTest {
protected:
    // A change to the passing job, the messages the checks show for it in their order, and their result.
    struct Case {
        const char* name;
        std::function<void()> job;
        std::vector<std::string> messages;
        int result;
    };
    // What one run of the checks gave: their result and the messages they showed.
    struct Run {
        int result;
        std::vector<std::string> messages;
    };

    // A fresh program with the passing job entered.
    static void freshPassingJob() {
        Runtime::instance().reset();
        ResetProgramState();
        Line::enterPassingJob();
    }

    // Each case on a fresh program with the passing job entered and then changed by the case.
    void run(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            freshPassingJob();
            c.job();
            services.messages.shown.clear();
            EXPECT_EQ(Line::check(), c.result);
            EXPECT_EQ(services.messages.texts(), c.messages);
            expectCheckMessageBoxes();
        }
    }

    // The job's changes and the checks in one event of the rep, on the program as it stands.
    Run checkAfter(const std::function<void()>& job) {
        services.messages.shown.clear();
        int result = -1;
        event([&] {
            job();
            result = Line::check();
        });
        expectCheckMessageBoxes();
        return {result, services.messages.texts()};
    }

    // Every message the checks show is a critical one with OK alone, under the program's title.
    void expectCheckMessageBoxes() {
        for (const auto& box : services.messages.shown) {
            EXPECT_EQ(box.title, "Korvane Message");
            EXPECT_EQ(box.icon(), vbCritical);
            EXPECT_EQ(box.buttons(), vbOKOnly);
        }
    }
};

} // namespace korvane::testing
