/*
 * Runs one drive's job on a thread of its own. The constructor builds a scan engine, an erase
 * engine, or neither for a self-test, and run() picks whichever was built. The engines report
 * through Views, which passes on only progress: it goes into a snapshot behind lock_ that the
 * bench reads with Now(), and everything else the engines would show is dropped. Stop() sets
 * stop_, which the self-test loop checks, and sets the engines' own stop requests. The results can
 * be read only once the thread has finished.
 */
#include "bench_worker.h"

#include "drives/read_disk_identity.h"

#include <QCoreApplication>

#include <chrono>

namespace {
// The self-test sleeps in slices this long so that a stop is seen within about 100 ms. For
// example, a 2 s poll interval is up to 20 slices.
constexpr std::chrono::milliseconds STOP_CHECK{100};
} // namespace

// The engines' views: progress goes into the worker's snapshot, nothing waits for a window.
class Bench_Worker::Views : public dprobe::Scan_View, public dprobe::Erase_View {
public:
    explicit Views(Bench_Worker& worker) : worker_(worker) {}

    void Disable_Controls() override {}
    void Enable_Controls() override {}
    // A scan has no read-back pass, so verifying is always false here.
    void Show_Progress(const dprobe::Scan_Progress& progress) override {
        worker_.Set_Progress({progress.percent, progress.speed_text, progress.remaining_days, false});
    }
    void Clear_Map() override {}
    void Paint_Block(const dprobe::Map_Cell&) override {}
    void Mark_Bad_Cell(const dprobe::Map_Cell&) override {}
    void Paint_Group(int, const std::vector<std::uint32_t>&) override {}
    void Write_Report(const dprobe::Scan_Outcome&) override {}

    // The map cell is ignored; only the erase's percent, speed, time left and verifying flag reach
    // the snapshot.
    void Show_Progress(const dprobe::Erase_Progress& progress, const dprobe::Map_Cell&) override {
        worker_.Set_Progress({progress.percent, progress.speed_text, progress.remaining_days, progress.verifying});
    }
    void Show_Quick_Result(const dprobe::Erase_Outcome&) override {}
    void Show_Erase_Result(const dprobe::Erase_Outcome&) override {}
    void Write_Report(const dprobe::Erase_Outcome&) override {}

private:
    Bench_Worker& worker_;
};

// The engines take references to milliseconds_, wall_clock_, synchronizer_, *views_ and
// class_count_. All of these are declared before scan_ and erase_, so they already exist. A scan
// covers sector 0 up to Total_Sector. A full erase keeps the engine's default mode and turns on
// Verify, while a quick erase only switches the mode. A self-test builds no engine, so run() falls
// through to Run_Self_Test.
Bench_Worker::Bench_Worker(Job job, dprobe::Drive_System& drives, const dprobe::DiskStrcture& disk)
    : job_(job), drives_(drives), disk_(disk), views_(std::make_unique<Views>(*this)) {
    switch (job) {
    case Job::Scan:
        scan_ = std::make_unique<dprobe::BAD_Test_Engine>(
            dprobe::Scan_Parts{drives, milliseconds_, wall_clock_, synchronizer_, *views_, class_count_});
        scan_->Device_Path = disk.Device_Path;
        scan_->Chosen_Identity = disk.Identity;
        scan_->Start_Sector = 0;
        scan_->End_Sector = disk.Total_Sector;
        break;
    case Job::Quick_Erase:
    case Job::Full_Erase:
        erase_ = std::make_unique<dprobe::HDD_Erase_Engine>(
            dprobe::Erase_Parts{drives, milliseconds_, wall_clock_, synchronizer_, *views_});
        erase_->Device_Path = disk.Device_Path;
        erase_->Chosen_Identity = disk.Identity;
        if (job == Job::Quick_Erase)
            erase_->Erase_Mode = dprobe::QUICK_ERASE;
        else
            erase_->Verify = true;
        break;
    case Job::Self_Test:
        break;
    }
}

Bench_Worker::~Bench_Worker() {
    // Stopping first makes a running engine or self-test loop end, so the wait below does not
    // block until the job would finish by itself.
    Stop();
    wait();
}

void Bench_Worker::Stop_Engines() {
    // A self-test has no engine and relies on stop_ alone.
    if (scan_)
        scan_->Stop_Request = true;
    if (erase_)
        erase_->Stop_Request = true;
}

void Bench_Worker::Set_Progress(const Progress& progress) {
    // The worker thread writes and the window thread reads, so every access goes through lock_.
    const std::lock_guard<std::mutex> hold(lock_);
    progress_ = progress;
}

Bench_Worker::Progress Bench_Worker::Now() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return progress_;
}

const dprobe::Scan_Outcome* Bench_Worker::Scan_Result() const {
    // Returns null while the thread runs or when this worker holds no scan. The outcome lives in
    // the engine, so the pointer is good as long as the worker.
    return scan_ && isFinished() ? &scan_->Outcome() : nullptr;
}

const dprobe::Erase_Outcome* Bench_Worker::Erase_Result() const {
    return erase_ && isFinished() ? &erase_->Outcome() : nullptr;
}

void Bench_Worker::run() {
    if (scan_)
        scan_->Execute();
    else if (erase_)
        erase_->Execute();
    else
        Run_Self_Test();
}

// The drive's own short test: started, followed until the drive says it ended, and aborted
// on the drive when the bench stops it.
void Bench_Worker::Run_Self_Test() {
    const auto text = [](const char* korean) { return QCoreApplication::translate("Self_Test", korean); };
    auto device = drives_.Open(disk_.Device_Path, dprobe::Open_Mode{});
    if (!device) {
        // A drive that cannot be opened ends the job with the error's description, and the pass
        // flag stays false.
        self_test_result_ = QString::fromStdString(device.error().Describe());
        return;
    }
    // The device now at the path must still be the chosen disk; otherwise no test is started.
    if (!dprobe::Same_Disk(disk_.Identity, dprobe::Read_Disk_Identity(*device.value()))) {
        self_test_result_ = QCoreApplication::translate("Bench_Panel", "다른 디스크가 연결되어 있습니다");
        return;
    }
    auto health = dprobe::Read_Drive_Health(*device.value());
    // No test is started when health cannot be read or the drive does not offer the short test.
    if (!health || !dprobe::Offers_Self_Test(health.value(), dprobe::SELF_TEST_SHORT)) {
        self_test_result_ = QCoreApplication::translate("Bench_Panel", "자가 검사를 지원하지 않습니다");
        return;
    }
    if (const auto started = dprobe::Start_Self_Test(*device.value(), health.value(), dprobe::SELF_TEST_SHORT); !started) {
        self_test_result_ = QString::fromStdString(started.error().Describe());
        return;
    }
    const auto interval = dprobe::Self_Test_Poll_Interval(health.value(), dprobe::SELF_TEST_SHORT);
    for (;;) {
        // Sleeps up to one poll interval, ending early once a stop is asked.
        for (auto waited = std::chrono::milliseconds(0); waited < interval && !stop_; waited += STOP_CHECK)
            QThread::msleep(static_cast<unsigned long>(STOP_CHECK.count()));
        if (stop_) {
            // The abort is sent through Start_Self_Test with the abort code. The result reads as
            // stopped, or as why the abort failed.
            const auto aborted = dprobe::Start_Self_Test(*device.value(), health.value(), dprobe::SELF_TEST_ABORT);
            self_test_result_ = aborted ? QCoreApplication::translate("Bench_Panel", "자가 검사를 중지했습니다")
                                        : QString::fromStdString(aborted.error().Describe());
            return;
        }
        const auto remaining = dprobe::Self_Test_Remaining(*device.value(), health.value());
        if (!remaining) {
            self_test_result_ = QString::fromStdString(remaining.error().Describe());
            return;
        }
        // An empty value means the drive has no test running any more, so polling ends.
        if (!remaining.value())
            break;
        // The remaining percent is capped at 100 and turned into progress. For example, 70
        // remaining shows 30, and 120 shows 0.
        Set_Progress({100.0f - static_cast<float>(std::min(*remaining.value(), 100u)), {}, 0, false});
    }
    Set_Progress({100, {}, 0, false});
    const auto after = dprobe::Read_Drive_Health(*device.value());
    // If health cannot be read again or the log is empty, a plain finished message is kept and the
    // pass flag stays false.
    const auto entries = after ? after.value().self_tests : std::nullopt;
    if (!entries || entries->empty()) {
        self_test_result_ = QCoreApplication::translate("Bench_Panel", "자가 검사가 끝났습니다");
        return;
    }
    // The status is translated under the "Self_Test" context, unlike the other messages here.
    self_test_result_ = text(entries->front().status_korean);
    self_test_passed_ = entries->front().passed;
}
