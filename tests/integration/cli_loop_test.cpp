// `dprobe` on a real block device: a loop device over an image with a partition table.
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using dprobe::test::Command_Result;
using dprobe::test::Run_Command;

// A loop device over a 64 MiB image with two MBR partitions, detached at the end.
class Loop_Disk : public ::testing::Test {
protected:
    // Each test gets a fresh image and loop device. The image is sparse: resize() gives 64 MiB, so
    // 131072 sectors of 512 bytes. sfdisk writes a DOS table: partition 1 runs from sector 2048
    // for 40960 sectors, and partition 2 starts at 43008 with no size, so it takes the rest.
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root for loop devices";
        ASSERT_TRUE(folder_.isValid());
        image_ = folder_.filePath("disk.img");
        QFile file(image_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024));
        file.close();
        const auto table = Run_Command("sfdisk", {"--quiet", image_}, "label: dos\nstart=2048, size=40960\nstart=43008\n");
        ASSERT_EQ(table.exit_code, 0) << table.errors.toStdString();
        // losetup prints the device it picked (for example a /dev/loopN path). When no loop device
        // can be attached, the test is skipped rather than failed.
        const auto attach = Run_Command("losetup", {"--find", "--show", image_});
        if (attach.exit_code != 0)
            GTEST_SKIP() << "no loop device: " << attach.errors.toStdString();
        device_ = QString::fromUtf8(attach.output).trimmed();
        // The kernel here parses no partition tables itself: add them explicitly.
        const auto partitions = Run_Command("partx", {"--add", device_});
        ASSERT_EQ(partitions.exit_code, 0) << partitions.errors.toStdString();
    }
    // device_ stays empty when SetUp skipped or failed before attaching, so there is nothing to
    // detach. Detach_Loop_Device removes the partx partitions before the device.
    void TearDown() override {
        if (device_.isEmpty())
            return;
        dprobe::test::Detach_Loop_Device(device_);
    }

    // Runs the program at DPROBE_BINARY and collects its exit code, output and errors.
    static Command_Result Dprobe(const QStringList& arguments) { return Run_Command(DPROBE_BINARY, arguments); }

    QTemporaryDir folder_;
    QString image_;
    QString device_;
};

TEST_F(Loop_Disk, ListedOnlyWhenAskedWithItsSizeBusAndPartitions) {
    // Exit 3 when no other drive opens here (a sandbox may refuse even root the real disks).
    const auto without = Dprobe({"list", "--json"});
    // With exit 3 the output may hold no drives, and the loop is then trivially checked. In every
    // case the loop device must be absent without --include-loop.
    ASSERT_TRUE(without.exit_code == 0 || without.exit_code == 3) << without.errors.toStdString();
    for (const QJsonValue& drive : QJsonDocument::fromJson(without.output).array())
        EXPECT_NE(drive["path"].toString(), device_);

    const auto with = Dprobe({"list", "--json", "--include-loop"});
    ASSERT_EQ(with.exit_code, 0) << with.errors.toStdString();
    QJsonObject loop;
    // If no entry's path matches device_, loop stays empty and the assertion below stops the test,
    // printing the whole output.
    for (const QJsonValue& drive : QJsonDocument::fromJson(with.output).array())
        if (drive["path"].toString() == device_)
            loop = drive.toObject();
    ASSERT_FALSE(loop.isEmpty()) << with.output.toStdString();
    // 64 MiB / 512 bytes = 131072 sectors, the size of the whole image.
    EXPECT_EQ(loop["total_sectors"].toInteger(), 131072);
    EXPECT_EQ(loop["bus_type"].toString(), "FileBackedVirtual Drive");
    EXPECT_EQ(loop["model"].toString(), "Removable Drive");  // a loop device answers no IDENTIFY
    EXPECT_EQ(loop["serial"].toString(), "None");
    EXPECT_EQ(loop["kind"].toString(), "HDD");
    const QJsonArray partitions = loop["partitions"].toArray();
    // These are the two partitions written by sfdisk. The second is named with the kernel's "p"
    // suffix for loop devices.
    ASSERT_EQ(partitions.size(), 2);
    EXPECT_EQ(partitions[0]["start_sector"].toInteger(), 2048);
    EXPECT_EQ(partitions[0]["sectors"].toInteger(), 40960);
    EXPECT_EQ(partitions[1]["start_sector"].toInteger(), 43008);
    EXPECT_EQ(partitions[1]["path"].toString(), device_ + "p2");
}

// More drives than the old ten-entry drive table held: every one is listed.
TEST(Many_Drives, ListShowsAllTwentyFourLoopDevices) {
    // This test attaches 24 images of 1 MiB each.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root for loop devices";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList devices;
    // The destructor runs on every exit from the test, including an ASSERT failure or GTEST_SKIP
    // partway through the loop. It holds devices by reference, so it detaches exactly the devices
    // attached so far.
    struct Detach_All {
        QStringList& devices;
        ~Detach_All() { for (const QString& device : devices) dprobe::test::Detach_Loop_Device(device); }
    } detach_all{devices};
    for (int k = 0; k < 24; ++k) {
        QFile file(folder.filePath(QString("disk%1.img").arg(k)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(1024 * 1024));
        file.close();
        const auto attach = Run_Command("losetup", {"--find", "--show", file.fileName()});
        if (attach.exit_code != 0)
            GTEST_SKIP() << "no loop device: " << attach.errors.toStdString();
        devices << QString::fromUtf8(attach.output).trimmed();
    }
    // Every attached device must appear in the JSON listing by path.
    const auto list = Run_Command(DPROBE_BINARY, {"list", "--json", "--include-loop"});
    ASSERT_EQ(list.exit_code, 0) << list.errors.toStdString();
    QStringList listed;
    for (const QJsonValue& drive : QJsonDocument::fromJson(list.output).array())
        listed << drive["path"].toString();
    for (const QString& device : devices)
        EXPECT_TRUE(listed.contains(device)) << device.toStdString() << " missing from " << list.output.toStdString();

    // The plain-text listing must also name every device. It is checked as raw bytes of the
    // output.
    const auto text = Run_Command(DPROBE_BINARY, {"list", "--include-loop"});
    ASSERT_EQ(text.exit_code, 0);
    for (const QString& device : devices)
        EXPECT_TRUE(text.output.contains(device.toUtf8())) << device.toStdString();
}

// A loop device reports its 131072 sectors at 512 bytes each, has no UDMA mode and no SMART
// feature. Asking for SMART therefore fails with exit 4, and the JSON error code and the stderr
// text agree with that exit code.
TEST_F(Loop_Disk, InfoAndSmartByPath) {
    const auto info = Dprobe({"info", "--json", device_});
    ASSERT_EQ(info.exit_code, 0) << info.errors.toStdString();
    const QJsonObject identity = QJsonDocument::fromJson(info.output).object();
    EXPECT_EQ(identity["total_sectors"].toInteger(), 131072);
    EXPECT_EQ(identity["geometry"]["bytes_per_sector"].toInteger(), 512);
    EXPECT_TRUE(identity["udma"].isNull());
    EXPECT_FALSE(identity["features"]["smart"].toBool());

    const auto smart = Dprobe({"smart", "--json", device_});
    EXPECT_EQ(smart.exit_code, 4);
    const QJsonObject error = QJsonDocument::fromJson(smart.output).object()["error"].toObject();
    EXPECT_EQ(error["code"].toInt(), 4) << smart.output.toStdString();
    EXPECT_TRUE(error["message"].toString().contains("SMART를 읽을 수 없습니다"));
    EXPECT_TRUE(smart.errors.contains("SMART를 읽을 수 없습니다")) << smart.errors.toStdString();
}

// Expected exit codes: 3 for a drive number or path that names no drive, 2 for an unknown command
// or for decode without its arguments, and 1 for a decode of input that cannot be read as a block.
TEST(Dprobe, UnknownDrivesAndBadInputAreClearErrors) {
    const auto no_number = Run_Command(DPROBE_BINARY, {"info", "29"});
    EXPECT_EQ(no_number.exit_code, 3);
    const auto no_path = Run_Command(DPROBE_BINARY, {"smart", "/dev/does-not-exist"});
    EXPECT_EQ(no_path.exit_code, 3);
    EXPECT_TRUE(no_path.errors.contains("/dev/does-not-exist"));
    EXPECT_EQ(Run_Command(DPROBE_BINARY, {"frobnicate"}).exit_code, 2);
    EXPECT_EQ(Run_Command(DPROBE_BINARY, {"decode"}).exit_code, 2);

    QTemporaryDir folder;
    const QString short_block = folder.filePath("short.bin");
    QFile file(short_block);
    // The 16 bytes written here are not a 512-byte block, so decode --identify must reject them
    // and say so on stderr.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("only a few bytes") > 0);
    file.close();
    const auto decode = Run_Command(DPROBE_BINARY, {"decode", "--identify", short_block});
    EXPECT_EQ(decode.exit_code, 1);
    EXPECT_TRUE(decode.errors.contains("512바이트 블록이 아니라")) << decode.errors.toStdString();
}

} // namespace
