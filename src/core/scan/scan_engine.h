// The surface scan: reads a sector range block by block, times every read into a latency
// class or BAD, keeps speed and time estimates, and drives a 50 x 40 map of coloured cells.
// Everything it shows goes through Synchronize to a view, so a window can run it on a
// worker thread and a terminal can run it inline.
#pragma once

#include "work/clocks.h"
#include "drives/disk_identity.h"
#include "device/drive_device.h"
#include "work/map_cell.h"
#include "work/progress_meter.h"
#include "work/synchronizer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

constexpr int SCAN_MAP_COLUMNS = 50;
constexpr int SCAN_MAP_ROWS = 40;
constexpr int SCAN_GROUP_SIZE = 1000;  // blocks per group: one half of the map
constexpr int LATENCY_CLASS_COUNT = 7;
constexpr int BAD_CLASS = 6;
constexpr std::uint32_t SLOW_READ_MS = 500;
// What one read may take where the drive takes reads with a time limit.
constexpr std::uint32_t DEFAULT_READ_TIMEOUT_MS = 10'000;
// Reads in a row left unanswered that mean the drive has stopped answering.
constexpr int UNANSWERED_READS_OF_A_LOST_DRIVE = 3;
// What reading the BAD blocks again sector by sector may take in all.
constexpr std::uint32_t DEFAULT_REFINE_BUDGET_MS = 300'000;

using Class_Counts = std::array<std::uint64_t, LATENCY_CLASS_COUNT>;

// Class 0-5 of a read time: under 5, 20, 50, 150, 500 ms, 500 ms and more.
int Latency_Class(std::uint64_t milliseconds);

// Map colours as 0x00BBGGRR.
std::uint32_t Class_Colour(int latency_class);

// Why a block could not be read.
enum class Bad_Cause { Medium_Error, Timeout, Interface_Error, Other };
Bad_Cause Bad_Cause_Of(Failure_Kind kind);
// "medium_error", "timeout", "interface_error", "other": the names in JSON and CSV.
const char* Bad_Cause_Name(Bad_Cause cause);

// A BAD or slow block; sectors are 512-byte sectors, as everywhere in a scan.
struct Block_Finding {
    std::uint64_t first_sector = 0;
    std::uint64_t sectors = 0;
    std::uint32_t milliseconds = 0;              // the read time; of a BAD block, until it failed
    Bad_Cause cause = Bad_Cause::Other;          // of a BAD block
    std::optional<std::uint64_t> medium_sector = std::nullopt;  // where the drive said its medium failed

    friend bool operator==(const Block_Finding&, const Block_Finding&) = default;
};

// What the progress texts show.
struct Scan_Progress : Work_Progress {
    std::int64_t current_sector = 0;
    Class_Counts counts{};
};

// What the report tells of a finished scan.
// The phases of a scan a stop can end: the pass over the range, or the reading of its BAD
// blocks again sector by sector.
enum class Scan_Phase { Reading, Refining };
// "reading", "refining": the names in JSON.
const char* Scan_Phase_Name(Scan_Phase phase);

struct Scan_Outcome {
    std::string device_path;
    std::uint64_t start_sector = 0;
    std::uint64_t end_sector = 0;  // exclusive
    std::uint64_t block_bytes = 0;
    std::uint64_t blocks_processed = 0;
    bool completed = false;                // the pass went over the whole range
    std::optional<Scan_Phase> stopped_in;  // the phase a stop ended; none when no stop came
    bool drive_lost = false;         // the drive went away or stopped answering during the scan
    std::string open_error;          // why the drive could not be opened; empty when it was
    // Why the scan stopped on a request the drive or the system refused as malformed (a range
    // or block size that does not fit the logical sectors): no medium fault, never BAD.
    std::string request_error;
    std::uint32_t logical_sector_bytes = 512;
    double start_time = 0, sample_time = 0, end_time = 0;
    Class_Counts counts{};
    std::vector<Block_Finding> bad_blocks;   // every BAD block (and a failed tail)
    std::vector<Block_Finding> slow_blocks;  // every block of 500 ms and more
    // The unreadable sectors of the BAD blocks, read again one logical sector at a time after
    // the pass: the first 512-byte sector of each. Incomplete when the time ran out, the scan
    // was stopped or the drive stopped answering first.
    std::vector<std::uint64_t> bad_sectors;
    bool bad_sectors_complete = true;
    // The whole range at a glance: SCAN_MAP_COLUMNS x SCAN_MAP_ROWS cells, row by row, each a
    // stretch of the range holding the worst class of the blocks read in it (BAD_CLASS the
    // worst), NOT_READ where the scan did not reach.
    static constexpr int NOT_READ = -1;
    std::vector<int> overview;

    // The sector after the whole blocks read: where a stopped scan stopped (the end when complete).
    std::uint64_t Stop_Sector() const;
};

// The colour of an overview cell: its class's, white where nothing was read.
std::uint32_t Overview_Colour(int cell_class);
// How many sectors one overview cell stands for (the last may hold fewer), at least 1.
std::uint64_t Overview_Cell_Sectors(const Scan_Outcome& outcome);

class Scan_View {
public:
    virtual ~Scan_View() = default;
    virtual void Disable_Controls() = 0;
    virtual void Enable_Controls() = 0;
    virtual void Show_Progress(const Scan_Progress& progress) = 0;
    virtual void Clear_Map() = 0;
    virtual void Paint_Block(const Map_Cell& cell) = 0;
    virtual void Mark_Bad_Cell(const Map_Cell& cell) = 0;
    // 1000 colours into one half, column by column: colour i goes to column i / 20 and row
    // first_row + i % 20.
    virtual void Paint_Group(int first_row, const std::vector<std::uint32_t>& colours) = 0;
    virtual void Write_Report(const Scan_Outcome& outcome) = 0;
    // After the pass: the BAD blocks are read again sector by sector, `done` of `count`.
    virtual void Show_Refining(std::size_t /*done*/, std::size_t /*count*/) {}
};

struct Scan_Parts {
    Drive_System& drives;
    Millisecond_Clock& milliseconds;
    Wall_Clock& wall_clock;
    Synchronizer& synchronizer;
    Scan_View& view;
    Class_Counts& Class_Count;  // the window's counters: zeroed by it before the start
};

class BAD_Test_Engine {
public:
    explicit BAD_Test_Engine(Scan_Parts parts) : parts_(parts) {}

    // The whole scan; returns when the range is read, a stop was asked, or the drive failed.
    void Execute();

    std::string Device_Path;
    // When set, the scan reads only while the disk behind Device_Path is still this one.
    std::optional<Disk_Identity> Chosen_Identity;
    std::uint64_t Start_Sector = 0;
    std::uint64_t End_Sector = 0;
    std::uint64_t Block_Bytes = 65536;
    std::uint32_t Read_Timeout_Ms = DEFAULT_READ_TIMEOUT_MS;
    std::uint32_t Refine_Budget_Ms = DEFAULT_REFINE_BUDGET_MS;
    std::atomic<bool> Stop_Request{false};

    // Read by the view inside synchronised calls, and afterwards.
    Scan_Progress Progress() const;
    const Scan_Outcome& Outcome() const { return outcome_; }

private:
    enum class Read_Result { Read, Failed, Drive_Lost, Malformed };

    // One read within the time limit where the drive has one; with `retry`, a failure that is
    // no timeout is tried once more at once. The last failure stays in last_failure_.
    Read_Result Read_Range(Block_Io& device, std::uint64_t offset, void* buffer, std::size_t length, bool retry);
    // `read_us`: the transfer time of a read that succeeded.
    Read_Result Timed_Read(Block_Io& device, void* buffer, std::uint64_t& read_us);
    Block_Finding Bad_Finding(std::uint64_t offset, std::uint64_t length, std::uint32_t milliseconds) const;
    // After the pass: every BAD block read again one logical sector at a time.
    void Find_Bad_Sectors(Block_Io& device);
    void Count_Time(std::uint64_t milliseconds);
    // The block at `offset` of `length` bytes in its class on the overview.
    void Note_Overview(std::uint64_t offset, std::uint64_t length, int latency_class);
    // The short block after the last whole one: read once, timed and counted like the others.
    Read_Result Read_Tail(Block_Io& device);
    void Map_Step(bool block_read);
    void Stop_In(Scan_Phase phase);  // a stop ends the scan in PHASE
    void Finish();

    // Display operations: each runs inside a synchronised call.
    void Paint_Block_At_Cursor(std::uint32_t colour, bool bad);
    void Paint_Pending(std::size_t count);
    void Paint_Group();
    void Clear_Map_And_Cursor();

    Scan_Parts parts_;
    Scan_Outcome outcome_;
    Progress_Meter meter_;
    std::uint32_t logical_sector_bytes_ = 512;
    bool reads_within_ = true;         // until the drive says it takes no reads with a time limit
    int unanswered_in_a_row_ = 0;
    Device_Error last_failure_;
    std::uint64_t read_position_ = 0;  // bytes
    std::uint64_t block_count_ = 0;
    std::uint64_t tail_bytes_ = 0;
    std::uint64_t block_index_ = 0;
    bool completed_ = false;
    // The map: the cursor, the block times not painted yet and the group they belong to.
    int map_row_ = 0;
    int map_col_ = 0;
    std::uint32_t last_read_ms_ = 0;
    bool group_alert_ = false;
    std::vector<std::uint64_t> block_times_;
    int group_count_ = 1;
    bool upper_half_next_ = true;
    bool per_block_painting_ = false;
};

} // namespace dprobe
