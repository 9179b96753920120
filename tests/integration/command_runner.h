// Runs a program for an integration test and keeps what it said.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

namespace dprobe::test {

struct Command_Result {
    int exit_code = -1;  // -1: it did not start, crashed or took more than a minute
    QByteArray output;
    QByteArray errors;
};

inline Command_Result Run_Command(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    // The tests read dprobe's Korean texts, whatever the locale of the one who runs them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    environment.insert("LANG", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, "did not finish: " + program.toUtf8()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Detaches a loop device. Partitions added by hand (partx) outlive the device unless removed
// the same way, so they go first.
inline void Detach_Loop_Device(const QString& device) {
    Run_Command("partx", {"--delete", device});
    Run_Command("losetup", {"--detach", device});
}

// True once process `pid` catches `signal` (its SigCgt mask in /proc), waiting up to 30 s:
// a signal sent after this meets the program's handler, not the default action.
inline bool Wait_Until_Caught(qint64 pid, int signal) {
    for (int attempt = 0; attempt < 600; ++attempt) {
        QFile status(QString("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1)
                    return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace dprobe::test
