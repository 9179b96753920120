/*
 * Runs the purge verb on one drive. It checks the typed confirmation and the drive, reads which
 * purge methods the drive offers, and chooses one. It then repeats the checks on every namespace
 * the chosen command reaches, announces the choice, and runs a Purge_Engine while Ctrl-C is
 * caught. Any check that fails before the engine runs goes through Refuse, which prints the result
 * and returns EXIT_REFUSED. Afterwards the outcome becomes an exit code, optional report files are
 * written, and Print_Result prints either JSON or text lines.
 */
#include "purge_command.h"

#include "drives/drive_enumeration.h"
#include "erase/erase_guard.h"
#include "erase_certificate.h"
#include "erase_command.h"
#include "erase_report_files.h"
#include "exit_codes.h"
#include "interrupt_stop.h"
#include "progress_line.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <chrono>
#include <random>

namespace dprobe {

namespace {

// Feeds purge progress into a Progress_Line; the destructor ends the line so later output starts
// on a fresh one.
class Terminal_Purge_View : public Purge_View {
public:
    explicit Terminal_Purge_View(Cli_Context& context) : line_(context.err, context.host.Error_Stream_Is_Terminal()) {}
    ~Terminal_Purge_View() override { line_.Finish(); }

    void Show_Purge_Progress(const Purge_Progress& progress) override {
        // A percent of 100 or more is passed as final, so the last update is never dropped by the
        // 200 ms throttle.
        line_.Show(progress.verifying ? QCoreApplication::translate("dprobe", "검증 중 %1  %2%").arg(QString::fromStdString(progress.path)).arg(progress.percent, 6, 'f', 2)
                                      : QCoreApplication::translate("dprobe", "드라이브 진행률 %1%").arg(progress.percent, 6, 'f', 2),
                   progress.percent >= 100);
    }

private:
    Progress_Line line_;
};

// Holds everything Print_Result needs; outcome stays null until the engine has run, so refusals
// before that print without outcome fields.
struct Purge_Result {
    QString path;
    std::optional<Purge_Choice> choice;
    QString reason;
    QStringList reached;
    QStringList readers;
    const Erase_Outcome* outcome = nullptr;
    QStringList report_files;
    QString refused;  // why nothing was sent, when a check refused
    int exit_code = EXIT_DONE;
    QString failure;
};

// What the command left, in one line.
QString Finding_Text(const Purge_Result& result) {
    // Needs outcome and choice set. The cases are tested in order and the first match wins, e.g. a
    // drive still running is reported that way even if it was never verified.
    const Erase_Outcome& outcome = *result.outcome;
    const QString technique = QString::fromStdString(Purge_Technique_Text(result.choice->technique));
    if (outcome.purge->still_running)
        return QCoreApplication::translate("dprobe", "드라이브는 %1을(를) 계속 실행합니다 (멈출 수 없습니다). 진행 상황은 'dprobe info %2'이(가) 보여 줍니다.")
            .arg(technique, result.path);
    if (!outcome.purge->sent)
        return QCoreApplication::translate("dprobe", "완전 삭제 명령을 보내지 않았습니다: %1").arg(QString::fromStdString(outcome.failure));
    if (!outcome.completed)
        return QCoreApplication::translate("dprobe", "드라이브가 %1을(를) 거부했거나 마치지 못했습니다: %2").arg(technique, QString::fromStdString(outcome.failure));
    if (!outcome.verification)
        return QCoreApplication::translate("dprobe", "드라이브가 %1을(를) 마쳤습니다. 읽기 검증을 하지 않아 확인되지 않았습니다.").arg(technique);
    if (!outcome.verification->completed)
        return QCoreApplication::translate("dprobe", "드라이브가 %1을(를) 마쳤으나 읽기 검증이 끝나지 않았습니다%2").arg(technique,
            outcome.failure.empty() ? QString(".") : ": " + QString::fromStdString(outcome.failure));
    // compared_with_before picks the wording: sectors that still match their content from before
    // the erase, versus sectors that are not zero.
    if (!outcome.verification->Clean())
        return outcome.purge->compared_with_before
                   ? QCoreApplication::translate("dprobe", "완전 삭제 실패: 읽기 검증에서 삭제 전과 같은 섹터나 읽을 수 없는 섹터가 나왔습니다.")
                   : QCoreApplication::translate("dprobe", "완전 삭제 실패: 읽기 검증에서 0이 아니거나 읽을 수 없는 섹터가 나왔습니다.");
    return QCoreApplication::translate("dprobe", "완전 삭제 완료: 드라이브가 %1을(를) 마쳤고 읽기 검증에서 이상이 없었습니다.").arg(technique);
}

// Order matters: still running, or verification cut off with no failure text, counts as stopped
// before "sent" is looked at. An unsent command is stopped when no failure was recorded and
// refused when one was; otherwise Succeeded decides between done and failed.
int Exit_Code_Of(const Erase_Outcome& outcome) {
    if (outcome.refusal)
        return EXIT_REFUSED;
    if (outcome.purge->still_running || (outcome.verification && !outcome.verification->completed && outcome.failure.empty()))
        return EXIT_STOPPED;
    if (!outcome.purge->sent)
        return outcome.failure.empty() ? EXIT_STOPPED : EXIT_REFUSED;
    return outcome.Succeeded() ? EXIT_DONE : EXIT_FAILED;
}

void Print_Result(Cli_Context& context, const Purge_Result& result) {
    const Erase_Outcome* outcome = result.outcome;
    // Choice, reason, refusal and verification fields become JSON null when absent, and
    // outcome-derived flags read false before the engine has run.
    if (context.json) {
        QJsonObject json{
            {"path", result.path},
            {"method", "purge"},
            {"purge_method", result.choice ? QJsonValue(Purge_Method_Key(result.choice->method)) : QJsonValue(QJsonValue::Null)},
            {"technique", result.choice ? QJsonValue(Purge_Technique_Key(result.choice->technique)) : QJsonValue(QJsonValue::Null)},
            {"reason", result.reason.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(result.reason)},
            {"reached", QJsonArray::fromStringList(result.reached)},
            {"sent", outcome && outcome->purge->sent},
            {"still_running", outcome && outcome->purge->still_running},
            {"completed", outcome && outcome->Succeeded()},
            {"verify", outcome && outcome->verification ? QJsonValue(Verification_Json(*outcome->verification)) : QJsonValue(QJsonValue::Null)},
            {"sampled", outcome && outcome->purge->sampled},
            {"refused", result.refused.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(result.refused)},
            {"readers", QJsonArray::fromStringList(result.readers)},
            {"report_files", QJsonArray::fromStringList(result.report_files)},
        };
        if (outcome && !outcome->failure.empty())
            json["failure"] = QString::fromStdString(outcome->failure);
        if (result.exit_code != EXIT_DONE)
            json["error"] = Error_Json(result.exit_code, result.failure);
        Print_Json(context.out, json);
    }
    // The error line goes to stderr in JSON and text mode alike.
    if (result.exit_code != EXIT_DONE)
        context.err << "dprobe: " << result.failure << "\n";
    // Text output ends here for JSON, for refusals before the engine ran (no outcome) and for
    // engine refusals, because Finding_Text dereferences the outcome and choice.
    if (context.json || !outcome || outcome->refusal)
        return;
    context.out << Finding_Text(result) << "\n";
    if (outcome->verification)
        context.out << Verification_Text(*outcome->verification) << "\n";
    for (const QString& file : result.report_files)
        context.out << QCoreApplication::translate("dprobe", "보고서: %1").arg(file) << "\n";
}

// Fills the refusal fields, prints, and returns EXIT_REFUSED so each early check can end Run_Purge
// in one statement.
int Refuse(Cli_Context& context, Purge_Result& result, const QString& why) {
    result.exit_code = EXIT_REFUSED;
    result.refused = why;
    result.failure = QCoreApplication::translate("dprobe", "완전 삭제를 거부했습니다: %1").arg(why);
    Print_Result(context, result);
    return EXIT_REFUSED;
}

} // namespace

int Run_Purge(Cli_Context& context, const QString& drive, const Purge_Command_Options& options) {
    // No drive found ends the command with EXIT_NO_DRIVE, and nothing is printed here.
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    const DiskStrcture& disk = queried->disk;
    // The report folder is checked before the drive, so a bad folder stops the command before
    // anything is sent.
    if (const auto refused = Refuse_Report_Folder(context, options.report_folder))
        return *refused;
    Purge_Result result;
    result.path = QString::fromStdString(queried->where.path);

    // The erase's checks of the chosen drive, the typed confirmation first.
    const std::string typed = options.confirmation.toStdString();
    // Only the chosen drive is checked against the typed confirmation; the other namespaces are
    // checked later without one.
    if (auto refusal = Check_Erase_Request(context.drives, context.volumes, disk,
                                           Drive_Volumes(context.drives, context.volumes, disk), &typed))
        return Refuse(context, result, Erase_Refusal_Line(*refusal));

    // What the drive offers, read before anything is decided.
    std::optional<Purge_Offer> offer;
    {
        // The block limits the opened handle to reading the offer.
        auto opened = context.drives.Open(disk.Device_Path, Open_Mode{});
        if (!opened)
            return Refuse(context, result, QString::fromStdString(opened.error().Describe()));
        auto read = Read_Purge_Offer(*opened.value(), options.all_namespaces);
        if (!read)
            return Refuse(context, result, QCoreApplication::translate("dprobe", "드라이브가 완전 삭제 기능을 알려 주지 않았습니다: %1")
                                               .arg(QString::fromStdString(read.error().Describe())));
        offer = read.value();
    }
    // Only NVMe offers go on; a USB bus type gets the wording about the bridge.
    if (!offer->nvme)
        return Refuse(context, result, disk.Bus_Type == "USB Drive"
                                           ? QCoreApplication::translate("dprobe", "이 장치(브리지)는 완전 삭제 명령을 전달하지 않습니다")
                                           : QCoreApplication::translate("dprobe", "이 드라이브에 보낼 수 있는 완전 삭제 명령이 없습니다 (D-PROBE는 NVMe Format과 Sanitize를 보냅니다)"));
    // With no method requested, Choose_Purge picks one; a requested method the drive lacks is
    // refused with the list of methods the drive does offer.
    result.choice = Choose_Purge(*offer, options.method);
    if (!result.choice)
        return Refuse(context, result, options.method
                                           ? QCoreApplication::translate("dprobe", "드라이브가 %1 방법을 제공하지 않습니다 (드라이브가 제공하는 방법: %2)")
                                                 .arg(Purge_Method_Key(*options.method),
                                                      QString::fromStdString(Method_List_Text(Offered_Methods(*offer))))
                                           : QCoreApplication::translate("dprobe", "드라이브가 제공하는 완전 삭제 방법이 없습니다"));
    result.reason = QString::fromStdString(Purge_Choice_Reason(*result.choice, *offer, true));

    // Every namespace the command reaches passes the same checks (the confirmation names the chosen one).
    std::vector<DiskStrcture> reached{disk};
    // A command that reaches all namespaces replaces the list with the controller's namespaces
    // from a fresh enumeration.
    if (result.choice->reaches_all_namespaces)
        reached = Controller_Namespaces(Enumerate_Drives(context.drives, context.inventory, context.volumes).Disk_Table, disk);
    for (const DiskStrcture& name_space : reached) {
        result.reached << QString::fromStdString(name_space.Device_Path);
        // The first entry is skipped as the drive already checked with the confirmation.
        if (&name_space == &reached.front())
            continue;
        if (auto refusal = Check_Erase_Request(context.drives, context.volumes, name_space,
                                               Drive_Volumes(context.drives, context.volumes, name_space), nullptr))
            return Refuse(context, result, QString::fromStdString(name_space.Device_Path) + ": " + Erase_Refusal_Line(*refusal));
    }
    // Every reached path lists each process reading it as a separate entry prefixed with the path.
    for (const QString& path : result.reached)
        for (const Process_Handle& reader : Erase_Readers(context.drives, path.toStdString()))
            result.readers << path + ": " + QString::fromStdString(Process_List_Text({reader}));

    // Said before the command goes out: it cannot be taken back.
    context.err << "dprobe: " << QCoreApplication::translate("dprobe", "완전 삭제 방법 %1: %2").arg(Purge_Method_Key(result.choice->method),
                                                              QString::fromStdString(Purge_Technique_Text(result.choice->technique)))
                << "\n";
    context.err << "dprobe: " << QCoreApplication::translate("dprobe", "선택 이유: %1").arg(result.reason) << "\n";
    context.err << "dprobe: " << QCoreApplication::translate("dprobe", "명령이 닿는 네임스페이스: %1").arg(result.reached.join(", ")) << "\n";
    // Warns that Ctrl-C stops only the progress display, since a started command cannot be halted.
    context.err << "dprobe: " << QCoreApplication::translate("dprobe", "드라이브가 명령을 시작하면 멈출 수 없습니다. Ctrl-C는 진행 상황 보기만 멈춥니다.") << "\n";
    if (!result.readers.isEmpty())
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "이 디스크를 읽고 있는 프로그램: %1").arg(result.readers.join(", ")) << "\n";

    Local_Wall_Clock wall_clock;
    Terminal_Purge_View view(context);
    // The wait callback captures running by reference, so running is assigned right after
    // construction and must be set before the engine first waits.
    Purge_Engine* running = nullptr;
    Purge_Engine engine(Purge_Parts{context.drives, wall_clock, view, [&running](unsigned ms) {
                                        return Wait_Unless_Stopped(running->Stop_Request, std::chrono::milliseconds(ms));
                                    }});
    running = &engine;
    engine.Choice = *result.choice;
    // Same reason text as shown to the user, but built with the last argument false.
    engine.Choice_Reason = Purge_Choice_Reason(*result.choice, *offer, false);
    for (const DiskStrcture& name_space : reached)
        engine.Targets.push_back(Purge_Target{name_space.Device_Path, name_space.Identity});
    engine.Verify = options.verify;
    // A fresh random seed each run, so sampled verification does not read the same sectors every
    // time.
    engine.Sample_Seed = std::random_device{}();
    {
        // The interrupt handling is scoped to Execute and sets the engine's Stop_Request while it
        // runs.
        const Interrupt_Stop stop_on_signal(engine.Stop_Request, context.json);
        engine.Execute();
    }
    // The reference points into engine, which lives until the end of this function, so
    // result.outcome stays valid for Print_Result.
    const Erase_Outcome& outcome = engine.Outcome();
    result.outcome = &outcome;
    // A refusal from the engine itself is printed without report files and keeps EXIT_REFUSED.
    if (outcome.refusal) {
        result.refused = Erase_Refusal_Line(*outcome.refusal);
        result.exit_code = EXIT_REFUSED;
        result.failure = QCoreApplication::translate("dprobe", "완전 삭제를 거부했습니다: %1").arg(result.refused);
        Print_Result(context, result);
        return result.exit_code;
    }
    QStringList reasons;
    result.exit_code = Exit_Code_Of(outcome);
    // Any result other than done puts the finding first in the failure text.
    if (result.exit_code != EXIT_DONE)
        reasons << Finding_Text(result);
    // A report write failure only raises done to failed; another code is kept. E.g. EXIT_STOPPED
    // with a write failure stays EXIT_STOPPED, and both reasons are joined with "; ".
    if (!options.report_folder.isEmpty()) {
        const Written_Reports written = Write_Erase_Report_Files(options.report_folder, disk, outcome);
        result.report_files = written.files;
        if (!written.failure.isEmpty()) {
            reasons << written.failure;
            if (result.exit_code == EXIT_DONE)
                result.exit_code = EXIT_FAILED;
        }
    }
    result.failure = reasons.join("; ");
    Print_Result(context, result);
    return result.exit_code;
}

} // namespace dprobe
