#include "scan_command.h"

#include "exit_codes.h"
#include "interrupt_stop.h"
#include "new_file.h"
#include "progress_line.h"
#include "report_file.h"
#include "scan_engine.h"
#include "scan_report.h"
#include "time_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>
#include <utility>

namespace dprobe {

namespace {

const char* const CLASS_NAMES[LATENCY_CLASS_COUNT] = {"<5ms", "<20ms", "<50ms", "<150ms", "<500ms", ">=500ms", "BAD"};

QString Counts_Text(const Class_Counts& counts) {
    QStringList parts;
    for (int i = 0; i < LATENCY_CLASS_COUNT; ++i)
        parts << QString("%1 %2").arg(CLASS_NAMES[i]).arg(counts[i]);
    return parts.join("  ");
}

// Progress on one terminal line, the report into the chosen folder; no map on a terminal.
class Terminal_Scan_View : public Scan_View {
public:
    Terminal_Scan_View(Cli_Context& context, const DiskStrcture& disk, QString report_folder)
        : context_(context), disk_(disk), report_folder_(std::move(report_folder)), line_(context.err) {}

    void Disable_Controls() override {}
    void Enable_Controls() override { line_.Finish(); }
    void Show_Progress(const Scan_Progress& progress) override {
        line_.Show(QCoreApplication::translate("dprobe", "%1%  섹터 %2  %3 MB/s  %4 / 남은 시간 %5  %6")
                       .arg(progress.percent, 6, 'f', 2)
                       .arg(progress.current_sector)
                       .arg(QString::fromStdString(progress.speed_text))
                       .arg(QString::fromStdString(Format_Hh_Mm_Ss(progress.elapsed_days)))
                       .arg(QString::fromStdString(Format_Hh_Mm_Ss(progress.remaining_days)))
                       .arg(Counts_Text(progress.counts)),
                   progress.percent >= 100);
    }
    void Clear_Map() override {}
    void Paint_Block(const Map_Cell&) override {}
    void Mark_Bad_Cell(const Map_Cell&) override {}
    void Paint_Group(int, const std::vector<std::uint32_t>&) override {}

    void Write_Report(const Scan_Outcome& outcome) override {
        if (report_folder_.isEmpty())
            return;
        const std::string name = Scan_Report_File_Name(Decode_Date_Time(Local_Wall_Clock().Now()), disk_.Model);
        const std::string text = Build_Scan_Report(outcome, disk_, Report_Layout::Kept, Iso_Date_Time_Text);
        const auto written = Write_New_File(report_folder_.toStdString(), name, Utf16_File_Bytes(text));
        if (written)
            report_path_ = QString::fromStdString(written.value());
        else
            report_error_ = QCoreApplication::translate("dprobe", "보고서를 쓰지 못했습니다: %1")
                                .arg(QString::fromStdString(written.error().Describe()));
    }

    const QString& Report_Path() const { return report_path_; }
    const QString& Report_Error() const { return report_error_; }

private:
    Cli_Context& context_;
    const DiskStrcture& disk_;
    QString report_folder_;
    QString report_path_;
    QString report_error_;
    Progress_Line line_;
};

QJsonArray Sector_List(const std::vector<std::uint64_t>& sectors) {
    QJsonArray list;
    for (std::uint64_t sector : sectors)
        list.append(Json_Unsigned(sector));
    return list;
}

// The summary; `error` (exit code and message) when the scan ran but the job failed.
void Print_Summary(Cli_Context& context, const BAD_Test_Engine& engine, const QString& report_path,
                   const std::optional<std::pair<int, QString>>& error) {
    const Scan_Outcome& outcome = engine.Outcome();
    if (context.json) {
        QJsonArray counts;
        for (std::uint64_t count : outcome.counts)
            counts.append(Json_Unsigned(count));
        QJsonObject json{
            {"path", QString::fromStdString(outcome.device_path)},
            {"start_sector", Json_Unsigned(outcome.start_sector)},
            {"end_sector", Json_Unsigned(outcome.end_sector)},
            {"block_sectors", Json_Unsigned(outcome.block_bytes / 512)},
            {"completed", outcome.completed},
            {"blocks_read", Json_Unsigned(outcome.blocks_processed)},
            {"class_counts", counts},
            {"bad_blocks", Sector_List(outcome.bad_block_sectors)},
            {"slow_blocks", Sector_List(outcome.slow_block_sectors)},
            {"elapsed_seconds", (outcome.end_time - outcome.start_time) * 86400.0},
            {"report", report_path.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(report_path)},
        };
        if (error)
            json["error"] = Error_Json(error->first, error->second);
        Print_Json(context.out, json);
        return;
    }
    context.out << (outcome.completed ? QCoreApplication::translate("dprobe", "검사 완료: 섹터 %1 ~ %2, %3섹터 블록 %4개, %5")
                                      : QCoreApplication::translate("dprobe", "검사 중단: 섹터 %1 ~ %2, %3섹터 블록 %4개, %5"))
                       .arg(outcome.start_sector)
                       .arg(outcome.end_sector)
                       .arg(outcome.block_bytes / 512)
                       .arg(outcome.blocks_processed)
                       .arg(QString::fromStdString(Format_Hh_Mm_Ss(outcome.end_time - outcome.start_time)))
                << "\n";
    context.out << Counts_Text(outcome.counts) << "\n";
    auto print_list = [&](const QString& title, const std::vector<std::uint64_t>& sectors) {
        if (sectors.empty())
            return;
        context.out << title << QCoreApplication::translate("dprobe", " (각 블록의 첫 섹터):");
        for (std::uint64_t sector : sectors)
            context.out << " " << sector;
        context.out << "\n";
    };
    print_list(QCoreApplication::translate("dprobe", "BAD 블록"), outcome.bad_block_sectors);
    print_list(QCoreApplication::translate("dprobe", "500 ms 이상 걸린 블록"), outcome.slow_block_sectors);
    if (!report_path.isEmpty())
        context.out << QCoreApplication::translate("dprobe", "보고서: %1").arg(report_path) << "\n";
}

} // namespace

int Run_Scan(Cli_Context& context, const QString& drive, const Scan_Command_Options& options) {
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    const Drive_Resolver::Resolved& resolved = queried->where;
    const DiskStrcture& disk = queried->disk;

    const quint64 start = options.start_sector.value_or(0);
    const quint64 end = options.end_sector.value_or(disk.Total_Sector);
    if (start >= end || end > disk.Total_Sector)
        return context.Fail(
            EXIT_USAGE,
            Usage_Message("scan", QCoreApplication::translate(
                                      "dprobe", "범위는 시작 < 끝 <= %1이어야 합니다 (디스크의 섹터 수; 끝 섹터는 읽지 않습니다)")
                                      .arg(disk.Total_Sector)));
    if (!options.report_folder.isEmpty()) {
        // Found out now, not after hours of scanning: the folder must take a file.
        QTemporaryFile probe(QDir(options.report_folder).filePath("dprobe-XXXXXX"));
        if (!QDir(options.report_folder).exists() || !probe.open())
            return context.Fail(EXIT_USAGE,
                                Usage_Message("scan", QCoreApplication::translate("dprobe", "%1에 보고서를 쓸 수 없습니다: %2")
                                                          .arg(options.report_folder,
                                                               QDir(options.report_folder).exists()
                                                                   ? probe.errorString()
                                                                   : QCoreApplication::translate("dprobe", "폴더가 없습니다"))));
    }

    Steady_Millisecond_Clock milliseconds;
    Local_Wall_Clock wall_clock;
    Inline_Synchronizer synchronizer;
    Terminal_Scan_View view(context, disk, options.report_folder);
    Class_Counts counts{};
    BAD_Test_Engine engine(Scan_Parts{context.drives, milliseconds, wall_clock, synchronizer, view, counts});
    engine.Device_Path = resolved.path;
    engine.Start_Sector = start;
    engine.End_Sector = end;
    engine.Block_Bytes = options.block_sectors * 512;

    {
        const Interrupt_Stop stop_on_signal(engine.Stop_Request, context.json);
        engine.Execute();
    }

    const Scan_Outcome& outcome = engine.Outcome();
    if (!outcome.open_error.empty())
        return context.Fail(EXIT_NO_DRIVE, QCoreApplication::translate("dprobe", "%1을(를) 읽을 수 없습니다: %2")
                                               .arg(QString::fromStdString(resolved.path), QString::fromStdString(outcome.open_error)));
    std::optional<std::pair<int, QString>> error;
    if (outcome.drive_lost)
        error = {EXIT_FAILED, QCoreApplication::translate("dprobe", "검사 중 디스크가 분리되었습니다. 섹터 %1에서 검사를 멈췄습니다")
                                  .arg(outcome.Stop_Sector())};
    else if (!view.Report_Error().isEmpty())  // the report asked for is missing: the job is not done
        error = {EXIT_FAILED, view.Report_Error()};
    Print_Summary(context, engine, view.Report_Path(), error);
    if (error) {
        context.err << "dprobe: " << error->second << "\n";
        return error->first;
    }
    if (!outcome.completed)
        return EXIT_STOPPED;
    return outcome.counts[BAD_CLASS] ? EXIT_BAD_BLOCKS : EXIT_DONE;
}

} // namespace dprobe
