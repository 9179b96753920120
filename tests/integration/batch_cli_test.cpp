// `dprobe scan|erase DRIVE DRIVE ...`: several drives at once. On loop devices (root): the
// scans and erases run side by side and each drive gets its own result; on image drives: the
// batch's exit code, its refusals and a stop by signal.
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <unistd.h>

namespace {

using dprobe::test::Command_Result;
using dprobe::test::Run_Command;

constexpr qint64 MIB = 1024 * 1024;

// A file of BYTES bytes of FILL, with a fault model beside it when FAULTS is given.
QString Make_Image(const QTemporaryDir& folder, const QString& name, qint64 bytes, char fill = 'D',
                   const QByteArray& faults = {}) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, fill)) == bytes);
    if (!faults.isEmpty()) {
        QFile model(path + ".faults");
        EXPECT_TRUE(model.open(QIODevice::WriteOnly) && model.write(faults) == faults.size());
    }
    return path;
}

QJsonObject Json_Of(const Command_Result& result) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.output.toStdString();
    return document.object();
}

QString Confirmation(const QString& drive) {
    const Command_Result info = Run_Command(DPROBE_BINARY, {"info", drive, "--json"});
    EXPECT_EQ(info.exit_code, 0) << info.errors.toStdString();
    return Json_Of(info)["erase_confirmation"].toString();
}

bool All_Bytes_Are(const QString& path, char value) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(MIB);
        if (chunk.count(value) != chunk.size())
            return false;
    }
    return true;
}

class Batch_Loop : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root for loop devices";
        ASSERT_TRUE(folder_.isValid());
        for (int i = 0; i < 3; ++i) {
            images_ << Make_Image(folder_, QString("disk%1.img").arg(i), 16 * MIB);
            const auto attach = Run_Command("losetup", {"--find", "--show", images_.back()});
            ASSERT_EQ(attach.exit_code, 0) << attach.errors.toStdString();
            devices_ << QString::fromUtf8(attach.output).trimmed();
        }
    }
    void TearDown() override {
        for (const QString& device : devices_)
            dprobe::test::Detach_Loop_Device(device);
    }

    QTemporaryDir folder_;
    QStringList images_;
    QStringList devices_;
};

// Every drive scanned whole, each result under its own path, in the order named.
TEST_F(Batch_Loop, ScansEveryDriveAtOnceWithOneResultEach) {
    const Command_Result result = Run_Command(DPROBE_BINARY, QStringList{"scan"} + devices_ + QStringList{"--json"});
    ASSERT_EQ(result.exit_code, 0) << result.errors.toStdString();
    const QJsonObject json = Json_Of(result);
    const QJsonArray drives = json["drives"].toArray();
    ASSERT_EQ(drives.size(), devices_.size());
    for (int i = 0; i < devices_.size(); ++i) {
        const QJsonObject drive = drives[i].toObject();
        EXPECT_EQ(drive["path"].toString(), devices_[i]);
        EXPECT_EQ(drive["exit_code"].toInt(), 0);
        EXPECT_TRUE(drive["completed"].toBool());
        EXPECT_EQ(drive["blocks_read"].toInteger(), 16 * MIB / (128 * 512));
    }
    EXPECT_EQ(json["summary"].toObject()["exit_code"].toInt(), 0);
    EXPECT_EQ(json["summary"].toObject()["drive_count"].toInt(), 3);
}

// Each erase is confirmed by its own drive's text, in the order of the drives: a text given
// for another drive refuses that drive and no other.
TEST_F(Batch_Loop, ErasesEachDriveWithItsOwnConfirmation) {
    const QString first = Confirmation(devices_[0]);
    const QString third = Confirmation(devices_[2]);
    const Command_Result result =
        Run_Command(DPROBE_BINARY, QStringList{"erase", devices_[0], devices_[1], devices_[2], "--full", "--json",
                                               "--confirm", first, "--confirm", "not this drive", "--confirm", third});
    EXPECT_EQ(result.exit_code, 6) << result.errors.toStdString();
    const QJsonArray drives = Json_Of(result)["drives"].toArray();
    ASSERT_EQ(drives.size(), 3);
    EXPECT_EQ(drives[0].toObject()["exit_code"].toInt(), 0);
    EXPECT_EQ(drives[1].toObject()["exit_code"].toInt(), 6);
    EXPECT_EQ(drives[2].toObject()["exit_code"].toInt(), 0);
    EXPECT_TRUE(All_Bytes_Are(images_[0], '\0'));
    EXPECT_TRUE(All_Bytes_Are(images_[1], 'D'));
    EXPECT_TRUE(All_Bytes_Are(images_[2], '\0'));
}

// The batch's exit code is the first of 130, 1, 2, 6, 3, 8, 5, 4, 0 that a drive has.
TEST(Batch_Images, ExitCodeIsTheFirstInTheOrderThatAnyDriveHas) {
    QTemporaryDir folder;
    const QString clean = Make_Image(folder, "clean.img", 4 * MIB);
    const QString bad = Make_Image(folder, "bad.img", 4 * MIB, 'D', "read-error 3000 3000\n");
    const QString missing = folder.filePath("missing.img");
    const struct {
        QStringList drives;
        int exit_code;
    } cases[] = {
        {{clean, bad}, 5},
        {{bad, missing, clean}, 3},
        {{clean, clean + ".copy"}, 3},
    };
    for (const auto& batch : cases) {
        const Command_Result result = Run_Command(DPROBE_BINARY, QStringList{"scan"} + batch.drives + QStringList{"--json"});
        EXPECT_EQ(result.exit_code, batch.exit_code) << batch.drives.join(' ').toStdString();
        const QJsonObject json = Json_Of(result);
        EXPECT_EQ(json["summary"].toObject()["exit_code"].toInt(), batch.exit_code);
        EXPECT_EQ(json["drives"].toArray().size(), batch.drives.size());
    }

    // A refused erase ranks before a missing drive.
    const Command_Result erase = Run_Command(
        DPROBE_BINARY, {"erase", clean, missing, "--quick", "--confirm", "wrong", "--confirm", "wrong", "--json"});
    EXPECT_EQ(erase.exit_code, 6) << erase.output.toStdString();
}

// Refused before any drive is touched, with one JSON error: a list number (a hot-plug
// renumbers the list), one drive named twice, a confirmation count that does not match.
TEST(Batch_Images, RefusesNumbersRepeatedDrivesAndMissingConfirmations) {
    QTemporaryDir folder;
    const QString image = Make_Image(folder, "keep.img", 4 * MIB);
    const QString other = Make_Image(folder, "other.img", 4 * MIB);
    const QStringList refused[] = {
        {"scan", "0", image},
        {"scan", image, folder.path() + "/../" + QFileInfo(folder.path()).fileName() + "/keep.img"},
        {"erase", image, other, "--quick", "--confirm", Confirmation(image)},
    };
    for (const QStringList& arguments : refused) {
        const Command_Result result = Run_Command(DPROBE_BINARY, arguments + QStringList{"--json"});
        EXPECT_EQ(result.exit_code, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(Json_Of(result)["error"].toObject()["code"].toInt(), 2);
    }
    EXPECT_TRUE(All_Bytes_Are(image, 'D'));
    EXPECT_TRUE(All_Bytes_Are(other, 'D'));
}

// One signal stops every drive's scan; each says where it stopped, and the batch exits 130.
TEST(Batch_Images, SignalStopsEveryDrive) {
    QTemporaryDir folder;
    QStringList drives;
    for (int i = 0; i < 3; ++i)
        drives << Make_Image(folder, QString("slow%1.img").arg(i), 8 * MIB, 'D', "slow 0 16383 200\n");
    QProcess dprobe;
    dprobe.start(DPROBE_BINARY, QStringList{"scan"} + drives + QStringList{"--json"});
    ASSERT_TRUE(dprobe.waitForStarted());
    ASSERT_TRUE(dprobe::test::Wait_Until_Caught(dprobe.processId(), SIGINT));
    QThread::msleep(500);
    ::kill(static_cast<pid_t>(dprobe.processId()), SIGINT);
    ASSERT_TRUE(dprobe.waitForFinished(30000));
    EXPECT_EQ(dprobe.exitCode(), 130);
    const QJsonObject json = Json_Of({dprobe.exitCode(), dprobe.readAllStandardOutput(), {}});
    const QJsonArray results = json["drives"].toArray();
    ASSERT_EQ(results.size(), 3);
    for (const QJsonValue& result : results) {
        EXPECT_EQ(result.toObject()["exit_code"].toInt(), 130);
        EXPECT_FALSE(result.toObject()["completed"].toBool());
    }
}

} // namespace
