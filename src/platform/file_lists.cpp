/*
 * Backs three list controls with the file system: mounted volumes, subfolders and the files
 * matching a pattern. The drive and folder lists read the system afresh on each request, while the
 * file list keeps its names in files_ until Refresh reads the folder again. Setters check the new
 * value first and throw RuntimeFailure before changing anything. None of the three lists calls
 * another, so whoever uses them must carry a changed drive or folder onward.
 */
#include "platform/file_lists.h"

#include "platform/errors.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace korvane {

namespace fs = std::filesystem;

namespace {
// std::tolower is undefined for negative values other than EOF, so a char above 0x7F has to pass
// through unsigned char.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Wildcards * and ?, without regard to case, as the job-file list matched "*.KVN".
bool wildcard(std::string_view name, std::string_view pattern) {
    // star remembers the last '*' and mark the place in the name up to which it has swallowed
    // characters. On a mismatch the match resumes behind that star with one more character
    // swallowed. With "a.b.kvn" and "*.kvn", the first dot matches, 'k' fails against 'b', and the
    // star grows until the second dot fits.
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, which match nothing
    // at all.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
} // namespace

bool matchesPattern(const std::string& fileName, const std::string& pattern) {
    // "*.*" matches every file, also one without an ending.
    if (pattern == "*.*" || pattern == "*") return true;
    // Semicolons separate alternatives, as in "*.kvn;*.txt", and one match is enough. Blanks
    // around a semicolon count as part of the pattern, and an empty pattern matches no file.
    std::string_view rest = pattern;
    while (!rest.empty()) {
        auto semi = rest.find(';');
        if (wildcard(fileName, rest.substr(0, semi))) return true;
        if (semi == std::string_view::npos) break;
        rest = rest.substr(semi + 1);
    }
    return false;
}

// --- Drives -----------------------------------------------------------------------------------

DriveListBox::DriveListBox(std::string name, int index)
    : Control(ControlKind::DriveList, std::move(name), index), drive_("/") {
    setBackColor(WindowBackground);
}

std::vector<std::string> MountedVolumes(std::istream& mountTable) {
    // The table writes a blank, a tab, a line feed and a backslash inside a field as three octal digits.
    const auto decode = [](const std::string& field) {
        std::string out;
        for (std::size_t i = 0; i < field.size(); ++i) {
            const auto octal = [&](std::size_t k) { return field[k] >= '0' && field[k] <= '7'; };
            // "\040" becomes 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three octal
            // digits behind it is kept as it stands.
            if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
                out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                         (field[i + 3] - '0'));
                i += 3;
            } else {
                out += field[i];
            }
        }
        return out;
    };
    // The slash check keeps "/device" from counting as lying under "/dev".
    const auto under = [](const std::string& folder, std::string_view place) {
        return folder == place ||
               (folder.size() > place.size() && folder.compare(0, place.size(), place) == 0 &&
                folder[place.size()] == '/');
    };
    static constexpr std::string_view NetworkKinds[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
    static constexpr std::string_view SystemPlaces[] = {"/boot", "/dev", "/proc",   "/run",
                                                        "/snap", "/sys", "/var/lib"};
    std::vector<std::string> volumes;
    std::string line;
    while (std::getline(mountTable, line)) {
        std::istringstream fields(line);
        std::string source, folder, kind;
        if (!(fields >> source >> folder >> kind)) continue;
        // Decoding has to wait until the line is split, or a blank inside a folder name would
        // break the field apart.
        folder = decode(folder);
        const bool disk = source.starts_with("/dev/") && kind != "squashfs";
        const bool network =
            std::find(std::begin(NetworkKinds), std::end(NetworkKinds), kind) != std::end(NetworkKinds);
        if (!(disk || network) || folder == "/" || folder.empty() || folder.front() != '/') continue;
        // Removable media are mounted below /run/media; the rest of /run belongs to the system.
        bool system = false;
        for (std::string_view place : SystemPlaces)
            system = system || under(folder, place);
        if (system && !under(folder, "/run/media")) continue;
        // A share whose server is gone would hold the list up, so only local folders are looked at; a disk's
        // entry may name a single file mounted into the tree.
        std::error_code ec;
        if (network || fs::is_directory(folder, ec)) volumes.push_back(folder);
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first. A folder can
    // occur twice when one mount lies over another.
    std::sort(volumes.begin(), volumes.end());
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    return volumes;
}

std::vector<std::string> DriveListBox::drives() const {
    std::vector<std::string> all = {"/"};
    // If the table cannot be opened, no line is read and the list holds the root alone.
    std::ifstream table("/proc/self/mounts");
    for (std::string& volume : MountedVolumes(table))
        all.push_back(std::move(volume));
    return all;
}

void DriveListBox::setDrive(const std::string& d) {
    std::error_code ec;
    if (d.empty() || !fs::is_directory(d, ec)) throw RuntimeFailure("Device unavailable: " + d);
    // Choosing the current drive again raises no onChange. The comparison is by text, so the same
    // folder spelled with a trailing slash counts as another drive.
    if (d == drive_) return;
    update(drive_, d);
    raise(onChange);
}

std::optional<PropertyValue> DriveListBox::property(std::string_view name) const {
    if (name == "Drive") return drive_;
    return Control::property(name);
}

// --- Folders ----------------------------------------------------------------------------------

DirListBox::DirListBox(std::string name, int index) : Control(ControlKind::DirList, std::move(name), index) {
    setBackColor(WindowBackground);
    std::error_code ec;
    // With the error code overload a failure gives an empty path instead of an exception out of
    // the constructor.
    path_ = fs::current_path(ec).string();
}

void DirListBox::setPath(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) throw RuntimeFailure("Path not found: " + path);
    // Links and dots are resolved before the comparison, so "/home/x/.." and "/home" count as the
    // same folder and raise no onChange. If resolving fails, the path is used as given.
    std::string normal = fs::weakly_canonical(fs::path(path), ec).string();
    if (ec) normal = path;
    if (normal == path_) return;
    update(path_, normal);
    raise(onChange);
}

std::vector<std::string> DirListBox::subfolders() const {
    std::vector<std::string> result;
    std::error_code ec;
    // An unreadable folder yields an empty list, and an error partway ends the loop with the names
    // found so far.
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code means that an entry which cannot be examined is skipped without
        // ending the loop.
        std::error_code dirEc;
        if (it->is_directory(dirEc)) result.push_back(it->path().filename().string());
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::optional<PropertyValue> DirListBox::property(std::string_view name) const {
    if (name == "Path") return path_;
    return Control::property(name);
}

// --- Files ------------------------------------------------------------------------------------

FileListBox::FileListBox(std::string name, int index)
    : Control(ControlKind::FileList, std::move(name), index) {
    setBackColor(WindowBackground);
    std::error_code ec;
    path_ = fs::current_path(ec).string();
}

void FileListBox::setPath(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) throw RuntimeFailure("Path not found: " + path);
    // Unlike DirListBox, the path is stored as given, the folder is read again even when the path
    // is unchanged, and no onChange is raised here.
    path_ = path;
    Refresh();
}

void FileListBox::setPattern(const std::string& p) {
    pattern_ = p;
    // Until the control belongs to a form the pattern is only stored, and the folder is not read
    // for it.
    if (form()) Refresh();
}

void FileListBox::Refresh() {
    files_.clear();
    // An index into the old names could point at a different file or past the end, so the
    // selection is dropped with them.
    listIndex_ = -1;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        auto name = it->path().filename().string();
        if (matchesPattern(name, pattern_)) files_.push_back(name);
    }
    // Ignoring case puts "a.kvn" before "B.kvn", where a plain byte comparison would put the
    // capital first.
    std::sort(files_.begin(), files_.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return lower(x) < lower(y); });
    });
    touched();
}

void FileListBox::setListIndex(int i) {
    // -1 stands for no selection. This check and the reset in Refresh keep listIndex_ within
    // files_, which lets FileName index without checking the upper end.
    if (i < -1 || i >= ListCount()) throw RuntimeFailure("Invalid property value");
    update(listIndex_, i);
}

std::string FileListBox::FileName() const { return listIndex_ >= 0 ? files_[listIndex_] : std::string(); }

void FileListBox::userPick(int i) {
    // A pick outside the list is ignored here, where setListIndex would throw. Picking the
    // selected row again still raises onClick.
    if (i < 0 || i >= ListCount()) return;
    setListIndex(i);
    raise(onClick);
}

std::optional<PropertyValue> FileListBox::property(std::string_view name) const {
    if (name == "Path") return path_;
    if (name == "Pattern") return pattern_;
    if (name == "FileName") return FileName();
    if (name == "ListCount") return static_cast<double>(ListCount());
    if (name == "ListIndex") return static_cast<double>(listIndex_);
    // For "List(12)" the size is 8, so two characters from position 5 give "12". The closing
    // bracket guarantees at least six characters, which keeps size() - 6 from wrapping. An index
    // outside the list gives an empty string.
    if (name.substr(0, 5) == "List(" && name.back() == ')') {
        int i = std::atoi(std::string(name.substr(5, name.size() - 6)).c_str());
        return i >= 0 && i < ListCount() ? files_[i] : std::string();
    }
    return Control::property(name);
}

} // namespace korvane
