#include "erase_command.h"

#include "drive_enumeration.h"
#include "erase_engine.h"
#include "erase_guard.h"
#include "erase_verify.h"
#include "exit_codes.h"
#include "interrupt_stop.h"
#include "progress_line.h"
#include "time_format.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace dprobe {

namespace {

// Progress on one terminal line; the results are printed by the command afterwards.
class Terminal_Erase_View : public Erase_View {
public:
    explicit Terminal_Erase_View(Cli_Context& context) : line_(context.err) {}

    void Disable_Controls() override {}
    void Enable_Controls() override { line_.Finish(); }
    void Show_Progress(const Erase_Progress& progress, const Map_Cell& cell) override {
        const bool last_cell = cell.col == ERASE_MAP_COLUMNS - 1 && cell.row == ERASE_MAP_ROWS - 1;
        line_.Show(QString("%1%  sector %2  %3 MB/s  %4 / %5 left")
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

private:
    Progress_Line line_;
};

struct Erase_Report {
    QString path;
    QString method;
    std::optional<QString> refused;
    const Erase_Outcome* outcome = nullptr;
    std::optional<Erase_Verification> verification;

    bool Succeeded() const {
        return !refused && outcome && outcome->Succeeded() && (!verification || verification->Clean());
    }
};

void Print_Result(Cli_Context& context, const Erase_Report& report) {
    if (context.json) {
        QJsonObject json{
            {"path", report.path},
            {"method", report.method},
            {"completed", report.Succeeded()},
            {"blocks_written", report.outcome ? static_cast<qint64>(report.outcome->blocks_written) : 0},
            {"blocks_failed", report.outcome ? static_cast<qint64>(report.outcome->blocks_failed) : 0},
            {"elapsed_seconds",
             report.outcome ? (report.outcome->end_time - report.outcome->start_time) * 86400.0 : 0.0},
            {"verify", QJsonValue::Null},
            {"refused", report.refused ? QJsonValue(*report.refused) : QJsonValue(QJsonValue::Null)},
        };
        if (report.verification)
            json["verify"] = QJsonObject{
                {"sectors_checked", static_cast<qint64>(report.verification->sectors_checked)},
                {"sectors_nonzero", static_cast<qint64>(report.verification->sectors_nonzero)},
                {"sectors_unreadable", static_cast<qint64>(report.verification->sectors_unreadable)},
            };
        if (report.outcome && !report.outcome->failure.empty())
            json["failure"] = QString::fromStdString(report.outcome->failure);
        context.out << QJsonDocument(json).toJson(QJsonDocument::Indented);
        return;
    }
    if (report.refused) {
        context.err << "dprobe: erase refused: " << *report.refused << "\n";
        return;
    }
    const Erase_Outcome& outcome = *report.outcome;
    if (!outcome.failure.empty())
        context.err << "dprobe: " << QString::fromStdString(outcome.failure) << "\n";
    if (report.Succeeded())
        context.out << (outcome.quick ? "Quick erase completed: " : "Full erase completed: ") << report.path
                    << " holds an empty partition table" << (outcome.quick ? "" : " and zeros") << ".\n";
    else if (!outcome.completed)
        context.out << "Erase stopped or not run: " << report.path << " is only partly erased.\n";
    else
        context.out << "Erase FAILED: " << outcome.blocks_failed << " block(s) could not be written.\n";
    if (!outcome.quick)
        context.out << outcome.blocks_written << " blocks written, " << outcome.blocks_failed << " failed, in "
                    << QString::fromStdString(Format_Hh_Mm_Ss(outcome.end_time - outcome.start_time)) << "\n";
    if (report.verification)
        context.out << "Verified " << report.verification->sectors_checked << " sectors: "
                    << report.verification->sectors_nonzero << " not zero, "
                    << report.verification->sectors_unreadable << " unreadable.\n";
}

} // namespace

int Run_Erase(Cli_Context& context, const QString& drive, const Erase_Command_Options& options) {
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    const Drive_Resolver::Resolved& resolved = queried->where;
    const DiskStrcture& disk = queried->disk;

    Erase_Report report;
    report.path = QString::fromStdString(resolved.path);
    report.method = options.quick ? "quick" : "full";

    // The same refusals as the window's, checked before anything is written.
    if (options.confirmation.toStdString() != Erase_Confirmation_Text(disk)) {
        report.refused = "the confirmation is not this drive's serial number (or its model when it has no "
                         "serial); see 'dprobe info " + drive + "'";
    } else if (Is_System_Disk(disk, Drive_Volumes(context.drives, context.volumes, disk), context.volumes)) {
        report.refused = "OS가 설치된 디스크는 삭제 할 수 없습니다. (the running system is on this drive)";
    } else if (auto probe = context.drives.Open(resolved.path, Open_Mode{.write = true, .direct = false, .exclusive = true});
               !probe) {
        report.refused = probe.error().kind == Failure_Kind::Busy
                             ? QString("사용 중인 디스크는 삭제할 수 없습니다. 마운트를 해제한 후 다시 시도해 주세요. "
                                       "(the drive or one of its partitions is in use)")
                             : "cannot open the drive for writing: " + QString::fromStdString(probe.error().Describe());
    }
    if (report.refused) {
        Print_Result(context, report);
        return EXIT_REFUSED;
    }

    Steady_Millisecond_Clock milliseconds;
    Local_Wall_Clock wall_clock;
    Inline_Synchronizer synchronizer;
    Terminal_Erase_View view(context);
    HDD_Erase_Engine engine(Erase_Parts{context.drives, milliseconds, wall_clock, synchronizer, view});
    engine.Device_Path = resolved.path;
    engine.Erase_Mode = options.quick ? QUICK_ERASE : 0;
    engine.Total_Sector = disk.Total_Sector;
    {
        const Interrupt_Stop ctrl_c(engine.Stop_Request);
        engine.Execute();
        report.outcome = &engine.Outcome();
        if (options.verify && !options.quick && engine.Outcome().completed) {
            Progress_Line line(context.err);
            report.verification = Verify_Zeroed(
                context.drives, resolved.path, disk.Total_Sector, engine.Stop_Request, [&](std::uint64_t checked) {
                    line.Show(QString("verifying: %1 of %2 sectors").arg(checked).arg(disk.Total_Sector),
                              checked == disk.Total_Sector);
                });
            line.Finish();
        }
    }
    Print_Result(context, report);
    if (report.Succeeded())
        return EXIT_DONE;
    const bool stopped = !engine.Outcome().completed || (report.verification && !report.verification->completed);
    return stopped && engine.Outcome().failure.empty() ? EXIT_STOPPED : EXIT_FAILED;
}

} // namespace dprobe
