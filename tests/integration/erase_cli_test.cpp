// `dprobe erase` on loop devices: what a quick and a full erase leave on the drive, and the
// refusals that keep it from a drive in use or from a wrong confirmation. On image drives:
// write errors at chosen sectors, and the erase report with its certificate.
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <tuple>

namespace {

using dprobe::test::Command_Result;
using dprobe::test::Run_Command;

constexpr qint64 IMAGE_BYTES = 64 * 1024 * 1024;
constexpr qint64 MIB = 1024 * 1024;

const QString IN_USE = QStringLiteral("사용 중인 디스크는 삭제할 수 없습니다");

// The text `dprobe info` offers to type for an erase of DRIVE.
QString Confirmation(const QString& drive) {
    const Command_Result info = Run_Command(DPROBE_BINARY, {"info", drive, "--json"});
    EXPECT_EQ(info.exit_code, 0) << info.errors.toStdString();
    const QString text = QJsonDocument::fromJson(info.output).object()["erase_confirmation"].toString();
    EXPECT_FALSE(text.isEmpty());
    return text;
}

QByteArray File_Checksum(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && hash.addData(&file));
    return hash.result();
}

QJsonObject Erase(const QString& device, const QStringList& options, int expected_exit) {
    const Command_Result result = Run_Command(DPROBE_BINARY, QStringList{"erase", device, "--json"} + options);
    EXPECT_EQ(result.exit_code, expected_exit) << result.output.toStdString() << result.errors.toStdString();
    return QJsonDocument::fromJson(result.output).object();
}

// An MD RAID 1.0 member superblock where md keeps it, near the end of the device: the kind
// of label that survives a tool that only rewrites the first sector.
void Put_Md_Superblock(QFile& image) {
    const qint64 sector = ((IMAGE_BYTES / 512) - 16) & ~qint64(7);
    QByteArray sb(256 + 2 * 2, '\0');
    auto put32 = [&](int offset, quint32 value) { std::memcpy(sb.data() + offset, &value, 4); };
    auto put64 = [&](int offset, quint64 value) { std::memcpy(sb.data() + offset, &value, 8); };
    put32(0, 0xa92b4efc);  // magic
    put32(4, 1);           // major version
    std::memcpy(sb.data() + 16, "0123456789abcdef", 16);
    std::memcpy(sb.data() + 32, "dprobe:test", 11);
    put32(72, 1);                       // RAID 1
    put64(80, quint64(sector) - 8);     // size
    put32(92, 2);                       // raid disks
    put64(136, quint64(sector) - 8);    // data size
    put64(144, quint64(sector));        // where this superblock is
    put32(220, 2);                      // max devices
    quint64 sum = 0;  // the md 1.x checksum: 32-bit words with the checksum field 0, folded
    for (int i = 0; i < sb.size(); i += 4) {
        quint32 word;
        std::memcpy(&word, sb.constData() + i, 4);
        sum += word;
    }
    put32(216, quint32((sum & 0xffffffff) + (sum >> 32)));
    ASSERT_TRUE(image.seek(sector * 512));
    ASSERT_EQ(image.write(sb), sb.size());
}

class Erase_Loop : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root for loop devices";
        ASSERT_TRUE(folder_.isValid());
        image_ = folder_.filePath("disk.img");
    }
    void TearDown() override {
        if (!swap_.isEmpty())
            Run_Command("swapoff", {swap_});
        swap_.clear();
        if (!mount_point_.isEmpty())
            Run_Command("umount", {mount_point_});
        mount_point_.clear();
        for (auto stacked = stacked_.rbegin(); stacked != stacked_.rend(); ++stacked)
            dprobe::test::Detach_Loop_Device(*stacked);
        stacked_.clear();
        if (!device_.isEmpty()) {
            dprobe::test::Detach_Loop_Device(device_);
        }
    }

    // A loop device over BACKING (a file or a device), detached with the fixture.
    QString Attach_Loop(const QString& backing) {
        const auto attach = Run_Command("losetup", {"--find", "--show", backing});
        EXPECT_EQ(attach.exit_code, 0) << attach.errors.toStdString();
        stacked_ << QString::fromUtf8(attach.output).trimmed();
        return stacked_.back();
    }
    bool Mount_Read_Only(const QString& device) {
        mount_point_ = folder_.filePath("mounted");
        QDir().mkpath(mount_point_);
        return Run_Command("mount", {"-o", "ro", device, mount_point_}).exit_code == 0;
    }

    // A GPT disk with an ext4 partition, or a whole-disk MD member, attached as a loop device.
    void Attach(bool gpt_with_partitions, bool md_member) {
        QFile file(image_);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(IMAGE_BYTES));
        ASSERT_TRUE(file.seek(40 * MIB) && file.write(QByteArray(4096, 'D')) == 4096);  // data in the middle
        if (md_member)
            Put_Md_Superblock(file);
        file.close();
        if (gpt_with_partitions) {
            const auto table = Run_Command("sfdisk", {"--quiet", image_}, "label: gpt\nsize=24M\nsize=24M\n");
            ASSERT_EQ(table.exit_code, 0) << table.errors.toStdString();
        }
        const auto attach = Run_Command("losetup", {"--find", "--show", image_});
        if (attach.exit_code != 0)
            GTEST_SKIP() << "no loop device: " << attach.errors.toStdString();
        device_ = QString::fromUtf8(attach.output).trimmed();
        if (gpt_with_partitions) {
            ASSERT_EQ(Run_Command("partx", {"--add", device_}).exit_code, 0);
            ASSERT_EQ(Run_Command("mkfs.ext4", {"-q", "-L", "DATA", device_ + "p1"}).exit_code, 0);
        }
    }

    QByteArray Image_Bytes(qint64 offset, qint64 length) {
        QFile file(image_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.seek(offset));
        return file.read(length);
    }
    // Everything but the first partition, whose file system a mount itself writes to: the
    // tables at both ends and the data after it, which any erase would reach.
    QByteArray Checksum_Outside_First_Partition() {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(Image_Bytes(0, MIB));
        hash.addData(Image_Bytes(25 * MIB, IMAGE_BYTES - 25 * MIB));
        return hash.result();
    }
    QString Probe() {  // what libblkid's command finds on the whole device, low-level
        return QString::fromUtf8(Run_Command("blkid", {"-p", "-o", "export", device_}).output);
    }

    QTemporaryDir folder_;
    QString image_;
    QString device_;
    QString mount_point_;
    QString swap_;
    QStringList stacked_;  // loop devices a test set up besides device_
};

TEST_F(Erase_Loop, QuickEraseLeavesOnlyTheEmptyTable) {
    for (const auto& [gpt, md] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(gpt ? "GPT with an ext4 partition" : "MD RAID member");
        TearDown();
        device_.clear();
        Attach(gpt, md);
        ASSERT_FALSE(Probe().isEmpty()) << "the disk starts with something to find";

        const QJsonObject result = Erase(device_, {"--quick", "--confirm", Confirmation(device_)}, 0);
        EXPECT_TRUE(result["completed"].toBool()) << QJsonDocument(result).toJson().toStdString();
        EXPECT_EQ(result["method"].toString(), "quick");

        QByteArray mbr(512, '\0');
        mbr[440] = 0x0F;
        mbr[441] = 0x27;
        mbr[510] = char(0x55);
        mbr[511] = char(0xAA);
        EXPECT_EQ(Image_Bytes(0, 512), mbr);
        EXPECT_EQ(Image_Bytes(512, MIB - 512), QByteArray(MIB - 512, '\0'));
        EXPECT_EQ(Image_Bytes(IMAGE_BYTES - MIB, MIB), QByteArray(MIB, '\0'));
        EXPECT_EQ(Image_Bytes(40 * MIB, 4), "DDDD") << "a quick erase leaves the data between";
        EXPECT_EQ(Probe(), QString("DEVNAME=%1\nPTUUID=0000270f\nPTTYPE=dos\n").arg(device_));
        EXPECT_FALSE(QFile::exists(device_ + "p1")) << "the old partitions are gone from the system";
    }
}

TEST_F(Erase_Loop, FullEraseLeavesZerosAndVerifiesThem) {
    Attach(true, false);
    const QJsonObject result = Erase(device_, {"--full", "--verify", "--confirm", Confirmation(device_)}, 0);
    EXPECT_TRUE(result["completed"].toBool());
    EXPECT_EQ(result["blocks_written"].toInteger(), IMAGE_BYTES / 65536);
    EXPECT_EQ(result["blocks_failed"].toInteger(), 0);
    EXPECT_EQ(result["verify"]["sectors_checked"].toInteger(), IMAGE_BYTES / 512);
    EXPECT_EQ(result["verify"]["sectors_nonzero"].toInteger(), 0);
    EXPECT_EQ(Image_Bytes(0, IMAGE_BYTES), QByteArray(IMAGE_BYTES, '\0'));
}

TEST_F(Erase_Loop, ADiskInUseOrAWrongConfirmationIsRefusedAndUntouched) {
    Attach(true, false);
    mount_point_ = folder_.filePath("mounted");
    QDir().mkpath(mount_point_);
    if (Run_Command("mount", {device_ + "p1", mount_point_}).exit_code != 0)
        GTEST_SKIP() << "cannot mount here";
    const QByteArray before = Checksum_Outside_First_Partition();

    const QJsonObject in_use = Erase(device_, {"--full", "--confirm", Confirmation(device_)}, 6);
    EXPECT_TRUE(in_use["refused"].toString().contains(IN_USE))
        << in_use["refused"].toString().toStdString();
    EXPECT_FALSE(in_use["completed"].toBool());
    EXPECT_EQ(Checksum_Outside_First_Partition(), before);

    Run_Command("umount", {mount_point_});
    mount_point_.clear();
    // Every drive without IDENTIFY is a "Removable Drive" with serial "None": neither names one.
    for (const QString typed : {"not the serial", "Removable Drive", "None", ""}) {
        SCOPED_TRACE(typed.toStdString());
        const QJsonObject wrong = Erase(device_, {"--quick", "--confirm", typed}, 6);
        EXPECT_TRUE(wrong["refused"].toString().contains("확인 문구"));
    }
    EXPECT_EQ(Checksum_Outside_First_Partition(), before);
}

// Something built on the disk that claims nothing for itself: a loop device over it with a
// mounted file system, which the exclusive open does not see; and the image file under it.
TEST_F(Erase_Loop, ALoopDeviceOverTheDiskOrItsImageMakesItInUse) {
    Attach(false, false);
    const QString stacked = Attach_Loop(device_);
    ASSERT_EQ(Run_Command("mkfs.ext4", {"-q", stacked}).exit_code, 0);
    if (!Mount_Read_Only(stacked))
        GTEST_SKIP() << "cannot mount here";
    const QByteArray before = File_Checksum(image_);

    for (const QString& drive : {device_, image_}) {
        SCOPED_TRACE(drive.toStdString());
        for (const char* method : {"--quick", "--full"}) {
            const QJsonObject refused = Erase(drive, {method, "--confirm", Confirmation(drive)}, 6);
            EXPECT_TRUE(refused["refused"].toString().contains(IN_USE)) << refused["refused"].toString().toStdString();
            EXPECT_EQ(File_Checksum(image_), before);
        }
    }
    // What it is built on is in use too: the mounted loop device's own loop device.
    EXPECT_TRUE(Erase(device_, {"--quick", "--confirm", Confirmation(device_)}, 6)["refused"].toString().contains(stacked));
}

TEST_F(Erase_Loop, SwapOnAPartitionMakesTheDiskInUse) {
    Attach(true, false);
    const QString partition = device_ + "p2";
    ASSERT_EQ(Run_Command("mkswap", {partition}).exit_code, 0);
    if (Run_Command("swapon", {partition}).exit_code != 0)
        GTEST_SKIP() << "cannot switch swap on here";
    swap_ = partition;
    const QByteArray before = Checksum_Outside_First_Partition();
    const QJsonObject refused = Erase(device_, {"--quick", "--confirm", Confirmation(device_)}, 6);
    EXPECT_TRUE(refused["refused"].toString().contains(IN_USE));
    EXPECT_EQ(Checksum_Outside_First_Partition(), before);
}

TEST_F(Erase_Loop, APartitionIsRefusedNamingItsWholeDrive) {
    Attach(true, false);
    if (!Mount_Read_Only(device_ + "p1"))
        GTEST_SKIP() << "cannot mount here";
    const QByteArray before = File_Checksum(image_);
    const QString partition = device_ + "p2";
    const QJsonObject refused = Erase(partition, {"--quick", "--confirm", Confirmation(partition)}, 6);
    EXPECT_TRUE(refused["refused"].toString().contains("디스크 전체(" + device_ + ")"))
        << refused["refused"].toString().toStdString();
    EXPECT_EQ(File_Checksum(image_), before);
}

// A RAID label further from the end than the last MiB (a Promise FastTrack member keeps one
// 3087 sectors from the end) is wiped like every other signature the probe finds.
TEST_F(Erase_Loop, QuickEraseWipesASignatureBeyondTheEdges) {
    QFile file(image_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(IMAGE_BYTES));
    ASSERT_TRUE(file.seek((IMAGE_BYTES / 512 - 3087) * 512));
    ASSERT_EQ(file.write("Promise Technology, Inc."), 24);
    file.close();
    device_ = QString::fromUtf8(Run_Command("losetup", {"--find", "--show", image_}).output).trimmed();
    ASSERT_FALSE(device_.isEmpty());
    ASSERT_TRUE(Probe().contains("promise_fasttrack_raid_member")) << Probe().toStdString();

    const QJsonObject result = Erase(device_, {"--quick", "--confirm", Confirmation(device_)}, 0);
    EXPECT_TRUE(result["completed"].toBool()) << QJsonDocument(result).toJson().toStdString();
    EXPECT_EQ(Probe(), QString("DEVNAME=%1\nPTUUID=0000270f\nPTTYPE=dos\n").arg(device_));
}

// What the command says each method left on the drive.
TEST_F(Erase_Loop, TheResultSaysWhatTheDriveHoldsNow) {
    Attach(true, false);
    const Command_Result quick = Run_Command(DPROBE_BINARY, {"erase", device_, "--quick", "--confirm", Confirmation(device_)});
    EXPECT_EQ(quick.exit_code, 0) << quick.errors.toStdString();
    EXPECT_TRUE(quick.output.contains("빈 파티션 테이블이 있습니다. 처음과 마지막 MiB 사이의 데이터는 그대로 남아 있습니다"))
        << quick.output.toStdString();
    const Command_Result full = Run_Command(DPROBE_BINARY, {"erase", device_, "--full", "--confirm", Confirmation(device_)});
    EXPECT_EQ(full.exit_code, 0) << full.errors.toStdString();
    EXPECT_TRUE(full.output.contains(device_.toUtf8() + "의 모든 섹터를 0으로 썼습니다 (파티션 테이블도 남지 않습니다)"))
        << full.output.toStdString();
    EXPECT_FALSE(full.output.contains("빈 파티션 테이블이 있습니다"));
}

// Image files with nothing to erase, or a last sector only partly there: refused, unchanged.
TEST(Erase_Image, EmptyAndPartSectorImagesAreRefused) {
    QTemporaryDir folder;
    for (const qint64 bytes : {qint64(0), qint64(1000), IMAGE_BYTES + 100}) {
        SCOPED_TRACE(bytes);
        const QString image = folder.filePath(QString("image-%1.img").arg(bytes));
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'I')) == bytes);
        file.close();
        const QByteArray before = File_Checksum(image);
        const QJsonObject refused = Erase(image, {"--full", "--confirm", Confirmation(image)}, 6);
        EXPECT_FALSE(refused["refused"].isNull()) << QJsonDocument(refused).toJson().toStdString();
        EXPECT_EQ(File_Checksum(image), before);
    }
}

// Image drives need no root. The image holds data everywhere, so that a block the erase could
// not write is found again by the read-back.
class Erase_Image_Drive : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString Image_With_Faults(qint64 bytes, const QByteArray& faults) {
        const QString image = folder_.filePath("drive.img");
        QFile file(image);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(QByteArray(bytes, 'D')), bytes);
        QFile fault_list(image + ".faults");
        EXPECT_TRUE(fault_list.open(QIODevice::WriteOnly));
        fault_list.write(faults);
        return image;
    }
    QJsonObject Read_Json(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QTemporaryDir folder_;
};

// Writes go out in large requests; a failed one is written again block by block, so the
// failed blocks are exactly the 64 KiB blocks that hold write-error sectors, and the
// read-back finds the old data in exactly those.
TEST_F(Erase_Image_Drive, FailedBlocksAreExactlyThoseWithWriteErrorSectors) {
    const QString image = Image_With_Faults(32 * MIB, "write-error 389 389\n"          // block 3
                                                      "write-error 5247 5248\n"        // blocks 40 and 41
                                                      "write-error 65535 65535\n");    // the last block
    const QJsonObject result = Erase(image, {"--full", "--verify", "--confirm", Confirmation(image)}, 1);
    EXPECT_EQ(result["blocks_failed"].toInteger(), 4);
    EXPECT_EQ(result["blocks_written"].toInteger(), 32 * MIB / 65536 - 4);
    const QJsonObject verify = result["verify"].toObject();
    EXPECT_TRUE(verify["completed"].toBool());
    EXPECT_EQ(verify["nonzero_blocks"].toArray(), (QJsonArray{3, 40, 41, 511}));
    EXPECT_EQ(verify["sectors_nonzero"].toInteger(), 4 * 128);
    EXPECT_EQ(verify["sectors_unreadable"].toInteger(), 0);
}

// A demo drive answers SMART: its counters are read before and after, and the report and the
// certificate say what was done and that it meets no standard (two sectors do not read).
TEST_F(Erase_Image_Drive, TheReportAndCertificateCarryTheDriveSmartAndReadBack) {
    const QString reports = folder_.filePath("reports");
    ASSERT_TRUE(QDir().mkpath(reports));
    const Command_Result run = Run_Command(
        DPROBE_BINARY, {"--demo", "erase", "0", "--full", "--verify", "--confirm", "DPD0HDD00001", "--report", reports, "--json"});
    EXPECT_EQ(run.exit_code, 1) << run.errors.toStdString();
    const QStringList files = QDir(reports).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
    EXPECT_TRUE(files[0].startsWith("Vantor D-PROBE ") && files[0].endsWith("_D-PROBE DEMO HDD DP1000_ERASE_Report.json"));
    EXPECT_EQ(files[1], files[0].chopped(5) + ".txt");

    const QJsonObject certificate = Read_Json(QDir(reports).filePath(files[0]));
    const QJsonObject drive = certificate["drive"].toObject();
    EXPECT_EQ(drive["model"].toString(), "D-PROBE DEMO HDD DP1000");
    EXPECT_EQ(drive["serial"].toString(), "DPD0HDD00001");
    EXPECT_EQ(drive["firmware"].toString(), "DP01.A00");
    EXPECT_EQ(drive["size_sectors"].toInteger(), 2097152);
    EXPECT_EQ(drive["bus"].toString(), "SATA Drive");
    EXPECT_EQ(certificate["method"].toString(), "full");
    EXPECT_EQ(certificate["result"].toString(), "failed");
    EXPECT_EQ(certificate["blocks_written"].toInteger(), 2097152 / 128);
    EXPECT_EQ(certificate["blocks_failed"].toInteger(), 0);
    const QJsonObject verification = certificate["verification"].toObject();
    EXPECT_EQ(verification["unreadable_blocks"].toArray(), (QJsonArray{2343, 11718}));  // sectors 300000-300015, 1500001
    EXPECT_EQ(verification["sectors_unreadable"].toInteger(), 17) << "each sector that does not read, not its block";
    QJsonArray unreadable;
    for (int sector = 300000; sector <= 300015; ++sector)
        unreadable.append(sector);
    unreadable.append(1500001);
    EXPECT_EQ(verification["unreadable_sectors"].toArray(), unreadable);
    for (const char* when : {"before", "after"}) {
        const QJsonObject counters = certificate["smart"][when].toObject();
        EXPECT_EQ(counters["reallocated_sectors"].toInteger(), 16) << when;
        EXPECT_TRUE(counters.contains("pending_sectors")) << when;
    }
    EXPECT_FALSE(certificate["meets_standard"].toBool());
    EXPECT_TRUE(certificate["standard"].isNull());
    EXPECT_TRUE(certificate["sanitization"].isNull());
    EXPECT_FALSE(certificate["host"].toString().isEmpty());
    EXPECT_FALSE(certificate["program"]["version"].toString().isEmpty());
    EXPECT_LE(certificate["start"].toString(), certificate["end"].toString());

    QFile text(QDir(reports).filePath(files[1]));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray bytes = text.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString report = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n◆ 시 리 얼: DPD0HDD00001\r\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n◆ 읽기불가 블록: 2343, 11718")));
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n◆   재할당 섹터 (05): 16 → 16\r\n")));
    EXPECT_FALSE(report.contains(QRegularExpression("[^\r]\n")));
}

// A verified clean overwrite names the standard; a folder that cannot take the report is
// refused before the erase, as a usage error.
// A drive that takes no purge command is refused before anything is sent (exit 6), the image
// unchanged; options that belong to a purge are usage errors without one.
TEST_F(Erase_Image_Drive, APurgeOfADriveWithoutPurgeCommandsIsRefusedUnsent) {
    const QString image = Image_With_Faults(4 * MIB, "");
    const QByteArray before = File_Checksum(image);
    const QJsonObject refused = Erase(image, {"--purge", "--verify", "--confirm", Confirmation(image)}, 6);
    EXPECT_EQ(refused["method"].toString(), "purge");
    EXPECT_FALSE(refused["sent"].toBool());
    EXPECT_TRUE(refused["refused"].toString().contains("NVMe Format")) << refused["refused"].toString().toStdString();
    EXPECT_EQ(refused["error"]["code"].toInt(), 6);
    EXPECT_EQ(Erase(image, {"--purge", "--method", "format", "--confirm", "wrong"}, 6)["sent"].toBool(), false);
    EXPECT_EQ(File_Checksum(image), before);

    for (const QStringList& options : {QStringList{"--purge", "--method", "shred"}, QStringList{"--full", "--method", "format"},
                                       QStringList{"--full", "--verify-sample"}, QStringList{"--purge", "--verify", "--verify-sample"},
                                       QStringList{"--purge", "--quick"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        Erase(image, options + QStringList{"--confirm", Confirmation(image)}, 2);
    }
    const Command_Result info = Run_Command(DPROBE_BINARY, {"info", image, "--json"});
    const QJsonObject facts = QJsonDocument::fromJson(info.output).object();
    EXPECT_TRUE(facts["purge_methods"].toArray().isEmpty());
    EXPECT_TRUE(facts["frozen"].isNull());
}

TEST_F(Erase_Image_Drive, ACleanVerifiedEraseNamesTheStandardAndAMissingFolderFails) {
    const QString image = Image_With_Faults(4 * MIB, "");
    const QString reports = folder_.filePath("reports");
    ASSERT_TRUE(QDir().mkpath(reports));
    const QJsonObject result =
        Erase(image, {"--full", "--verify", "--confirm", Confirmation(image), "--report", reports}, 0);
    const QJsonArray files = result["report_files"].toArray();
    ASSERT_EQ(files.size(), 2);
    const QJsonObject certificate = Read_Json(files[1].toString());
    EXPECT_EQ(certificate["result"].toString(), "completed");
    EXPECT_EQ(certificate["method"].toString(), "full");
    EXPECT_EQ(certificate["technique"].toString(), "host-overwrite-zeros");
    EXPECT_EQ(certificate["sanitization"].toString(), "clear");
    EXPECT_EQ(certificate["standard"].toString(), "NIST SP 800-88 Rev. 2 / IEEE 2883-2022 Clear");
    EXPECT_TRUE(certificate["meets_standard"].toBool());
    EXPECT_EQ(QJsonDocument(certificate["standards"].toArray()).toJson(QJsonDocument::Compact),
              R"([{"date":"2025-09","name":"NIST SP 800-88 Rev. 2"},{"date":"2022","name":"IEEE 2883-2022"}])");
    EXPECT_TRUE(certificate["smart"]["before"].isNull());

    Erase(image, {"--full", "--confirm", Confirmation(image), "--report", folder_.filePath("missing")}, 2);
}

// What must hold before an erase writes anything, on image files and (as root) loop devices:
// each refusal leaves every byte and says why in JSON's error member with the exit code. A
// process that only reads the drive is named, not refused.
class Erase_Preconditions : public ::testing::Test {
public:  // the cases of the table set the fixture up
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        image_ = folder_.filePath("drive.img");
        QFile file(image_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4 * MIB, 'D')) == 4 * MIB);
    }
    void TearDown() override {
        for (QProcess* holder : holders_) {
            holder->kill();
            holder->waitForFinished();
            delete holder;
        }
        if (!swap_.isEmpty())
            Run_Command("swapoff", {swap_});
        if (!immutable_.isEmpty())
            Run_Command("chattr", {"-i", immutable_});
        for (const QString& device : loops_)
            dprobe::test::Detach_Loop_Device(device);
    }

    // A process that holds PATH open (for writing or only reading) until the test ends; its pid.
    qint64 Hold(const QString& path, bool writing) {
        auto* holder = new QProcess;
        holders_ << holder;
        holder->start("bash", {"-c", writing ? "exec 3<>\"$0\"; exec sleep 300" : "exec 3<\"$0\"; exec sleep 300", path});
        EXPECT_TRUE(holder->waitForStarted());
        for (int attempt = 0; attempt < 500; ++attempt) {  // until bash has become sleep, descriptor 3 open
            QFile command(QString("/proc/%1/comm").arg(holder->processId()));
            if (command.open(QIODevice::ReadOnly) && command.readAll() == "sleep\n")
                return holder->processId();
            QThread::msleep(10);
        }
        ADD_FAILURE() << "the holder did not start";
        return 0;
    }
    QString Loop(const QStringList& options) {
        const auto attach = Run_Command("losetup", options + QStringList{"--find", "--show", image_});
        const QString device = QString::fromUtf8(attach.output).trimmed();
        if (attach.exit_code == 0)
            loops_ << device;
        return attach.exit_code == 0 ? device : QString();
    }

    QTemporaryDir folder_;
    QString image_;
    QList<QProcess*> holders_;
    QStringList loops_;
    QString swap_;
    QString immutable_;
};

TEST_F(Erase_Preconditions, EachIsCheckedBeforeTheFirstWriteAndSaidInJson) {
    struct Case {
        const char* name;
        bool needs_root;
        // Sets the case up: the drive to erase, the options added, the words the message holds
        // (an empty drive: the case cannot be set up here and is skipped).
        std::function<std::tuple<QString, QStringList, QString>(Erase_Preconditions&)> set_up;
        int exit_code;
    };
    const QString taken_file = folder_.filePath("a file");
    ASSERT_TRUE(QFile(taken_file).open(QIODevice::WriteOnly));
    const Case cases[] = {
        {"a report folder that is not there", false, [&](auto& t) {
             return std::tuple{t.image_, QStringList{"--report", t.folder_.filePath("missing")}, QString("보고서를 쓸 수 없습니다")};
         }, 2},
        {"a report folder that is a file", false, [&](auto& t) {
             return std::tuple{t.image_, QStringList{"--report", taken_file}, QString("보고서를 쓸 수 없습니다")};
         }, 2},
        {"a process writing to the image", false, [](auto& t) {
             return std::tuple{t.image_, QStringList{}, QString("PID %1 sleep").arg(t.Hold(t.image_, true))};
         }, 6},
        {"an immutable image", true, [](auto& t) {
             if (Run_Command("chattr", {"+i", t.image_}).exit_code != 0)
                 return std::tuple{QString(), QStringList{}, QString()};
             t.immutable_ = t.image_;
             return std::tuple{t.image_, QStringList{}, QString("권한이 거부되었습니다")};
         }, 6},
        {"a write-protected loop device", true, [](auto& t) {
             return std::tuple{t.Loop({"--read-only"}), QStringList{}, QString("쓰기 보호")};
         }, 6},
        {"a process writing to the loop device", true, [](auto& t) {
             const QString device = t.Loop({});
             return std::tuple{device, QStringList{}, device.isEmpty() ? QString() : QString("PID %1 sleep").arg(t.Hold(device, true))};
         }, 6},
        {"swap on a file whose name holds a tab and a backslash", true, [](auto& t) {
             const QString swap = t.folder_.filePath("swap\tfile\\.img");
             QFile::copy(t.image_, swap);
             if (Run_Command("mkswap", {swap}).exit_code != 0 || Run_Command("swapon", {swap}).exit_code != 0)
                 return std::tuple{QString(), QStringList{}, QString()};
             t.swap_ = swap;
             return std::tuple{swap, QStringList{}, QString("swap on " + swap)};
         }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_root && ::geteuid() != 0)
            continue;
        TearDown();
        holders_.clear();
        loops_.clear();
        swap_.clear();
        immutable_.clear();
        const auto [drive, options, words] = c.set_up(*this);
        if (drive.isEmpty()) {
            std::cout << "[ SKIPPED  ] " << c.name << ": cannot be set up here\n";
            continue;
        }
        const QByteArray before = File_Checksum(drive);
        const QString confirmation = Confirmation(drive);
        const QJsonObject result = Erase(drive, QStringList{"--quick", "--confirm", confirmation} + options, c.exit_code);
        const QJsonObject error = result["error"].toObject();
        EXPECT_EQ(error["code"].toInt(), c.exit_code) << QJsonDocument(result).toJson().toStdString();
        EXPECT_TRUE(error["message"].toString().contains(words)) << error["message"].toString().toStdString();
        EXPECT_EQ(File_Checksum(drive), before);
    }
}

// Readers are named, and the erase goes on; every failure of an erase that ran has its error.
TEST_F(Erase_Preconditions, AReaderIsNamedAndFailedBlocksCarryTheError) {
    const qint64 reader = Hold(image_, false);
    const QJsonObject read = Erase(image_, {"--quick", "--confirm", Confirmation(image_)}, 0);
    EXPECT_EQ(read["readers"].toArray(), QJsonArray{QString("PID %1 sleep").arg(reader)});
    EXPECT_FALSE(read.contains("error"));

    QFile faults(image_ + ".faults");
    ASSERT_TRUE(faults.open(QIODevice::WriteOnly) && faults.write("write-error 100 100\n") > 0);
    faults.close();
    const QJsonObject failed = Erase(image_, {"--full", "--confirm", Confirmation(image_)}, 1);
    EXPECT_EQ(failed["error"].toObject()["code"].toInt(), 1);
    EXPECT_TRUE(failed["error"].toObject()["message"].toString().contains("블록 1개를 쓰지 못했습니다"))
        << QJsonDocument(failed).toJson().toStdString();
}

} // namespace
