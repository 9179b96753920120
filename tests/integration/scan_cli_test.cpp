// `dprobe scan` on real block devices and image drives whose faults the test placed: a
// loop device over a plain file, a loop device over our FUSE file that fails or delays
// chosen sectors (fault_fuse/), and an image drive with the same faults beside it. What a
// scan must report is worked out from the fault list itself.
#include "command_runner.h"
#include "image_fault_model.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <csignal>
#include <memory>
#include <numeric>
#include <unistd.h>

namespace {

using Fault_List = dprobe::Image_Fault_Model;

// Runs the dprobe scan command against image drives and against loop devices that need root, some
// of them backed by a FUSE helper that fails or delays chosen sectors. It compares the JSON, exit
// codes, report and export files with what the fault list predicts. Expected_From_Faults walks the
// same blocks a scan reads and sorts each one with Read_Fails and Delay_Ms, and
// Expect_Completed_Scan checks the JSON against that result. The Scan_Cli fixture builds the
// drives in a temporary folder and owns the mount and the loop device, which are torn down before
// the folder. Tests that lack root, /dev/fuse or the helper skip with a reason instead of failing.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;
// The exit code of a completed scan that found BAD blocks, as the fault tests expect.
constexpr int EXIT_BAD_BLOCKS = 5;
// 130 is 128 plus the number of SIGINT, 2: the exit code of a scan stopped by an interrupt.
constexpr int EXIT_STOPPED = 130;

// 4 MiB and 40 sectors: 64 whole blocks of 128 sectors and a tail of 40.
constexpr quint64 DISK_SECTORS = 8232;
// The block size used when no --block-sectors is given; the whole drive then reads as 65 blocks.
constexpr quint64 DEFAULT_BLOCK_SECTORS = 128;

// Injected delays sit far inside their class, so host noise cannot move a block across a
// boundary; blocks without a delay stay under 150 ms on any host.
constexpr unsigned CLASS_4_DELAY_MS = 250;  // 150 <= t < 500
constexpr unsigned CLASS_5_DELAY_MS = 700;  // 500 and more

// One failing sector, a failing range across a block boundary, one block of each slow
// class and a failing sector in the tail.
Fault_List Test_Faults() {
    // Ranges hold an inclusive first and last sector, so {300, 300} is one sector. With 128-sector
    // blocks, sector 300 falls in block 256..383, the range 1020..1030 spans blocks 896 and 1024,
    // and sector 8200 lies in the 40-sector tail that starts at 8192. The 700 ms delay hits block
    // 2048, and the 250 ms delay hits block 2944.
    Fault_List faults;
    faults.read_errors = {{300, 300}, {1020, 1030}, {8200, 8200}};
    faults.slow = {{{2100, 2100}, CLASS_5_DELAY_MS}, {{3000, 3010}, CLASS_4_DELAY_MS}};
    return faults;
}

using dprobe::test::Command_Result;
using dprobe::test::Run_Command;

// Always asks for JSON; the extra options follow the drive.
Command_Result Dprobe_Scan(const QString& drive, const QStringList& options) {
    return Run_Command(DPROBE_BINARY, QStringList{"scan", drive, "--json"} + options);
}

// Creates or truncates a file and resizes it to sectors * 512 bytes.
bool Make_Image(const QString& path, quint64 sectors) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(static_cast<qint64>(sectors * 512));
}

// True only when every byte was written.
bool Write_Text(const QString& path, const std::string& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

// A read-only loop device with direct I/O over a file, detached when it goes.
class Loop_Device {
public:
    // losetup attaches the file read-only, with direct I/O and the given logical sector size. On
    // success path_ holds the device it printed, and otherwise error_ holds its stderr.
    explicit Loop_Device(const QString& file, int sector_bytes = 512) {
        const auto attach = Run_Command("losetup", {"--find", "--show", "--read-only", "--direct-io=on", "--sector-size",
                                                    QString::number(sector_bytes), file});
        if (attach.exit_code == 0)
            path_ = QString::fromUtf8(attach.output).trimmed();
        else
            error_ = QString::fromUtf8(attach.errors).trimmed();
    }
    // Detaches only a device that this object attached.
    ~Loop_Device() {
        if (!path_.isEmpty())
            Run_Command("losetup", {"--detach", path_});
    }
    Loop_Device(const Loop_Device&) = delete;
    Loop_Device& operator=(const Loop_Device&) = delete;

    const QString& Path() const { return path_; }
    const QString& Error() const { return error_; }

private:
    QString path_;
    QString error_;
};

// dprobe_fault_fuse serving IMAGE with the faults of FAULTS as MOUNTPOINT/disk; unmounted
// when it goes (which ends the helper).
class Fault_Fuse_Mount {
public:
    // Starts the helper, then polls every 20 ms for up to 5 s until the served disk appears, and
    // stops early if the helper exits.
    Fault_Fuse_Mount(const QString& image, const QString& faults, const QString& mountpoint) : mountpoint_(mountpoint) {
        process_.start(DPROBE_FAULT_FUSE, {image, faults, mountpoint});
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(Disk_Path()) && waited.elapsed() < 5000 && process_.state() != QProcess::NotRunning)
            QThread::msleep(20);
        // On failure, waits briefly so that the stderr of the helper is complete before it is read
        // into error_.
        if (!QFileInfo::exists(Disk_Path())) {
            process_.waitForFinished(100);
            error_ = "the FUSE helper did not mount: " + QString::fromUtf8(process_.readAllStandardError()).trimmed();
        }
    }
    ~Fault_Fuse_Mount() {
        // If the mount is busy, falls back to a lazy unmount; the helper then gets 5 s to exit
        // before it is killed.
        if (Run_Command("umount", {mountpoint_}).exit_code != 0)
            Run_Command("umount", {"--lazy", mountpoint_});
        if (!process_.waitForFinished(5000))
            process_.kill();
    }
    Fault_Fuse_Mount(const Fault_Fuse_Mount&) = delete;
    Fault_Fuse_Mount& operator=(const Fault_Fuse_Mount&) = delete;

    QString Disk_Path() const { return mountpoint_ + "/disk"; }
    const QString& Error() const { return error_; }

private:
    QString mountpoint_;
    QProcess process_;
    QString error_;
};

// ---- what a scan must report ----------------------------------------------------------

struct Expected_Scan {
    // The total number of blocks the scan reads, a short last block included.
    qint64 blocks = 0;
    qint64 undelayed_blocks = 0;  // land somewhere in classes 0-3, depending on the host
    std::array<qint64, 3> slow_and_bad{};  // classes 4, 5 and BAD
    QJsonArray bad_blocks;
    QJsonArray slow_blocks;
    QJsonArray bad_sectors;  // the failing sectors of the BAD blocks, found sector by sector
};

// Every failing sector of the blocks that start at `first` in the list.
void Add_Bad_Sectors(Expected_Scan& expected, const Fault_List& faults, quint64 first, quint64 sectors) {
    // Checks one sector at a time so that a failing range lists each of its sectors: the range
    // 1020..1030 gives eleven sectors.
    for (quint64 sector = first; sector < first + sectors; ++sector)
        if (faults.Read_Fails(sector * 512, 512))
            expected.bad_sectors.append(static_cast<qint64>(sector));
}

Expected_Scan Expected_From_Faults(const Fault_List& faults, quint64 start, quint64 end, quint64 block) {
    Expected_Scan expected;
    // The short block after the last whole one (or a range shorter than a block) is a block too.
    expected.blocks = static_cast<qint64>((end - start + block - 1) / block);
    for (qint64 index = 0; index < expected.blocks; ++index) {
        const quint64 first = start + static_cast<quint64>(index) * block;
        // Clamps the last block: the whole-drive tail starts at 8192 with min(128, 40) = 40
        // sectors, and the 290..2110 range ends with a 4-sector block at 2106.
        const quint64 sectors = std::min(block, end - first);
        const unsigned delay = faults.Delay_Ms(first * 512, sectors * 512);
        // A failing read wins over a delay, so a block that is both slow and failing counts only
        // as BAD.
        if (faults.Read_Fails(first * 512, sectors * 512)) {
            ++expected.slow_and_bad[2];
            expected.bad_blocks.append(static_cast<qint64>(first));
            Add_Bad_Sectors(expected, faults, first, sectors);
        } else if (delay >= 500) {
            ++expected.slow_and_bad[1];
            expected.slow_blocks.append(static_cast<qint64>(first));
        } else if (delay >= 150) {
            ++expected.slow_and_bad[0];
        } else {
            // Delays below 150 ms could land in any of classes 0-3, so a fault list must not
            // contain them.
            EXPECT_EQ(delay, 0u) << "a delay this short is not told apart from host noise";
            ++expected.undelayed_blocks;
        }
    }
    return expected;
}

// When the output is not JSON, records a failure showing both streams and returns an empty object.
QJsonObject Parse_Json(const Command_Result& result) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.output.toStdString() << result.errors.toStdString();
    return document.object();
}

std::vector<qint64> Counts(const QJsonObject& scan) {
    std::vector<qint64> counts;
    for (const QJsonValue& count : scan["class_counts"].toArray())
        counts.push_back(count.toInteger());
    return counts;
}

// Requires seven class counts. Classes 0-3 are summed because host speed decides where undelayed
// blocks fall, while classes 4, 5 and BAD must match exactly. Each listed cause of a bad block
// must be a medium error.
void Expect_Completed_Scan(const QJsonObject& scan, const Expected_Scan& expected) {
    EXPECT_TRUE(scan["completed"].toBool());
    EXPECT_EQ(scan["blocks_read"].toInteger(), expected.blocks);
    const std::vector<qint64> counts = Counts(scan);
    ASSERT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], expected.undelayed_blocks);
    EXPECT_EQ((std::array<qint64, 3>{counts[4], counts[5], counts[6]}), expected.slow_and_bad);
    EXPECT_EQ(scan["bad_blocks"].toArray(), expected.bad_blocks);
    EXPECT_EQ(scan["slow_blocks"].toArray(), expected.slow_blocks);
    EXPECT_EQ(scan["bad_sectors"].toArray(), expected.bad_sectors);
    EXPECT_TRUE(scan["bad_sectors_complete"].toBool());
    for (const QJsonValue& bad : scan["bad_block_causes"].toArray())
        EXPECT_EQ(bad["cause"].toString(), "medium_error");
}

// ---- the UTF-16 report ------------------------------------------------------------------

struct Report_Text {
    bool has_bom = false;
    QString text;
};

// Returns an empty report when the file cannot be opened. The first two bytes are dropped whether
// or not they are the FF FE little-endian byte-order mark, and the rest is read as UTF-16 code
// units.
Report_Text Read_Report(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    Report_Text report;
    report.has_bom = bytes.startsWith("\xFF\xFE");
    const QByteArray body = bytes.mid(2);
    report.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.constData()), body.size() / 2);
    return report;
}

// The seven counters are the report's last seven "◆ label: number" lines.
std::vector<qint64> Report_Counts(const QString& text) {
    // Takes the number after the last colon of each line that starts with U+25C6; only the last
    // seven are kept, since earlier lines may start with the same mark.
    std::vector<qint64> counts;
    for (const QString& line : text.split("\r\n"))
        if (line.startsWith(QChar(0x25C6)))
            counts.push_back(line.section(':', -1).trimmed().toLongLong());
    if (counts.size() > 7)
        counts.erase(counts.begin(), counts.end() - 7);
    return counts;
}

// Checks that the report is in the requested folder, starts with the byte-order mark, ends every
// line in CR LF with none after the last line, and shows the same seven counts as the JSON.
void Expect_Report_Matches(const QJsonObject& scan, const QString& folder) {
    const QString path = scan["report"].toString();
    ASSERT_FALSE(path.isEmpty()) << "no report path in the JSON";
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
    const Report_Text report = Read_Report(path);
    EXPECT_TRUE(report.has_bom);
    EXPECT_FALSE(report.text.isEmpty());
    EXPECT_FALSE(report.text.endsWith('\n'));
    // Equal counts mean that every LF has a CR before it.
    EXPECT_EQ(report.text.count('\n'), report.text.count("\r\n")) << "every line ends in CR LF";
    EXPECT_EQ(Report_Counts(report.text), Counts(scan)) << report.text.toStdString();
}

// ---- fixtures ---------------------------------------------------------------------------

// Image drives need nothing special; loop devices and mounts need root.
class Scan_Cli : public ::testing::Test {
protected:
    // Fails the test when the temporary folder could not be created.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    static bool Is_Root() { return ::geteuid() == 0; }

    QString File(const QString& name) const { return folder_.filePath(name); }

    // A loop device over an image served by the FUSE helper with `faults`; empty when the
    // test was skipped.
    QString Fault_Device(const Fault_List& faults) {
        // Each missing prerequisite sets skip_reason_ and returns empty; callers check
        // skip_reason_ before they use the path.
        if (!Is_Root()) {
            skip_reason_ = "needs root for loop devices and mounts";
            return {};
        }
        if (QString(DPROBE_FAULT_FUSE).isEmpty()) {
            skip_reason_ = "the FUSE helper was not built (no libfuse3 when configured)";
            return {};
        }
        if (!QFileInfo::exists("/dev/fuse")) {
            skip_reason_ = "no /dev/fuse";
            return {};
        }
        EXPECT_TRUE(Make_Image(File("served.img"), DISK_SECTORS));
        EXPECT_TRUE(Write_Text(File("served.faults"), dprobe::Fault_Model_Text(faults)));
        EXPECT_TRUE(QDir(folder_.path()).mkdir("mnt"));
        // A helper that fails to mount is a failure, not a skip, since its prerequisites were all
        // present.
        mount_ = std::make_unique<Fault_Fuse_Mount>(File("served.img"), File("served.faults"), File("mnt"));
        if (!mount_->Error().isEmpty()) {
            ADD_FAILURE() << mount_->Error().toStdString();
            return {};
        }
        // The loop device sits over the file the helper serves, so each read the scan issues goes
        // through the helper and meets its faults.
        loop_ = std::make_unique<Loop_Device>(mount_->Disk_Path());
        if (loop_->Path().isEmpty())
            skip_reason_ = "no loop device over the FUSE file: " + loop_->Error();
        return loop_->Path();
    }

    // An image drive: a regular file with its fault list beside it.
    QString Image_Drive(const Fault_List& faults) {
        // The fault list goes in a file named after the image with .faults appended.
        const QString image = File("drive.img");
        EXPECT_TRUE(Make_Image(image, DISK_SECTORS));
        EXPECT_TRUE(Write_Text(image + ".faults", dprobe::Fault_Model_Text(faults)));
        return image;
    }

    // Declared first, so it is destroyed last, after the loop device and the mount inside it.
    QTemporaryDir folder_;
    QString skip_reason_;
    // The loop device goes before the mount under it.
    std::unique_ptr<Fault_Fuse_Mount> mount_;
    std::unique_ptr<Loop_Device> loop_;
};

// (options, start, end, block sectors) of one scan
struct Range_Case {
    QStringList options;
    quint64 start;
    quint64 end;
    quint64 block;
};

// The whole drive with default options: sectors 0 to 8232 in 128-sector blocks.
const Range_Case WHOLE_DRIVE{{}, 0, DISK_SECTORS, DEFAULT_BLOCK_SECTORS};
// Unaligned start, small blocks, a range that ends inside the slow block's group.
const Range_Case UNALIGNED_RANGE{{"--start", "290", "--end", "2110", "--block-sectors", "8"}, 290, 2110, 8};

TEST_F(Scan_Cli, PlainLoopDeviceReadsEveryBlockAndTheTailCleanly) {
    if (!Is_Root())
        GTEST_SKIP() << "needs root for loop devices";
    const QString image = File("plain.img");
    ASSERT_TRUE(Make_Image(image, DISK_SECTORS));
    const Loop_Device loop(image);
    if (loop.Path().isEmpty())
        GTEST_SKIP() << "no loop device: " << loop.Error().toStdString();

    // A tail read past the end of the device would fail and show as BAD.
    const Range_Case cases[] = {
        WHOLE_DRIVE,
        {{"--start", "2048", "--block-sectors", "256"}, 2048, DISK_SECTORS, 256},  // 24 blocks, tail of 40
        {{"--end", "8192", "--block-sectors", "1"}, 0, 8192, 1},                   // no tail
    };
    // Each case must complete with no BAD blocks; with an empty fault list every block counts as
    // undelayed.
    for (const Range_Case& range : cases) {
        SCOPED_TRACE(range.options.join(' ').toStdString());
        const auto result = Dprobe_Scan(loop.Path(), range.options);
        EXPECT_EQ(result.exit_code, EXIT_DONE) << result.errors.toStdString();
        const QJsonObject scan = Parse_Json(result);
        EXPECT_EQ(scan["path"].toString(), loop.Path());
        EXPECT_EQ(scan["start_sector"].toInteger(), static_cast<qint64>(range.start));
        EXPECT_EQ(scan["end_sector"].toInteger(), static_cast<qint64>(range.end));
        EXPECT_EQ(scan["block_sectors"].toInteger(), static_cast<qint64>(range.block));
        // Without --report the JSON holds null for the report path.
        EXPECT_TRUE(scan["report"].isNull());
        Expect_Completed_Scan(scan, Expected_From_Faults(Fault_List{}, range.start, range.end, range.block));
    }
}

TEST_F(Scan_Cli, DriveWith4KiBSectorsRefusesSmallerReadsAndScansCleanly) {
    if (!Is_Root())
        GTEST_SKIP() << "needs root for loop devices";
    const QString image = File("4k.img");
    ASSERT_TRUE(Make_Image(image, DISK_SECTORS));  // 1029 sectors of 4 KiB
    const Loop_Device loop(image, 4096);
    if (loop.Path().isEmpty())
        GTEST_SKIP() << "no loop device with 4 KiB sectors: " << loop.Error().toStdString();

    // With 4096-byte logical sectors, block sizes and boundaries must be multiples of 8 sectors of
    // 512 bytes. Blocks of 1 and 4 sectors, a start of 3 and an end of 8191 are each refused with
    // a usage exit.
    const QStringList refused[] = {{"--block-sectors", "1"}, {"--block-sectors", "4"}, {"--start", "3"}, {"--end", "8191"}};
    for (const QStringList& options : refused) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const auto result = Dprobe_Scan(loop.Path(), options);
        EXPECT_EQ(result.exit_code, EXIT_USAGE);
        EXPECT_TRUE(result.errors.contains("논리 섹터는 4096바이트")) << result.errors.toStdString();
    }
    // Both accepted ranges are multiples of 8: 8232 = 1029 * 8, and the second range starts at 8.
    for (const Range_Case& range : {WHOLE_DRIVE, Range_Case{{"--start", "8", "--block-sectors", "8"}, 8, DISK_SECTORS, 8}}) {
        SCOPED_TRACE(range.options.join(' ').toStdString());
        const auto result = Dprobe_Scan(loop.Path(), range.options);
        EXPECT_EQ(result.exit_code, EXIT_DONE) << result.errors.toStdString();
        const QJsonObject scan = Parse_Json(result);
        EXPECT_EQ(scan["logical_sector_bytes"].toInteger(), 4096);
        Expect_Completed_Scan(scan, Expected_From_Faults(Fault_List{}, range.start, range.end, range.block));
    }
}

// The system refusing a read as malformed says nothing of the medium: here the loop device
// takes 4 KiB sectors in the middle of a scan in 512-byte blocks.
TEST_F(Scan_Cli, AReadRefusedAsMalformedStopsTheScanWithoutBadBlocks) {
    if (!Is_Root())
        GTEST_SKIP() << "needs root for loop devices";
    const QString image = File("resized.img");
    // 131072 sectors read one at a time keep the scan running long enough for the change of sector
    // size to land in the middle of it.
    ASSERT_TRUE(Make_Image(image, 131072));
    const Loop_Device loop(image);
    if (loop.Path().isEmpty())
        GTEST_SKIP() << "no loop device: " << loop.Error().toStdString();
    QProcess scan;
    scan.start(DPROBE_BINARY, {"--lang", "ko", "scan", loop.Path(), "--block-sectors", "1", "--json"});
    ASSERT_TRUE(scan.waitForStarted());
    QThread::msleep(300);
    // After this change, 512-byte reads no longer fit the logical sector size of the device, so
    // the system refuses them as malformed.
    const auto resized = Run_Command("losetup", {"--sector-size", "4096", loop.Path()});
    if (resized.exit_code != 0) {
        scan.kill();
        scan.waitForFinished();
        GTEST_SKIP() << "the sector size cannot change: " << resized.errors.toStdString();
    }
    ASSERT_TRUE(scan.waitForFinished(120000));
    const QByteArray errors = scan.readAllStandardError();
    // The outcome depends on timing: if the scan finished before the change, it tests nothing, so
    // the test skips.
    if (scan.exitCode() == EXIT_DONE)
        GTEST_SKIP() << "the scan was over before the sector size changed";
    EXPECT_EQ(scan.exitCode(), EXIT_FAILED) << errors.toStdString();
    EXPECT_TRUE(errors.contains("잘못된 요청으로 거부")) << errors.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(scan.readAllStandardOutput()).object();
    EXPECT_FALSE(json["completed"].toBool());
    EXPECT_FALSE(json["request_error"].toString().isEmpty());
    // Index 6 is the BAD class.
    EXPECT_EQ(Counts(json).at(6), 0);
    EXPECT_TRUE(json["bad_blocks"].toArray().isEmpty());
}

TEST_F(Scan_Cli, FaultedLoopDeviceReportsExactlyTheInjectedBadAndSlowBlocks) {
    const QString device = Fault_Device(Test_Faults());
    if (!skip_reason_.isEmpty())
        GTEST_SKIP() << skip_reason_.toStdString();
    ASSERT_FALSE(device.isEmpty());
    // In the range 290..2110 with 8-sector blocks, sector 300 is in block 298, the range
    // 1020..1030 spans blocks 1018 and 1026, and sector 2100 is in block 2098, the slow one. The
    // class-4 block and sector 8200 lie outside this range.
    for (const Range_Case& range : {WHOLE_DRIVE, UNALIGNED_RANGE}) {
        SCOPED_TRACE(range.options.join(' ').toStdString());
        const auto result = Dprobe_Scan(device, range.options);
        EXPECT_EQ(result.exit_code, EXIT_BAD_BLOCKS) << result.errors.toStdString();
        Expect_Completed_Scan(Parse_Json(result), Expected_From_Faults(Test_Faults(), range.start, range.end, range.block));
    }
}

TEST_F(Scan_Cli, ImageDriveReportsExactlyItsFaultModel) {
    const QString image = Image_Drive(Test_Faults());
    // The image drive reads its fault list from the file beside it, with no root or FUSE needed,
    // and is held to the same expectations as the loop device.
    for (const Range_Case& range : {WHOLE_DRIVE, UNALIGNED_RANGE}) {
        SCOPED_TRACE(range.options.join(' ').toStdString());
        const auto result = Dprobe_Scan(image, range.options);
        EXPECT_EQ(result.exit_code, EXIT_BAD_BLOCKS) << result.errors.toStdString();
        Expect_Completed_Scan(Parse_Json(result), Expected_From_Faults(Test_Faults(), range.start, range.end, range.block));
    }
}

TEST_F(Scan_Cli, ARangeShorterThanABlockIsScannedAsOneShortBlock) {
    const QString image = Image_Drive(Test_Faults());
    // Sectors 100 to 199 hold no fault: one short block of 100 sectors, read cleanly.
    const auto clean = Dprobe_Scan(image, {"--start", "100", "--end", "200"});
    EXPECT_EQ(clean.exit_code, EXIT_DONE) << clean.errors.toStdString();
    Expect_Completed_Scan(Parse_Json(clean), Expected_From_Faults(Test_Faults(), 100, 200, DEFAULT_BLOCK_SECTORS));
    EXPECT_EQ(Parse_Json(clean)["blocks_read"].toInteger(), 1);

    const auto bad = Dprobe_Scan(image, {"--start", "250", "--end", "350"});  // sector 300 fails
    // The 100-sector block 250..349 holds the failing sector 300, so it is BAD with that one
    // sector listed.
    EXPECT_EQ(bad.exit_code, EXIT_BAD_BLOCKS) << bad.errors.toStdString();
    Expect_Completed_Scan(Parse_Json(bad), Expected_From_Faults(Test_Faults(), 250, 350, DEFAULT_BLOCK_SECTORS));

    const auto text = Run_Command(DPROBE_BINARY, {"scan", image, "--lang", "ko", "--start", "100", "--end", "200"});
    // The text summary shows 100 to 199, one below the exclusive --end, and the 128-sector block
    // size even though the one block read is shorter.
    EXPECT_TRUE(text.output.contains("섹터 100 ~ 199 (끝 섹터 포함), 128섹터 블록 1개")) << text.output.toStdString();
}

TEST_F(Scan_Cli, ReportIsWrittenInUtf16WithTheCountsOfTheScan) {
    Fault_List faults = Test_Faults();
    faults.slow.clear();  // the counts are what matters here, not the time
    const QString image = Image_Drive(faults);
    ASSERT_TRUE(QDir(folder_.path()).mkdir("reports"));
    // BAD blocks make the exit code 5 even though the report was written.
    const auto result = Dprobe_Scan(image, {"--report", File("reports")});
    EXPECT_EQ(result.exit_code, EXIT_BAD_BLOCKS) << result.errors.toStdString();
    const QJsonObject scan = Parse_Json(result);
    Expect_Completed_Scan(scan, Expected_From_Faults(faults, 0, DISK_SECTORS, DEFAULT_BLOCK_SECTORS));
    Expect_Report_Matches(scan, File("reports"));
}

TEST_F(Scan_Cli, ExportListsTheBadAndSlowBlocksIntoANewFileOnly) {
    const QString image = Image_Drive(Test_Faults());
    const QString csv = File("blocks.csv");
    const auto result = Dprobe_Scan(image, {"--export", csv});
    EXPECT_EQ(result.exit_code, EXIT_BAD_BLOCKS) << result.errors.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 4 + 1);  // the header, four BAD blocks (one is the tail), one slow block
    EXPECT_EQ(lines[0], "lba,sectors,milliseconds,class,cause");
    // The BAD blocks come first, in sector order: 256, 896, 1024 and the 40-sector tail at 8192.
    // The 700 ms block at 2048 follows, while the class-4 block at 2944 is not exported.
    EXPECT_TRUE(lines[1].startsWith("256,128,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(",BAD,medium_error")) << lines[1].toStdString();
    EXPECT_TRUE(lines[4].startsWith("8192,40,")) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith("2048,128,")) << lines[5].toStdString();
    EXPECT_TRUE(lines[5].endsWith(",>=500ms,")) << lines[5].toStdString();

    // An existing file, or a link in its place (even one to nothing), is left as it is; so is
    // a folder that is not there. Refused before the scan, in JSON too.
    ASSERT_TRUE(Write_Text(File("kept.txt"), "kept"));
    // link.csv points at an existing file; dangling.csv points at a path that does not exist.
    ASSERT_TRUE(QFile::link(File("kept.txt"), File("link.csv")));
    ASSERT_TRUE(QFile::link(File("nothing"), File("dangling.csv")));
    // csv itself now exists from the first export, so it is refused as well.
    for (const QString& taken : {csv, File("kept.txt"), File("link.csv"), File("dangling.csv"), File("no-folder/blocks.csv")}) {
        SCOPED_TRACE(taken.toStdString());
        const auto again = Dprobe_Scan(image, {"--export", taken});
        EXPECT_EQ(again.exit_code, EXIT_USAGE) << again.errors.toStdString();
        EXPECT_EQ(Parse_Json(again)["error"].toObject()["code"].toInt(), EXIT_USAGE);
    }
    // The dangling link was not followed to create its target.
    EXPECT_FALSE(QFileInfo::exists(File("nothing")));
    QFile kept(File("kept.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

TEST_F(Scan_Cli, ReportFolderThatCannotTakeTheReportIsAClearError) {
    const QString image = Image_Drive(Fault_List{});
    ASSERT_TRUE(Write_Text(File("a-file"), "not a folder"));
    for (const QString& folder : {File("no-such-folder"), File("a-file")}) {
        SCOPED_TRACE(folder.toStdString());
        const auto result = Run_Command(DPROBE_BINARY, {"scan", image, "--json", "--report", folder});
        EXPECT_EQ(result.exit_code, EXIT_USAGE);
        EXPECT_EQ(Parse_Json(result)["error"].toObject()["code"].toInt(), EXIT_USAGE) << "refused before scanning";
        EXPECT_TRUE(result.errors.contains(folder.toUtf8())) << result.errors.toStdString();
    }

    // A folder that exists but takes no file, even from root: a read-only mount.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("read-only"));
    // The folder is created before the root check; without root the test skips after that.
    const QString read_only = File("read-only");
    if (!Is_Root())
        GTEST_SKIP() << "needs root to mount a read-only folder";
    // A tmpfs mounted read-only over the folder makes the write fail even for root.
    if (Run_Command("mount", {"-t", "tmpfs", "-o", "ro,size=1m", "tmpfs", read_only}).exit_code != 0)
        GTEST_SKIP() << "cannot mount a read-only tmpfs";
    const auto result = Run_Command(DPROBE_BINARY, {"scan", image, "--json", "--report", read_only});
    // Unmounted right after the run, before any assertion could end the test.
    Run_Command("umount", {read_only});
    EXPECT_TRUE(result.exit_code == EXIT_FAILED || result.exit_code == EXIT_USAGE)
        << "exit " << result.exit_code << ": a scan whose report was asked for and not written did not succeed";
    // "Read-only file system" is the system's message for EROFS.
    EXPECT_TRUE(result.errors.contains(read_only.toUtf8()) && result.errors.contains("Read-only file system"))
        << result.errors.toStdString();
    const QJsonObject json = Parse_Json(result);
    EXPECT_TRUE(json.contains("error")) << result.output.toStdString();
    EXPECT_TRUE(json["report"].isNull() || json["report"].isUndefined());
}

TEST_F(Scan_Cli, InterruptStopsTheScanWithinABlockAndStillWritesTheReport) {
    // Every block takes 40 ms: the whole drive would take 2.6 s.
    Fault_List slow_everywhere;
    // The inclusive range 0..8231 delays every read by 40 ms, so the 65 blocks take about 2.6 s.
    slow_everywhere.slow = {{{0, DISK_SECTORS - 1}, 40}};
    const QString device = Fault_Device(slow_everywhere);
    if (!skip_reason_.isEmpty())
        GTEST_SKIP() << skip_reason_.toStdString();
    ASSERT_FALSE(device.isEmpty());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("reports"));

    QProcess scan_process;
    scan_process.start(DPROBE_BINARY, {"scan", device, "--json", "--report", File("reports")});
    ASSERT_TRUE(scan_process.waitForStarted());
    // The interrupt is sent only after Wait_Until_Caught succeeds for this process and SIGINT.
    ASSERT_TRUE(dprobe::test::Wait_Until_Caught(scan_process.processId(), SIGINT));
    QThread::msleep(300);  // a few blocks into the scan
    ASSERT_EQ(::kill(static_cast<pid_t>(scan_process.processId()), SIGINT), 0);
    QElapsedTimer stopping;
    stopping.start();
    ASSERT_TRUE(scan_process.waitForFinished(10000));
    // A stop within one 40 ms block comes far under 1 s, while a scan run to its end would need
    // more than 2 s longer.
    EXPECT_LT(stopping.elapsed(), 1000) << "stops within a block, not at the end of the range";
    EXPECT_EQ(scan_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(scan_process.exitCode(), EXIT_STOPPED) << scan_process.readAllStandardError().toStdString();

    // Wraps the process output in a Command_Result so that Parse_Json can show it on failure.
    const QJsonObject scan = Parse_Json({scan_process.exitCode(), scan_process.readAllStandardOutput(), {}});
    EXPECT_FALSE(scan["completed"].toBool());
    const qint64 blocks_read = scan["blocks_read"].toInteger();
    EXPECT_GT(blocks_read, 0);
    // 8232 / 128 = 64, fewer than the 65 blocks of the whole drive.
    EXPECT_LT(blocks_read, static_cast<qint64>(DISK_SECTORS / DEFAULT_BLOCK_SECTORS));
    const std::vector<qint64> counts = Counts(scan);
    // The class counts add up to exactly the blocks read, and none of them is BAD.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), qint64{0}), blocks_read);
    EXPECT_EQ(counts.back(), 0);
    Expect_Report_Matches(scan, File("reports"));
}

} // namespace
