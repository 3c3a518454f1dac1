#pragma once

namespace korvane {

// One launch, in a process of its own: "korvane" starts the program as its main does, "bare:WxH" shows a
// bare window of W by H pixels, "text:WxH" the same window with one word on it. Each writes one byte to
// the file descriptor named by fd once its first window is painted, and ends.
int RunLaunch(const char* what, const char* fd);

} // namespace korvane
