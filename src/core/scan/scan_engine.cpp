/*
 * Runs a surface scan over a range of 512-byte sectors. Execute opens the drive read-only, checks
 * its identity and sector alignment, then reads whole blocks and a short tail through Read_Range,
 * which picks the timed or plain read, retries once and tells a failed block from a lost drive.
 * Each result feeds the class counters, the findings lists, the proportional overview and
 * Map_Step, which paints clean groups of blocks as one half of the map and paints cell by cell
 * once a group holds a slow or failed block. Finish always completes the outcome and hands it to
 * the view's report.
 */
#include "scan/scan_engine.h"

#include "device/aligned_buffer.h"
#include "scan/sector_alignment.h"
#include "drives/read_disk_identity.h"

#include <algorithm>
#include <cstddef>

namespace dprobe {

const char* Scan_Phase_Name(Scan_Phase phase) {
    return phase == Scan_Phase::Refining ? "refining" : "reading";
}

// A stopped scan reports the first sector after its whole processed blocks, capped at the end. For
// example, start 0, 65536-byte blocks (128 sectors each) and 10 blocks processed give sector 1280.
std::uint64_t Scan_Outcome::Stop_Sector() const {
    if (completed)
        return end_sector;
    return std::min(end_sector, start_sector + blocks_processed * (block_bytes / 512));
}

// Bounds are exclusive upper limits checked in rising order, so 30 ms falls past 5 and 20 and
// stops at class 2; SLOW_READ_MS and above land in class 5.
int Latency_Class(std::uint64_t milliseconds) {
    if (milliseconds < 5) return 0;
    if (milliseconds < 20) return 1;
    if (milliseconds < 50) return 2;
    if (milliseconds < 150) return 3;
    if (milliseconds < SLOW_READ_MS) return 4;
    return 5;
}

// The table has LATENCY_CLASS_COUNT entries, one per latency class plus BAD_CLASS as the last;
// at() throws on a class outside 0..6, including NOT_READ.
std::uint32_t Class_Colour(int latency_class) {
    static constexpr std::array<std::uint32_t, LATENCY_CLASS_COUNT> colours{
        0x00FF00, 0x00FF80, 0x00FFFF, 0x97D2F7, 0x2F9FFD, 0x0000FF, 0x000000};
    return colours.at(static_cast<std::size_t>(latency_class));
}

// NOT_READ (-1) must be caught here, because Class_Colour would throw on it.
std::uint32_t Overview_Colour(int cell_class) {
    return cell_class == Scan_Outcome::NOT_READ ? COLOUR_WHITE : Class_Colour(cell_class);
}

// Rounds up so all cells together cover the range. For example, 1,000,000 sectors over 2000 cells
// gives 500 sectors each; an empty or reversed range gives 0 and the max raises it to 1.
std::uint64_t Overview_Cell_Sectors(const Scan_Outcome& outcome) {
    const std::uint64_t range = outcome.end_sector > outcome.start_sector ? outcome.end_sector - outcome.start_sector : 0;
    const std::uint64_t cells = SCAN_MAP_COLUMNS * SCAN_MAP_ROWS;
    return std::max<std::uint64_t>(1, (range + cells - 1) / cells);
}

// Failure kinds other than these three, such as Gone or Bad_Request, fall into Other.
Bad_Cause Bad_Cause_Of(Failure_Kind kind) {
    switch (kind) {
    case Failure_Kind::Medium_Error: return Bad_Cause::Medium_Error;
    case Failure_Kind::Timeout: return Bad_Cause::Timeout;
    case Failure_Kind::Refused: return Bad_Cause::Interface_Error;
    default: return Bad_Cause::Other;
    }
}

const char* Bad_Cause_Name(Bad_Cause cause) {
    switch (cause) {
    case Bad_Cause::Medium_Error: return "medium_error";
    case Bad_Cause::Timeout: return "timeout";
    case Bad_Cause::Interface_Error: return "interface_error";
    case Bad_Cause::Other: return "other";
    }
    // Reached only for a value outside the four enumerators, since the switch has no default.
    return "other";
}

namespace {

// A read that failed because the drive went away, not because of the medium: the system says
// so (no such device), the drive has no sysfs entry any more, or it has shrunk below the range
// (a drive being removed answers reads with nothing and a size of 0).
bool Drive_Gone(const Device_Error& error, Block_Io& device, std::uint64_t range_end_bytes) {
    if (error.kind == Failure_Kind::Gone || !device.Still_Attached())
        return true;
    auto geometry = device.Geometry();
    if (!geometry)
        return geometry.error().kind == Failure_Kind::Gone;
    return geometry.value().size_bytes < range_end_bytes;
}

} // namespace

// Every field a scan uses is reset first, so state from an earlier run on the same engine does not
// carry over into this one.
void BAD_Test_Engine::Execute() {
    meter_.Start(parts_.wall_clock.Now());
    parts_.synchronizer.Synchronize([this] { parts_.view.Disable_Controls(); });

    map_row_ = map_col_ = 0;
    group_count_ = 1;
    upper_half_next_ = true;
    completed_ = false;
    per_block_painting_ = false;
    group_alert_ = false;
    block_times_.clear();
    block_index_ = 0;
    reads_within_ = true;
    unanswered_in_a_row_ = 0;
    read_position_ = Start_Sector * 512;
    outcome_ = Scan_Outcome{};
    outcome_.overview.assign(SCAN_MAP_COLUMNS * SCAN_MAP_ROWS, Scan_Outcome::NOT_READ);

    // An end at or before the start gives an empty range: no blocks and no tail, so the pass ends
    // at once. For example, 1000 sectors (512000 bytes) in 65536-byte blocks give 7 whole blocks
    // and a 53248-byte tail.
    const std::uint64_t range_bytes = End_Sector > Start_Sector ? (End_Sector - Start_Sector) * 512 : 0;
    block_count_ = Block_Bytes ? range_bytes / Block_Bytes : 0;
    tail_bytes_ = Block_Bytes ? range_bytes % Block_Bytes : 0;

    // Reading needs no write access: the drive is opened read-only, past the page cache.
    auto opened = parts_.drives.Open(Device_Path, Open_Mode{.write = false, .direct = true, .exclusive = false});
    // A block size of 0 is reported as an open error, so it ends the scan before any read or
    // division by it.
    if (!opened || Block_Bytes == 0) {
        outcome_.open_error = opened ? "block size of 0 bytes" : opened.error().Describe();
        return Finish();
    }
    // With a chosen identity, reading begins only if the opened drive still matches it.
    if (Chosen_Identity && !Same_Disk(*Chosen_Identity, Read_Disk_Identity(*opened.value()))) {
        outcome_.open_error = "another disk now stands behind " + Device_Path;
        return Finish();
    }
    auto blocks = opened.value()->Blocks();
    if (!blocks) {
        outcome_.open_error = blocks.error().Describe();
        return Finish();
    }
    Block_Io& device = *blocks.value();
    // The 512-byte default stays when the geometry cannot be read or reports 0 bytes per sector.
    if (auto geometry = device.Geometry(); geometry && geometry.value().bytes_per_sector != 0)
        logical_sector_bytes_ = geometry.value().bytes_per_sector;
    outcome_.logical_sector_bytes = logical_sector_bytes_;
    // A misaligned range or block size would be refused by the system on every read, so it ends
    // the scan as a request error before anything is read.
    if (const Alignment_Problem problem = Check_Alignment(Start_Sector, End_Sector, Block_Bytes, logical_sector_bytes_);
        problem != Alignment_Problem::None) {
        outcome_.request_error = Alignment_Problem_Text(problem, logical_sector_bytes_);
        return Finish();
    }
    // One zeroed buffer of one block is reused for every block of the pass; the data read is never
    // looked at.
    const Aligned_Buffer Read_Buffer = Zeroed_Aligned_Buffer(Block_Bytes);

    for (block_index_ = 0; block_index_ < block_count_; ++block_index_) {
        if (Stop_Request)
            return Stop_In(Scan_Phase::Reading);

        // The meter is sampled before each read, with the index of the block about to be read.
        meter_.Sample(block_index_, block_count_, parts_.wall_clock.Now());

        std::uint64_t read_us = 0;
        const std::uint32_t started_ms = parts_.milliseconds.Now_Ms();
        const Read_Result result = Timed_Read(device, Read_Buffer.get(), read_us);
        if (result == Read_Result::Drive_Lost) {
            outcome_.drive_lost = true;
            return Finish();
        }
        if (result == Read_Result::Malformed) {
            outcome_.request_error = last_failure_.Describe();
            return Finish();
        }
        // A failed block is counted as BAD and alerts its group. Its finding records the time
        // until failure, but its time is never added to block_times_.
        if (result == Read_Result::Failed) {
            ++parts_.Class_Count[BAD_CLASS];
            group_alert_ = true;
            outcome_.bad_blocks.push_back(
                Bad_Finding(read_position_, Block_Bytes, parts_.milliseconds.Now_Ms() - started_ms));
        }
        // The overview gets the block's latency class, or BAD_CLASS for a failed read.
        Note_Overview(read_position_, Block_Bytes, result == Read_Result::Read ? Latency_Class(last_read_ms_) : BAD_CLASS);
        read_position_ += Block_Bytes;
        meter_.Count_Transfer(Block_Bytes, read_us);
        // Map_Step runs after read_position_ has moved past the block, so any progress it shows
        // points at the next sector.
        Map_Step(result == Read_Result::Read);
    }

    // The tail after the last whole block, or a range shorter than one block: one short block,
    // counted like the others but left off the rolling map.
    if (Stop_Request)
        return Stop_In(Scan_Phase::Reading);
    // Read_Tail never retries. A Read or Failed tail both count as one more processed block.
    if (tail_bytes_ != 0) {
        switch (Read_Tail(device)) {
        case Read_Result::Drive_Lost:
            outcome_.drive_lost = true;
            return Finish();
        case Read_Result::Malformed:
            outcome_.request_error = last_failure_.Describe();
            return Finish();
        case Read_Result::Read:
        case Read_Result::Failed:
            ++block_index_;
            break;
        }
    }
    meter_.Complete();
    // The unfinished last group has not been painted yet, so its pending times are painted cell by
    // cell before the final progress.
    parts_.synchronizer.Synchronize([this] { Paint_Pending(block_times_.size()); });
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Progress(Progress()); });
    // completed_ is set before the refinement, so Finish keeps the meter's figures even when the
    // refinement is stopped or runs out of time.
    completed_ = true;
    Find_Bad_Sectors(device);
    Finish();
}

BAD_Test_Engine::Read_Result BAD_Test_Engine::Read_Range(Block_Io& device, std::uint64_t offset, void* buffer,
                                                         std::size_t length, bool retry) {
    // The first Not_Supported answer to a timed read turns reads_within_ off for good, and that
    // read and every later one go through Read_At with no time limit.
    auto read_once = [&] {
        if (reads_within_) {
            auto read = device.Read_Within(offset, buffer, length, Read_Timeout_Ms);
            if (read || read.error().kind != Failure_Kind::Not_Supported)
                return read;
            reads_within_ = false;
        }
        return device.Read_At(offset, buffer, length);
    };
    auto read = read_once();
    // Timeouts are not retried, which would double the wait; malformed requests would only be
    // refused again; a drive reported gone has nothing to answer.
    if (!read && retry && read.error().kind != Failure_Kind::Timeout && read.error().kind != Failure_Kind::Bad_Request &&
        read.error().kind != Failure_Kind::Gone) {
        const Device_Error first = read.error();
        read = read_once();  // one retry at once
        // If the retry also fails and the drive is gone, the first error decides it, even when the
        // second error alone would not show that.
        if (!read && Drive_Gone(first, device, End_Sector * 512))
            return Read_Result::Drive_Lost;
    }
    if (read) {
        unanswered_in_a_row_ = 0;
        return Read_Result::Read;
    }
    last_failure_ = read.error();
    // A malformed request says nothing of the medium, so it is never counted as BAD.
    if (last_failure_.kind == Failure_Kind::Bad_Request)
        return Read_Result::Malformed;
    if (Drive_Gone(last_failure_, device, End_Sector * 512))
        return Read_Result::Drive_Lost;
    // A drive that leaves read after read unanswered has stopped answering: waiting out the
    // time limit on every block left would take days and say nothing more.
    unanswered_in_a_row_ = last_failure_.kind == Failure_Kind::Timeout ? unanswered_in_a_row_ + 1 : 0;
    if (unanswered_in_a_row_ >= UNANSWERED_READS_OF_A_LOST_DRIVE)
        return Read_Result::Drive_Lost;
    return Read_Result::Failed;
}

// Only a successful read is timed and recorded. On failure read_us stays as the caller set it,
// which is 0 in Execute.
BAD_Test_Engine::Read_Result BAD_Test_Engine::Timed_Read(Block_Io& device, void* buffer, std::uint64_t& read_us) {
    const std::uint32_t started_ms = parts_.milliseconds.Now_Ms();
    const std::uint64_t started_us = parts_.milliseconds.Now_Us();
    const Read_Result result = Read_Range(device, read_position_, buffer, Block_Bytes, true);
    if (result != Read_Result::Read)
        return result;

    // The elapsed time is an unsigned 32-bit difference, so it stays correct across one wrap of
    // the millisecond counter.
    last_read_ms_ = parts_.milliseconds.Now_Ms() - started_ms;
    // block_times_ holds the times Map_Step paints later, so the push must happen before Map_Step
    // runs.
    block_times_.push_back(last_read_ms_);
    Count_Time(last_read_ms_);
    read_us = parts_.milliseconds.Now_Us() - started_us;
    // A slow read alerts the group, just as a failure does, so Map_Step paints it cell by cell.
    if (last_read_ms_ >= SLOW_READ_MS) {
        group_alert_ = true;
        outcome_.slow_blocks.push_back(Block_Finding{.first_sector = read_position_ / 512,
                                                     .sectors = Block_Bytes / 512,
                                                     .milliseconds = last_read_ms_});
    }
    return Read_Result::Read;
}

// Unlike a whole block, the tail's time is never added to block_times_, so it never reaches the
// rolling map. A failed tail is counted as a transfer of 0 microseconds.
BAD_Test_Engine::Read_Result BAD_Test_Engine::Read_Tail(Block_Io& device) {
    const Aligned_Buffer tail = Zeroed_Aligned_Buffer(tail_bytes_);
    const std::uint32_t started_ms = parts_.milliseconds.Now_Ms();
    const std::uint64_t started_us = parts_.milliseconds.Now_Us();
    const Read_Result result = Read_Range(device, read_position_, tail.get(), tail_bytes_, false);
    const std::uint32_t milliseconds = parts_.milliseconds.Now_Ms() - started_ms;
    if (result == Read_Result::Read) {
        Count_Time(milliseconds);
        meter_.Count_Transfer(tail_bytes_, parts_.milliseconds.Now_Us() - started_us);
        if (milliseconds >= SLOW_READ_MS)
            outcome_.slow_blocks.push_back(Block_Finding{.first_sector = read_position_ / 512,
                                                         .sectors = tail_bytes_ / 512,
                                                         .milliseconds = milliseconds});
        Note_Overview(read_position_, tail_bytes_, Latency_Class(milliseconds));
    } else if (result == Read_Result::Failed) {
        ++parts_.Class_Count[BAD_CLASS];
        outcome_.bad_blocks.push_back(Bad_Finding(read_position_, tail_bytes_, milliseconds));
        meter_.Count_Transfer(tail_bytes_, 0);
        Note_Overview(read_position_, tail_bytes_, BAD_CLASS);
    }
    // On Drive_Lost or Malformed the position stays at the tail's start.
    if (result == Read_Result::Read || result == Read_Result::Failed)
        read_position_ += tail_bytes_;
    return result;
}

// Maps the byte span onto overview cells in proportion to the range. For example, sectors 0 to
// 4000 (2,048,000 bytes) over 2000 cells give 1024 bytes a cell, so a 65536-byte block at offset
// 65536 covers cells 64 through 127.
void BAD_Test_Engine::Note_Overview(std::uint64_t offset, std::uint64_t length, int latency_class) {
    const std::uint64_t start = Start_Sector * 512;
    const std::uint64_t range = End_Sector * 512 - start;
    const std::uint64_t cells = outcome_.overview.size();
    // Sizes of a drive stay far below 2^64 / cells, so the products do not overflow.
    const std::uint64_t first = (offset - start) * cells / range;
    const std::uint64_t last = std::min(cells - 1, (offset + length - 1 - start) * cells / range);
    // max keeps the worst class seen in a cell. NOT_READ (-1) lies below every class, so the first
    // block always replaces it.
    for (std::uint64_t cell = first; cell <= last; ++cell)
        outcome_.overview[cell] = std::max(outcome_.overview[cell], latency_class);
}

// Must be called right after the failure, because the cause and the medium sector both come from
// last_failure_.
Block_Finding BAD_Test_Engine::Bad_Finding(std::uint64_t offset, std::uint64_t length,
                                           std::uint32_t milliseconds) const {
    Block_Finding finding{.first_sector = offset / 512, .sectors = length / 512, .milliseconds = milliseconds,
                          .cause = Bad_Cause_Of(last_failure_.kind)};
    if (last_failure_.medium_lba)
        finding.medium_sector = *last_failure_.medium_lba * (logical_sector_bytes_ / 512);
    return finding;
}

// Within the time budget, each logical sector of every BAD block once more; a stop, a drive
// that stops answering or an exhausted budget leave the list incomplete.
void BAD_Test_Engine::Find_Bad_Sectors(Block_Io& device) {
    if (outcome_.bad_blocks.empty())
        return;
    const Aligned_Buffer sector_buffer = Zeroed_Aligned_Buffer(logical_sector_bytes_);
    const std::uint32_t started_ms = parts_.milliseconds.Now_Ms();
    // Timeouts from the pass are not carried over, so only three in a row during the refinement
    // end it.
    unanswered_in_a_row_ = 0;
    for (std::size_t block = 0; block < outcome_.bad_blocks.size(); ++block) {
        parts_.synchronizer.Synchronize([this, block] { parts_.view.Show_Refining(block, outcome_.bad_blocks.size()); });
        const Block_Finding& finding = outcome_.bad_blocks[block];
        const std::uint64_t end = (finding.first_sector + finding.sectors) * 512;
        for (std::uint64_t offset = finding.first_sector * 512; offset < end; offset += logical_sector_bytes_) {
            // The budget counts from the start of the refinement. Only a stop sets stopped_in;
            // running out of time just marks the list incomplete.
            if (Stop_Request || parts_.milliseconds.Now_Ms() - started_ms >= Refine_Budget_Ms) {
                outcome_.bad_sectors_complete = false;
                if (Stop_Request)
                    outcome_.stopped_in = Scan_Phase::Refining;
                return;
            }
            const Read_Result result = Read_Range(device, offset, sector_buffer.get(), logical_sector_bytes_, true);
            if (result == Read_Result::Drive_Lost || result == Read_Result::Malformed) {
                outcome_.bad_sectors_complete = false;
                return;
            }
            if (result == Read_Result::Failed)
                outcome_.bad_sectors.push_back(offset / 512);
        }
    }
    // The final done-equals-count message is sent only when every BAD block was reread.
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Refining(outcome_.bad_blocks.size(), outcome_.bad_blocks.size()); });
}

void BAD_Test_Engine::Count_Time(std::uint64_t milliseconds) {
    ++parts_.Class_Count[Latency_Class(milliseconds)];
}

// A failed block in the lower half clears the map and restarts at the upper half. Clearing
// per_block_painting_ here sends every failed block through the first-alert branch below, so it is
// painted as BAD.
void BAD_Test_Engine::Map_Step(bool block_read) {
    if (!block_read) {
        per_block_painting_ = false;
        if (!upper_half_next_) {
            parts_.synchronizer.Synchronize([this] { Clear_Map_And_Cursor(); });
            upper_half_next_ = true;
        }
    }

    if (group_alert_) {
        if (!per_block_painting_) {
            // The first slow or failed block of the group: paint the group so far, then go cell by cell.
            per_block_painting_ = true;
            // A successful read has already pushed its own time onto block_times_, so that last
            // entry is left out of the pending paint and painted separately at the cursor; a
            // failed block pushed nothing.
            const std::size_t earlier = block_read ? block_times_.size() - 1 : block_times_.size();
            const std::uint32_t colour = Class_Colour(block_read ? Latency_Class(last_read_ms_) : BAD_CLASS);
            parts_.synchronizer.Synchronize([this, earlier] { Paint_Pending(earlier); });
            parts_.synchronizer.Synchronize([this, colour, block_read] { Paint_Block_At_Cursor(colour, !block_read); });
        } else {
            parts_.synchronizer.Synchronize([this] { parts_.view.Show_Progress(Progress()); });
            parts_.synchronizer.Synchronize(
                [this] { Paint_Block_At_Cursor(Class_Colour(Latency_Class(last_read_ms_)), false); });
        }
    }

    // With 50 x 40 cells, a group of 1000 blocks fills exactly one half of 20 rows.
    if (group_count_ == SCAN_GROUP_SIZE) {
        if (group_alert_) {
            group_alert_ = false;
            per_block_painting_ = false;
            upper_half_next_ = !upper_half_next_;
            // After cell-by-cell painting the cursor may sit on row SCAN_MAP_ROWS, past the last
            // row, and the map is cleared for the next group.
            block_times_.clear();
            if (map_row_ == SCAN_MAP_ROWS)
                parts_.synchronizer.Synchronize([this] { Clear_Map_And_Cursor(); });
        } else {
            // A clean group: one synchronised call shows it whole.
            const bool upper = upper_half_next_;
            parts_.synchronizer.Synchronize([this, upper] {
                if (upper)
                    parts_.view.Clear_Map();
                parts_.view.Show_Progress(Progress());
                Paint_Group();
            });
            upper_half_next_ = !upper;
        }
        group_count_ = 1;
    } else {
        ++group_count_;
    }
}

void BAD_Test_Engine::Clear_Map_And_Cursor() {
    parts_.view.Clear_Map();
    map_col_ = 0;
    map_row_ = 0;
}

// Paints at the cursor (clearing the map first when the cursor has run off its end) and advances.
void BAD_Test_Engine::Paint_Block_At_Cursor(std::uint32_t colour, bool bad) {
    // The cursor reaches row SCAN_MAP_ROWS after the lower half fills, and the next paint starts a
    // fresh map from the top.
    if (map_row_ == SCAN_MAP_ROWS)
        Clear_Map_And_Cursor();
    const Map_Cell cell{map_col_, map_row_, colour};
    if (bad)
        parts_.view.Mark_Bad_Cell(cell);
    else
        parts_.view.Paint_Block(cell);
    // Clearing block_times_ here means any caller that loops over it must work on a copy.
    block_times_.clear();
    if (++map_col_ == SCAN_MAP_COLUMNS) {
        map_col_ = 0;
        ++map_row_;
    }
}

void BAD_Test_Engine::Paint_Pending(std::size_t count) {
    // The copy is needed because every Paint_Block_At_Cursor call clears block_times_, which would
    // end a loop over the member after one cell.
    const std::vector<std::uint64_t> times = block_times_;
    for (std::size_t i = 0; i < count && i < times.size(); ++i)
        Paint_Block_At_Cursor(Class_Colour(Latency_Class(times[i])), false);
    block_times_.clear();
}

void BAD_Test_Engine::Paint_Group() {
    std::vector<std::uint32_t> colours;
    colours.reserve(block_times_.size());
    for (std::uint64_t time : block_times_)
        colours.push_back(Class_Colour(Latency_Class(time)));
    const int first_row = upper_half_next_ ? 0 : SCAN_MAP_ROWS / 2;
    parts_.view.Paint_Group(first_row, colours);
    block_times_.clear();
    map_col_ = 0;
    // The cursor moves below the painted half: row 20 after the upper half, or row 40 after the
    // lower one, where the next single-cell paint clears the map.
    map_row_ = first_row + SCAN_MAP_ROWS / 2;
}

Scan_Progress BAD_Test_Engine::Progress() const {
    Scan_Progress progress;
    // The meter's figures fill the base part; the sector and the class counts are added on top.
    static_cast<Work_Progress&>(progress) = meter_.Progress();
    progress.current_sector = static_cast<std::int64_t>(read_position_ / 512);
    progress.counts = parts_.Class_Count;
    return progress;
}

void BAD_Test_Engine::Stop_In(Scan_Phase phase) {
    outcome_.stopped_in = phase;
    Finish();
}

void BAD_Test_Engine::Finish() {
    if (!completed_) {
        // A stopped scan shows no speed or remaining time that no longer hold.
        meter_.Halt();
        parts_.synchronizer.Synchronize([this] { parts_.view.Show_Progress(Progress()); });
    }
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    outcome_.device_path = Device_Path;
    outcome_.start_sector = Start_Sector;
    outcome_.end_sector = End_Sector;
    outcome_.block_bytes = Block_Bytes;
    // For a stopped scan block_index_ is the block that was not read, which equals the number of
    // whole blocks processed, and Stop_Sector relies on that.
    outcome_.blocks_processed = block_index_;
    outcome_.completed = completed_;
    outcome_.start_time = meter_.Start_Time();
    outcome_.sample_time = meter_.Sample_Time();
    outcome_.end_time = parts_.wall_clock.Now();
    outcome_.counts = parts_.Class_Count;
    // The report is written on every path, including open, alignment and identity errors.
    parts_.synchronizer.Synchronize([this] { parts_.view.Write_Report(outcome_); });
}

} // namespace dprobe
