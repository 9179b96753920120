// The data erase: a quick erase re-initialises the drive with an empty partition table; a
// full erase does that and then overwrites every sector with zeros in large requests, and
// shows it in 64 KiB blocks: counts, speed and a 160 x 64 map in which cell n stands for the
// n-th 1/10240 of the drive. On request it reads the drive back.
#pragma once

#include "work/clocks.h"
#include "drives/disk_identity.h"
#include "device/drive_device.h"
#include "erase/erase_map.h"
#include "erase/erase_refusal.h"
#include "erase/erase_verify.h"
#include "erase/purge_plan.h"
#include "health/key_smart_counters.h"
#include "work/progress_meter.h"
#include "work/map_cell.h"
#include "work/synchronizer.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

constexpr int QUICK_ERASE = 1;  // Erase_Mode; any other value is a full erase

// Bytes of one write of the full erase, a whole number of 64 KiB blocks. Synchronous 64 KiB
// writes leave a drive idle between them; a request of 1 MiB or more keeps it busy. The
// device's own limit (`largest_transfer`, 0 when unknown) is followed from 1 MiB up to 4 MiB,
// which bounds the buffer and how long a stop waits.
std::uint64_t Erase_Request_Bytes(std::uint64_t largest_transfer);

struct Erase_Progress : Work_Progress {
    std::int64_t sectors_written = 0;  // during the read-back: the sectors read back
    bool verifying = false;            // the read-back after the zeros, not the writing
};

// What a purge asked of the drive and how far it got.
struct Purge_Record {
    Purge_Technique technique = Purge_Technique::Nvme_Format_User_Data;
    std::string choice_reason;          // why this method and command, in the report's words
    std::vector<std::string> reached;   // every namespace the command reaches, the chosen one first
    bool sent = false;                  // the command went to the drive
    bool still_running = false;         // following it stopped while the drive went on
    bool sampled = false;               // the read-back covered random stripes, not every sector
    bool compared_with_before = false;  // the read-back counted sectors that read as before (crypto)
};

struct Erase_Outcome {
    std::string device_path;
    bool quick = false;
    std::optional<Purge_Record> purge;  // the drive's own command erased, not writes from the host
    bool completed = false;           // the erase went through the whole drive (or the quick steps)
    std::uint64_t blocks_written = 0; // 64 KiB blocks (the tail counts as one)
    std::uint64_t blocks_failed = 0;  // 64 KiB blocks that could not be written, the tail included
    std::string failure;              // why the drive could not be opened or re-initialised
    std::optional<Erase_Refusal> refusal;  // the checks on the writing handle refused: nothing written
    std::optional<Erase_Verification> verification;  // the read-back, when asked for and every block was reached
    std::optional<Key_Smart_Counters> smart_before;  // empty: the drive did not answer SMART
    std::optional<Key_Smart_Counters> smart_after;
    double start_time = 0;
    double end_time = 0;

    // Only an erase that ran to the end with every write and check succeeding.
    bool Succeeded() const {
        return completed && blocks_failed == 0 && failure.empty() && !refusal &&
               (!verification || verification->Clean());
    }
};

class Erase_View {
public:
    virtual ~Erase_View() = default;
    virtual void Disable_Controls() = 0;
    virtual void Enable_Controls() = 0;
    // The labels, and the cell painted in the colour of its slowest write.
    virtual void Show_Progress(const Erase_Progress& progress, const Map_Cell& cell) = 0;
    virtual void Mark_Bad_Cell(const Map_Cell& cell) = 0;
    virtual void Show_Quick_Result(const Erase_Outcome& outcome) = 0;
    // Returns when the operator has closed the result.
    virtual void Show_Erase_Result(const Erase_Outcome& outcome) = 0;
    // The last step of every erase that ran, quick or full: the report of what was done.
    virtual void Write_Report(const Erase_Outcome& outcome) = 0;
};

struct Erase_Parts {
    Drive_System& drives;
    Millisecond_Clock& milliseconds;
    Wall_Clock& wall_clock;
    Synchronizer& synchronizer;
    Erase_View& view;
};

class HDD_Erase_Engine {
public:
    explicit HDD_Erase_Engine(Erase_Parts parts) : parts_(parts) {}

    void Execute();

    std::string Device_Path;
    // The disk that was chosen; the erase writes only when the handle reaches that disk.
    Disk_Identity Chosen_Identity;
    int Erase_Mode = 0;
    std::uint64_t Total_Sector = 0;  // set from the drive's size on the writing handle
    bool Verify = false;  // a full erase reads the drive back through its own handle
    std::atomic<bool> Stop_Request{false};

    // Read inside synchronised calls, and afterwards.
    Erase_Progress Progress() const;
    const Erase_Outcome& Outcome() const { return outcome_; }
    // The bytes of each write of the latest full erase.
    std::uint64_t Request_Bytes() const { return request_bytes_; }

private:
    // Opens the drive for the erase and checks it; empty, with the outcome saying why, when
    // it must not be written.
    std::unique_ptr<Drive_Device> Open_Chosen_Drive(bool direct);
    void Quick_Erase();
    void Full_Erase();
    void Write_Request(Block_Io& device, const void* zeros, std::uint64_t length);
    bool Write_Zeros(Block_Io& device, const void* zeros, std::uint64_t offset, std::uint64_t length);
    void Read_Back(Block_Io& device);
    void Paint_Finished_Cells();
    void Finish();

    Erase_Parts parts_;
    Erase_Outcome outcome_;
    Progress_Meter meter_;
    Erase_Map_Layout map_;
    double start_time_ = 0;
    std::uint64_t request_bytes_ = 0;
    std::uint32_t sector_bytes_ = 512;  // the drive's logical sector: what the read-back re-reads alone
    std::uint64_t position_ = 0;  // bytes written (or read back) so far
    bool completed_ = false;
    bool verifying_ = false;
    bool bad_request_ = false;    // the system refused a write as malformed: nothing more is tried
    int next_cell_ = 0;           // the first cell not painted yet
    std::vector<bool> bad_cells_;            // a 64 KiB block in the cell could not be written (or read back as zeros)
    std::vector<std::int64_t> cell_max_ms_;  // the slowest write per 64 KiB that touched the cell
};

} // namespace dprobe
