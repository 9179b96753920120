/*
 * Starts, stops and follows a drive's built-in self-test. Each drive action goes through
 * Run_On_Drive, which opens the drive inside the panel's Drive_Job and hands an Outcome to a
 * callback. Follow starts a poll timer whose ticks call Poll until the drive reports no time
 * remaining, and Show_Ended stops it. running_ and health_ are the state that Enable_Buttons and
 * Show_Log read; Show_Drive sets the path before any action, and Leave_Drive resets all of it.
 */
#include "self_test_panel.h"

#include "dialogs.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
// The core's Korean source texts of self-tests, in the reader's language.
QString Text(const char* korean_source) { return QCoreApplication::translate("Self_Test", korean_source); }

QString Failure_Text(const dprobe::Device_Error& error) { return Text(error.Describe()); }

} // namespace

Self_Test_Panel::Self_Test_Panel(const Widgets& widgets, dprobe::Drive_System& drives, Dialogs& dialogs,
                                 QWidget* window)
    : QObject(window), ui_(widgets), drives_(drives), dialogs_(dialogs), window_(window), poll_timer_(this) {
    poll_timer_.setObjectName(QStringLiteral("SelfTestPollTimer"));
    connect(ui_.short_test, &QPushButton::clicked, this, [this] { Start(dprobe::SELF_TEST_SHORT); });
    connect(ui_.extended_test, &QPushButton::clicked, this, [this] { Start(dprobe::SELF_TEST_EXTENDED); });
    connect(ui_.stop, &QPushButton::clicked, this, &Self_Test_Panel::Stop);
    connect(&poll_timer_, &QTimer::timeout, this, &Self_Test_Panel::Poll);
    // Five columns get fixed widths; the sixth, the first error LBA, keeps its default.
    for (const auto& [column, width] : {std::pair{0, 36}, {1, 68}, {2, 142}, {3, 38}, {4, 58}})
        ui_.log->setColumnWidth(column, width);
}

void Self_Test_Panel::Show_Drive(const std::string& path, const dprobe::Drive_Health& health) {
    path_ = path;
    health_ = health;
    running_ = false;
    // The group stays usable when the drive can abort a test or has a self-test log to show, even
    // if it offers no test to start.
    ui_.group->setEnabled(dprobe::Offers_Self_Test(health, dprobe::SELF_TEST_ABORT) || health.self_tests.has_value());
    Show_Log();
    if (const std::optional<unsigned> remaining = dprobe::Self_Test_Remaining(health)) {
        // A test started before (here, by another program, or by the drive itself) still runs.
        running_test_ = dprobe::SELF_TEST_EXTENDED;
        Follow(*remaining);
    } else {
        Show_Ended(QString());
    }
}

void Self_Test_Panel::Leave_Drive() {
    job_.Drop_Pending();
    poll_timer_.stop();
    // Leaving while a test runs does not abort it, so the operator is told the drive carries on.
    if (running_)
        dialogs_.Show_Message(window_, tr("자가 검사는 디스크 안에서 계속 진행됩니다.\r\n"
                                          "결과는 나중에 이 디스크의 자가 검사 기록에서 볼 수 있습니다."));
    running_ = false;
    path_.clear();
    health_ = {};
    ui_.log->clear();
    ui_.progress->setValue(0);
    ui_.status->clear();
    ui_.group->setEnabled(false);
}

void Self_Test_Panel::Start(dprobe::Self_Test_Subcommand test) {
    running_test_ = test;
    // Both start buttons go off at once so a second press cannot start another test before the
    // outcome returns; Follow or Show_Ended sets them again.
    ui_.short_test->setEnabled(false);
    ui_.extended_test->setEnabled(false);
    ui_.status->setText(tr("자가 검사를 시작하는 중입니다..."));
    Run_On_Drive(
        [test](dprobe::Drive_Device& device, const dprobe::Drive_Health& health) {
            Outcome outcome;
            if (const auto started = dprobe::Start_Self_Test(device, health, test); !started) {
                outcome.failure = Failure_Text(started.error());
                return outcome;
            }
            // The drive may report the test only a moment later: it runs until it says otherwise.
            const auto remaining = dprobe::Self_Test_Remaining(device, health);
            // A failed read, or no remaining time reported yet, counts as 100 percent remaining,
            // so Follow shows 0 progress and starts polling instead of ending.
            outcome.remaining = remaining && remaining.value() ? *remaining.value() : 100u;
            return outcome;
        },
        [this](const Outcome& outcome) {
            if (!outcome.failure.isEmpty()) {
                Show_Ended(tr("자가 검사를 시작할 수 없습니다: %1").arg(outcome.failure));
                return;
            }
            Follow(*outcome.remaining);
        });
}

void Self_Test_Panel::Stop() {
    poll_timer_.stop();
    // The timer stops first so no poll runs alongside the abort; on failure it restarts and Stop
    // is enabled again.
    ui_.stop->setEnabled(false);
    Run_On_Drive(
        [](dprobe::Drive_Device& device, const dprobe::Drive_Health& health) {
            Outcome outcome;
            if (const auto stopped = dprobe::Start_Self_Test(device, health, dprobe::SELF_TEST_ABORT); !stopped)
                outcome.failure = Failure_Text(stopped.error());
            else if (auto read = dprobe::Read_Drive_Health(device))
                outcome.health = std::move(read.value());
            return outcome;
        },
        [this](const Outcome& outcome) {
            if (!outcome.failure.isEmpty()) {
                ui_.status->setText(QString::fromStdString(dprobe::Self_Test_Stop_Failed_Text(outcome.failure.toStdString())));
                ui_.stop->setEnabled(true);
                poll_timer_.start();
                return;
            }
            if (outcome.health)
                health_ = *outcome.health;
            Show_Log();
            Show_Ended(QString::fromStdString(dprobe::Self_Test_Stopped_Text()));
        });
}

void Self_Test_Panel::Poll() {
    // Ticks that arrive while a job is still out are skipped, so polls never pile up behind a slow
    // drive.
    if (job_.Running())
        return;  // the last look has not come back yet
    Run_On_Drive(
        [](dprobe::Drive_Device& device, const dprobe::Drive_Health& health) {
            Outcome outcome;
            const auto remaining = dprobe::Self_Test_Remaining(device, health);
            if (!remaining) {
                outcome.failure = Failure_Text(remaining.error());
                return outcome;
            }
            outcome.remaining = remaining.value();
            // The full health is read again only once the test has ended, for its log.
            if (!outcome.remaining)
                if (auto read = dprobe::Read_Drive_Health(device))
                    outcome.health = std::move(read.value());
            return outcome;
        },
        [this](const Outcome& outcome) {
            if (!outcome.failure.isEmpty()) {
                // The drive may be busy with the test: look again at the next tick.
                ui_.status->setText(tr("디스크가 응답하지 않습니다: %1").arg(outcome.failure));
                return;
            }
            if (outcome.remaining) {
                Follow(*outcome.remaining);
                return;
            }
            if (outcome.health)
                health_ = *outcome.health;
            Show_Log();
            // The status of the log's first entry ends the message; an absent or empty log gives
            // the plain message.
            const auto& entries = health_.self_tests;
            Show_Ended(entries && !entries->empty()
                           ? tr("자가 검사가 끝났습니다: %1").arg(Text(entries->front().status_korean))
                           : tr("자가 검사가 끝났습니다."));
        });
}

void Self_Test_Panel::Run_On_Drive(Drive_Work work, std::function<void(const Outcome&)> done) {
    job_.Run<Outcome>(
        [this, work = std::move(work), path = path_, health = health_] {
            auto device = drives_.Open(path, dprobe::Open_Mode{});
            // A drive that will not open becomes a failure Outcome and takes the same path in done
            // as a failed command.
            if (!device) {
                Outcome outcome;
                outcome.failure = Failure_Text(device.error());
                return outcome;
            }
            return work(*device.value(), health);
        },
        [done = std::move(done)](Outcome& outcome) { done(outcome); });
}

void Self_Test_Panel::Follow(unsigned remaining) {
    running_ = true;
    // remaining is clamped to 100, so the bar stays within 0 to 100; 30 remaining shows 70.
    ui_.progress->setValue(100 - static_cast<int>(std::min(remaining, 100u)));
    ui_.status->setText(QString::fromStdString(dprobe::Self_Test_Running_Text(remaining)));
    Enable_Buttons();
    // The interval is set only when the timer starts; later calls while it runs just refresh the
    // progress and status.
    if (!poll_timer_.isActive()) {
        poll_timer_.setInterval(dprobe::Self_Test_Poll_Interval(health_, running_test_));
        poll_timer_.start();
    }
}

void Self_Test_Panel::Show_Ended(const QString& status) {
    running_ = false;
    poll_timer_.stop();
    // An empty status means no test ended here, so the bar shows 0; any end message fills it to
    // 100.
    ui_.progress->setValue(status.isEmpty() ? 0 : 100);
    ui_.status->setText(status);
    Enable_Buttons();
}

void Self_Test_Panel::Enable_Buttons() {
    // A start button needs both no running test and the drive offering that test; Stop is on
    // exactly while running_ is set.
    ui_.short_test->setEnabled(!running_ && dprobe::Offers_Self_Test(health_, dprobe::SELF_TEST_SHORT));
    ui_.extended_test->setEnabled(!running_ && dprobe::Offers_Self_Test(health_, dprobe::SELF_TEST_EXTENDED));
    ui_.stop->setEnabled(running_);
}

void Self_Test_Panel::Show_Log() {
    ui_.log->clear();
    if (!health_.self_tests)
        return;
    for (const dprobe::Self_Test_Entry& entry : *health_.self_tests) {
        auto* item = new QTreeWidgetItem(ui_.log);
        item->setText(0, QString::number(entry.number));
        item->setText(1, Text(dprobe::Self_Test_Kind_Korean(entry.kind)));
        item->setText(2, Text(entry.status_korean));
        item->setText(3, QStringLiteral("%1%").arg(entry.remaining_percent));
        item->setText(4, QString::number(entry.lifetime_hours));
        item->setText(5, entry.first_error_lba ? QString::number(*entry.first_error_lba) : QStringLiteral("-"));
    }
}
