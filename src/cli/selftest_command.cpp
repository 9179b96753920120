/*
 * Starts, aborts or follows a drive's SMART self-test. Run_Selftest opens the drive and reads its
 * health first, because both Start_Self_Test and Follow_Self_Test take that health data. An abort,
 * or a start without --wait, returns right after the command. With --wait, Follow_Self_Test polls
 * through a wait that a Ctrl-C flag cuts short, showing the remaining percent on stderr. Health is
 * then read again, so that the self-test log is printed and the newest entry decides the exit
 * code.
 */
#include "selftest_command.h"

#include "health/drive_health.h"
#include "health/self_test_follow.h"
#include "cli_output.h"
#include "exit_codes.h"
#include "health_json.h"
#include "health_text.h"
#include "interrupt_stop.h"
#include "progress_line.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace dprobe {

namespace {

using namespace std::chrono_literals;

// Also the name used in JSON and messages; a value outside the four listed falls back to "short".
QString Test_Name(Self_Test_Subcommand test) {
    switch (test) {
    case SELF_TEST_SHORT: return "short";
    case SELF_TEST_EXTENDED: return "extended";
    case SELF_TEST_CONVEYANCE: return "conveyance";
    case SELF_TEST_ABORT: return "abort";
    }
    return "short";
}

} // namespace

int Run_Selftest(Cli_Context& context, const QString& drive, const Selftest_Command_Options& options) {
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    auto opened = context.drives.Open(queried->where.path, Open_Mode{});
    if (!opened) {
        return context.Fail(EXIT_NO_DRIVE, QCoreApplication::translate("dprobe", "%1을(를) 열 수 없습니다: %2")
                                               .arg(QString::fromStdString(queried->where.path),
                                                    QString::fromStdString(opened.error().Describe())));
    }
    Drive_Device& device = *opened.value();
    auto health = Read_Drive_Health(device);
    if (!health) {
        return context.Fail(EXIT_NO_SMART,
                            QCoreApplication::translate("dprobe", "SMART를 읽을 수 없습니다: %1").arg(QString::fromStdString(health.error().Describe())));
    }
    // A test the drive does not support exits as EXIT_FAILED; any other failure to start exits as
    // EXIT_NO_DRIVE. A failed abort gets the stop-failed wording instead of the start wording.
    if (const auto started = Start_Self_Test(device, health.value(), options.test); !started) {
        const QString problem = QString::fromStdString(started.error().Describe());
        return context.Fail(started.error().kind == Failure_Kind::Not_Supported ? EXIT_FAILED : EXIT_NO_DRIVE,
                            options.test == SELF_TEST_ABORT
                                ? QString::fromStdString(Self_Test_Stop_Failed_Text(problem.toStdString()))
                                : QCoreApplication::translate("dprobe", "%1 자가 검사를 시작할 수 없습니다: %2").arg(Test_Name(options.test), problem));
    }
    // In JSON mode nothing is printed here; a single object follows later.
    if (!context.json)
        context.out << (options.test == SELF_TEST_ABORT ? QString::fromStdString(Self_Test_Stopped_Text())
                                                        : QCoreApplication::translate("dprobe", "자가 검사를 시작했습니다."))
                    << "\n";
    if (!options.wait || options.test == SELF_TEST_ABORT) {
        if (context.json)
            Print_Json(context.out, QJsonObject{{"test", Test_Name(options.test)}, {"started", true}});
        return EXIT_DONE;
    }

    // The flag is set on Ctrl-C, and the wait callback returns early once it is set, which is what
    // lets Follow_Self_Test abort the test.
    std::atomic<bool> stop{false};
    const Interrupt_Stop stop_on_signal(stop, context.json);
    Progress_Line line(context.err, context.host.Error_Stream_Is_Terminal());
    // The operator who stops waiting stops the drive's test too, as promised.
    const Self_Test_Follow followed = Follow_Self_Test(
        device, health.value(), options.test,
        [&](std::chrono::milliseconds interval) { return Wait_Unless_Stopped(stop, interval); },
        [&](unsigned remaining) { line.Show(QString::fromStdString(Self_Test_Running_Text(remaining))); });
    line.Finish();
    // A drive that stopped answering ends the command here, without reading or printing the log.
    if (followed.lost)
        return context.Fail(EXIT_FAILED, QCoreApplication::translate("dprobe", "디스크가 응답을 멈췄습니다: %1")
                                             .arg(QString::fromStdString(followed.lost->Describe())));
    // A stop is a failure too: 130 when the drive aborted its test, 1 when it refused to.
    std::optional<std::pair<int, QString>> error;
    if (followed.abort_refused)
        error = {EXIT_FAILED, QString::fromStdString(Self_Test_Stop_Failed_Text(followed.abort_refused->Describe()))};
    else if (followed.stopped)
        error = {EXIT_STOPPED, QString::fromStdString(Self_Test_Stopped_Text())};
    // Reported as aborted only when the stop was asked for and the drive accepted the abort.
    const bool aborted = followed.stopped && !followed.abort_refused;

    // After a stop the answer to the abort counts, whether or not the log still reads.
    auto after = Read_Drive_Health(device);
    // A failed re-read is fatal only when nothing else has gone wrong. After a stop, the stop's
    // error is kept and self_tests becomes null.
    if (!after && !error)
        return context.Fail(EXIT_FAILED, QCoreApplication::translate("dprobe", "자가 검사 로그를 읽을 수 없습니다: %1")
                                             .arg(QString::fromStdString(after.error().Describe())));
    // An empty optional for the reference below to bind to when the re-read failed.
    const std::optional<std::vector<Self_Test_Entry>> none;
    const auto& entries = after ? after.value().self_tests : none;
    // The first log entry is taken as the newest; an empty or unread log gives none.
    const Self_Test_Entry* newest = entries && !entries->empty() ? &entries->front() : nullptr;
    if (context.json) {
        QJsonObject json{{"test", Test_Name(options.test)}, {"started", true}, {"aborted", aborted}};
        // The self_tests member is taken from the full health JSON, built with an empty catalogue.
        json["self_tests"] = after ? Drive_Health_Json(after.value(), SMART_Catalogue{})["self_tests"] : QJsonValue(QJsonValue::Null);
        if (error)
            json["error"] = Error_Json(error->first, error->second);
        Print_Json(context.out, json);
    } else if (entries) {
        Print_Self_Tests(context.out, *entries);
    }
    if (error) {
        context.err << "dprobe: " << error->second << "\n";
        return error->first;
    }
    // With no error, a fault in the newest entry gives EXIT_UNHEALTHY; an empty log or a clean
    // entry gives EXIT_DONE.
    return newest && newest->found_fault ? EXIT_UNHEALTHY : EXIT_DONE;
}

} // namespace dprobe
