// A scan or an erase ended by a service stop (SIGTERM) or a closed terminal (SIGHUP) stops
// as by Ctrl-C: at the next block, with its summary, JSON and report, exit 130, and nothing
// left in the temporary folder. A second signal ends a read that never returns at once.
#include "command_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace {

using dprobe::test::Wait_Until_Caught;

constexpr int EXIT_STOPPED = 130;

bool Write_File(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes `pid` has read and written so far (/proc/PID/io: rchar, wchar).
std::pair<qint64, qint64> Bytes_Moved(qint64 pid) {
    QFile io(QString("/proc/%1/io").arg(pid));
    qint64 read = 0, written = 0;
    if (io.open(QIODevice::ReadOnly))
        for (const QByteArray& line : io.readAll().split('\n')) {
            if (line.startsWith("rchar:"))
                read = line.mid(6).trimmed().toLongLong();
            else if (line.startsWith("wchar:"))
                written = line.mid(6).trimmed().toLongLong();
        }
    return {read, written};
}

// True once the erase has written all `bytes` and the read-back has read some of them again.
bool Wait_For_Verification(qint64 pid, qint64 bytes) {
    std::optional<qint64> read_when_written;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const auto [read, written] = Bytes_Moved(pid);
        if (!read_when_written && written >= bytes)
            read_when_written = read;
        if (read_when_written && read >= *read_when_written + 256 * 1024)
            return true;
        QThread::msleep(10);
    }
    return false;
}

QJsonObject Json(const QByteArray& output) { return QJsonDocument::fromJson(output).object(); }

// Only to the process itself: a pid of 0 would signal the whole process group.
void Send(const QProcess& process, int signal) {
    ASSERT_GT(process.processId(), 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signal), 0);
}

class Signal_Stop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir().mkpath(Temporary_Folder()));
        ASSERT_TRUE(QDir().mkpath(File("reports")));
        QFile image(Image());
        ASSERT_TRUE(image.open(QIODevice::WriteOnly) && image.resize(8 * 1024 * 1024));
    }
    QString File(const QString& name) const { return folder_.filePath(name); }
    QString Image() const { return File("disk.img"); }
    QString Temporary_Folder() const { return File("tmp"); }
    // The text an erase of the image must be confirmed with, as 'dprobe info' offers it.
    QString Confirmation() const {
        const auto info = dprobe::test::Run_Command(DPROBE_BINARY, {"info", Image(), "--json"});
        return Json(info.output)["erase_confirmation"].toString();
    }

    // Starts dprobe with its own temporary folder; true once it handles `signal`.
    bool Start(QProcess& process, const QStringList& arguments, int signal) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", Temporary_Folder());
        process.setProcessEnvironment(environment);
        process.start(DPROBE_BINARY, QStringList{"--lang", "en"} + arguments);  // its messages are matched
        if (!process.waitForStarted() || !Wait_Until_Caught(process.processId(), signal)) {
            ADD_FAILURE() << "dprobe does not handle signal " << signal;
            process.kill();
            return false;
        }
        QThread::msleep(200);  // a few blocks into the work
        return true;
    }

    // Sends `signal`; the process must stop within a few blocks. Returns what it printed.
    QByteArray Stop(QProcess& process, int signal) {
        Send(process, signal);
        QElapsedTimer stopping;
        stopping.start();
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_LT(stopping.elapsed(), 3000) << "stops at the next block";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not killed by the signal";
        EXPECT_EQ(process.exitCode(), EXIT_STOPPED) << process.readAllStandardError().toStdString();
        EXPECT_TRUE(QDir(Temporary_Folder()).isEmpty()) << "nothing left in the temporary folder";
        return process.readAllStandardOutput();
    }

    QTemporaryDir folder_;
};

TEST_F(Signal_Stop, ServiceStopAndHangUpStopAScanWithItsSummaryAndReport) {
    ASSERT_TRUE(Write_File(Image() + ".faults", "slow 0 16383 20\n"));  // 20 ms a block: 20 s in all
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        QProcess scan;
        ASSERT_TRUE(Start(scan, {"scan", Image(), "--json", "--block-sectors", "16", "--report", File("reports")}, signal));
        const QJsonObject summary = Json(Stop(scan, signal));
        EXPECT_FALSE(summary["completed"].toBool(true));
        EXPECT_GT(summary["blocks_read"].toInteger(), 0);
        const QString report = summary["report"].toString();
        EXPECT_TRUE(!report.isEmpty() && QFile::exists(report)) << "report: " << report.toStdString();
    }
}

// A closed terminal takes stdout with it: the summary cannot be written, the exit still says
// the scan was stopped (and the report is on the disk).
TEST_F(Signal_Stop, AHangUpWhoseTerminalIsGoneStillExitsAsStopped) {
    ASSERT_TRUE(Write_File(Image() + ".faults", "slow 0 16383 20\n"));
    QProcess scan;
    scan.setStandardOutputFile("/dev/full");
    ASSERT_TRUE(Start(scan, {"scan", Image(), "--block-sectors", "16", "--report", File("reports")}, SIGHUP));
    Stop(scan, SIGHUP);
    EXPECT_EQ(QDir(File("reports")).entryList(QDir::Files).size(), 1);
}

TEST_F(Signal_Stop, ServiceStopStopsAnEraseWithItsSummary) {
    ASSERT_TRUE(Write_File(Image() + ".faults", "slow 0 16383 20\n"));
    QProcess erase;
    ASSERT_TRUE(Start(erase, {"erase", Image(), "--full", "--confirm", Confirmation(), "--verify", "--json"}, SIGTERM));
    const QJsonObject summary = Json(Stop(erase, SIGTERM));
    EXPECT_FALSE(summary["completed"].toBool(true));
    EXPECT_GT(summary["blocks_written"].toInteger(), 0);
}

TEST_F(Signal_Stop, AStoppedVerificationIsAStopNotAFailedErase) {
    ASSERT_TRUE(Write_File(Image() + ".faults", "slow 0 16383 100\n"));  // 100 ms a transfer
    QProcess erase;
    ASSERT_TRUE(Start(erase, {"erase", Image(), "--full", "--confirm", Confirmation(), "--verify"}, SIGTERM));
    ASSERT_TRUE(Wait_For_Verification(erase.processId(), QFileInfo(Image()).size()));
    const QByteArray output = Stop(erase, SIGTERM);
    EXPECT_FALSE(output.contains("FAILED")) << output.toStdString();
    EXPECT_TRUE(output.contains("read-back stopped")) << output.toStdString();
}

TEST_F(Signal_Stop, ASecondSignalEndsAReadThatDoesNotReturn) {
    ASSERT_TRUE(Write_File(Image() + ".faults", "slow 0 16383 60000\n"));  // every read takes a minute
    QProcess scan;
    ASSERT_TRUE(Start(scan, {"scan", Image(), "--json"}, SIGTERM));
    Send(scan, SIGTERM);
    QThread::msleep(300);
    const QJsonObject result = Json(Stop(scan, SIGHUP));
    EXPECT_EQ(result["error"].toObject()["code"].toInt(), EXIT_STOPPED);
    EXPECT_TRUE(scan.readAllStandardError().contains("second signal"));
}

TEST_F(Signal_Stop, TheDemoDrivesFolderGoesWithAStoppedScan) {
    QProcess scan;
    ASSERT_TRUE(Start(scan, {"scan", "0", "--demo", "--json", "--block-sectors", "1"}, SIGTERM));
    EXPECT_FALSE(QDir(Temporary_Folder()).isEmpty()) << "the demo drives are in the temporary folder";
    const QJsonObject summary = Json(Stop(scan, SIGTERM));
    EXPECT_FALSE(summary["completed"].toBool(true));
}

// A stop ends the scan in whichever phase runs: the pass over the range, or the reading of its
// BAD blocks again sector by sector. Both exit 130 and say where they stopped.
TEST_F(Signal_Stop, AStopInEachPhaseOfAScanExitsAsStoppedAndSaysWhere) {
    const qint64 image_bytes = QFileInfo(Image()).size();
    // True once `pid` has read all but the 256 sectors that do not read, and a little more time
    // went by (other files it read count too): the pass is over, the re-reading takes 10 s.
    const auto pass_over = [&](qint64 pid) {
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (Bytes_Moved(pid).first >= image_bytes - 256 * 512) {
                QThread::msleep(500);
                return true;
            }
            QThread::msleep(10);
        }
        return false;
    };
    struct Phase {
        const char* name;
        QByteArray faults;
        std::function<bool(qint64 pid)> reached;
        const char* stopped;
    };
    const Phase phases[] = {
        {"the pass", "slow 0 16383 20\n", [](qint64) { return true; }, "reading"},
        {"the sector-by-sector reading of the BAD blocks", "read-error 0 255\nslow 0 255 40\n", pass_over, "refining"},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        ASSERT_TRUE(Write_File(Image() + ".faults", phase.faults));
        QProcess scan;
        ASSERT_TRUE(Start(scan, {"scan", Image(), "--json", "--block-sectors", "16", "--report", File("reports")}, SIGINT));
        ASSERT_TRUE(phase.reached(scan.processId()));
        const QJsonObject summary = Json(Stop(scan, SIGINT));
        EXPECT_EQ(summary["stopped"].toString(), phase.stopped) << QJsonDocument(summary).toJson().toStdString();
        EXPECT_EQ(summary["error"].toObject()["code"].toInt(), EXIT_STOPPED);
        EXPECT_TRUE(QFile::exists(summary["report"].toString()));
    }
}

} // namespace
