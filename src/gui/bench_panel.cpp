/*
 * Shows one row per listed drive and lets the user start scans, erases or self-tests on several
 * checked drives at once, each on its own Bench_Worker thread. A 250 ms timer polls running
 * workers; when one finishes, Finish_Job shows its outcome and writes its report and PDF into the
 * report folder. One background job_ reads health verdicts or checks erase requests off the window
 * thread. While it runs, or while erase questions are open, new drive listings wait in waiting_
 * and are shown afterwards, so the Row pointers those steps hold keep pointing at live rows.
 */
#include "bench_panel.h"

#include "dialogs.h"
#include "drive_text.h"
#include "erase/erase_guard.h"
#include "erase/erase_refusal.h"
#include "erase_questions.h"
#include "health/d_probe.h"
#include "health/health_verdict.h"
#include "new_file.h"
#include "report/erase_report.h"
#include "report/report_file.h"
#include "text/time_format.h"
#include "work/clocks.h"
#include "work_reports.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indices into the header labels set in the constructor; the enumerators' order must match the
// order of those labels.
enum Column { DRIVE, KIND, MODEL, SERIAL, SIZE, VERDICT, STATE, PROGRESS, SPEED, REMAINING, RESULT, COLUMNS };
enum Summary_Column { SUMMARY_DRIVE, SUMMARY_VERDICT, SUMMARY_SCAN, SUMMARY_ERASE, SUMMARY_DOCUMENT, SUMMARY_COLUMNS };
// Period of the progress poll. The timer runs only while workers run: Start_Jobs starts it and
// Refresh stops it.
constexpr int REFRESH_MS = 250;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString Kind_Text(const dprobe::DiskStrcture& disk) {
    switch (dprobe::Disk_Kind(disk)) {
    case dprobe::Drive_Kind::USB: return QStringLiteral("USB");
    case dprobe::Drive_Kind::SSD: return QStringLiteral("SSD");
    case dprobe::Drive_Kind::HDD: return QStringLiteral("HDD");
    }
    // Reached only for a value outside the three kinds; the cell stays empty.
    return {};
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A field of the summary's CSV: quoted when it holds a separator, a quote or a line break.
QString Csv_Field(QString text) {
    if (!text.contains(QRegularExpression(QStringLiteral("[,\"\r\n]"))))
        return text;
    // Inner quotes are doubled and the whole field is quoted. For example, a"b becomes "a""b".
    return '"' + text.replace('"', QStringLiteral("\"\"")) + '"';
}

// The model and the drive's own name (sdb, nvme0n1): drives of one model finishing in the same
// second get files of their own.
std::string File_Name_Of(const dprobe::DiskStrcture& disk) {
    return dprobe::Shown_Model(disk) + "_" + QFileInfo(Text(disk.Device_Path)).fileName().toStdString();
}

// A drive counts as gone once its device path no longer exists. This tells a detached drive apart
// from a plain failure.
bool Drive_Gone(const dprobe::DiskStrcture& disk) { return !QFileInfo::exists(Text(disk.Device_Path)); }

} // namespace

Bench_Panel::Bench_Panel(dprobe::Drive_System& drives, dprobe::Volume_Information_Source& volumes, Dialogs& dialogs,
                         QWidget* parent)
    : QWidget(parent), drives_(drives), volumes_(volumes), dialogs_(dialogs), refresh_(this) {
    setObjectName(QStringLiteral("BenchPanel"));
    auto* layout = new QVBoxLayout(this);

    auto* folder_row = new QHBoxLayout;
    folder_row->addWidget(new QLabel(tr("보고서 폴더:"), this));
    // The default is a D-PROBE folder under the user's Documents. It is created only when a file
    // is first written (Write_File).
    folder_ = new QLineEdit(
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("D-PROBE")), this);
    folder_->setObjectName(QStringLiteral("BenchFolder"));
    folder_row->addWidget(folder_, 1);
    QPushButton* choose = Button(tr("찾아보기..."), "BenchFolderButton", this);
    folder_row->addWidget(choose);
    layout->addLayout(folder_row);

    table_ = new QTreeWidget(this);
    table_->setObjectName(QStringLiteral("BenchDrives"));
    table_->setRootIsDecorated(false);
    table_->setHeaderLabels({tr("디스크"), tr("종류"), tr("모델"), tr("시리얼"), tr("크기"), tr("판정"), tr("상태"),
                             tr("진행률"), tr("속도"), tr("남은 시간"), tr("결과")});
    // RESULT is not listed, so it keeps the header's default sizing.
    for (const auto& [column, width] : {std::pair{DRIVE, 90}, {KIND, 40}, {MODEL, 110}, {SERIAL, 80}, {SIZE, 60},
                                        {VERDICT, 40}, {STATE, 60}, {PROGRESS, 70}, {SPEED, 60}, {REMAINING, 60}})
        table_->setColumnWidth(column, width);
    layout->addWidget(table_, 3);

    auto* buttons = new QHBoxLayout;
    QPushButton* scan = Button(tr("검사"), "BenchScanButton", this);
    QPushButton* quick_erase = Button(tr("빠른 삭제"), "BenchQuickEraseButton", this);
    QPushButton* full_erase = Button(tr("전체 삭제"), "BenchFullEraseButton", this);
    QPushButton* self_test = Button(tr("자가 검사"), "BenchSelfTestButton", this);
    QPushButton* stop = Button(tr("중지"), "BenchStopButton", this);
    QPushButton* stop_all = Button(tr("모두 중지"), "BenchStopAllButton", this);
    for (QPushButton* button : {scan, quick_erase, full_erase, self_test})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(stop);
    buttons->addWidget(stop_all);
    layout->addLayout(buttons);

    auto* summary_row = new QHBoxLayout;
    summary_row->addWidget(new QLabel(tr("요약"), this));
    summary_row->addStretch(1);
    QPushButton* save = Button(tr("요약 저장"), "BenchSaveSummaryButton", this);
    summary_row->addWidget(save);
    layout->addLayout(summary_row);
    summary_ = new QTreeWidget(this);
    summary_->setObjectName(QStringLiteral("BenchSummary"));
    summary_->setRootIsDecorated(false);
    summary_->setHeaderLabels({tr("디스크"), tr("판정"), tr("검사 결과"), tr("삭제 결과"), tr("문서")});
    for (const auto& [column, width] : {std::pair{SUMMARY_DRIVE, 110}, {SUMMARY_VERDICT, 50}, {SUMMARY_SCAN, 150},
                                        {SUMMARY_ERASE, 150}})
        summary_->setColumnWidth(column, width);
    layout->addWidget(summary_, 2);

    connect(choose, &QPushButton::clicked, this, [this] {
        const QString folder = dialogs_.Select_Folder(this, tr("보고서를 저장할 폴더를 선택해 주세요."));
        if (!folder.isEmpty())
            folder_->setText(folder);
    });
    connect(scan, &QPushButton::clicked, this, &Bench_Panel::Start_Scan);
    connect(quick_erase, &QPushButton::clicked, this, [this] { Start_Erase(true); });
    connect(full_erase, &QPushButton::clicked, this, [this] { Start_Erase(false); });
    connect(self_test, &QPushButton::clicked, this, &Bench_Panel::Start_Self_Test);
    connect(stop, &QPushButton::clicked, this, &Bench_Panel::Stop_Checked);
    connect(stop_all, &QPushButton::clicked, this, &Bench_Panel::Stop_All);
    connect(save, &QPushButton::clicked, this, &Bench_Panel::Save_Summary);
    refresh_.setObjectName(QStringLiteral("BenchRefreshTimer"));
    refresh_.setInterval(REFRESH_MS);
    connect(&refresh_, &QTimer::timeout, this, &Bench_Panel::Refresh);
}

Bench_Panel::~Bench_Panel() {
    // Each running worker is asked to stop before rows_ is cleared, so destroying the rows does
    // not wait for whole jobs to run to their end.
    for (const auto& row : rows_)
        if (row->worker)
            row->worker->Stop();
    rows_.clear();  // each worker waits for its end
}

bool Bench_Panel::Busy() const {
    // A finished worker still counts as busy until Refresh has shown its result, so a result is
    // not lost while the panel is considered idle.
    return job_.Running() ||
           std::any_of(rows_.begin(), rows_.end(), [](const auto& row) { return row->worker && !row->result_shown; });
}

void Bench_Panel::Show_Drives(const std::vector<dprobe::DiskStrcture>& disks,
                              const std::vector<dprobe::PartitionInfo>& volumes) {
    // The background job and the erase questions hold Row pointers, and rebuilding the rows now
    // could delete rows they point to. So the listing is kept instead; only the newest one is
    // kept, and it is shown when they end.
    if (job_.Running() || asking_) {
        waiting_ = Listing{disks, volumes};
        return;
    }
    waiting_.reset();
    const auto volumes_of = [&](const dprobe::DiskStrcture& disk) {
        std::vector<dprobe::PartitionInfo> own;
        std::copy_if(volumes.begin(), volumes.end(), std::back_inserter(own),
                     [&](const dprobe::PartitionInfo& volume) { return volume.Disk_Number == disk.Drive_Number; });
        return own;
    };
    std::vector<bool> has_row(disks.size(), false);
    std::vector<std::unique_ptr<Row>> rows;
    // Rows are matched by Same_Listed_Disk, not by position. A matched row keeps its items, worker
    // and results.
    for (std::unique_ptr<Row>& row : rows_) {
        const auto same = std::find_if(disks.begin(), disks.end(),
                                       [&](const dprobe::DiskStrcture& disk) { return dprobe::Same_Listed_Disk(disk, row->disk); });
        if (same != disks.end()) {
            has_row[same - disks.begin()] = true;
            // A running worker keeps the disk it was started with. The row's copy and volumes are
            // refreshed only when no job runs on it or its result has been shown.
            if (!row->worker || row->result_shown) {
                row->disk = *same;  // its number in the list may have changed
                row->volumes = volumes_of(*same);
            }
            // A drive that returns after its job ended goes back to the waiting state.
            if (!row->present && row->result_shown)
                row->item->setText(STATE, tr("대기"));
            row->present = true;
        } else if (row->worker) {
            row->present = false;
            if (row->result_shown)
                row->item->setText(STATE, tr("분리됨"));
        } else {
            delete row->item;
            delete row->summary;
            continue;
        }
        rows.push_back(std::move(row));
    }
    // Disks that no row matched get new rows at the end, in listing order.
    for (std::size_t k = 0; k < disks.size(); ++k) {
        if (has_row[k])
            continue;
        rows.push_back(New_Row(disks[k]));
        rows.back()->volumes = volumes_of(disks[k]);
    }
    rows_ = std::move(rows);
    // Only rows whose verdict is still empty are read, so each drive is read once while it keeps
    // its row.
    Read_Verdicts();
}

std::unique_ptr<Bench_Panel::Row> Bench_Panel::New_Row(const dprobe::DiskStrcture& disk) {
    auto row = std::make_unique<Row>();
    row->disk = disk;
    row->item = new QTreeWidgetItem(table_);
    row->item->setFlags(row->item->flags() | Qt::ItemIsUserCheckable);
    row->item->setCheckState(DRIVE, Qt::Unchecked);
    row->item->setText(DRIVE, Drive_Text(disk.Device_Path));
    row->item->setText(KIND, Kind_Text(disk));
    row->item->setText(MODEL, Drive_Text(dprobe::Shown_Model(disk)));
    row->item->setText(SERIAL, Drive_Text(dprobe::Shown_Serial(disk)));
    row->item->setText(SIZE, Text(dprobe::Capacity_Text(disk.Total_Sector)));
    row->item->setText(VERDICT, QStringLiteral("…"));
    row->item->setText(STATE, tr("대기"));
    row->bar = new QProgressBar(table_);
    row->bar->setRange(0, 100);
    row->bar->setValue(0);
    table_->setItemWidget(row->item, PROGRESS, row->bar);
    row->summary = new QTreeWidgetItem(summary_);
    Update_Summary(*row);
    return row;
}

// Each new drive's SMART or NVMe health, read off the window thread; the rows stay while it is.
void Bench_Panel::Read_Verdicts() {
    std::vector<Row*> unread;
    for (const auto& row : rows_)
        if (row->verdict.isEmpty() && row->present)
            unread.push_back(row.get());
    if (unread.empty())
        return;
    std::vector<std::pair<std::string, dprobe::Disk_Identity>> to_read;
    for (const Row* row : unread)
        to_read.emplace_back(row->disk.Device_Path, row->disk.Identity);
    // The first lambda gets copies of paths and identities, so it reads no Row. Results come back
    // in the same order, so verdicts[i] belongs to unread[i].
    job_.Run<std::vector<std::string>>(
        [this, to_read] {
            std::vector<std::string> verdicts;
            for (const auto& [path, identity] : to_read) {
                dprobe::D_PROBE probe(drives_);
                // A failed read shows "-", which is not empty, so that drive is not read again.
                verdicts.push_back(probe.Read_SMART(path, identity) ? dprobe::Health_Level_Text(probe.Health.verdict.level)
                                                                    : std::string("-"));
            }
            return verdicts;
        },
        [this, unread](std::vector<std::string>& verdicts) {
            for (std::size_t i = 0; i < verdicts.size(); ++i) {
                unread[i]->verdict = Text(verdicts[i]);
                unread[i]->item->setText(VERDICT, unread[i]->verdict);
                Update_Summary(*unread[i]);
            }
            // A listing that arrived while the read ran is shown now.
            Show_Waiting_Listing();
        });
}

void Bench_Panel::Show_Waiting_Listing() {
    if (!waiting_)
        return;
    // Later: the job that held the rows counts as running until its result has been taken.
    QTimer::singleShot(0, this, [this] {
        // All three conditions are checked again, because another job or question may have started
        // before this runs.
        if (waiting_ && !job_.Running() && !asking_) {
            const Listing listing = std::move(*waiting_);
            Show_Drives(listing.disks, listing.volumes);
        }
    });
}

std::vector<Bench_Panel::Row*> Bench_Panel::Checked_Idle_Rows() {
    std::vector<Row*> rows;
    for (const auto& row : rows_)
        if (row->item->checkState(DRIVE) == Qt::Checked && row->present && (!row->worker || row->worker->isFinished()))
            rows.push_back(row.get());
    // The message is shown here for any empty result, so callers only have to return on empty.
    if (rows.empty())
        dialogs_.Show_Message(window(), tr("작업할 디스크를 선택해 주세요."));
    return rows;
}

void Bench_Panel::Start_Scan() {
    if (job_.Running())
        return;
    // Ignored while the background job runs, like the other start buttons.
    Start_Jobs(Checked_Idle_Rows(), Bench_Worker::Job::Scan);
}

void Bench_Panel::Start_Self_Test() {
    if (job_.Running())
        return;
    Start_Jobs(Checked_Idle_Rows(), Bench_Worker::Job::Self_Test);
}

// Every guard of a one-drive erase, for each drive: the checks before the start (off the
// window thread; a refused drive is named and left out), one question naming every drive
// that remains (two for a full erase, each answered no by default), and on each writing
// handle the check that it still reaches the disk that was chosen.
void Bench_Panel::Start_Erase(bool quick) {
    if (job_.Running())
        return;
    const std::vector<Row*> chosen = Checked_Idle_Rows();
    if (chosen.empty())
        return;
    // Copies of each disk and its volumes go to the check, so no Row is read off the window
    // thread.
    std::vector<std::pair<dprobe::DiskStrcture, std::vector<dprobe::PartitionInfo>>> requests;
    for (const Row* row : chosen)
        requests.emplace_back(row->disk, row->volumes);
    job_.Run<std::vector<std::optional<dprobe::Erase_Refusal>>>(
        [this, requests] {
            std::vector<std::optional<dprobe::Erase_Refusal>> refusals;
            for (const auto& [disk, volumes] : requests)
                refusals.push_back(dprobe::Check_Erase_Request(drives_, volumes_, disk, volumes, nullptr));
            return refusals;
        },
        [this, chosen, quick](std::vector<std::optional<dprobe::Erase_Refusal>>& refusals) {
            // asking_ keeps Show_Drives from rebuilding rows while the questions are open, because
            // chosen holds pointers into them. It is cleared before the waiting listing is shown.
            asking_ = true;
            Ask_And_Start_Erase(chosen, quick, refusals);
            asking_ = false;
            Show_Waiting_Listing();
        });
}

void Bench_Panel::Ask_And_Start_Erase(const std::vector<Row*>& chosen, bool quick,
                                      const std::vector<std::optional<dprobe::Erase_Refusal>>& refusals) {
    std::vector<Row*> allowed;
    QStringList refused;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // refusals has one entry per chosen drive, in the same order; an empty optional means the
        // drive is allowed.
        if (!refusals[i]) {
            allowed.push_back(chosen[i]);
            continue;
        }
        const QString why = Text(dprobe::Erase_Refusal_Message(*refusals[i]));
        // Line breaks in the refusal message become spaces, so each refused drive stays on one
        // line of the dialog.
        refused << Drive_Text(chosen[i]->disk.Device_Path) + ": " + QString(why).replace("\r\n", " ");
        Show_State(*chosen[i], tr("거부됨"), why);
    }
    if (!refused.isEmpty())
        dialogs_.Show_Message(window(), tr("다음 디스크는 삭제할 수 없습니다:\r\n%1").arg(refused.join("\r\n")));
    if (allowed.empty())
        return;
    std::vector<dprobe::DiskStrcture> disks;
    for (const Row* row : allowed)
        disks.push_back(row->disk);
    // Evaluation stops early: a full erase's second question is asked only after the first is
    // answered yes. A quick erase needs only one yes.
    const bool confirmed =
        dialogs_.Ask_Default_No(window(), Erase_Question_Caption(),
                                Erase_Question_Text(disks, quick ? Erase_Question::Quick : Erase_Question::Full)) &&
        (quick || dialogs_.Ask_Default_No(window(), Erase_Question_Caption(),
                                          Erase_Question_Text(disks, Erase_Question::Full_Second)));
    if (confirmed)
        Start_Jobs(allowed, quick ? Bench_Worker::Job::Quick_Erase : Bench_Worker::Job::Full_Erase);
}

void Bench_Panel::Start_Jobs(const std::vector<Row*>& rows, Bench_Worker::Job job) {
    const QString state = job == Bench_Worker::Job::Scan        ? tr("검사 중")
                          : job == Bench_Worker::Job::Self_Test ? tr("자가 검사 중")
                                                                : tr("삭제 중");
    for (Row* row : rows) {
        // Assigning the new worker destroys the row's previous one, which Checked_Idle_Rows
        // allowed only once it had finished.
        row->worker = std::make_unique<Bench_Worker>(job, drives_, row->disk);
        row->result_shown = false;
        row->bar->setValue(0);
        row->item->setText(SPEED, QString());
        row->item->setText(REMAINING, QString());
        Show_State(*row, state, QString());
        row->worker->start();
    }
    // The timer starts only when some job was started.
    if (!rows.empty())
        refresh_.start();
}

void Bench_Panel::Stop_Checked() {
    // Only checked rows whose worker is still running are asked to stop. Their results appear once
    // Refresh sees the worker finished.
    for (const auto& row : rows_)
        if (row->item->checkState(DRIVE) == Qt::Checked && row->worker && !row->worker->isFinished())
            row->worker->Stop();
}

void Bench_Panel::Stop_All() {
    for (const auto& row : rows_)
        if (row->worker && !row->worker->isFinished())
            row->worker->Stop();
}

void Bench_Panel::Refresh() {
    bool running = false;
    for (const auto& row : rows_) {
        // Skipping rows whose result was shown makes Finish_Job run once per job.
        if (!row->worker || row->result_shown)
            continue;
        const Bench_Worker::Progress progress = row->worker->Now();
        row->bar->setValue(static_cast<int>(progress.percent));
        // Speed and remaining time keep their last text until the worker reports a speed text.
        if (!progress.speed_text.empty()) {
            row->item->setText(SPEED, Text(progress.speed_text) + QStringLiteral(" MB/s"));
            row->item->setText(REMAINING, Text(dprobe::Format_Hh_Mm_Ss(progress.remaining_days)));
        }
        if (progress.verifying)
            row->item->setText(STATE, tr("검증 중"));
        // running stays false only when no row is still working; then the timer stops.
        if (row->worker->isFinished())
            Finish_Job(*row);
        else
            running = true;
    }
    if (!running)
        refresh_.stop();
}

// What the job came to, and its report and document in the report folder.
void Bench_Panel::Finish_Job(Row& row) {
    row.result_shown = true;
    const Bench_Worker& worker = *row.worker;
    // The time is read once, so the report and the PDF share the same time stamp in their names.
    const dprobe::Civil_Date_Time now = dprobe::Decode_Date_Time(dprobe::Local_Wall_Clock().Now());
    QString state;
    QString result;
    std::string report_name;
    std::string report_text;
    std::string document_name;
    QByteArray document;
    // A worker with neither a scan nor an erase result is taken to be a self-test.
    if (const dprobe::Scan_Outcome* outcome = worker.Scan_Result()) {
        // When the drive could not be opened, no report is written: report_name stays empty, so
        // the writing step below is skipped.
        if (!outcome->open_error.empty()) {
            state = Drive_Gone(row.disk) ? tr("분리됨") : tr("실패");
            result = tr("열 수 없음: %1").arg(Text(outcome->open_error));
        } else {
            if (outcome->drive_lost) {
                state = tr("분리됨");
                result = tr("섹터 %1에서 멈춤").arg(outcome->Stop_Sector());
            } else if (!outcome->completed) {
                state = tr("중지됨");
                result = tr("검사 중단");
            } else {
                state = tr("완료");
                const std::uint64_t bad = outcome->counts[dprobe::BAD_CLASS];
                result = bad ? tr("BAD 블록 %1개").arg(bad) : tr("이상 없음");
            }
            // For every opened scan, including one that was stopped or lost its drive, a text
            // report and a check document are built.
            report_text = Scan_Report_Text(row.disk, *outcome, dprobe::Report_Layout::Kept);
            report_name = dprobe::Scan_Report_File_Name(now, File_Name_Of(row.disk));
            document = Scan_Check_Document(*outcome, report_text);
            document_name = dprobe::Report_File_Name(now, File_Name_Of(row.disk), "_CHECK_Report.pdf");
        }
        row.scan_result = result;
    } else if (const dprobe::Erase_Outcome* outcome = worker.Erase_Result()) {
        // A refused erase writes no report, just as an unopened scan writes none.
        if (outcome->refusal) {
            state = tr("거부됨");
            result = Text(dprobe::Erase_Refusal_Message(*outcome->refusal));
        } else {
            if (outcome->Succeeded()) {
                state = tr("완료");
                result = outcome->quick ? tr("빠른 삭제 완료") : tr("전체 삭제 완료");
            } else if (Drive_Gone(row.disk)) {
                state = tr("분리됨");
                result = tr("삭제 실패: 디스크가 분리되었습니다");
            } else if (!outcome->completed && worker.Stop_Asked()) {
                state = tr("중지됨");
                result = tr("삭제 중단");
            } else {
                state = tr("실패");
                result = outcome->blocks_failed ? tr("삭제 실패: 쓰지 못한 블록 %1").arg(outcome->blocks_failed)
                                                : tr("삭제 실패: %1").arg(Text(outcome->failure));
                if (outcome->verification && !outcome->verification->Clean())
                    result += tr(", 읽기 검증에서 0 아닌 섹터 %1, 읽을 수 없는 섹터 %2")
                                  .arg(outcome->verification->sectors_nonzero)
                                  .arg(outcome->verification->sectors_unreadable);
            }
            report_text = Erase_Report_Text(row.disk, *outcome);
            report_name = dprobe::Erase_Report_File_Name(now, File_Name_Of(row.disk), ".txt");
            document = Erase_Certificate_Document(report_text);
            document_name = dprobe::Report_File_Name(now, File_Name_Of(row.disk), "_ERASE_Certificate.pdf");
        }
        row.erase_result = result;
    } else {
        // A self-test writes no files, so its result shows only in the table. Its summary scan and
        // erase columns are left unchanged.
        result = worker.Self_Test_Result();
        state = Drive_Gone(row.disk) ? tr("분리됨")
                : worker.Stop_Asked()  ? tr("중지됨")
                : worker.Self_Test_Passed() ? tr("완료")
                                            : tr("실패");
    }

    if (!report_name.empty()) {
        QString written;
        // Both writes share written. If the report fails, the document is not tried, and written
        // holds the reason. On success, written holds the document's path, whose file name goes to
        // the summary.
        if (!Write_File(report_name, dprobe::Utf16_File_Bytes(report_text), written) ||
            !Write_File(document_name, document.toStdString(), written))
            result += tr(" (보고서를 쓰지 못했습니다: %1)").arg(written);
        else
            row.document = QFileInfo(written).fileName();
    }
    Show_State(row, state, result);
    Update_Summary(row);
}

void Bench_Panel::Show_State(Row& row, const QString& state, const QString& result) {
    row.item->setText(STATE, state);
    // The table cell shows one line; the tooltip keeps the original line breaks.
    row.item->setText(RESULT, QString(result).replace("\r\n", " "));
    row.item->setToolTip(RESULT, result);
}

void Bench_Panel::Update_Summary(Row& row) {
    row.summary->setText(SUMMARY_DRIVE, Drive_Text(row.disk.Device_Path) + "  " + Drive_Text(dprobe::Shown_Model(row.disk)));
    row.summary->setText(SUMMARY_VERDICT, row.verdict);
    row.summary->setText(SUMMARY_SCAN, QString(row.scan_result).replace("\r\n", " "));
    row.summary->setText(SUMMARY_ERASE, QString(row.erase_result).replace("\r\n", " "));
    row.summary->setText(SUMMARY_DOCUMENT, row.document);
}

QString Bench_Panel::Report_Folder() const {
    return folder_->text().trimmed();
}

bool Bench_Panel::Write_File(const std::string& name, const std::string& bytes, QString& written_or_why) const {
    const QString folder = Report_Folder();
    // An empty folder field is refused rather than writing into the current directory. mkpath also
    // succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        written_or_why = tr("폴더를 만들 수 없습니다: %1").arg(folder);
        return false;
    }
    const auto written = dprobe::Write_New_File(folder.toStdString(), name, bytes);
    // On success this holds the value Write_New_File returned; otherwise it holds that error's
    // description.
    written_or_why = written ? Text(written.value()) : Text(written.error().Describe());
    return bool(written);
}

// The summary as CSV (UTF-8 with its byte-order mark, which spreadsheets read as such), a new
// file in the report folder.
void Bench_Panel::Save_Summary() {
    // The header names model and serial in columns of their own, unlike the on-screen summary,
    // which joins path and model.
    QString csv = QStringLiteral("\uFEFF") + QStringList{tr("디스크"), tr("모델"), tr("시리얼"), tr("판정"), tr("검사 결과"),
                                                         tr("삭제 결과"), tr("문서")}.join(',') + "\r\n";
    for (const auto& row : rows_) {
        // Every row is written, including rows whose drive has been detached.
        QStringList fields{Drive_Text(row->disk.Device_Path), Drive_Text(dprobe::Shown_Model(row->disk)), Drive_Text(dprobe::Shown_Serial(row->disk)),
                           row->verdict, row->scan_result, row->erase_result, row->document};
        for (QString& field : fields)
            field = Csv_Field(field);
        csv += fields.join(',') + "\r\n";
    }
    const dprobe::Civil_Date_Time now = dprobe::Decode_Date_Time(dprobe::Local_Wall_Clock().Now());
    QString written;
    // toStdString encodes the text, its byte-order mark included, as UTF-8.
    if (Write_File(dprobe::Report_File_Name(now, "Bench", "_Summary.csv"), csv.toStdString(), written))
        dialogs_.Show_Message(window(), tr("요약을 저장했습니다:\r\n%1").arg(written));
    else
        dialogs_.Show_Message(window(), tr("요약을 저장하지 못했습니다:\r\n%1").arg(written));
}
