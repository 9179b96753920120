// `dprobe` runs as root among files others may have prepared: links planted where it writes,
// a full file system, FIFOs, devices and malformed numbers where it reads. None of them may
// redirect a write, lose a result silently, hang it or exhaust the memory.
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using dprobe::test::Command_Result;
using dprobe::test::Run_Command;

// True only when the file opened and every byte was written.
bool Write_File(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty file compare
// equal.
QByteArray Read_File(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `dprobe` with its address space limited: a file read whole would fail the allocation.
// AddressSanitizer reserves terabytes of address space up front: there only time is bounded.
Command_Result Dprobe_Bounded(const QStringList& arguments) {
#ifdef DPROBE_SANITIZED
    return Run_Command(DPROBE_BINARY, arguments);
#else
    // prlimit caps the address space at 2000000000 bytes. Reading an endless source such as
    // /dev/zero whole then fails instead of filling the memory.
    return Run_Command("prlimit", QStringList{"--as=2000000000", "--", DPROBE_BINARY} + arguments);
#endif
}

// Each test starts with a 1 MiB disk.img in its own temporary folder. A tmpfs mounted by a test is
// kept in mounted_, so TearDown unmounts it even after a failed assertion.
class Hostile_Files : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QFile image(File("disk.img"));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly) && image.resize(1024 * 1024));
    }
    QString File(const QString& name) const { return folder_.filePath(name); }

    // A tmpfs of 64 KiB, filled to the last byte; empty when the test was skipped.
    QString Full_File_System() {
        // Returns an empty path and sets skip_reason_, which the caller must check before using
        // the result.
        if (::geteuid() != 0) {
            skip_reason_ = "needs root to mount a small tmpfs";
            return {};
        }
        const QString mount_point = File("full");
        EXPECT_TRUE(QDir().mkpath(mount_point));
        if (Run_Command("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mount_point}).exit_code != 0) {
            skip_reason_ = "cannot mount a tmpfs";
            return {};
        }
        mounted_ = mount_point;
        QFile filler(mount_point + "/filler");
        EXPECT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray chunk(4096, 'f');
        // Writes 4096-byte chunks until a write or a flush fails, which marks the tmpfs as full.
        // The flush is needed because QFile buffers the write, which could otherwise appear to
        // succeed.
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
        return mount_point;
    }
    void TearDown() override {
        // Unmounts only what Full_File_System mounted, before the temporary folder is removed.
        if (!mounted_.isEmpty())
            Run_Command("umount", {mounted_});
    }

    QTemporaryDir folder_;
    QString mounted_;
    QString skip_reason_;
};

TEST_F(Hostile_Files, LinksPlantedUnderTheNextReportNamesAreNotFollowed) {
    const QString victim = File("victim");
    ASSERT_TRUE(Write_File(victim, "precious"));
    ASSERT_TRUE(QDir().mkpath(File("shared")));
    // The drive model is part of the report file name, so it is needed to predict the names.
    const QString model = QJsonDocument::fromJson(Run_Command(DPROBE_BINARY, {"info", File("disk.img"), "--json"}).output)
                              .object()["model"].toString();
    ASSERT_FALSE(model.isEmpty());
    // Every name the report could get in the next minute, as a link to the victim.
    const QDateTime now = QDateTime::currentDateTime();
    // One link for each second of the coming minute, covering any name a scan finishing within
    // that minute could choose.
    for (int second = 0; second < 60; ++second) {
        const QString name = "Vantor D-PROBE " + now.addSecs(second).toString("yyyy-MM-dd_HH_mm_ss") + "_" + model +
                             "_BAD_Report.txt";
        ASSERT_TRUE(QFile::link(victim, File("shared/" + name)));
    }

    const auto scan = Run_Command(DPROBE_BINARY, {"scan", File("disk.img"), "--json", "--report", File("shared")});
    EXPECT_EQ(scan.exit_code, 0) << scan.errors.toStdString();
    // An unchanged victim shows that nothing was written through any of the links.
    EXPECT_EQ(Read_File(victim), "precious");
    const QString report = QJsonDocument::fromJson(scan.output).object()["report"].toString();
    ASSERT_FALSE(report.isEmpty()) << "the report is still written, under another name";
    EXPECT_FALSE(QFileInfo(report).isSymLink());
    // The report begins with the UTF-16 little-endian byte order mark.
    EXPECT_TRUE(Read_File(report).startsWith("\xFF\xFE"));
}

TEST_F(Hostile_Files, AFullFileSystemIsAFailureNotASavedResult) {
    const QString full = Full_File_System();
    if (!skip_reason_.isEmpty())
        GTEST_SKIP() << skip_reason_.toStdString();
    // Gives the image an IDENTIFY answer, so that dump has a file to save onto the full file
    // system.
    ASSERT_TRUE(Write_File(File("disk.img.identify.bin"), QByteArray(512, '\x11')));

    const auto dump = Run_Command(DPROBE_BINARY, {"dump", File("disk.img"), full});
    EXPECT_EQ(dump.exit_code, 1);
    EXPECT_FALSE(dump.output.contains("Saved")) << dump.output.toStdString();
    EXPECT_TRUE(dump.errors.contains("No space left")) << dump.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(full + "/identify.bin")) << "no empty file left behind";

    // The report and the export both fail: both are named.
    const auto scan = Run_Command(DPROBE_BINARY, {"scan", File("disk.img"), "--json", "--report", full, "--export",
                                                  full + "/blocks.csv"});
    // Both failed writes make the scan exit 1 with a null report. The JSON error carries code 1
    // and names both failures.
    EXPECT_EQ(scan.exit_code, 1) << scan.errors.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(scan.output).object();
    EXPECT_TRUE(json["report"].isNull());
    EXPECT_EQ(json["error"].toObject()["code"].toInt(), 1);
    const QString message = json["error"].toObject()["message"].toString();
    EXPECT_TRUE(message.contains("No space left") && message.contains(QStringLiteral("보고서를 쓰지 못했습니다")) &&
                message.contains(QStringLiteral("내보내기 파일을 쓰지 못했습니다")))
        << message.toStdString();
    EXPECT_TRUE(scan.errors.contains("No space left")) << scan.errors.toStdString();
}

TEST_F(Hostile_Files, FifosDevicesAndNegativeNumbersAreClearErrorsAtOnce) {
    const QString image = File("disk.img");
    struct Case {
        const char* what;
        std::function<bool()> prepare;
        QStringList arguments;
        int exit_code;
        const char* says;
    };
    // Each prepare builds on what the cases before it left. The FIFOs and the fault file are
    // removed before the next one is made, so the order of the cases matters.
    const Case cases[] = {
        {"/dev/zero as IDENTIFY", [] { return true; }, {"decode", "--identify", "/dev/zero"}, 1, "not a regular file"},
        {"a FIFO as IDENTIFY", [&] { return ::mkfifo(File("fifo").toLocal8Bit(), 0600) == 0; },
         {"decode", "--identify", File("fifo")}, 1, "not a regular file"},
        {"a FIFO beside the image",
         [&] { return ::mkfifo((image + ".identify.bin").toLocal8Bit(), 0600) == 0; }, {"info", image}, 3,
         "not a regular file"},
        {"a FIFO as the fault model",
         [&] { return QFile::remove(image + ".identify.bin") && ::mkfifo((image + ".faults").toLocal8Bit(), 0600) == 0; },
         {"info", image}, 3, "not a regular file"},
        {"a negative last sector",
         [&] { return QFile::remove(image + ".faults") && Write_File(image + ".faults", "read-error 10 -1\n"); },
         {"scan", image}, 3, "line 1"},
        {"a negative delay",
         [&] { return QFile::remove(image + ".faults") && Write_File(image + ".faults", "# slow\nslow 0 10 -1\n"); },
         {"scan", image}, 3, "line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.prepare());
        QElapsedTimer timer;
        timer.start();
        const auto result = Dprobe_Bounded(c.arguments + QStringList{"--json"});
        // The 20-second bound catches a hang, such as waiting on a FIFO that no writer opens.
        EXPECT_LT(timer.elapsed(), 20000);
        EXPECT_EQ(result.exit_code, c.exit_code) << result.errors.toStdString();
        const QJsonObject error = QJsonDocument::fromJson(result.output).object()["error"].toObject();
        EXPECT_TRUE(error["message"].toString().contains(c.says)) << result.output.toStdString();
    }
}

// What has no sectors (a folder, a FIFO, /dev/null, /dev/zero, a file of /proc or /sys, a
// loop device with nothing attached) is said so by every verb that takes a drive, at once and
// with nothing written.
TEST_F(Hostile_Files, WhatIsNoDriveIsSaidSoByEveryVerb) {
    ASSERT_EQ(::mkfifo(File("fifo").toLocal8Bit(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(File("folder")));
    // /proc/self/mem is the memory of the process that opens it, here the program under test.
    QStringList inputs{File("folder"), File("fifo"), "/dev/null", "/dev/zero", "/proc/self/mem"};
    const QString huge_pages = "/sys/kernel/mm/transparent_hugepage/enabled";
    if (QFile::exists(huge_pages))
        inputs << huge_pages;
    // A loop device of our own, far above those `losetup --find` hands out, so that no test
    // running beside this one attaches a file to it.
    const int loop_control = ::geteuid() == 0 ? ::open("/dev/loop-control", O_RDWR | O_CLOEXEC) : -1;
    int own_loop = -1;
    // Tries indexes 240 to 255. LOOP_CTL_ADD returns the new device number, or a negative value
    // when the index is taken. Without root, loop_control is -1 and nothing is tried.
    for (int index = 240; loop_control >= 0 && own_loop < 0 && index < 256; ++index)
        own_loop = ::ioctl(loop_control, LOOP_CTL_ADD, index);
    if (own_loop >= 0) {
        const QString node = QString("/dev/loop%1").arg(own_loop);
        // Waits up to 100 × 20 ms = 2 s for the device node to appear. The node is added to the
        // inputs even if it has not appeared by then.
        for (int attempt = 0; attempt < 100 && !QFileInfo::exists(node); ++attempt)
            QThread::msleep(20);
        inputs << node;
    }
    // Saved so that any write to this kernel setting by some verb shows up in the check at the
    // end.
    const QByteArray settings = Read_File(huge_pages);
    for (const QString& input : inputs) {
        // Each verb, including erase and dump, must refuse with exit code 3 and the not-a-drive
        // message. The final checks show that no dump folder appeared and the setting was left
        // unchanged.
        const QList<QStringList> verbs{{"info", input},
                                       {"smart", input},
                                       {"scan", input},
                                       {"erase", input, "--quick", "--confirm", "x"},
                                       {"selftest", input, "--short"},
                                       {"dump", input, File("dump")}};
        for (const QStringList& verb : verbs) {
            SCOPED_TRACE(verb.join(' ').toStdString());
            QElapsedTimer timer;
            timer.start();
            const auto result = Dprobe_Bounded(verb + QStringList{"--json"});
            EXPECT_LT(timer.elapsed(), 20000);
            EXPECT_EQ(result.exit_code, 3) << result.errors.toStdString();
            const QJsonObject error = QJsonDocument::fromJson(result.output).object()["error"].toObject();
            EXPECT_EQ(error["code"].toInt(), 3) << result.output.toStdString();
            EXPECT_TRUE(error["message"].toString().contains(QStringLiteral("드라이브가 아닙니다"))) << result.output.toStdString();
        }
    }
    if (own_loop >= 0)
        ::ioctl(loop_control, LOOP_CTL_REMOVE, own_loop);
    if (loop_control >= 0)
        ::close(loop_control);
    EXPECT_EQ(Read_File(huge_pages), settings);
    EXPECT_FALSE(QFileInfo::exists(File("dump")));
    // Without --json the message goes to stderr. In English it also names what the file is.
    const auto english = Run_Command(DPROBE_BINARY, {"--lang", "en", "info", File("fifo")});
    EXPECT_EQ(english.exit_code, 3);
    EXPECT_TRUE(english.errors.contains("is not a drive (a FIFO)")) << english.errors.toStdString();
}

} // namespace
