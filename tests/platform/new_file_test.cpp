// Files we create: never through a link, never over a file, and a failed write is a failure.
#include "new_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace dprobe {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a missing file gives an empty string, because the stream just
// fails.
std::string Content(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct New_File_Test : ::testing::Test {
    // Named after the process id so that parallel test processes get separate folders; TearDown
    // removes the folder and everything in it after each test.
    fs::path folder = fs::temp_directory_path() / ("dprobe-new-file-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(New_File_Test, PlantedLinksAndTakenNamesAreNeverWrittenThrough) {
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "precious";
    // Three names are taken before the call: a link to victim, a dangling link and a regular file,
    // so the first free name is report (4).txt.
    fs::create_symlink(victim, folder / "report.txt");                 // a link to a file
    fs::create_symlink(folder / "nowhere", folder / "report (2).txt");  // a dangling link
    std::ofstream(folder / "report (3).txt") << "an earlier report";

    const auto written = Write_New_File(folder.string(), "report.txt", "new report");
    ASSERT_TRUE(written) << written.error().Describe();
    EXPECT_EQ(written.value(), (folder / "report (4).txt").string());
    EXPECT_EQ(Content(written.value()), "new report");
    EXPECT_EQ(Content(victim), "precious");
    // The dangling link was not written through: its target still does not exist.
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    EXPECT_EQ(Content(folder / "report (3).txt"), "an earlier report");

    // With If_Name_Taken::Fail, a taken name is an error that names the file, instead of a
    // numbered copy.
    const auto fixed_name = Write_New_File(folder.string(), "report.txt", "x", If_Name_Taken::Fail);
    ASSERT_FALSE(fixed_name);
    EXPECT_NE(fixed_name.error().Describe().find("report.txt"), std::string::npos);
    EXPECT_EQ(Content(victim), "precious");

    // A name that climbs out of the folder and a folder that does not exist are both refused.
    EXPECT_FALSE(Write_New_File(folder.string(), "../escape.txt", "x"));
    EXPECT_FALSE(Write_New_File((folder / "no-such-folder").string(), "a.txt", "x"));
}

TEST_F(New_File_Test, NumberedNamesKeepTheExtension) {
    // The number goes before the last extension; a name with no dot gets it at the end, and a
    // leading dot alone counts as no extension.
    EXPECT_EQ(Numbered_File_Name("a report.txt", 2), "a report (2).txt");
    EXPECT_EQ(Numbered_File_Name("identify", 3), "identify (3)");
    EXPECT_EQ(Numbered_File_Name(".hidden", 2), ".hidden (2)");
}

// A file-size limit makes every write past it fail as a full disk would, without root.
TEST_F(New_File_Test, AWriteThatFailsIsAFailureAndLeavesNoPartialFile) {
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Ignoring SIGXFSZ makes writes past the limit fail with an error instead of ending the test
    // process.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // 4096 bytes, far below the 100000 bytes written.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto written = Write_New_File(folder.string(), "big.bin", std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);

    ASSERT_FALSE(written);
    EXPECT_NE(written.error().Describe().find("big.bin"), std::string::npos) << written.error().Describe();
    EXPECT_FALSE(fs::exists(folder / "big.bin"));
}

TEST_F(New_File_Test, AFileNeverClosedIsRemoved) {
    {
        // Created and partly written, then destroyed at the end of the block without being
        // finished.
        auto file = New_File::Create(folder.string(), "export.csv", If_Name_Taken::Pick_Another);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file.value().Write("half of it"));
    }
    EXPECT_FALSE(fs::exists(folder / "export.csv"));
}

// A report and its certificate carry one number: a name taken for either moves both on.
TEST_F(New_File_Test, TheFilesOfOneReportShareOneFreeName) {
    std::ofstream(folder / "erase.txt") << "an earlier report";
    fs::create_symlink(folder / "nowhere", folder / "erase (2).json");  // a planted link
    // erase.txt is taken and erase (2).json is a link, so number 2 is given up for both files and
    // 3 is used.
    const auto written = Write_New_Files(folder.string(), {{"erase.txt", "report"}, {"erase.json", "certificate"}});
    ASSERT_TRUE(written) << written.error().Describe();
    EXPECT_EQ(written.value(), (std::vector<std::string>{(folder / "erase (3).txt").string(), (folder / "erase (3).json").string()}));
    EXPECT_EQ(Content(folder / "erase (3).txt"), "report");
    EXPECT_EQ(Content(folder / "erase (3).json"), "certificate");
    EXPECT_FALSE(fs::exists(folder / "erase.json"));
    EXPECT_FALSE(fs::exists(folder / "erase (2).txt")) << "a number given up leaves no file behind";
    EXPECT_TRUE(fs::is_symlink(folder / "erase (2).json"));
}

// Before long work: a folder that is there and takes a file; the check leaves nothing behind.
TEST_F(New_File_Test, AFolderIsCheckedForANewFileBeforeTheWork) {
    std::ofstream(folder / "a file") << "not a folder";
    for (const fs::path& refused : {folder / "missing", folder / "a file"}) {
        SCOPED_TRACE(refused.string());
        EXPECT_FALSE(Check_Folder_Takes_New_Files(refused.string()));
    }
    ASSERT_TRUE(Check_Folder_Takes_New_Files(folder.string()));
    // Only "a file" remains, so the successful check left no file of its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    if (::geteuid() != 0) {  // root writes everywhere
        // Read and search only, no write, so the check must report Failure_Kind::Permission.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(Check_Folder_Takes_New_Files(folder.string()).error().kind, Failure_Kind::Permission);
        // Write access is restored so that TearDown can remove the folder.
        fs::permissions(folder, fs::perms::owner_all);
    }
}

} // namespace
} // namespace dprobe
