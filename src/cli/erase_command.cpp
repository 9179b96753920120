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
    std::optional<Erase_Refusal> refused;
    const Erase_Outcome* outcome = nullptr;
    std::optional<Erase_Verification> verification;

    bool Succeeded() const {
        return !refused && outcome && outcome->Succeeded() && (!verification || verification->Clean());
    }
};

// The window's message on one line, and what the check found.
QString Refusal_Text(const Erase_Refusal& refusal) {
    return QString::fromStdString(Erase_Refusal_Message(refusal)).replace("\r\n", " ").simplified() + " (" +
           QString::fromStdString(Erase_Refusal_Explanation(refusal)) + ")";
}

// What the drive holds now, as far as the erase knows it.
QString Result_Text(const Erase_Outcome& outcome, const QString& path) {
    if (outcome.quick)
        return "Quick erase completed: " + path + " holds an empty partition table; the data between its "
               "first and last MiB is still there.";
    return "Full erase completed: every sector of " + path + " was written with zeros (no partition table is left).";
}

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
            {"refused", report.refused ? QJsonValue(Refusal_Text(*report.refused)) : QJsonValue(QJsonValue::Null)},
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
        context.err << "dprobe: erase refused: " << Refusal_Text(*report.refused) << "\n";
        return;
    }
    const Erase_Outcome& outcome = *report.outcome;
    if (!outcome.failure.empty())
        context.err << "dprobe: " << QString::fromStdString(outcome.failure) << "\n";
    if (report.Succeeded())
        context.out << Result_Text(outcome, report.path) << "\n";
    else if (outcome.quick)
        context.out << "Quick erase FAILED: " << report.path << " could not be re-initialised.\n";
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

    // The window's refusals, and the typed confirmation, before anything is written.
    const std::string typed = options.confirmation.toStdString();
    report.refused = Check_Erase_Request(context.drives, context.volumes, disk,
                                         Drive_Volumes(context.drives, context.volumes, disk), &typed);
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
    engine.Chosen_Identity = disk.Identity;
    engine.Erase_Mode = options.quick ? QUICK_ERASE : 0;
    {
        const Interrupt_Stop ctrl_c(engine.Stop_Request);
        engine.Execute();
        report.outcome = &engine.Outcome();
        report.refused = engine.Outcome().refusal;
        if (options.verify && !options.quick && engine.Outcome().completed) {
            // The sectors the erase found on the drive it wrote.
            const std::uint64_t sectors = engine.Total_Sector;
            Progress_Line line(context.err);
            report.verification = Verify_Zeroed(
                context.drives, resolved.path, sectors, engine.Stop_Request, [&](std::uint64_t checked) {
                    line.Show(QString("verifying: %1 of %2 sectors").arg(checked).arg(sectors), checked == sectors);
                });
            line.Finish();
        }
    }
    Print_Result(context, report);
    if (report.refused)
        return EXIT_REFUSED;
    if (report.Succeeded())
        return EXIT_DONE;
    const bool stopped = !engine.Outcome().completed || (report.verification && !report.verification->completed);
    return stopped && engine.Outcome().failure.empty() ? EXIT_STOPPED : EXIT_FAILED;
}

} // namespace dprobe
