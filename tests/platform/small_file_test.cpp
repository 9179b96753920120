// Files we read but did not write: refused at once unless they are small regular files.
#include "small_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace dprobe {
namespace {

namespace fs = std::filesystem;

struct Small_File_Test : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("dprobe-small-file-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(Small_File_Test, ReadsAFileUpToTheBound) {
    std::ofstream(folder / "block.bin", std::ios::binary) << std::string(512, 'b');
    const auto read = Read_Small_File((folder / "block.bin").string(), 512);
    ASSERT_TRUE(read) << read.error().Describe();
    EXPECT_EQ(read.value(), std::string(512, 'b'));

    const auto missing = Read_Small_File((folder / "absent").string(), 512);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, Failure_Kind::Not_Found);
}

// Each would hang, or fill the memory, if it were simply read to the end.
TEST_F(Small_File_Test, FifosDevicesAndHugeFilesAreRefusedWithoutReading) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = folder / "huge";
    std::ofstream(huge).close();
    fs::resize_file(huge, 64ull << 30);  // sparse: costs no space

    for (const auto& [path, reason] : {std::pair{fifo.string(), "not a regular file"},
                                      std::pair{std::string("/dev/zero"), "not a regular file"},
                                      std::pair{folder.string(), "not a regular file"},
                                      std::pair{huge.string(), "larger than 512 bytes"}}) {
        const auto read = Read_Small_File(path, 512);
        ASSERT_FALSE(read) << path;
        EXPECT_NE(read.error().kind, Failure_Kind::Not_Found);
        EXPECT_NE(read.error().Describe().find(reason), std::string::npos) << read.error().Describe();
    }
}

} // namespace
} // namespace dprobe
