#include "qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace korvane {

namespace {

// The reading thread, joined by the first wait or at the latest when the program ends.
struct Reading {
    std::mutex mutex;
    std::thread thread;
    ~Reading() {
        if (thread.joinable()) thread.join();
    }
};

Reading& reading() {
    static Reading r;
    return r;
}

} // namespace

void StartReadingFontConfiguration() {
    Reading& r = reading();
    const std::lock_guard lock(r.mutex);
    if (r.thread.joinable()) return;
    // The configuration read is the library's one default configuration, the one Qt's font database
    // then asks for: reading it is all that happens ahead of time.
    r.thread = std::thread([] { FcInit(); });
}

void AwaitFontConfiguration() {
    Reading& r = reading();
    const std::lock_guard lock(r.mutex);
    if (r.thread.joinable()) r.thread.join();
}

} // namespace korvane
