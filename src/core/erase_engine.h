// The data erase: a quick erase re-initialises the drive with an empty partition table; a
// full erase does that and then overwrites every sector with zeros, timing every 64 KiB
// write and painting a 160 x 64 map in which cell n stands for the n-th 1/10240 of the drive.
#pragma once

#include "clocks.h"
#include "disk_identity.h"
#include "drive_device.h"
#include "erase_refusal.h"
#include "progress_meter.h"
#include "scan_engine.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

constexpr int ERASE_MAP_COLUMNS = 160;
constexpr int ERASE_MAP_ROWS = 64;
constexpr int ERASE_MAP_CELLS = ERASE_MAP_COLUMNS * ERASE_MAP_ROWS;
constexpr std::uint64_t ERASE_BLOCK_SIZE = 65536;
constexpr std::uint32_t COLOUR_GOOD_WRITE = 0x00FF00;     // the slowest write in the cell under 300 ms
constexpr std::uint32_t COLOUR_SLOW_WRITE = 0x0000FF;     // 300 ms or more
constexpr std::uint32_t COLOUR_FAILED_WRITE = 0x000000;   // a write in the cell failed
constexpr std::int64_t SLOW_WRITE_MS = 300;

constexpr int QUICK_ERASE = 1;  // Erase_Mode; any other value is a full erase

struct Erase_Progress : Work_Progress {
    std::int64_t sectors_written = 0;
};

struct Erase_Outcome {
    std::string device_path;
    bool quick = false;
    bool completed = false;          // the erase went through the whole drive (or the quick steps)
    std::uint64_t blocks_written = 0;
    std::uint64_t blocks_failed = 0; // writes that failed, the tail included
    std::string failure;             // why the drive could not be opened or re-initialised
    std::optional<Erase_Refusal> refusal;  // the checks on the writing handle refused: nothing written
    double start_time = 0;
    double end_time = 0;

    // Only an erase that ran to the end with every write and check succeeding.
    bool Succeeded() const { return completed && blocks_failed == 0 && failure.empty() && !refusal; }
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
    std::atomic<bool> Stop_Request{false};

    // Read inside synchronised calls, and afterwards.
    Erase_Progress Progress() const;
    const Erase_Outcome& Outcome() const { return outcome_; }

private:
    // Opens the drive for the erase and checks it; empty, with the outcome saying why, when
    // it must not be written.
    std::unique_ptr<Drive_Device> Open_Chosen_Drive(bool direct);
    void Quick_Erase();
    void Full_Erase();
    bool Write_Zeros(Drive_Device& device, const void* zeros, std::uint64_t length);
    void Paint_Finished_Cells();
    std::uint64_t Cell_End(int cell) const;
    void Finish();

    Erase_Parts parts_;
    Erase_Outcome outcome_;
    Progress_Meter meter_;
    std::uint64_t total_bytes_ = 0;
    std::uint64_t write_position_ = 0;
    std::uint64_t block_size_ = ERASE_BLOCK_SIZE;
    std::uint64_t cell_bytes_ = 0;
    std::uint64_t last_write_ms_ = 0;
    std::int64_t cell_max_ms_ = 0;
    bool completed_ = false;
    int next_cell_ = 0;  // the first cell not painted yet
    std::vector<bool> bad_cells_;
};

} // namespace dprobe
