// The bench: every drive in one table (kind, model, serial, size, verdict, and for each its
// job's state, progress, speed, time left and result). Several drives chosen at once are
// scanned, erased or self-tested at once, each by a worker of its own; each writes its report
// and document into the report folder without asking; Stop ends one job or all. Underneath,
// the summary (drive, verdict, scan result, erase result, document) that can be saved.
#pragma once

#include "bench_worker.h"
#include "drive_job.h"
#include "drives/disk_record.h"
#include "erase/erase_refusal.h"
#include "drives/volume_information.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class Dialogs;
class QLineEdit;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

class Bench_Panel : public QWidget {
    Q_OBJECT

public:
    Bench_Panel(dprobe::Drive_System& drives, dprobe::Volume_Information_Source& volumes, Dialogs& dialogs,
                QWidget* parent = nullptr);
    // Stops every job and waits for them.
    ~Bench_Panel() override;

    // The drives as the window listed them, with their volumes. A drive listed before keeps
    // its row; a new one gets a row whose verdict is read off the window thread; a row whose
    // drive is gone goes, unless it has a job (running or ended), which it keeps with its
    // result, taking no new one. Waits while the checks before an erase or its questions run.
    void Show_Drives(const std::vector<dprobe::DiskStrcture>& disks, const std::vector<dprobe::PartitionInfo>& volumes);

    // True while a drive's job runs (until its result is shown) or the drives are being read.
    bool Busy() const;

    // The buttons' work, on the checked drives.
    void Start_Scan();
    void Start_Erase(bool quick);
    void Start_Self_Test();
    void Stop_Checked();
    void Stop_All();
    void Save_Summary();

private:
    struct Row {
        dprobe::DiskStrcture disk;
        std::vector<dprobe::PartitionInfo> volumes;
        QString verdict;
        QString scan_result;
        QString erase_result;
        QString document;
        std::unique_ptr<Bench_Worker> worker;
        bool result_shown = false;  // the worker's end is in the table
        bool present = true;        // in the latest listing
        QTreeWidgetItem* item = nullptr;
        QProgressBar* bar = nullptr;
        QTreeWidgetItem* summary = nullptr;
    };

    struct Listing {
        std::vector<dprobe::DiskStrcture> disks;
        std::vector<dprobe::PartitionInfo> volumes;
    };

    std::unique_ptr<Row> New_Row(const dprobe::DiskStrcture& disk);
    void Read_Verdicts();
    // Shows a listing that waited, once nothing holds the rows any more.
    void Show_Waiting_Listing();
    std::vector<Row*> Checked_Idle_Rows();
    // The refused drives named and left out, then one question (two for a full erase) naming
    // every other one; the erase starts on them when it is answered yes.
    void Ask_And_Start_Erase(const std::vector<Row*>& chosen, bool quick,
                             const std::vector<std::optional<dprobe::Erase_Refusal>>& refusals);
    void Start_Jobs(const std::vector<Row*>& rows, Bench_Worker::Job job);
    void Refresh();
    void Finish_Job(Row& row);
    void Show_State(Row& row, const QString& state, const QString& result);
    void Update_Summary(Row& row);
    QString Report_Folder() const;
    // Writes a new file into the report folder; its name, or why it could not be written.
    bool Write_File(const std::string& name, const std::string& bytes, QString& written_or_why) const;

    dprobe::Drive_System& drives_;
    dprobe::Volume_Information_Source& volumes_;
    Dialogs& dialogs_;
    QLineEdit* folder_;
    QTreeWidget* table_;
    QTreeWidget* summary_;
    QTimer refresh_;
    Drive_Job job_;  // the verdicts, the checks before an erase
    std::vector<std::unique_ptr<Row>> rows_;
    bool asking_ = false;             // the erase questions are open
    std::optional<Listing> waiting_;  // arrived while the rows were held
};
