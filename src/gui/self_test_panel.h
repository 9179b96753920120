// The SMART tab's self-test group: starts and stops the drive's own short or extended test,
// follows its progress and shows the self-test log. Every drive command runs on a thread of
// its own; the test itself runs inside the drive and goes on when the window looks away.
#pragma once

#include "device/drive_device.h"
#include "health/drive_health.h"
#include "drive_job.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

class Dialogs;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QWidget;

class Self_Test_Panel : public QObject {
    Q_OBJECT

public:
    struct Widgets {
        QGroupBox* group;
        QPushButton* short_test;
        QPushButton* extended_test;
        QPushButton* stop;
        QProgressBar* progress;
        QLabel* status;
        QTreeWidget* log;
    };

    // A child of WINDOW, which also parents the messages. Its destruction waits for a drive
    // command still on its way; a running test stays in the drive.
    Self_Test_Panel(const Widgets& widgets, dprobe::Drive_System& drives, Dialogs& dialogs, QWidget* window);

    // The drive now shown, as it answered: the tests it offers, its log, a test already running.
    void Show_Drive(const std::string& path, const dprobe::Drive_Health& health);
    // The window turns away from the drive (another drive, closing): a test we follow keeps
    // running in the drive, and the operator is told so.
    void Leave_Drive();

private:
    // What a command on the drive came back with.
    struct Outcome {
        QString failure;                        // empty when it went through
        std::optional<unsigned> remaining;      // percent of a running test still to do
        std::optional<dprobe::Drive_Health> health;  // read again after a test ended
    };
    using Drive_Work = std::function<Outcome(dprobe::Drive_Device&, const dprobe::Drive_Health&)>;

    void Start(dprobe::Self_Test_Subcommand test);
    void Stop();
    void Poll();
    // Runs WORK with the shown drive opened, off the window thread; DONE gets its outcome on
    // the window thread unless the window has turned to another drive meanwhile.
    void Run_On_Drive(Drive_Work work, std::function<void(const Outcome&)> done);
    void Follow(unsigned remaining);
    void Show_Ended(const QString& status);
    void Show_Log();
    void Enable_Buttons();

    Widgets ui_;
    dprobe::Drive_System& drives_;
    Dialogs& dialogs_;
    QWidget* window_;
    std::string path_;  // the drive shown; empty when none
    dprobe::Drive_Health health_;
    dprobe::Self_Test_Subcommand running_test_ = dprobe::SELF_TEST_SHORT;
    bool running_ = false;  // a test runs in the shown drive and the panel follows it
    QTimer poll_timer_;
    Drive_Job job_;
};
