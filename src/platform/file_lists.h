#pragma once
#include "platform/control.h"

#include <filesystem>
#include <istream>

namespace korvane {

// The drive, folder and file lists of the job-file dialog. On this desktop the file system has one root;
// the drive list offers it and the volumes mounted into it (disks, memory sticks, network shares).
class DriveListBox : public Control {
public:
    explicit DriveListBox(std::string name, int index = -1);
    const std::string& Drive() const { return drive_; }
    void setDrive(const std::string& d);
    // The root first, then the mounted volumes by name.
    std::vector<std::string> drives() const;
    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    std::string drive_;
};

class DirListBox : public Control {
public:
    explicit DirListBox(std::string name, int index = -1);
    const std::string& Path() const { return path_; }
    // A path that names no existing folder is refused with a RuntimeFailure and the folder shown stays.
    // Change runs when the folder really changes.
    void setPath(const std::string& path);
    std::vector<std::string> subfolders() const;
    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    std::string path_;
};

class FileListBox : public Control {
public:
    explicit FileListBox(std::string name, int index = -1);
    const std::string& Path() const { return path_; }
    void setPath(const std::string& path);
    const std::string& Pattern() const { return pattern_; }
    void setPattern(const std::string& p);
    // Files of the folder that match the pattern (case-insensitive), sorted by name.
    const std::vector<std::string>& files() const { return files_; }
    int ListCount() const { return static_cast<int>(files_.size()); }
    int ListIndex() const { return listIndex_; }
    void setListIndex(int i);
    std::string FileName() const;
    void Refresh();
    void userPick(int i);
    bool canTakeFocus() const override { return true; }
    std::optional<PropertyValue> property(std::string_view name) const override;

private:
    std::string path_;
    std::string pattern_ = "*.*";
    std::vector<std::string> files_;
    int listIndex_ = -1;
};

bool matchesPattern(const std::string& fileName, const std::string& pattern);

// The folders of a mount table (the lines of /proc/self/mounts) that hold the rep's volumes: those mounted
// from a disk or from the network, leaving out the root itself, the system's own places and packages
// mounted as images. Sorted, each once; a disk's entry that is no folder is left out.
std::vector<std::string> MountedVolumes(std::istream& mountTable);

} // namespace korvane
