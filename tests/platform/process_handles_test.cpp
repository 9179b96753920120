// Processes holding a drive, found in a /proc tree of our own: descriptor links to real
// files and their fdinfo open flags.
#include "process_handles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace dprobe {
namespace {

namespace fs = std::filesystem;

class Fake_Proc : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("dprobe-proc-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "files");
        image_ = root_ / "files" / "disk.img";
        other_ = root_ / "files" / "other.img";
        std::ofstream(image_) << "image";
        std::ofstream(other_) << "other";
    }
    void TearDown() override { fs::remove_all(root_); }

    // Process PID named COMMAND with descriptor FD on TARGET, opened with FLAGS (octal text).
    void Add_Descriptor(int pid, const std::string& command, int fd, const fs::path& target, const std::string& flags) {
        const fs::path process = root_ / std::to_string(pid);
        fs::create_directories(process / "fd");
        fs::create_directories(process / "fdinfo");
        std::ofstream(process / "comm") << command << "\n";
        fs::create_symlink(target, process / "fd" / std::to_string(fd));
        std::ofstream(process / "fdinfo" / std::to_string(fd)) << "pos:\t0\nflags:\t" << flags << "\nmnt_id:\t24\n";
    }
    Held_Drive The_Image() const {
        struct stat info {};
        EXPECT_EQ(::stat(image_.c_str(), &info), 0);
        return Held_Drive{{}, std::pair{info.st_dev, info.st_ino}};
    }

    fs::path root_, image_, other_;
};

TEST_F(Fake_Proc, WritersAndReadersByIdEveryOtherFileAndThisProcessLeftOut) {
    Add_Descriptor(1234, "qemu-system-x86", 3, image_, "0100002");  // O_RDWR | O_LARGEFILE
    Add_Descriptor(812, "smartd", 5, image_, "0100000");            // O_RDONLY
    Add_Descriptor(900, "dd", 1, image_, "0100001");                // O_WRONLY
    Add_Descriptor(900, "dd", 0, other_, "0100000");
    Add_Descriptor(77, "cat", 4, other_, "0100002");                // another file
    Add_Descriptor(55, "dprobe", 6, image_, "0100002");             // this process
    fs::create_directories(root_ / "self");                          // not a process id
    const std::vector<Process_Handle> found = Processes_Holding(root_, The_Image(), 55);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].pid, 812);
    EXPECT_EQ(found[0].command, "smartd");
    EXPECT_FALSE(found[0].writing);
    EXPECT_EQ(found[1].pid, 900);
    EXPECT_TRUE(found[1].writing);
    EXPECT_EQ(found[2].pid, 1234);
    EXPECT_EQ(found[2].command, "qemu-system-x86");
    EXPECT_TRUE(found[2].writing);
}

} // namespace
} // namespace dprobe
