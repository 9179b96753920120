// The window ended by a logout or a service stop (SIGTERM) closes as by its close button:
// exit 0 and no demo drives left in the temporary folder.
#include "command_runner.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class Window_Signal_Test : public QObject {
    Q_OBJECT

private slots:
    void closesCleanlyOnServiceStop() {
        QTemporaryDir temporary;
        QTemporaryDir runtime;  // Qt's own runtime folder, kept out of the one checked
        QVERIFY(temporary.isValid() && runtime.isValid());
        QProcess window;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        window.setProcessEnvironment(environment);
        window.start(DPROBE_GUI_BINARY, {"--demo"});
        QVERIFY(window.waitForStarted());
        QVERIFY(dprobe::test::Wait_Until_Caught(window.processId(), SIGTERM));
        QVERIFY2(!QDir(temporary.path()).isEmpty(), "the demo drives are in the temporary folder");

        QCOMPARE(::kill(static_cast<pid_t>(window.processId()), SIGTERM), 0);
        QVERIFY(window.waitForFinished(30000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 0);
        QVERIFY2(QDir(temporary.path()).isEmpty(), "the demo drives were removed");
    }
};

QTEST_GUILESS_MAIN(Window_Signal_Test)
#include "window_signal_test.moc"
