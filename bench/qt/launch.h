#pragma once

namespace korvane {

// One launch, in a process of its own: "korvane" starts the program as its main does, "bare:WxH" shows a
// bare window of W by H pixels. Either writes one byte to the file descriptor named
// by fd once its first window is painted, and ends.
int RunLaunch(const char* what, const char* fd);

} // namespace korvane
