// The erase tab: the start/stop button with its refusals and questions, and the erase worker.
// The checks before the start run off the window thread; what the worker shows is in
// erase_display.cpp.
#pragma once

#include "drives/disk_record.h"
#include "drive_job.h"
#include "erase/erase_engine.h"
#include "hdd_erase.h"
#include "drives/volume_information.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui { class TForm1; }
class Dialogs;
class QPainter;
class QRect;
class Report_Writer;
class TForm1;

class Erase_Panel : private dprobe::Erase_View {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    Erase_Panel(TForm1& form, Ui::TForm1& ui, dprobe::Drive_System& drives, dprobe::Volume_Information_Source& volumes,
                Dialogs& dialogs, Report_Writer& reports);
    ~Erase_Panel() override;

    // The tab's handlers; TForm1's designed handlers call them.
    void Start_Or_Stop();
    void Draw_Cell(QPainter& canvas, int column, int row, const QRect& rect) const;
    // A running erase is stopped; returns once its worker has ended.
    void Stop();
    // True when no erase runs, or the operator chose to stop it (then stopped).
    bool Allows_Closing();

    // The tab's drive work before an erase (the start check).
    Drive_Job& Job() { return job_; }

    // 1 while no erase runs; the report folder chosen and tried before the start (empty:
    // this run's temporary folder).
    std::uint8_t Erase_Idle = 1;
    QString Erase_Report_Folder;
    std::unique_ptr<HDD_Erase> Erase_Thread;

private:
    // READERS: the other programs that read the drive, named in the question.
    void Ask_And_Start(const dprobe::DiskStrcture& disk, bool quick, const QString& readers);

    // What the worker shows, each call on the window thread while the worker waits.
    void Disable_Controls() override;
    void Enable_Controls() override;
    void Show_Progress(const dprobe::Erase_Progress& progress, const dprobe::Map_Cell& cell) override;
    void Mark_Bad_Cell(const dprobe::Map_Cell& cell) override;
    void Show_Quick_Result(const dprobe::Erase_Outcome& outcome) override;
    // Modal: the worker, waiting in its synchronised call, goes on once the operator closed it.
    void Show_Erase_Result(const dprobe::Erase_Outcome& outcome) override;
    // Kept in the folder the operator chose, or in this run's temporary folder and only shown.
    void Write_Report(const dprobe::Erase_Outcome& outcome) override;
    bool Show_Refusal(const dprobe::Erase_Outcome& outcome);

    TForm1& form_;
    Ui::TForm1& ui_;
    dprobe::Drive_System& drives_;
    dprobe::Volume_Information_Source& volumes_;
    Dialogs& dialogs_;
    Report_Writer& reports_;
    Drive_Job job_;
};
