// The device on what needs no root: a regular file, and what is no drive.
#include "drive_node.h"
#include "linux_drive_device.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace dprobe {
namespace {

namespace fs = std::filesystem;

// Each test gets a unique 100 MiB file from mkstemp, sized with ftruncate and not written.
// TearDown deletes it.
class Image_File : public ::testing::Test {
protected:
    static constexpr std::uint64_t SIZE = 100 * 1024 * 1024;

    void SetUp() override {
        // mkstemp replaces the XXXXXX in the writable buffer in place, so pattern holds the
        // created file's name afterwards.
        std::string pattern = (fs::temp_directory_path() / "dprobe-image-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        ASSERT_GE(fd, 0);
        path_ = pattern;
        ASSERT_EQ(::ftruncate(fd, SIZE), 0);
        ::close(fd);
    }
    void TearDown() override { fs::remove(path_); }

    // Returns nullptr after recording the error text, so the caller's ASSERT_TRUE ends the test.
    std::unique_ptr<Drive_Device> Open(Open_Mode mode) {
        auto device = Linux_Drive_Device::Open(path_, mode);
        EXPECT_TRUE(device.ok()) << (device.ok() ? "" : device.error().Describe());
        return device.ok() ? std::move(device.value()) : nullptr;
    }

    std::string path_;
};

TEST_F(Image_File, Is_A_File_Backed_Drive_Without_Ata) {
    auto device = Open({});
    ASSERT_TRUE(device);
    const auto geometry = Geometry_Of(*device);
    ASSERT_TRUE(geometry.ok());
    // A regular file's size is its byte length.
    EXPECT_EQ(geometry.value().size_bytes, SIZE);
    EXPECT_EQ(geometry.value().bytes_per_sector, 512u);
    EXPECT_EQ(geometry.value().tracks_per_cylinder, 255u);
    EXPECT_EQ(geometry.value().sectors_per_track, 63u);
    // A cylinder is 255 * 63 * 512 = 8225280 bytes, and 104857600 / 8225280 truncates to 12
    // cylinders.
    EXPECT_EQ(geometry.value().cylinders, SIZE / (255 * 63 * 512));
    EXPECT_EQ(Bus_Type_Of(*device).value(), BUS_FILE_BACKED_VIRTUAL);
    EXPECT_FALSE(device->Ata().ok());
    const auto identify = Ata_Pio_In(*device, IDENTIFY_DEVICE);
    ASSERT_FALSE(identify.ok());
    // With no ATA channel, IDENTIFY is refused as Not_Supported rather than as an errno.
    EXPECT_EQ(identify.error().kind, Failure_Kind::Not_Supported);
}

TEST_F(Image_File, Writes_And_Reads_At_Offsets_And_Fails_Past_The_End) {
    auto device = Open({.write = true});
    ASSERT_TRUE(device);
    // The pattern i * 7 + 1 wraps in uint8, so a read at a misplaced offset would differ from it.
    std::array<std::uint8_t, 4096> written{};
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<std::uint8_t>(i * 7 + 1);
    ASSERT_TRUE(device->Blocks().value()->Write_At(5 * 1024 * 1024, written.data(), written.size()).ok());
    std::array<std::uint8_t, 4096> read{};
    ASSERT_TRUE(device->Blocks().value()->Read_At(5 * 1024 * 1024, read.data(), read.size()).ok());
    EXPECT_EQ(read, written);

    // 4096 bytes starting 512 before the end overrun it by 3584. The read must fail with an errno
    // and not return short.
    const auto past_end = device->Blocks().value()->Read_At(SIZE - 512, read.data(), read.size());
    ASSERT_FALSE(past_end.ok());
    EXPECT_NE(past_end.error().error_number, 0);
}

TEST_F(Image_File, Refusals_Are_Values_With_Errno) {
    // Empty Open_Mode means read-only.
    auto read_only = Open({});
    ASSERT_TRUE(read_only);
    std::array<std::uint8_t, 512> block{};
    const auto write = read_only->Blocks().value()->Write_At(0, block.data(), block.size());
    ASSERT_FALSE(write.ok());
    // A write through the read-only handle fails with EBADF.
    EXPECT_EQ(write.error().error_number, EBADF);

    const auto missing = Linux_Drive_Device::Open(path_ + ".missing", {});
    ASSERT_FALSE(missing.ok());
    // A missing path keeps the errno that open gave, ENOENT.
    EXPECT_EQ(missing.error().error_number, ENOENT);
}

// What has no sectors is refused before it is opened (a FIFO would wait for a writer), and an
// opened handle is checked again: a path swapped after the check is caught there.
TEST(Drive_Node, What_Has_No_Sectors_Is_No_Drive) {
    const fs::path folder = fs::temp_directory_path() / ("dprobe-nodes-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A folder, a FIFO, character devices, a procfs file and, where present, a sysfs file: none of
    // these has sectors.
    std::vector<std::string> inputs{folder.string(), fifo, "/dev/null", "/dev/zero", "/proc/self/mem"};
    if (fs::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        inputs.push_back("/sys/kernel/mm/transparent_hugepage/enabled");
    for (const std::string& path : inputs) {
        SCOPED_TRACE(path);
        const auto device = Linux_Drive_Device::Open(path, {});
        ASSERT_FALSE(device.ok());
        EXPECT_EQ(device.error().kind, Failure_Kind::Not_A_Drive) << device.error().Describe();
        // The path check alone must reach the same verdict as Open.
        EXPECT_EQ(Check_Drive_Path(path).error().kind, Failure_Kind::Not_A_Drive);
    }
    // O_RDWR with O_NONBLOCK opens the FIFO without waiting for the other end.
    const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The path passed names an image, but the verdict comes from what the descriptor is, so the
    // FIFO is still caught.
    const auto handle = Check_Drive_Handle(fd, (folder / "disk.img").string());
    ::close(fd);
    ASSERT_FALSE(handle.ok());
    EXPECT_EQ(handle.error().what, "a FIFO");
    fs::remove_all(folder);
}

} // namespace
} // namespace dprobe
