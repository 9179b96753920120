// `dprobe erase` on loop devices: what a quick and a full erase leave on the drive, and the
// refusals that keep it from a drive in use or from a wrong confirmation.
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <unistd.h>

#include <cstring>

namespace {

using dprobe::test::Command_Result;
using dprobe::test::Run_Command;

constexpr qint64 IMAGE_BYTES = 64 * 1024 * 1024;
constexpr qint64 MIB = 1024 * 1024;

// The confirmation of a loop device: it has no serial, so its model is typed.
const QString LOOP_CONFIRMATION = "Removable Drive";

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
        if (!mount_point_.isEmpty())
            Run_Command("umount", {mount_point_});
        if (!device_.isEmpty()) {
            dprobe::test::Detach_Loop_Device(device_);
        }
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
};

TEST_F(Erase_Loop, QuickEraseLeavesOnlyTheEmptyTable) {
    for (const auto& [gpt, md] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(gpt ? "GPT with an ext4 partition" : "MD RAID member");
        TearDown();
        device_.clear();
        Attach(gpt, md);
        ASSERT_FALSE(Probe().isEmpty()) << "the disk starts with something to find";

        const QJsonObject result = Erase(device_, {"--quick", "--confirm", LOOP_CONFIRMATION}, 0);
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
    const QJsonObject result = Erase(device_, {"--full", "--verify", "--confirm", LOOP_CONFIRMATION}, 0);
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

    const QJsonObject in_use = Erase(device_, {"--full", "--confirm", LOOP_CONFIRMATION}, 6);
    EXPECT_TRUE(in_use["refused"].toString().contains("사용 중인 디스크는 삭제할 수 없습니다"))
        << in_use["refused"].toString().toStdString();
    EXPECT_FALSE(in_use["completed"].toBool());
    EXPECT_EQ(Checksum_Outside_First_Partition(), before);

    Run_Command("umount", {mount_point_});
    mount_point_.clear();
    const QJsonObject wrong = Erase(device_, {"--quick", "--confirm", "not the serial"}, 6);
    EXPECT_TRUE(wrong["refused"].toString().contains("confirmation"));
    EXPECT_EQ(Checksum_Outside_First_Partition(), before);
}

} // namespace
