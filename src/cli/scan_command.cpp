/*
 * Runs the surface scan from the command line. Run_Scan first rejects a bad range, a misaligned
 * block, an export file that already exists and an unwritable report folder, all before any
 * reading. Run_Engine then drives BAD_Test_Engine through a Terminal_Scan_View, which draws
 * progress on stderr and writes the report file. Afterwards the CSV export is written, file
 * problems are merged with Scan_Failure's verdict, and the summary goes out as text or JSON. The
 * result is mapped to an exit code. Scan_Whole_Drive reuses the same engine and view with default
 * options and no report.
 */
#include "scan_command.h"

#include "exit_codes.h"
#include "interrupt_stop.h"
#include "new_file.h"
#include "progress_line.h"
#include "report/report_file.h"
#include "scan/scan_engine.h"
#include "report/scan_report.h"
#include "scan/sector_ranges.h"
#include "scan/sector_alignment.h"
#include "text/time_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>
#include <utility>

namespace dprobe {

namespace {

// Labels indexed by latency class. They serve both the counts line and the CSV class column, so
// their order must match the class numbering used by Class_Counts and Latency_Class.
const char* const CLASS_NAMES[LATENCY_CLASS_COUNT] = {"<5ms", "<20ms", "<50ms", "<150ms", "<500ms", ">=500ms", "BAD"};

// Each class becomes "label count", joined by two spaces, e.g. "<5ms 900  <20ms 3  ...  BAD 1".
QString Counts_Text(const Class_Counts& counts) {
    QStringList parts;
    for (int i = 0; i < LATENCY_CLASS_COUNT; ++i)
        parts << QString("%1 %2").arg(CLASS_NAMES[i]).arg(counts[i]);
    return parts.join("  ");
}

// Progress on one terminal line, the report into the chosen folder; no map on a terminal.
class Terminal_Scan_View : public Scan_View {
public:
    // The progress line writes to the error stream and is told whether that stream is a terminal.
    // `disk` is held by reference, so the view must not outlive the DiskStrcture it was given.
    Terminal_Scan_View(Cli_Context& context, const DiskStrcture& disk, QString report_folder)
        : context_(context), disk_(disk), report_folder_(std::move(report_folder)), line_(context.err, context.host.Error_Stream_Is_Terminal()) {}

    // The map and control hooks have nothing to draw on a terminal; only the end hook does work,
    // closing the progress line.
    void Disable_Controls() override {}
    void Enable_Controls() override { line_.Finish(); }
    // Percent is six wide with two decimals, and times come from fractions of a day formatted as
    // hh:mm:ss. The second argument marks the line as final once the percent reaches 100.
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

    // With no folder (as in Scan_Whole_Drive) nothing is written. The name comes from the local
    // time and the shown model, and the text is written as UTF-16 into a new file. A failure is
    // kept as a message rather than stopping anything, and Run_Scan turns it into a failed job.
    void Write_Report(const Scan_Outcome& outcome) override {
        if (report_folder_.isEmpty())
            return;
        const std::string name = Scan_Report_File_Name(Decode_Date_Time(Local_Wall_Clock().Now()), Shown_Model(disk_));
        const std::string text = Build_Scan_Report(outcome, disk_, Report_Layout::Kept, Iso_Date_Time_Text);
        const auto written = Write_New_File(report_folder_.toStdString(), name, Utf16_File_Bytes(text));
        if (written)
            report_path_ = QString::fromStdString(written.value());
        else
            report_error_ = QCoreApplication::translate("dprobe", "보고서를 쓰지 못했습니다: %1")
                                .arg(QString::fromStdString(written.error().Describe()));
    }

    // The line is final when every BAD block has been re-read, e.g. 3 / 3.
    void Show_Refining(std::size_t done, std::size_t count) override {
        line_.Show(QCoreApplication::translate("dprobe", "BAD 블록을 섹터 단위로 다시 읽는 중: %1 / %2").arg(done).arg(count),
                   done == count);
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

// 64-bit sector numbers go through Json_Unsigned rather than a plain append.
QJsonArray Sector_List(const std::vector<std::uint64_t>& sectors) {
    QJsonArray list;
    for (std::uint64_t sector : sectors)
        list.append(Json_Unsigned(sector));
    return list;
}

QJsonArray First_Sectors(const std::vector<Block_Finding>& blocks) {
    QJsonArray list;
    for (const Block_Finding& block : blocks)
        list.append(Json_Unsigned(block.first_sector));
    return list;
}

// One object per BAD block; `medium_sector` is null when the finding carries none.
QJsonArray Bad_Block_Details(const std::vector<Block_Finding>& blocks) {
    QJsonArray list;
    for (const Block_Finding& block : blocks) {
        QJsonObject entry{{"sector", Json_Unsigned(block.first_sector)},
                          {"sectors", Json_Unsigned(block.sectors)},
                          {"milliseconds", Json_Unsigned(block.milliseconds)},
                          {"cause", Bad_Cause_Name(block.cause)}};
        entry["medium_sector"] = block.medium_sector ? Json_Unsigned(*block.medium_sector) : QJsonValue(QJsonValue::Null);
        list.append(entry);
    }
    return list;
}

// The summary; `error` (exit code and message) when the scan ran but the job failed.
void Print_Summary(Cli_Context& context, const Scan_Outcome& outcome, const QString& report_path,
                   const std::optional<std::pair<int, QString>>& error) {
    // In JSON mode the whole summary is one object and no text lines are printed. Block size is
    // given in 512-byte units, e.g. 65536 bytes gives 128. Times are in days, so 0.5 days gives
    // 43200 elapsed seconds. `error` is added only on a failed job.
    if (context.json) {
        QJsonArray counts;
        for (std::uint64_t count : outcome.counts)
            counts.append(Json_Unsigned(count));
        QJsonObject json{
            {"path", QString::fromStdString(outcome.device_path)},
            {"start_sector", Json_Unsigned(outcome.start_sector)},
            {"end_sector", Json_Unsigned(outcome.end_sector)},
            {"block_sectors", Json_Unsigned(outcome.block_bytes / 512)},
            {"logical_sector_bytes", Json_Unsigned(outcome.logical_sector_bytes)},
            {"completed", outcome.completed},
            {"stopped", outcome.stopped_in ? QJsonValue(Scan_Phase_Name(*outcome.stopped_in)) : QJsonValue(QJsonValue::Null)},
            {"drive_lost", outcome.drive_lost},
            {"request_error", outcome.request_error.empty() ? QJsonValue(QJsonValue::Null)
                                                            : QJsonValue(QString::fromStdString(outcome.request_error))},
            {"blocks_read", Json_Unsigned(outcome.blocks_processed)},
            {"class_counts", counts},
            {"bad_blocks", First_Sectors(outcome.bad_blocks)},
            {"bad_block_causes", Bad_Block_Details(outcome.bad_blocks)},
            {"bad_sectors", Sector_List(outcome.bad_sectors)},
            {"bad_sectors_complete", outcome.bad_sectors_complete},
            {"slow_blocks", First_Sectors(outcome.slow_blocks)},
            {"elapsed_seconds", (outcome.end_time - outcome.start_time) * 86400.0},
            {"report", report_path.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(report_path)},
        };
        if (error)
            json["error"] = Error_Json(error->first, error->second);
        Print_Json(context.out, json);
        return;
    }
    // The range as people read it, its last sector included (--end and JSON's end_sector are
    // the sector after it); the short last block is one of the blocks.
    context.out << (outcome.completed && !outcome.stopped_in ? QCoreApplication::translate("dprobe", "검사 완료: 섹터 %1 ~ %2 (끝 섹터 포함), %3섹터 블록 %4개, %5")
                                      : QCoreApplication::translate("dprobe", "검사 중단: 섹터 %1 ~ %2 (끝 섹터 포함), %3섹터 블록 %4개, %5"))
                       .arg(outcome.start_sector)
                       .arg(outcome.end_sector > outcome.start_sector ? outcome.end_sector - 1 : outcome.start_sector)
                       .arg(outcome.block_bytes / 512)
                       .arg(outcome.blocks_processed)
                       .arg(QString::fromStdString(Format_Hh_Mm_Ss(outcome.end_time - outcome.start_time)))
                << "\n";
    context.out << Counts_Text(outcome.counts) << "\n";
    if (!outcome.bad_blocks.empty()) {
        context.out << QCoreApplication::translate("dprobe", "BAD 블록 (첫 섹터, 원인):") << "\n";
        for (const Block_Finding& block : outcome.bad_blocks)
            context.out << "  " << block.first_sector << "  " << QString::fromStdString(Bad_Block_Cause_Ui_Text(block)) << "\n";
        // The heading warns when some BAD blocks were not re-read, so the sector list may be
        // short. Sector_Ranges_Text gets the logical sector size in 512-byte units, e.g. 4096
        // bytes gives 8.
        context.out << (outcome.bad_sectors_complete
                            ? QCoreApplication::translate("dprobe", "읽을 수 없는 섹터:")
                            : QCoreApplication::translate("dprobe", "읽을 수 없는 섹터 (일부 블록은 다시 읽지 못했습니다):"));
        context.out << " "
                    << (outcome.bad_sectors.empty()
                            ? QCoreApplication::translate("dprobe", "없음")
                            : QString::fromStdString(Sector_Ranges_Text(outcome.bad_sectors, outcome.logical_sector_bytes / 512)));
        context.out << "\n";
    }
    // Slow blocks are listed only by their first sector; their timings appear only in the JSON and
    // CSV.
    if (!outcome.slow_blocks.empty()) {
        context.out << QCoreApplication::translate("dprobe", "500 ms 이상 걸린 블록")
                    << QCoreApplication::translate("dprobe", " (각 블록의 첫 섹터):");
        for (const Block_Finding& block : outcome.slow_blocks)
            context.out << " " << block.first_sector;
        context.out << "\n";
    }
    if (!report_path.isEmpty())
        context.out << QCoreApplication::translate("dprobe", "보고서: %1").arg(report_path) << "\n";
}

// Where a stop ended the scan.
QString Stop_Text(const Scan_Outcome& outcome) {
    // A stop while refining means the whole range was read. A stop in any other phase is reported
    // at the sector where reading ended.
    if (outcome.stopped_in == Scan_Phase::Refining)
        return QCoreApplication::translate("dprobe", "검사를 멈췄습니다: 범위는 모두 읽었고, BAD 블록을 섹터 단위로 다시 읽던 중이었습니다");
    return QCoreApplication::translate("dprobe", "섹터 %1에서 검사를 멈췄습니다").arg(outcome.Stop_Sector());
}

QString Export_Failed_Text(const QString& path, const QString& why) {
    return QCoreApplication::translate("dprobe", "내보내기 파일을 쓰지 못했습니다: %1: %2").arg(path, why);
}

// "lba,sectors,milliseconds,class,cause": the BAD blocks, then the slow ones, into a new file
// (never over one that is there, never through a link). Empty when written, otherwise why not.
QString Export_Blocks(const QString& path, const Scan_Outcome& outcome) {
    // BAD rows carry their cause, e.g. "2048,128,10000,BAD,<cause>". Slow rows carry their latency
    // class from the millisecond count and an empty cause column. If_Name_Taken::Fail makes a file
    // that appeared since the pre-check a failure rather than an overwrite.
    QByteArray text = "lba,sectors,milliseconds,class,cause\n";
    for (const Block_Finding& block : outcome.bad_blocks)
        text += QString("%1,%2,%3,BAD,%4\n").arg(block.first_sector).arg(block.sectors).arg(block.milliseconds)
                    .arg(Bad_Cause_Name(block.cause)).toUtf8();
    for (const Block_Finding& block : outcome.slow_blocks)
        text += QString("%1,%2,%3,%4,\n").arg(block.first_sector).arg(block.sectors).arg(block.milliseconds)
                    .arg(CLASS_NAMES[Latency_Class(block.milliseconds)]).toUtf8();
    const QFileInfo file(path);
    const auto written = Write_New_File(file.dir().path().toStdString(), file.fileName().toStdString(),
                                        std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                        If_Name_Taken::Fail);
    return written ? QString() : Export_Failed_Text(path, QString::fromStdString(written.error().Describe()));
}

// Reads sectors START..END-1 with progress on stderr; Ctrl-C stops it.
Scan_Outcome Run_Engine(Cli_Context& context, const std::string& path, quint64 start, quint64 end,
                        const Scan_Command_Options& options, Scan_View& view) {
    // The counts array, the clocks and the synchronizer are locals handed to the engine, and all
    // of them live until Outcome is read. The block size is block_sectors × 512, e.g. the default
    // 128 gives 65536 bytes.
    Steady_Millisecond_Clock milliseconds;
    Local_Wall_Clock wall_clock;
    Inline_Synchronizer synchronizer;
    Class_Counts counts{};
    BAD_Test_Engine engine(Scan_Parts{context.drives, milliseconds, wall_clock, synchronizer, view, counts});
    engine.Device_Path = path;
    engine.Start_Sector = start;
    engine.End_Sector = end;
    engine.Block_Bytes = options.block_sectors * 512;
    engine.Read_Timeout_Ms = options.read_timeout_ms;
    {
        // The inner block limits Ctrl-C handling to Execute, so the handler is gone before the
        // outcome is read.
        const Interrupt_Stop stop_on_signal(engine.Stop_Request, context.json);
        engine.Execute();
    }
    return engine.Outcome();
}

} // namespace

// Checks are made in order of precedence: a lost drive, then a refused read request, then a stop.
// Only the stop maps to EXIT_STOPPED. A completed scan that found BAD blocks is not a failure
// here; Run_Scan reports that through its exit code.
std::optional<std::pair<int, QString>> Scan_Failure(const Scan_Outcome& outcome) {
    if (outcome.drive_lost)
        return std::pair{EXIT_FAILED,
                         QCoreApplication::translate("dprobe", "검사 중 디스크가 분리되었거나 응답하지 않습니다. 섹터 %1에서 검사를 멈췄습니다")
                             .arg(outcome.Stop_Sector())};
    if (!outcome.request_error.empty())
        return std::pair{EXIT_FAILED,
                         QCoreApplication::translate("dprobe", "섹터 %1에서 검사를 멈췄습니다: 시스템이 읽기 요청을 잘못된 요청으로 거부했습니다 (%2)")
                             .arg(outcome.Stop_Sector())
                             .arg(QString::fromStdString(outcome.request_error))};
    if (outcome.stopped_in)
        return std::pair{int(EXIT_STOPPED), Stop_Text(outcome)};
    return std::nullopt;
}

// The scan runs over sectors 0 to Total_Sector with the option defaults (128-sector blocks, 10 s
// read timeout). An empty folder means the view writes no report.
Scan_Outcome Scan_Whole_Drive(Cli_Context& context, const Queried_Drive& drive) {
    Terminal_Scan_View view(context, drive.disk, QString());
    return Run_Engine(context, drive.where.path, 0, drive.disk.Total_Sector, Scan_Command_Options{}, view);
}

int Run_Scan(Cli_Context& context, const QString& drive, const Scan_Command_Options& options) {
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    const Drive_Resolver::Resolved& resolved = queried->where;
    const DiskStrcture& disk = queried->disk;

    // With Total_Sector 1000: start 0, end 1000 passes; end 1001 or start 1000, end 1000 is a
    // usage error.
    const quint64 start = options.start_sector.value_or(0);
    const quint64 end = options.end_sector.value_or(disk.Total_Sector);
    if (start >= end || end > disk.Total_Sector)
        return context.Fail(
            EXIT_USAGE,
            Usage_Message("scan", QCoreApplication::translate(
                                      "dprobe", "범위는 시작 < 끝 <= %1이어야 합니다 (디스크의 섹터 수; 끝 섹터는 읽지 않습니다)")
                                      .arg(disk.Total_Sector)));
    // Alignment of the range and the block size is checked against the drive's sector size before
    // the drive is opened.
    if (const Alignment_Problem problem = Check_Alignment(start, end, options.block_sectors * 512, disk.Bytes_Per_Sector);
        problem != Alignment_Problem::None)
        return context.Fail(EXIT_USAGE,
                            Usage_Message("scan", QString::fromStdString(Alignment_Problem_Text(problem, disk.Bytes_Per_Sector))));
    if (!options.export_file.isEmpty()) {
        // Found out now too: the export makes a new file in a folder that is there.
        const QFileInfo file(options.export_file);
        // isSymLink also catches a dangling link, for which exists() is false.
        if (file.exists() || file.isSymLink())
            return context.Fail(EXIT_USAGE, Usage_Message("scan", QCoreApplication::translate(
                                                                      "dprobe", "%1이(가) 이미 있습니다. 내보내기는 새 파일만 만듭니다")
                                                                      .arg(options.export_file)));
        if (!file.dir().exists())
            return context.Fail(EXIT_USAGE, Usage_Message("scan", Export_Failed_Text(options.export_file,
                                                                                     QCoreApplication::translate("dprobe", "폴더가 없습니다"))));
    }
    // Found out now, not after hours of scanning: the folder must take a file.
    if (!options.report_folder.isEmpty())
        if (const auto folder = Check_Folder_Takes_New_Files(options.report_folder.toStdString()); !folder)
            return context.Fail(EXIT_USAGE, Usage_Message("scan", QCoreApplication::translate("dprobe", "%1에 보고서를 쓸 수 없습니다: %2")
                                                                      .arg(options.report_folder,
                                                                           QString::fromStdString(folder.error().Describe()))));

    Terminal_Scan_View view(context, disk, options.report_folder);
    const Scan_Outcome outcome = Run_Engine(context, resolved.path, start, end, options, view);
    // When the drive could not be opened, nothing was scanned, so no summary or export is
    // produced.
    if (!outcome.open_error.empty())
        return context.Fail(EXIT_NO_DRIVE, QCoreApplication::translate("dprobe", "%1을(를) 읽을 수 없습니다: %2")
                                               .arg(QString::fromStdString(resolved.path), QString::fromStdString(outcome.open_error)));
    // The export is written even after a stop or failure, so partial findings are saved.
    const QString export_error = options.export_file.isEmpty() ? QString() : Export_Blocks(options.export_file, outcome);
    QStringList missing_files;  // a file asked for is not there: the job is not done
    for (const QString& problem : {view.Report_Error(), export_error})
        if (!problem.isEmpty())
            missing_files << problem;
    // Only a stop takes file problems into its message, e.g. "stopped at sector N; report not
    // written". Other failures keep their own message alone. With no failure, a missing file on
    // its own makes the job EXIT_FAILED.
    std::optional<std::pair<int, QString>> error = Scan_Failure(outcome);
    if (error && error->first == EXIT_STOPPED && !missing_files.isEmpty())
        error->second = (QStringList{error->second} + missing_files).join("; ");
    else if (!error && !missing_files.isEmpty())
        error = {EXIT_FAILED, missing_files.join("; ")};
    // The summary comes first, with the error inside it for JSON. Then the message also goes to
    // stderr.
    Print_Summary(context, outcome, view.Report_Path(), error);
    if (error) {
        context.err << "dprobe: " << error->second << "\n";
        return error->first;
    }
    // An incomplete scan without a recorded failure still exits as stopped, never as done.
    if (!outcome.completed)
        return EXIT_STOPPED;
    // Any block in the BAD class turns an otherwise clean run into EXIT_BAD_BLOCKS.
    return outcome.counts[BAD_CLASS] ? EXIT_BAD_BLOCKS : EXIT_DONE;
}

} // namespace dprobe
