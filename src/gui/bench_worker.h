// One drive's job on the bench: a scan, an erase or a self-test on a thread of its own. It
// never waits for the window: the bench reads how far it got when it looks, and what it came
// to once it has ended.
#pragma once

#include "work/clocks.h"
#include "drives/disk_record.h"
#include "health/drive_health.h"
#include "erase/erase_engine.h"
#include "scan/scan_engine.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class Bench_Worker : public QThread {
public:
    enum class Job { Scan, Quick_Erase, Full_Erase, Self_Test };

    // How far the job got: what the bench shows while it runs.
    struct Progress {
        float percent = 0;
        std::string speed_text;  // MB/s, empty when the job has none
        double remaining_days = 0;
        bool verifying = false;  // an erase reads its zeros back
    };

    // DISK is the drive as it was chosen: an erase writes only where its writing handle still
    // reaches that disk.
    Bench_Worker(Job job, dprobe::Drive_System& drives, const dprobe::DiskStrcture& disk);
    // Stops the job and waits for its end.
    ~Bench_Worker() override;

    Job Kind() const { return job_; }
    // The job ends at its next step; a drive's own self-test is aborted on the drive.
    void Stop() { stop_ = true; Stop_Engines(); }
    bool Stop_Asked() const { return stop_; }
    Progress Now() const;

    // Once the thread has ended: what the job came to.
    const dprobe::Scan_Outcome* Scan_Result() const;
    const dprobe::Erase_Outcome* Erase_Result() const;
    // The self-test's end: the status the drive logged, or why it could not run.
    const QString& Self_Test_Result() const { return self_test_result_; }
    bool Self_Test_Passed() const { return self_test_passed_; }

protected:
    void run() override;

private:
    class Views;
    void Stop_Engines();
    void Run_Self_Test();
    void Set_Progress(const Progress& progress);

    const Job job_;
    dprobe::Drive_System& drives_;
    const dprobe::DiskStrcture disk_;
    std::atomic<bool> stop_{false};
    mutable std::mutex lock_;
    Progress progress_;
    dprobe::Steady_Millisecond_Clock milliseconds_;
    dprobe::Local_Wall_Clock wall_clock_;
    dprobe::Inline_Synchronizer synchronizer_;
    std::unique_ptr<Views> views_;
    dprobe::Class_Counts class_count_{};
    std::unique_ptr<dprobe::BAD_Test_Engine> scan_;
    std::unique_ptr<dprobe::HDD_Erase_Engine> erase_;
    QString self_test_result_;
    bool self_test_passed_ = false;
};
