// The surface scan tab: the range modes, the partition choice, the start/stop button with its
// checks, and the scan worker. What the worker shows is in scan_display.cpp.
#pragma once

#include "bad_test.h"
#include "device/drive_device.h"
#include "drive_job.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

namespace Ui { class TForm1; }
class Dialogs;
class QPainter;
class QRect;
class Report_Writer;
class Scan_Result_Dialog;
class TForm1;

class Scan_Panel : private dprobe::Scan_View {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    Scan_Panel(TForm1& form, Ui::TForm1& ui, dprobe::Drive_System& drives, Dialogs& dialogs, Report_Writer& reports);
    // Stops a scan still running, as its button does.
    ~Scan_Panel() override;

    // The tab's handlers; TForm1's designed handlers call them.
    void Whole_Drive_Mode();
    void Custom_Range_Mode();
    void Partition_Mode();
    void Choose_Partition();
    void Start_Or_Stop();
    void Draw_Cell(QPainter& canvas, int column, int row, const QRect& rect) const;
    void Stop();

    // The tab's drive work before a scan (the drive's check, a partition's range).
    Drive_Job& Job() { return job_; }

    // True while no scan runs; the report check box at the last press; the seven latency
    // counters, written by the running worker only.
    bool Scan_Idle = true;
    bool Save_Report = false;
    QString Scan_Report_Folder;  // chosen before the scan starts; empty: this run's temporary folder
    dprobe::Class_Counts Class_Count{};
    std::unique_ptr<BAD_Test> Scan_Thread;  // the current or last scan, until the next start

private:
    // The set-up at the start press.
    struct Scan_Request {
        int block_size_item = 0;
        qint64 start = 0;
        qint64 end = 0;  // the last sector to read
        bool custom_range = false;
    };
    // The chosen drive as a check before the start found it.
    struct Drive_Check {
        bool present = false;  // opens read-only and is still the disk it was when listed
        std::vector<dprobe::Partition_Entry> partitions;
    };

    void Start(const Scan_Request& request, const Drive_Check& check);
    bool Scan_Range_Valid() const;

    // What the worker shows, each call on the window thread while the worker waits.
    void Disable_Controls() override;
    void Enable_Controls() override;
    void Show_Progress(const dprobe::Scan_Progress& progress) override;
    void Clear_Map() override;
    void Paint_Block(const dprobe::Map_Cell& cell) override;
    void Mark_Bad_Cell(const dprobe::Map_Cell& cell) override;
    void Paint_Group(int first_row, const std::vector<std::uint32_t>& colours) override;
    void Write_Report(const dprobe::Scan_Outcome& outcome) override;
    // At the end the map shows the whole range: each cell a stretch of the disk in the colour
    // of the worst block in it, so that no BAD or slow block is off the page.
    void Show_Overview(const dprobe::Scan_Outcome& outcome);

    TForm1& form_;
    Ui::TForm1& ui_;
    dprobe::Drive_System& drives_;
    Dialogs& dialogs_;
    Report_Writer& reports_;
    Drive_Job job_;
    std::vector<dprobe::Partition_Entry> partitions_;  // of the drive scanned, for the result list
    Scan_Result_Dialog* scan_result_ = nullptr;  // made at the first scan's end, owned by the window
};
