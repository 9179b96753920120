// Image-file drives: sidecar blocks, the fault model, and the errors a bad sidecar gives.
#include "health/d_probe.h"
#include "health/drive_health.h"
#include "drives/drive_enumeration.h"
#include "ata/identify_data.h"
#include "image_drive.h"
#include "health/key_smart_counters.h"
#include "nvme/nvme_admin_commands.h"
#include "platform.h"
#include "drives/query_disk.h"
#include "image_fault_model.h"
#include "linux_host.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace dprobe {
namespace {

namespace fs = std::filesystem;

// Each test gets its own 1 MiB image in a folder named by process id. SetUp writes the image and
// TearDown removes the whole folder, so any sidecars a test writes beside the image are removed
// with it.
struct Image_Fixture : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("dprobe-image-test-" + std::to_string(::getpid()));
    std::string image = (folder / "disk.img").string();
    // Built once per test; every Open in the tests goes through this system.
    Image_Drive_System system{{}, Linux_Image_File_Users};

    void SetUp() override {
        fs::create_directories(folder);
        std::ofstream file(image, std::ios::binary);
        // The image is 1024 * 1024 bytes, which is 2048 sectors of 512 bytes.
        std::vector<char> bytes(1024 * 1024);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i / 512);  // every sector holds its own number
        // The stream closes when SetUp returns, so the image is complete before any test opens it.
        file.write(bytes.data(), bytes.size());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode writes the content byte for byte. The temporary stream is flushed and closed at
    // the end of the statement, before the next Open reads the sidecar.
    void Write_Sidecar(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    // Opens the image writable. On failure it records the error text and returns nullptr, so the
    // caller's ASSERT_TRUE(device) stops the test.
    std::unique_ptr<Drive_Device> Open() {
        auto device = system.Open(image, Open_Mode{.write = true});
        EXPECT_TRUE(device) << (device ? "" : device.error().Describe());
        return device ? std::move(device.value()) : nullptr;
    }
};

// The grammar checked here: '#' starts a comment, blank lines are skipped, read-error and
// write-error take FIRST LAST sectors, and slow takes FIRST LAST MS.
TEST(ImageFaultModel, ParsesRangesAndRejectsMalformedLines) {
    Image_Fault_Model model;
    std::string error;
    ASSERT_TRUE(Parse_Fault_Model("# faults\nread-error 10 19\n\nwrite-error 5 5  # one sector\nslow 100 199 150\n",
                                  model, error));
    // Ranges include both ends: 19 * 512 = 9728 lies in sector 19, the last of 10-19, while 20 *
    // 512 lies just past the range.
    EXPECT_TRUE(model.Read_Fails(19 * 512, 512));
    EXPECT_FALSE(model.Read_Fails(20 * 512, 512));
    // 10 * 512 + 1 = 5121 bytes from offset 0 end one byte into sector 10, which is enough to fail
    // the whole read.
    EXPECT_TRUE(model.Read_Fails(0, 10 * 512 + 1));  // a transfer that touches sector 10
    // A write-error range affects only writes, so the read of the same sector on the next line
    // succeeds.
    EXPECT_TRUE(model.Write_Fails(5 * 512, 512));
    EXPECT_FALSE(model.Read_Fails(5 * 512, 512));
    // Offset 150 * 512 falls in sector 150, inside 100-199, so the read is delayed 150 ms. Offset
    // 0 is outside every slow range and gets 0.
    EXPECT_EQ(model.Delay_Ms(150 * 512, 4096), 150u);
    EXPECT_EQ(model.Delay_Ms(0, 4096), 0u);

    // Negative and oversized numbers must not wrap around into huge ranges or delays.
    for (const char* bad : {"read-error 10", "read-error 20 10", "slow 1 2", "explode 1 2", "read-error 1 2 3",
                            "read-error 10 -1", "slow 0 10 -1", "write-error -5 5", "read-error 0 18446744073709551616",
                            "read-error +1 2", "read-error 1x 2", "slow 0 10 60001"}) {
        // A fresh model for each case keeps a half-parsed bad line from leaking into the next
        // case.
        Image_Fault_Model ignored;
        EXPECT_FALSE(Parse_Fault_Model(std::string("\n") + bad, ignored, error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// With no sidecars beside it, the image is a plain file-backed disk with no ATA channel.
TEST_F(Image_Fixture, ABareImageIsAFileBackedDiskThatAnswersNoAtaCommand) {
    auto device = Open();
    ASSERT_TRUE(device);
    // This is the 1024 * 1024 bytes written in SetUp.
    EXPECT_EQ(Geometry_Of(*device).value().size_bytes, 1024u * 1024);
    EXPECT_EQ(Bus_Type_Of(*device).value(), BUS_FILE_BACKED_VIRTUAL);
    EXPECT_FALSE(device->Ata().ok());
    EXPECT_FALSE(Ata_Pio_In(*device, IDENTIFY_DEVICE));

    std::vector<char> sector(512);
    // Offset 7 * 512 = 3584 is the start of sector 7, which SetUp filled with the byte 7.
    ASSERT_TRUE(device->Blocks().value()->Read_At(7 * 512, sector.data(), sector.size()));
    EXPECT_EQ(sector[0], 7);
    // 2048 * 512 = 1048576 is exactly the image size. A read that starts at the end must fail with
    // EIO rather than return zero bytes.
    const auto past_end = device->Blocks().value()->Read_At(2048 * 512, sector.data(), sector.size());
    ASSERT_FALSE(past_end);
    EXPECT_EQ(past_end.error().error_number, EIO);
}

TEST_F(Image_Fixture, SidecarsAnswerCommandsAndFaultsPlayBack) {
    // An IDENTIFY sidecar of 512 bytes, each 0x11, is enough to give the image an ATA channel.
    Write_Sidecar(Identify_Sidecar(image), std::string(512, '\x11'));
    // The fault file marks sector 8 as unreadable, sector 9 as unwritable, and sector 16 as
    // delayed by 120 ms.
    Write_Sidecar(Faults_Sidecar(image), "read-error 8 8\nwrite-error 9 9\nslow 16 16 120\n");
    auto device = Open();
    ASSERT_TRUE(device);
    // The IDENTIFY sidecar alone makes the drive report SATA instead of file-backed.
    EXPECT_EQ(Bus_Type_Of(*device).value(), BUS_SATA);
    EXPECT_TRUE(device->Ata().ok());
    EXPECT_EQ(Ata_Pio_In(*device, IDENTIFY_DEVICE).value()[0], 0x11);
    // SMART READ DATA still fails, because no SMART data sidecar was written.
    EXPECT_FALSE(Ata_Pio_In(*device, SMART_READ_DATA));

    std::vector<char> block(4096);
    // The 4096-byte read at 4096 covers sectors 8-15. It overlaps the one bad sector, so the whole
    // transfer fails.
    const auto failed = device->Blocks().value()->Read_At(4096, block.data(), block.size());  // sectors 8-15
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().error_number, EIO);
    // Only sector 9 refuses writes; the write to sector 10 on the next line succeeds. Open opened
    // the image writable, so writes are allowed at all.
    EXPECT_FALSE(device->Blocks().value()->Write_At(9 * 512, block.data(), 512));
    EXPECT_TRUE(device->Blocks().value()->Write_At(10 * 512, block.data(), 512));

    // Only a lower bound is checked: the read of sector 16 must take at least its 120 ms, measured
    // on the steady clock.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(device->Blocks().value()->Read_At(16 * 512, block.data(), 512));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(120));
}

// Each step removes the previous bad sidecar first, so exactly one sidecar is at fault when Open
// fails, and its message is checked.
TEST_F(Image_Fixture, BadSidecarsAreClearErrors) {
    // Nine bytes is far short of a block, and the error must name the 512-byte size expected.
    Write_Sidecar(Smart_Data_Sidecar(image), "too short");
    auto short_block = system.Open(image, Open_Mode{});
    ASSERT_FALSE(short_block);
    EXPECT_NE(short_block.error().Describe().find("512-byte"), std::string::npos);

    fs::remove(Smart_Data_Sidecar(image));
    Write_Sidecar(Faults_Sidecar(image), "slow 1 2\n");
    auto bad_faults = system.Open(image, Open_Mode{});
    ASSERT_FALSE(bad_faults);
    EXPECT_NE(bad_faults.error().Describe().find("line 1"), std::string::npos);

    // A FIFO beside the image would hang a plain read for ever.
    fs::remove(Faults_Sidecar(image));
    // The FIFO takes the IDENTIFY sidecar's path. Open must reject it by its file type before
    // reading, and the message must say what it is.
    ASSERT_EQ(::mkfifo(Identify_Sidecar(image).c_str(), 0600), 0);
    auto fifo = system.Open(image, Open_Mode{});
    ASSERT_FALSE(fifo);
    EXPECT_NE(fifo.error().Describe().find("not a regular file"), std::string::npos) << fifo.error().Describe();

    // A missing path and a folder both fail; only the failure is checked here, not the message.
    EXPECT_FALSE(system.Open((folder / "absent.img").string(), Open_Mode{}));
    EXPECT_FALSE(system.Open(folder.string(), Open_Mode{}));  // a folder is no image
}

} // namespace
} // namespace dprobe

namespace dprobe {
namespace {

// The demo drives run the self-tests their data offer (the HDD and the NVMe drive short and
// extended, neither conveyance; the SSD none), report them running, refuse a second one,
// and log each when it ends or is stopped, beyond the handle that started it.
TEST(DemoDrives, SelfTestsRunAsTheDrivesDataOfferThem) {
    // The inner braces below end the platform's life before this folder is removed.
    const fs::path folder = fs::temp_directory_path() / ("dprobe-demo-self-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        // With a demo folder, the platform serves demo drives; index 1 is the SSD, and 0 and 3 are
        // the drives that offer self-tests.
        Platform demo = Make_Platform({.demo_folder = folder.string()});
        const std::vector<Drive_Entry> drives = demo.drives->Enumerate();
        ASSERT_EQ(drives.size(), 4u);
        // Each call opens the drive afresh and reads its health. State seen here therefore
        // outlives any one handle. On failure it returns an empty Drive_Health, so the loop goes
        // on after recording the failure.
        const auto health_of = [&demo](const std::string& path) {
            auto device = demo.drives->Open(path, Open_Mode{});
            auto health = Read_Drive_Health(*device.value());
            EXPECT_TRUE(health) << path;
            return health ? health.value() : Drive_Health{};
        };
        const Drive_Health ssd = health_of(drives[1].path);
        EXPECT_FALSE(Offers_Self_Test(ssd, SELF_TEST_SHORT) || Offers_Self_Test(ssd, SELF_TEST_EXTENDED));
        // Asking the SSD for a test it does not offer gives Not_Supported, not a generic failure.
        EXPECT_EQ(Start_Self_Test(*demo.drives->Open(drives[1].path, Open_Mode{}).value(), ssd, SELF_TEST_SHORT).error().kind,
                  Failure_Kind::Not_Supported);

        for (const std::size_t number : {0u, 3u}) {
            const std::string& path = drives[number].path;
            // Append mode keeps the lines already in the demo drive's fault file and adds the
            // self-test length.
            std::ofstream(path + ".faults", std::ios::app) << "self-test-seconds 1\n";
            const Drive_Health before = health_of(path);
            // A drive with no log yet counts as zero entries. The later checks expect this
            // baseline plus one and plus two.
            const std::size_t logged = before.self_tests ? before.self_tests->size() : 0;
            EXPECT_TRUE(Offers_Self_Test(before, SELF_TEST_SHORT) && Offers_Self_Test(before, SELF_TEST_EXTENDED)) << path;
            EXPECT_FALSE(Offers_Self_Test(before, SELF_TEST_CONVEYANCE)) << path;
            {
                auto device = demo.drives->Open(path, Open_Mode{});
                ASSERT_TRUE(Start_Self_Test(*device.value(), before, SELF_TEST_SHORT)) << path;
                // A running test must report a remaining value between 1 and 100.
                const auto remaining = Self_Test_Remaining(*device.value(), before);
                ASSERT_TRUE(remaining && remaining.value()) << path;
                EXPECT_GT(*remaining.value(), 0u);
                EXPECT_LE(*remaining.value(), 100u);
                EXPECT_EQ(Start_Self_Test(*device.value(), before, SELF_TEST_EXTENDED).error().kind, Failure_Kind::Busy)
                    << path;  // one test at a time
            }
            // The loop polls every 100 ms until the test ends, with a 10-second deadline. If the
            // deadline passes, the loop stops and the checks below fail instead of hanging.
            const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Health is read through new handles, since the one that started the test closed at
            // the end of the inner block.
            while (Self_Test_Remaining(health_of(path)) && std::chrono::steady_clock::now() < ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const Drive_Health passed = health_of(path);
            EXPECT_FALSE(Self_Test_Remaining(passed)) << path;
            ASSERT_TRUE(passed.self_tests) << path;
            // The newest entry sits at the front of the log, so the short test just finished is
            // front().
            ASSERT_EQ(passed.self_tests->size(), logged + 1) << path;
            EXPECT_EQ(passed.self_tests->front().kind, Self_Test_Kind::Short);
            EXPECT_TRUE(passed.self_tests->front().passed) << path;

            auto device = demo.drives->Open(path, Open_Mode{});
            ASSERT_TRUE(Start_Self_Test(*device.value(), passed, SELF_TEST_EXTENDED));
            // The abort follows the start at once, on the same handle.
            ASSERT_TRUE(Start_Self_Test(*device.value(), passed, SELF_TEST_ABORT));
            const Drive_Health stopped = health_of(path);
            EXPECT_FALSE(Self_Test_Remaining(stopped)) << path;
            ASSERT_EQ(stopped.self_tests->size(), logged + 2) << path;
            EXPECT_EQ(stopped.self_tests->front().kind, Self_Test_Kind::Extended);
            // A stopped test is logged under its own kind, and it counts as neither passed nor
            // faulty.
            EXPECT_FALSE(stopped.self_tests->front().passed || stopped.self_tests->front().found_fault) << path;
        }
    }
    fs::remove_all(folder);
}

TEST(DemoDrives, AnHddAnSsdAUsbStickAndAnNvmeDriveThatAnswerLikeDrives) {
    const fs::path folder = fs::temp_directory_path() / ("dprobe-demo-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        Platform demo = Make_Platform({.demo_folder = folder.string()});
        // The drive list, the inventory and the volumes are merged into one table. Its order is
        // HDD, SSD, USB stick, NVMe drive.
        const Drive_Enumeration found = Enumerate_Drives(*demo.drives, *demo.inventory, *demo.volumes);
        ASSERT_EQ(found.Disk_Table.size(), 4u);
        const DiskStrcture& hdd = found.Disk_Table[0];
        const DiskStrcture& ssd = found.Disk_Table[1];
        const DiskStrcture& usb = found.Disk_Table[2];
        const DiskStrcture& nvme = found.Disk_Table[3];
        EXPECT_EQ(Disk_Kind(nvme), Drive_Kind::SSD);
        EXPECT_EQ(nvme.Bus_Type, "NVMe Drive");
        EXPECT_EQ(nvme.Model, "D-PROBE DEMO NVMe DP512");  // from Identify Controller
        EXPECT_EQ(nvme.Serial_Number, "DPD0NVM00004");
        EXPECT_EQ(nvme.Firmware, "DP04N100");
        EXPECT_EQ(Disk_Kind(hdd), Drive_Kind::HDD);
        EXPECT_EQ(Disk_Kind(ssd), Drive_Kind::SSD);
        EXPECT_EQ(Disk_Kind(usb), Drive_Kind::USB);
        EXPECT_EQ(Check_Identify_Checksum(hdd.Identify_Data), Identify_Checksum::Correct);  // sealed checksum
        EXPECT_EQ(Identify_Total_Sectors(hdd.Identify_Data), hdd.Total_Sector);
        EXPECT_EQ(usb.Model, "D-PROBE Demo USB Stick");  // from the inventory: no IDENTIFY
        EXPECT_EQ(usb.Media_Type, "Removable Media");
        // Each partition name is followed by a space, and a disk without partitions gives an empty
        // string.
        EXPECT_EQ(Partition_Text(hdd, found.Partition_List), "demo-hdd.imgp1 demo-hdd.imgp2 ");
        EXPECT_EQ(Partition_Text(ssd, found.Partition_List), "");

        // The probe reads SMART by index into the table above.
        D_PROBE probe(*demo.drives);
        ASSERT_TRUE(probe.Read_SMART(0));
        EXPECT_EQ(Temperature_Celsius(probe.SMART_List), 38u);
        EXPECT_EQ(probe.Health.verdict.smart_status, Smart_Status::Passed);
        ASSERT_TRUE(probe.Health.self_tests);
        EXPECT_EQ(probe.Health.self_tests->size(), 3u);
        // The USB stick answers no IDENTIFY, so reading its SMART fails.
        EXPECT_FALSE(probe.Read_SMART(2));
        ASSERT_TRUE(probe.Read_SMART(3));
        // The NVMe drive has no SMART attribute list. Its health comes from the NVMe log read
        // below.
        EXPECT_TRUE(probe.SMART_List.empty());
        ASSERT_TRUE(probe.Health.nvme_log);
        EXPECT_EQ(Kelvin_To_Celsius(probe.Health.nvme_log->temperature_kelvin), 40);
        EXPECT_EQ(probe.Health.nvme_errors->size(), 2u);
        EXPECT_EQ(probe.Health.verdict.level, Health_Level::Good);
        // An erase records its media errors and verdict; it has no attributes 5, 197 and 198.
        const auto counters = Read_Key_Smart_Counters(*demo.drives, nvme.Device_Path);
        // Counters are read by device path, without the probe.
        ASSERT_TRUE(counters);
        EXPECT_EQ(counters->media_errors, 0u);
        EXPECT_EQ(counters->verdict, Health_Level::Good);
        EXPECT_FALSE(counters->reallocated);

        // The NVMe drive answers Identify, its logs and self-tests through its admin channel
        // and no other admin command; the SATA drives have no such channel.
        auto controller = demo.drives->Open(nvme.Device_Path, Open_Mode{});
        ASSERT_TRUE(controller);
        auto admin = controller.value()->Nvme_Admin();
        ASSERT_TRUE(admin);
        // The admin channel refuses the command labelled Format NVM with Not_Supported; it does
        // not pass every opcode through.
        EXPECT_EQ(Nvme_Admin_Succeeded(*admin.value(), {.opcode = 0x80}, {}, "Format NVM").error().kind,
                  Failure_Kind::Not_Supported);
        auto device = demo.drives->Open(hdd.Device_Path, Open_Mode{});
        ASSERT_TRUE(device);
        EXPECT_EQ(device.value()->Nvme_Admin().error().kind, Failure_Kind::Not_Supported);
        std::vector<char> block(512);
        // A read at sector 300000, byte 153600000, must fail on the demo HDD.
        EXPECT_FALSE(device.value()->Blocks().value()->Read_At(300000ULL * 512, block.data(), block.size()));
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace dprobe
