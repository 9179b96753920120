/*
 * Runs the erase verb: it queries the drive, checks the report folder and the typed confirmation,
 * and warns about processes reading the drive. It then runs HDD_Erase_Engine with a terminal view
 * and judges the outcome into an exit code and a one-line failure. Terminal_Erase_View turns the
 * engine's progress calls into one terminal line and writes the report files. Erase_Report gathers
 * what Print_Result prints, as JSON or as text. Refusals before the engine and from the engine
 * both end as EXIT_REFUSED.
 */
#include "erase_command.h"

#include "drives/drive_enumeration.h"
#include "erase_certificate.h"
#include "erase_report_files.h"
#include "erase/erase_engine.h"
#include "erase/erase_finding.h"
#include "erase/erase_guard.h"
#include "exit_codes.h"
#include "interrupt_stop.h"
#include "progress_line.h"
#include "report/erase_report.h"
#include "text/time_format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace dprobe {

namespace {

// Progress on one terminal line; the results are printed by the command afterwards.
class Terminal_Erase_View : public Erase_View {
public:
    Terminal_Erase_View(Cli_Context& context, const DiskStrcture& disk, QString report_folder)
        : context_(context), disk_(disk), report_folder_(std::move(report_folder)), line_(context.err, context.host.Error_Stream_Is_Terminal()) {}

    void Disable_Controls() override {}
    // The progress line is finished when the engine re-enables controls. The other window hooks do
    // nothing because the command prints the results afterwards.
    void Enable_Controls() override { line_.Finish(); }
    void Show_Progress(const Erase_Progress& progress, const Map_Cell& cell) override {
        // True only for the bottom-right cell of the ERASE_MAP_COLUMNS by ERASE_MAP_ROWS map, and
        // passed to the line with the text. Percent is padded to six characters with two decimals,
        // e.g. 5.5 shows as "  5.50". Elapsed and remaining time are in days and formatted as
        // hh:mm:ss.
        const bool last_cell = cell.col == ERASE_MAP_COLUMNS - 1 && cell.row == ERASE_MAP_ROWS - 1;
        line_.Show(QCoreApplication::translate("dprobe", "%1%2%  섹터 %3  %4 MB/s  %5 / 남은 시간 %6")
                       .arg(progress.verifying ? QCoreApplication::translate("dprobe", "검증 중 ") : QString())
                       .arg(progress.percent, 6, 'f', 2)
                       .arg(progress.sectors_written)
                       .arg(QString::fromStdString(progress.speed_text))
                       .arg(QString::fromStdString(Format_Hh_Mm_Ss(progress.elapsed_days)))
                       .arg(QString::fromStdString(Format_Hh_Mm_Ss(progress.remaining_days))),
                   last_cell);
    }
    void Mark_Bad_Cell(const Map_Cell&) override {}
    void Show_Quick_Result(const Erase_Outcome&) override {}
    void Show_Erase_Result(const Erase_Outcome&) override {}
    // The report text and the JSON certificate, new files of one name in the report folder.
    void Write_Report(const Erase_Outcome& outcome) override {
        // Without a report folder nothing is written and both lists stay empty. A failed write
        // leaves a reason, which Judge turns into a failing exit code.
        if (report_folder_.isEmpty())
            return;
        const Written_Reports written = Write_Erase_Report_Files(report_folder_, disk_, outcome);
        report_files_ = written.files;
        report_failure_ = written.failure;
    }

    const QStringList& Report_Files() const { return report_files_; }
    // Why the report was not written; empty when it was (or none was asked for).
    const QString& Report_Failure() const { return report_failure_; }

private:
    Cli_Context& context_;
    const DiskStrcture& disk_;
    QString report_folder_;
    QStringList report_files_;
    QString report_failure_;
    Progress_Line line_;
};

// Collects what Print_Result needs. outcome stays null when the erase was refused before the
// engine ran, and otherwise points into the engine, which outlives the printing.
struct Erase_Report {
    QString path;
    QString method;
    std::optional<Erase_Refusal> refused;
    const Erase_Outcome* outcome = nullptr;
    QStringList report_files;
    QStringList readers;  // the processes that only read the drive, named
    int exit_code = EXIT_DONE;
    QString failure;    // why the command failed (exit_code not 0), in one line

    // A missing outcome counts as not succeeded, so a refusal before the engine prints completed
    // as false.
    bool Succeeded() const { return !refused && outcome && outcome->Succeeded(); }
};

// What the drive holds now, as far as the erase knows it.
QString Finding_Text(const Erase_Outcome& outcome, const QString& path) {
    // Each finding gets its own sentence. Refused and Failed fall through to the generic line that
    // carries the engine's failure text.
    switch (Read_Erase_Outcome(outcome)) {
    case Erase_Finding::Quick_Done:
        return QCoreApplication::translate("dprobe", "빠른 삭제 완료: %1에는 빈 파티션 테이블이 있습니다. 처음과 마지막 "
                                                     "MiB 사이의 데이터는 그대로 남아 있습니다.")
            .arg(path);
    case Erase_Finding::Full_Done:
        return QCoreApplication::translate("dprobe", "전체 삭제 완료: %1의 모든 섹터를 0으로 썼습니다 (파티션 테이블도 남지 "
                                                     "않습니다).")
            .arg(path);
    case Erase_Finding::Quick_Failed:
        return QCoreApplication::translate("dprobe", "빠른 삭제 실패: %1을(를) 초기화하지 못했습니다.").arg(path);
    case Erase_Finding::Not_Finished:
        return QCoreApplication::translate("dprobe", "삭제가 중단되었거나 실행되지 않았습니다: %1은(는) 일부만 삭제되었습니다.")
            .arg(path);
    case Erase_Finding::Blocks_Failed:
        return QCoreApplication::translate("dprobe", "삭제 실패: 블록 %1개를 쓰지 못했습니다.").arg(outcome.blocks_failed);
    case Erase_Finding::Verify_Stopped:
        return QCoreApplication::translate("dprobe", "0을 모두 썼으나 읽기 검증이 중단되었습니다: %1은(는) 검증되지 않았습니다.")
            .arg(path);
    case Erase_Finding::Verify_Found:
        return QCoreApplication::translate("dprobe", "삭제 실패: 읽기 검증에서 0이 아니거나 읽을 수 없는 섹터가 나왔습니다.");
    case Erase_Finding::Refused:  // said before, as the refusal
    case Erase_Finding::Failed: break;
    }
    return QCoreApplication::translate("dprobe", "삭제 실패: %1").arg(QString::fromStdString(outcome.failure));
}

// The exit code of an erase that ran and, when it is not 0, every reason in one line: what
// the erase left, why it failed, and a report that could not be written.
void Judge(Erase_Report& report, bool stop_asked, const QString& report_failure) {
    // Precondition: report.outcome is set, so Judge is only called after the engine ran.
    const Erase_Outcome& outcome = *report.outcome;
    QStringList reasons;
    if (!outcome.Succeeded()) {
        reasons << Finding_Text(outcome, report.path);
        // The engine's failure text is added only when the finding sentence does not already
        // contain it, as the generic Failed sentence does, so it is not said twice.
        if (!outcome.failure.empty() && !reasons.back().contains(QString::fromStdString(outcome.failure)))
            reasons << QString::fromStdString(outcome.failure);
    }
    if (!report_failure.isEmpty())
        reasons << report_failure;
    // Stopped needs both a requested stop and an outcome that reads as stopped. Any other reason,
    // such as a report failure with no stop, gives EXIT_FAILED.
    const bool stopped = stop_asked && Result_Of(outcome) == Erase_Result::Stopped;
    report.exit_code = reasons.isEmpty() ? EXIT_DONE : stopped ? EXIT_STOPPED : EXIT_FAILED;
    // All reasons are joined with "; " into the one line printed after "dprobe: ".
    report.failure = reasons.join("; ");
}

void Print_Result(Cli_Context& context, const Erase_Report& report) {
    if (context.json) {
        // verify starts as null and is replaced only when a verification exists. With no outcome,
        // the counts and the elapsed time are 0.
        QJsonObject json{
            {"path", report.path},
            {"method", report.method},
            {"completed", report.Succeeded()},
            {"blocks_written", Json_Unsigned(report.outcome ? report.outcome->blocks_written : 0)},
            {"blocks_failed", Json_Unsigned(report.outcome ? report.outcome->blocks_failed : 0)},
            {"elapsed_seconds",
             report.outcome ? (report.outcome->end_time - report.outcome->start_time) * 86400.0 : 0.0},
            {"verify", QJsonValue::Null},
            {"refused", report.refused ? QJsonValue(Erase_Refusal_Line(*report.refused)) : QJsonValue(QJsonValue::Null)},
            {"readers", QJsonArray::fromStringList(report.readers)},
        };
        if (report.outcome && report.outcome->verification)
            json["verify"] = Verification_Json(*report.outcome->verification);
        if (report.outcome && !report.outcome->failure.empty())
            json["failure"] = QString::fromStdString(report.outcome->failure);
        json["report_files"] = QJsonArray::fromStringList(report.report_files);
        if (report.exit_code != EXIT_DONE)
            json["error"] = Error_Json(report.exit_code, report.failure);
        Print_Json(context.out, json);
    }
    // The failure line goes to the error stream in both modes, so standard output holds only the
    // JSON object.
    if (report.exit_code != EXIT_DONE)
        context.err << "dprobe: " << report.failure << "\n";
    // The text lines below need an outcome, which a refusal may lack, and JSON mode has already
    // printed everything.
    if (context.json || report.refused)
        return;
    const Erase_Outcome& outcome = *report.outcome;
    context.out << Finding_Text(outcome, report.path) << "\n";
    // Block counts and duration are printed for a full erase only. The duration is the end minus
    // start difference in days, formatted as hh:mm:ss.
    if (!outcome.quick)
        context.out << QCoreApplication::translate("dprobe", "블록 %1개 씀, %2개 실패, %3")
                           .arg(outcome.blocks_written)
                           .arg(outcome.blocks_failed)
                           .arg(QString::fromStdString(Format_Hh_Mm_Ss(outcome.end_time - outcome.start_time)))
                    << "\n";
    if (const auto& verification = outcome.verification)
        context.out << Verification_Text(*verification) << "\n";
    for (const QString& file : report.report_files)
        context.out << QCoreApplication::translate("dprobe", "보고서: %1").arg(file) << "\n";
}

} // namespace

QString Erase_Refusal_Line(const Erase_Refusal& refusal) {
    // Line breaks become spaces, and simplified collapses runs of whitespace. The detail is
    // appended in parentheses only when it is not empty and not already in the message, e.g.
    // message "X" with detail "Y" gives "X (Y)".
    const QString message = QString::fromStdString(Erase_Refusal_Message(refusal)).replace("\r\n", " ").simplified();
    const QString detail = QString::fromStdString(refusal.detail);
    return detail.isEmpty() || message.contains(detail) ? message : message + " (" + detail + ")";
}

QString Verification_Text(const Erase_Verification& verification) {
    // Both wordings take the same five counts in the same order; only the opening says whether the
    // read-back stopped early.
    return (verification.completed
                ? QCoreApplication::translate("dprobe", "섹터 %1개 확인: 0이 아닌 섹터 %2개 (블록 %3개), 읽을 수 없는 섹터 %4개 (블록 %5개).")
                : QCoreApplication::translate("dprobe", "섹터 %1개 확인 후 검증 중단: 0이 아닌 섹터 %2개 (블록 %3개), 읽을 수 없는 섹터 %4개 (블록 %5개)."))
        .arg(verification.sectors_checked)
        .arg(verification.sectors_nonzero)
        .arg(verification.blocks_nonzero)
        .arg(verification.sectors_unreadable)
        .arg(verification.blocks_unreadable);
}

int Run_Erase(Cli_Context& context, const QString& drive, const Erase_Command_Options& options) {
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    const Drive_Resolver::Resolved& resolved = queried->where;
    const DiskStrcture& disk = queried->disk;

    // The report folder is checked before anything is written to the drive, so an unusable folder
    // ends the command before the erase starts.
    if (const auto refused = Refuse_Report_Folder(context, options.report_folder))
        return *refused;

    Erase_Report report;
    report.path = QString::fromStdString(resolved.path);
    report.method = options.quick ? "quick" : "full";

    // The window's refusals, and the typed confirmation, before anything is written.
    const std::string typed = options.confirmation.toStdString();
    // The drive's volumes and the typed confirmation go into the same checks the window applies. A
    // refusal here is printed and returned with no outcome.
    report.refused = Check_Erase_Request(context.drives, context.volumes, disk,
                                         Drive_Volumes(context.drives, context.volumes, disk), &typed);
    if (report.refused) {
        report.exit_code = EXIT_REFUSED;
        report.failure = QCoreApplication::translate("dprobe", "삭제를 거부했습니다: %1").arg(Erase_Refusal_Line(*report.refused));
        Print_Result(context, report);
        return EXIT_REFUSED;
    }
    // Where the window asks, the command line tells: who reads the drive while it is erased.
    for (const Process_Handle& reader : Erase_Readers(context.drives, resolved.path))
        report.readers << QString::fromStdString(Process_List_Text({reader}));
    // Readers are only reported, on the error stream and in the JSON; they do not stop the erase.
    if (!report.readers.isEmpty())
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "이 디스크를 읽고 있는 프로그램: %1").arg(report.readers.join(", "))
                    << "\n";

    Steady_Millisecond_Clock milliseconds;
    Local_Wall_Clock wall_clock;
    Inline_Synchronizer synchronizer;
    Terminal_Erase_View view(context, disk, options.report_folder);
    HDD_Erase_Engine engine(Erase_Parts{context.drives, milliseconds, wall_clock, synchronizer, view});
    engine.Device_Path = resolved.path;
    engine.Chosen_Identity = disk.Identity;
    engine.Erase_Mode = options.quick ? QUICK_ERASE : 0;
    engine.Verify = options.verify;
    {
        // Interrupt_Stop receives engine.Stop_Request and lives only for this block, so its signal
        // handling covers Execute alone. Judge reads Stop_Request afterwards to tell a requested
        // stop from a failure.
        const Interrupt_Stop stop_on_signal(engine.Stop_Request, context.json);
        engine.Execute();
        report.outcome = &engine.Outcome();
        // The engine can also refuse on its own checks; that refusal replaces the empty one from
        // before.
        report.refused = engine.Outcome().refusal;
    }
    report.report_files = view.Report_Files();
    if (report.refused) {
        report.exit_code = EXIT_REFUSED;
        report.failure = QCoreApplication::translate("dprobe", "삭제를 거부했습니다: %1").arg(Erase_Refusal_Line(*report.refused));
    } else {
        Judge(report, engine.Stop_Request, view.Report_Failure());
    }
    Print_Result(context, report);
    return report.exit_code;
}

} // namespace dprobe
