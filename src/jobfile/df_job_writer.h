#pragma once
#include <string>

namespace korvane {

// Writes the direct-fired job on the screens to the job file at path: the 206 fields of the record in
// their order, in the Windows code page with CR LF line ends. A file of that name is replaced without a
// question. The new file is written beside it under a passing name and takes the name only once it is
// whole, so a failure (a folder that may not be written, a full disk) leaves the earlier file as it was
// and is thrown as a RuntimeFailure that names the file and the reason. Changes no control and no global.
void SaveDFJob(const std::string& path);

} // namespace korvane
