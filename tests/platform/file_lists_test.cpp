/*
 * Feeds MountedVolumes a made-up mount table whose volumes lie in a temporary folder, compares the
 * complete list it returns, and checks that a DriveListBox puts the root first.
 */
#include "platform/file_lists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The drive list offers the root and the volumes the rep keeps files on: disks, memory sticks and network
// shares, not the system's own mounts.
TEST(DriveList, TheRootAndTheMountedVolumes) {
    // mkdtemp writes the unique name over the six X characters, so it needs a writable buffer and
    // pattern then holds the real path.
    std::string pattern = (fs::temp_directory_path() / "korvane-volumes-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path base = pattern;
    // No folder is made for the volume called unplugged, so its line must be dropped.
    for (const char* folder : {"usb", "with blank", "share", "image"})
        fs::create_directory(base / folder);
    const std::string b = base.string();
    // Fields are device, mount point and type; a blank in a path is written as octal 040. The
    // network share counts although its device is no /dev path, the volume listed twice counts
    // once, and the malformed last line is skipped.
    std::istringstream table("/dev/sda1 / ext4 rw 0 0\n"
                             "proc /proc proc rw 0 0\n"
                             "/dev/sdb1 " +
                             b +
                             "/usb vfat rw 0 0\n"
                             "/dev/sdc1 " +
                             b +
                             "/with\\040blank exfat rw 0 0\n"
                             "server:/export " +
                             b +
                             "/share nfs4 rw 0 0\n"
                             "/dev/loop3 " +
                             b +
                             "/image squashfs ro 0 0\n"
                             "tmpfs " +
                             b +
                             "/image tmpfs rw 0 0\n"
                             "/dev/sda2 /boot ext4 rw 0 0\n"
                             "/dev/sda3 /run/lock ext4 rw 0 0\n"
                             "/dev/sdd1 " +
                             b +
                             "/unplugged ext4 rw 0 0\n"
                             "/dev/sdb1 " +
                             b +
                             "/usb vfat rw 0 0\n"
                             "a line that is not a mount\n");
    // The result is sorted, not in table order, and leaves out the root.
    EXPECT_EQ(MountedVolumes(table), (std::vector<std::string>{b + "/share", b + "/usb", b + "/with blank"}));
    EXPECT_EQ(DriveListBox("Drive1").drives().front(), "/");
    fs::remove_all(base);
}

} // namespace
} // namespace korvane
