// The Linux backend on a real block device without real hardware: a loop device over a
// sparse image with an MBR of two partitions. Needs root, losetup, sfdisk and partx
// (util-linux, fdisk); reports itself skipped otherwise.
#include "erase/erase_engine.h"
#include "erase/erase_guard.h"
#include "drives/query_disk.h"
#include "linux_drive_system.h"
#include "linux_volumes.h"
#include "unique_fd.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <optional>
#include <string>

namespace dprobe {
namespace {

namespace fs = std::filesystem;

// Builds a 64 MiB sparse image with an MBR of two partitions and one block of known bytes,
// attaches it as a loop device, and checks the Linux backend against it. The checks cover
// enumeration, geometry and partitions, the ATA refusal, direct reads and writes, exclusive opens,
// volume facts, handle identity, the boot-medium refusal and the drive-changed refusal during an
// erase. Each test gets a fresh image and loop device from Loop_Disk::SetUp. Teardown runs through
// member destructors, so the loop device is detached before the folder holding the image is
// removed. Shell tools run through Run_Shell, whose exit code and merged output decide between
// skipping and failing.
constexpr std::uint64_t IMAGE_BYTES = 64 * 1024 * 1024;
// Partition bounds are in 512-byte sectors: the first partition spans sectors 2048 to 34815 (1 MiB
// to 17 MiB), and the second starts right after it.
constexpr std::uint64_t FIRST_START = 2048, FIRST_SIZE = 32768;
// The second partition covers sectors 34816 to 100351, ending well inside the 131072 sectors of
// the image.
constexpr std::uint64_t SECOND_START = 34816, SECOND_SIZE = 65536;
// 3 MiB is sector 6144, inside the first partition; the seed-1 pattern is written here when the
// image is built.
constexpr std::uint64_t PATTERN_OFFSET = 3 * 1024 * 1024;
// 40 MiB is sector 81920, inside the second partition, so the write test touches neither the
// partition table nor the pattern block.
constexpr std::uint64_t WRITE_OFFSET = 40 * 1024 * 1024;
// One transfer of 64 KiB, a multiple of 4096, so the aligned buffer suits direct transfers.
constexpr std::size_t BLOCK = 64 * 1024;

// exit_code stays -1 when the command could not be started or did not exit normally.
struct Command_Result {
    int exit_code = -1;
    std::string output;
};

// Runs the command through the shell via popen with stderr merged into stdout, so failure messages
// reach the test output.
Command_Result Run_Shell(const std::string& command) {
    Command_Result result;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe)
        return result;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe.get()))
        result.output += chunk;
    // release() hands the stream to pclose here so its status can be read; the unique_ptr then no
    // longer closes it a second time.
    const int status = ::pclose(pipe.release());
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Trailing newlines are stripped so that the output of losetup --show can be used directly as
    // a device path.
    while (!result.output.empty() && result.output.back() == '\n')
        result.output.pop_back();
    return result;
}

// Gives deterministic bytes that differ by seed: index 1 with seed 1 gives (31+1)>>2 = 8, and with
// seed 9 gives (31+9)>>2 = 10.
std::uint8_t Pattern_Byte(std::size_t index, unsigned seed) { return static_cast<std::uint8_t>((index * 31 + seed) >> 2); }

// Memory from posix_memalign must be released with free, not delete.
struct Free_Deleter {
    void operator()(void* memory) const { std::free(memory); }
};
using Aligned_Buffer = std::unique_ptr<std::uint8_t, Free_Deleter>;

// Returns a 4096-aligned buffer, or null when allocation fails; the direct open in
// Direct_Transfers_Reach_The_Image reads and writes through it.
Aligned_Buffer Allocate_Aligned(std::size_t size) {
    void* memory = nullptr;
    if (::posix_memalign(&memory, 4096, size) != 0)
        return nullptr;
    return Aligned_Buffer(static_cast<std::uint8_t*>(memory));
}

// Removes the temporary folder with the image.
struct Temporary_Folder {
    fs::path path;
    // Errors are swallowed so that cleanup in a destructor never throws.
    ~Temporary_Folder() {
        std::error_code ignored;
        if (!path.empty())
            fs::remove_all(path, ignored);
    }
};

// Drops the partitions and detaches the loop device, whatever the test did.
struct Loop_Attachment {
    explicit Loop_Attachment(std::string attached) : device(std::move(attached)) {}
    Loop_Attachment(const Loop_Attachment&) = delete;
    Loop_Attachment& operator=(const Loop_Attachment&) = delete;
    // Partition nodes are removed with partx -d before the device itself is detached; failures of
    // either are ignored.
    ~Loop_Attachment() {
        Run_Shell("partx -d " + device);
        Run_Shell("losetup -d " + device);
    }

    // Holds the device path printed by losetup --show; the partitions are this path with p1 and p2
    // appended.
    const std::string device;
};

class Loop_Disk : public ::testing::Test {
protected:
    // Skips rather than fails without root or the tools, since no loop device can be attached
    // then.
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to attach a loop device";
        if (Run_Shell("command -v losetup && command -v sfdisk && command -v partx").exit_code != 0)
            GTEST_SKIP() << "losetup, sfdisk or partx missing (packages util-linux, fdisk)";

        std::string pattern = (fs::temp_directory_path() / "dprobe-loop-XXXXXX").string();
        // mkdtemp replaces the Xs in place, so pattern then holds the path of the created folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // The folder is owned before the image is written, so an assertion failure below still
        // removes it.
        folder_.path = pattern;
        image_ = (folder_.path / "disk.img").string();
        Write_Image();

        const Command_Result attach = Run_Shell("losetup -f --show " + image_);
        // rfind with position 0 is a prefix test: the output must start with /dev/loop.
        if (attach.exit_code != 0 || attach.output.rfind("/dev/loop", 0) != 0)
            GTEST_SKIP() << "losetup failed: " << attach.output;
        // loop_ is set only after a successful attach, so its destructor never detaches a device
        // this test did not attach.
        loop_.emplace(attach.output);
        // This kernel reads no partition tables itself: tell it about them.
        const Command_Result partitions = Run_Shell("partx -a " + Device());
        ASSERT_EQ(partitions.exit_code, 0) << partitions.output;
    }

    const std::string& Device() const { return loop_->device; }
    std::string Kernel_Name() const { return fs::path(Device()).filename().string(); }

    // On failure, records a non-fatal expectation failure and returns null; callers assert on the
    // result.
    std::unique_ptr<Drive_Device> Open(Open_Mode mode) {
        auto device = Linux_Drive_System().Open(Device(), mode);
        EXPECT_TRUE(device.ok()) << (device.ok() ? "" : device.error().Describe());
        return device.ok() ? std::move(device.value()) : nullptr;
    }

    void Write_Image() {
        // The file is created with mode 0600, and ftruncate makes it 64 MiB of holes, so it takes
        // almost no disk space.
        Unique_Fd file(::open(image_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_TRUE(file.Valid());
        ASSERT_EQ(::ftruncate(file.Get(), IMAGE_BYTES), 0);
        std::string block(BLOCK, '\0');
        for (std::size_t i = 0; i < BLOCK; ++i)
            block[i] = static_cast<char>(Pattern_Byte(i, 1));
        // Before the table is written, only this block holds data.
        ASSERT_EQ(::pwrite(file.Get(), block.data(), BLOCK, PATTERN_OFFSET), static_cast<ssize_t>(BLOCK));
        // Builds an sfdisk script: a dos label and two type-83 partitions, given in sectors.
        const std::string table = "label: dos\nstart=" + std::to_string(FIRST_START) + ", size=" +
                                  std::to_string(FIRST_SIZE) + ", type=83\nstart=" + std::to_string(SECOND_START) +
                                  ", size=" + std::to_string(SECOND_SIZE) + ", type=83\n";
        // sfdisk is told not to reread or inform the kernel because the target is a plain file;
        // partx -a in SetUp does that once the loop device exists.
        const Command_Result sfdisk = Run_Shell("printf '" + table + "' | sfdisk --no-reread --no-tell-kernel " + image_);
        ASSERT_EQ(sfdisk.exit_code, 0) << sfdisk.output;
    }

    // Members are destroyed in reverse order: loop_ detaches first, then folder_ removes the
    // image.
    Temporary_Folder folder_;
    std::string image_;
    std::optional<Loop_Attachment> loop_;
};

// Parses the mountinfo of this process once and keeps it for every later call.
const std::vector<Mount_Entry>& Mounts() {
    static const std::vector<Mount_Entry> mounts = [] {
        std::ifstream file("/proc/self/mountinfo");
        std::stringstream text;
        text << file.rdbuf();
        return Parse_Mountinfo(text.str());
    }();
    return mounts;
}

bool Lists(const std::vector<Drive_Entry>& drives, const std::string& path) {
    return std::any_of(drives.begin(), drives.end(), [&](const Drive_Entry& drive) { return drive.path == path; });
}

TEST_F(Loop_Disk, Listed_Only_When_Loop_Devices_Are_Asked_For) {
    // With the third option field set to true, enumeration includes loop devices; the default
    // system must list none.
    const auto with_loops = Linux_Drive_System({"/sys", "/dev", true}).Enumerate();
    EXPECT_TRUE(Lists(with_loops, Device()));
    const auto without = Linux_Drive_System().Enumerate();
    EXPECT_FALSE(std::any_of(without.begin(), without.end(),
                             [](const Drive_Entry& drive) { return drive.path.starts_with("/dev/loop"); }));
}

TEST_F(Loop_Disk, Geometry_Bus_And_Partitions) {
    // Opens with the default mode: no write, direct or exclusive flags.
    auto device = Open({});
    ASSERT_TRUE(device);
    const auto geometry = Geometry_Of(*device);
    ASSERT_TRUE(geometry.ok()) << geometry.error().Describe();
    EXPECT_EQ(geometry.value().size_bytes, IMAGE_BYTES);
    EXPECT_EQ(geometry.value().bytes_per_sector, 512u);
    // The loop driver has no geometry of its own.
    EXPECT_EQ(geometry.value().tracks_per_cylinder, 255u);
    EXPECT_EQ(geometry.value().sectors_per_track, 63u);
    // 67108864 / (255 * 63 * 512) = 67108864 / 8225280, which truncates to 8 cylinders.
    EXPECT_EQ(geometry.value().cylinders, IMAGE_BYTES / (255 * 63 * 512));
    EXPECT_EQ(Bus_Type_Of(*device).value(), BUS_FILE_BACKED_VIRTUAL);

    const auto partitions = Linux_Drive_System().Partitions(Device());
    ASSERT_EQ(partitions.size(), 2u);
    // Partition nodes of a loop device take a p before the partition number.
    EXPECT_EQ(partitions[0].path, Device() + "p1");
    EXPECT_EQ(partitions[0].name, Kernel_Name() + "p1");
    EXPECT_EQ(partitions[0].start_sector, FIRST_START);
    EXPECT_EQ(partitions[0].sector_count, FIRST_SIZE);
    EXPECT_EQ(partitions[1].path, Device() + "p2");
    EXPECT_EQ(partitions[1].start_sector, SECOND_START);
    EXPECT_EQ(partitions[1].sector_count, SECOND_SIZE);
}

TEST_F(Loop_Disk, Takes_No_Ata_Commands_And_Says_So_As_A_Value) {
    auto device = Open({});
    ASSERT_TRUE(device);
    // The refusal comes back as a value, not as a crash or an exception.
    EXPECT_FALSE(device->Ata().ok());
    const auto identify = Ata_Pio_In(*device, IDENTIFY_DEVICE);
    ASSERT_FALSE(identify.ok());
    EXPECT_EQ(identify.error().kind, Failure_Kind::Not_Supported) << identify.error().Describe();
}

TEST_F(Loop_Disk, Direct_Transfers_Reach_The_Image) {
    auto device = Open({.write = true, .direct = true});
    ASSERT_TRUE(device);
    Aligned_Buffer buffer = Allocate_Aligned(BLOCK);
    ASSERT_TRUE(buffer);

    // Reads the seed-1 block written into the image before it was attached.
    ASSERT_TRUE(device->Blocks().value()->Read_At(PATTERN_OFFSET, buffer.get(), BLOCK).ok());
    for (std::size_t i = 0; i < BLOCK; ++i)
        ASSERT_EQ(buffer.get()[i], Pattern_Byte(i, 1)) << "byte " << i;

    for (std::size_t i = 0; i < BLOCK; ++i)
        buffer.get()[i] = Pattern_Byte(i, 9);
    // Writes a seed-9 block, then reads the image file itself to show that the data reached the
    // backing file.
    ASSERT_TRUE(device->Blocks().value()->Write_At(WRITE_OFFSET, buffer.get(), BLOCK).ok());
    std::string in_image(BLOCK, '\0');
    Unique_Fd image(::open(image_.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::pread(image.Get(), in_image.data(), BLOCK, WRITE_OFFSET), static_cast<ssize_t>(BLOCK));
    for (std::size_t i = 0; i < BLOCK; ++i)
        ASSERT_EQ(static_cast<std::uint8_t>(in_image[i]), Pattern_Byte(i, 9)) << "byte " << i;

    // The end of the drive is an error, not a short success.
    const auto past_end = device->Blocks().value()->Read_At(IMAGE_BYTES - 4096, buffer.get(), BLOCK);
    // The 64 KiB read starts 4 KiB before the end, so it would run 60 KiB past it.
    ASSERT_FALSE(past_end.ok());
    EXPECT_NE(past_end.error().error_number, 0);
}

TEST_F(Loop_Disk, Exclusive_Open_Is_Refused_While_A_Partition_Is_Held) {
    {
        // On Linux, O_EXCL on a block device claims it, and holding a partition makes an exclusive
        // open of the whole disk fail as well.
        Unique_Fd holder(::open((Device() + "p1").c_str(), O_RDONLY | O_EXCL | O_CLOEXEC));
        ASSERT_TRUE(holder.Valid()) << "cannot hold " << Device() << "p1: errno " << errno;
        const auto refused = Linux_Drive_System().Open(Device(), {.write = true, .exclusive = true});
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().error_number, EBUSY);
    }
    // Once holder closes at the end of the scope, the same exclusive write open succeeds.
    EXPECT_TRUE(Open({.write = true, .exclusive = true}));
}

TEST_F(Loop_Disk, Volumes_Tell_File_System_Label_Space_And_The_System_Disk) {
    if (Run_Shell("command -v mkfs.ext4").exit_code != 0)
        GTEST_SKIP() << "mkfs.ext4 missing (package e2fsprogs)";
    // Formats the first partition as ext4 with the label DATA; the second partition is left
    // without a file system.
    ASSERT_EQ(Run_Shell("mkfs.ext4 -q -L DATA " + Device() + "p1").exit_code, 0);
    const fs::path mount_point = folder_.path / "mounted";
    fs::create_directory(mount_point);
    const Command_Result mount = Run_Shell("mount " + Device() + "p1 " + mount_point.string());
    if (mount.exit_code != 0)
        GTEST_SKIP() << "cannot mount here: " << mount.output;
    // Unmounts at the end of the scope, before the fixture detaches the loop device, even when an
    // assertion returns early.
    struct Unmount {
        std::string point;
        ~Unmount() { Run_Shell("umount " + point); }
    } unmount{mount_point.string()};

    Linux_Volume_Information volumes;
    const auto mounted = volumes.Volume_Information(Device() + "p1");
    ASSERT_TRUE(mounted);
    EXPECT_EQ(mounted->file_system, "ext4");
    EXPECT_EQ(mounted->label, "DATA");
    // The volume sits in a 16 MiB partition (32768 sectors of 512 bytes), so its size must be
    // above 10 MiB and at most 16 MiB.
    EXPECT_GT(mounted->total_bytes, 10u * 1024 * 1024);
    EXPECT_LE(mounted->total_bytes, FIRST_SIZE * 512);
    EXPECT_GT(mounted->free_bytes, 0u);
    EXPECT_LE(mounted->free_bytes, mounted->total_bytes);

    // No file system on the second partition: nothing to tell.
    EXPECT_FALSE(volumes.Volume_Information(Device() + "p2"));
    EXPECT_FALSE(volumes.Holds_Running_System(Device()));
    EXPECT_FALSE(volumes.Holds_Running_System(Device() + "p1"));

    // The disk under / (followed through its layers) is the running system's.
    const auto root = std::find_if(Mounts().begin(), Mounts().end(), [](const Mount_Entry& m) { return m.mount_point == "/"; });
    // Only a root mounted straight from a /dev node is checked; other kinds of root are skipped.
    if (root != Mounts().end() && root->source.starts_with("/dev/")) {
        EXPECT_TRUE(volumes.Holds_Running_System(root->source)) << root->source;
        // ...and no erase may take it: the refusal is decided before anything opens the disk.
        DiskStrcture system_disk;
        system_disk.Device_Path = root->source;
        // Called with an empty second argument, the same as for the loop disk below.
        EXPECT_TRUE(Is_System_Disk(system_disk, {}, volumes)) << root->source;
    }
    DiskStrcture loop_disk;
    loop_disk.Device_Path = Device();
    // The loop disk holds neither the root nor any mount of the running system.
    EXPECT_FALSE(Is_System_Disk(loop_disk, {}, volumes));
}

// The checks an erase makes on its own handle, on the real device: its sequence number, its
// partitions' whole drive, and a loop device stacked on it, which claims nothing.
TEST_F(Loop_Disk, The_Handle_Tells_Identity_Partitions_And_Users) {
    auto disk = Open({});
    ASSERT_TRUE(disk);
    std::ifstream sequence_file("/sys/block/" + Kernel_Name() + "/diskseq");
    std::string sequence;
    if (sequence_file >> sequence) {  // kernels before 5.15 number no disks
        // The identity string is "diskseq " followed by the number the kernel gave this disk.
        EXPECT_EQ(disk->Administration().value()->Disk_Instance().value(), "diskseq " + sequence);
    }
    // A whole disk reports an empty Whole_Drive, while a partition reports the path of its parent
    // disk.
    EXPECT_EQ(disk->Administration().value()->Whole_Drive().value(), "");
    auto partition = Linux_Drive_System().Open(Device() + "p2", {});
    ASSERT_TRUE(partition.ok());
    EXPECT_EQ(partition.value()->Administration().value()->Whole_Drive().value(), Device());

    ASSERT_TRUE(disk->Administration().value()->Users().ok());
    EXPECT_TRUE(disk->Administration().value()->Users().value().empty());
    // Attaches a second loop device over the second partition.
    const Command_Result stacked = Run_Shell("losetup -f --show " + Device() + "p2");
    ASSERT_EQ(stacked.exit_code, 0) << stacked.output;
    // Detached when the test body ends, before the fixture detaches its own loop device.
    const Loop_Attachment on_top(stacked.output);
    // A loop device over a partition holds no exclusive claim, so the exclusive open still
    // succeeds while Users still names it.
    EXPECT_TRUE(Open({.write = true, .exclusive = true})) << "the stacked loop device claims nothing";
    EXPECT_EQ(disk->Administration().value()->Users().value(), std::vector<std::string>{"loop device " + on_top.device});
}

// A view whose callbacks all do nothing, so the erase engine runs without an interface.
class Silent_Erase_View : public Erase_View {
public:
    void Disable_Controls() override {}
    void Enable_Controls() override {}
    void Show_Progress(const Erase_Progress&, const Map_Cell&) override {}
    void Mark_Bad_Cell(const Map_Cell&) override {}
    void Show_Quick_Result(const Erase_Outcome&) override {}
    void Show_Erase_Result(const Erase_Outcome&) override {}
    void Write_Report(const Erase_Outcome&) override {}
};

// Reads the whole file as bytes; used to compare the 64 MiB images before and after an erase
// attempt.
std::string File_Text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What the command line does between the confirmation and the first write: the disk confirmed
// is recorded; another image then takes the loop device; the erase refuses, both images intact.
// A live system's stick, here the loop device: known from live-boot's mount of its medium,
// and after a copy to memory from the file system UUID on the kernel command line; either
// way no erase may take it.
TEST_F(Loop_Disk, The_Boot_Medium_Is_Known_Mounted_Or_Copied_To_Memory_And_Never_Erased) {
    // The major:minor numbers of the partition, in the form mountinfo uses in its third field.
    struct stat partition {};
    ASSERT_EQ(::stat((Device() + "p1").c_str(), &partition), 0);
    const std::string number = std::to_string(major(partition.st_rdev)) + ":" + std::to_string(minor(partition.st_rdev));
    const fs::path mounted_info = folder_.path / "mountinfo-mounted";
    const fs::path in_memory_info = folder_.path / "mountinfo-in-memory";
    // Fake mountinfo in which p1 is mounted read-only at /run/live/medium.
    std::ofstream(mounted_info) << "2 1 " << number << " / /run/live/medium ro - iso9660 " << Device() << "p1 ro\n";
    // Here the medium mount is a tmpfs, so its source names no disk.
    std::ofstream(in_memory_info) << "2 1 0:45 / /run/live/medium ro - tmpfs tmpfs ro\n";
    const fs::path plain_command_line = folder_.path / "cmdline-plain";
    const fs::path toram_command_line = folder_.path / "cmdline-toram";
    std::ofstream(plain_command_line) << "boot=live quiet\n";
    // In the in-memory case the medium is known only from a file-system UUID on the command line;
    // a by-uuid link under a fake dev root maps that UUID to p1.
    std::ofstream(toram_command_line) << "boot=live toram dprobe.medium=2026-12-14-17-22-26-00\n";
    const fs::path dev_root = folder_.path / "dev";
    fs::create_directories(dev_root / "disk" / "by-uuid");
    fs::create_symlink(Device() + "p1", dev_root / "disk" / "by-uuid" / "2026-12-14-17-22-26-00");

    struct Case {
        const char* name;
        fs::path mountinfo, command_line;
        bool boot_medium;
    };
    const Case cases[] = {
        {"mounted", mounted_info, plain_command_line, true},
        {"copied to memory", in_memory_info, toram_command_line, true},
        {"another system", in_memory_info, plain_command_line, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Volumes read the fake mountinfo, command line and dev root instead of the running
        // system's, while /sys stays real.
        Linux_Volume_Information volumes("/sys", c.mountinfo, c.command_line, dev_root);
        EXPECT_EQ(volumes.Is_Boot_Medium(Device()), c.boot_medium);
        Linux_Drive_System drives;
        // The chosen disk and its confirmation text are passed to Check_Erase_Request the way the
        // command line passes them.
        const DiskStrcture chosen = Query_Disk(drives, Device(), -1);
        const std::string confirmation = Erase_Confirmation_Text(chosen);
        const auto refusal = Check_Erase_Request(drives, volumes, chosen, {}, &confirmation);
        if (c.boot_medium) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->kind, Erase_Refusal_Kind::Boot_Medium);
        } else {
            EXPECT_FALSE(refusal) << (refusal ? Erase_Refusal_Message(*refusal) : "");
        }
    }
}

TEST_F(Loop_Disk, An_Erase_Reaches_Only_The_Disk_That_Was_Confirmed) {
    Linux_Drive_System drives;
    const DiskStrcture confirmed = Query_Disk(drives, Device(), -1);
    // A second image of the same size, filled with 'B' so its content differs from the first
    // image's.
    const std::string other = (folder_.path / "other.img").string();
    {
        std::ofstream file(other, std::ios::binary);
        file << std::string(IMAGE_BYTES, 'B');
    }
    // Detaches the loop device and reattaches the same node to the other image, so the path stays
    // the same while the disk behind it changes; the ';' after partx -d lets the chain go on even
    // if that step fails.
    ASSERT_EQ(Run_Shell("partx -d " + Device() + "; losetup -d " + Device() + " && losetup " + Device() + " " + other)
                  .exit_code, 0);
    // Snapshot of the first image after it left the loop device; any later change would be a write
    // to the wrong disk.
    const std::string before = File_Text(image_);

    // Runs a quick erase, then mode 0, which the message below calls the full erase.
    for (const int mode : {QUICK_ERASE, 0}) {
        Steady_Millisecond_Clock milliseconds;
        Local_Wall_Clock wall_clock;
        Inline_Synchronizer synchronizer;
        Silent_Erase_View view;
        HDD_Erase_Engine engine(Erase_Parts{drives, milliseconds, wall_clock, synchronizer, view});
        engine.Device_Path = Device();
        // The identity recorded before the swap; the engine compares it with the disk it now finds
        // at the path.
        engine.Chosen_Identity = confirmed.Identity;
        engine.Erase_Mode = mode;
        engine.Execute();
        ASSERT_TRUE(engine.Outcome().refusal) << (mode == QUICK_ERASE ? "quick" : "full");
        EXPECT_EQ(engine.Outcome().refusal->kind, Erase_Refusal_Kind::Drive_Changed);
        // Both images are unchanged, so the refusal came before any write.
        EXPECT_EQ(File_Text(image_), before);
        EXPECT_EQ(File_Text(other), std::string(IMAGE_BYTES, 'B'));
    }
}

} // namespace
} // namespace dprobe
