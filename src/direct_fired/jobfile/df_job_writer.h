#pragma once
#include <string>

namespace korvane {

// Writes the direct-fired job on the screens to the job file at path: the 206 fields of the record in
// their order, in the Windows code page with CR LF line ends, each text in a form LoadDFJob gives back as
// its box holds it. A file of that name is replaced without a question, unless the rep made it read-only
// or it is no file (a pipe or a device, reached by its name or through a link), which the opener refuses
// too. The new file is written beside it under a hidden passing name and takes the name only once it is
// whole and on the disk, the folder flushed after it; so a failure (a folder that may not be written, a
// full disk, a read-only file) leaves the earlier file as it was and is thrown as a RuntimeFailure that
// names the file and the reason. Hidden files of that naming that killed saves left in the folder are
// removed first. Changes no control and no global.
void SaveDFJob(const std::string& path);

} // namespace korvane
