/*
 * Runs a quick or full erase of one drive on the calling thread, sending every view update through
 * the synchronizer. Execute resets the per-run state and dispatches to one of the two paths. Both
 * paths open the drive through Open_Chosen_Drive, which records a failure or refusal in the
 * outcome and returns nothing when the drive must not be written. The full path writes zeros block
 * by block at write_position_ and marks failed writes in bad_cells_, while Paint_Finished_Cells
 * paints each map cell once the position passes its end. Finish then records the times and shows
 * the result.
 */
#include "erase_engine.h"

#include "aligned_buffer.h"
#include "drive_reinitialise.h"
#include "erase_guard.h"

#include <algorithm>

namespace dprobe {

// Every counter and the outcome are reset here, so one engine can run more than once. The controls
// stay disabled until Quick_Erase or Finish enables them.
void HDD_Erase_Engine::Execute() {
    meter_.Start(parts_.wall_clock.Now());
    parts_.synchronizer.Synchronize([this] { parts_.view.Disable_Controls(); });
    last_write_ms_ = 0;
    cell_max_ms_ = 0;
    completed_ = false;
    next_cell_ = 0;
    outcome_ = Erase_Outcome{};
    outcome_.device_path = Device_Path;
    outcome_.quick = Erase_Mode == QUICK_ERASE;
    if (outcome_.quick)
        Quick_Erase();
    else
        Full_Erase();
}

std::unique_ptr<Drive_Device> HDD_Erase_Engine::Open_Chosen_Drive(bool direct) {
    // Exclusive: the system refuses a drive that is mounted or otherwise in use.
    auto opened = parts_.drives.Open(Device_Path, Open_Mode{.write = true, .direct = direct, .exclusive = true});
    if (!opened) {
        outcome_.failure = opened.error().Describe();
        return nullptr;
    }
    if (auto refusal = Check_Erase_Handle(*opened.value(), Chosen_Identity)) {
        outcome_.refusal = std::move(refusal);
        return nullptr;
    }
    auto geometry = opened.value()->Geometry();
    if (!geometry) {
        outcome_.failure = geometry.error().Describe();
        return nullptr;
    }
    // The size the drive has now, which the check found whole sectors of.
    Total_Sector = geometry.value().size_bytes / 512;
    return std::move(opened.value());
}

void HDD_Erase_Engine::Quick_Erase() {
    // A quick erase opens without direct I/O and only re-initialises, sized by the sector count
    // just read.
    if (auto device = Open_Chosen_Drive(false)) {
        auto done = Reinitialise_Drive(*device, Total_Sector * 512);
        if (done)
            completed_ = true;
        else
            outcome_.failure = done.error().Describe();
    }
    outcome_.completed = completed_;
    outcome_.start_time = meter_.Start_Time();
    outcome_.end_time = parts_.wall_clock.Now();
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Quick_Result(outcome_); });
}

void HDD_Erase_Engine::Full_Erase() {
    const std::unique_ptr<Drive_Device> opened = Open_Chosen_Drive(true);
    if (!opened)
        return Finish();
    Drive_Device& device = *opened;
    total_bytes_ = Total_Sector * 512;
    // For example, 1,049,088 bytes give 16 full blocks of 65,536 bytes and a 512-byte tail that is
    // written separately.
    const std::uint64_t block_count = total_bytes_ / block_size_;
    const std::uint64_t tail_bytes = total_bytes_ % block_size_;
    // Integer division; the bytes left over fall into the last cell, as Cell_End handles.
    cell_bytes_ = total_bytes_ / ERASE_MAP_CELLS;
    bad_cells_.assign(ERASE_MAP_CELLS, false);
    write_position_ = 0;

    // The empty table first, as a quick erase leaves it; the zeros then cover it too.
    (void)Reinitialise_Drive(device, total_bytes_);

    const Aligned_Buffer Write_Buffer = Zeroed_Aligned_Buffer(block_size_);

    for (std::uint64_t block = 0; block < block_count; ++block) {
        // Checked before each block, so a stop or a malformed-write failure ends the erase at a
        // block boundary with completed_ false.
        if (Stop_Request || !outcome_.failure.empty())
            return Finish();
        meter_.Sample(block, block_count, parts_.wall_clock.Now());

        const std::uint32_t started = parts_.milliseconds.Now_Ms();
        const std::uint64_t started_us = parts_.milliseconds.Now_Us();
        const bool written = Write_Zeros(device, Write_Buffer.get(), block_size_);
        // A failed write leaves last_write_ms_ at the previous success's time, which still feeds
        // cell_max_ms_; the failure itself shows as a failed cell.
        if (written)
            last_write_ms_ = parts_.milliseconds.Now_Ms() - started;
        // The position advances even after a failed write, so the erase moves past the bad region
        // instead of retrying it.
        write_position_ += block_size_;
        meter_.Count_Transfer(block_size_, written ? parts_.milliseconds.Now_Us() - started_us : 0);
        cell_max_ms_ = std::max(cell_max_ms_, static_cast<std::int64_t>(last_write_ms_));
        Paint_Finished_Cells();
    }

    if (tail_bytes != 0 && outcome_.failure.empty()) {
        Write_Zeros(device, Write_Buffer.get(), tail_bytes);
        write_position_ += tail_bytes;
        Paint_Finished_Cells();
    }
    if (!outcome_.failure.empty())
        return Finish();
    // A failed flush is recorded as the failure, so Succeeded reports false even though completed
    // is set next.
    if (auto flushed = device.Flush(); !flushed)
        outcome_.failure = flushed.error().Describe();
    completed_ = true;
    meter_.Complete();
    Finish();
}

// One write at the write position; a failure marks every cell the write covers. A write the
// system refuses as malformed says nothing about the medium: it ends the erase with its reason.
bool HDD_Erase_Engine::Write_Zeros(Drive_Device& device, const void* zeros, std::uint64_t length) {
    auto written = device.Write_At(write_position_, zeros, length);
    if (written) {
        ++outcome_.blocks_written;
        return true;
    }
    if (written.error().kind == Failure_Kind::Bad_Request) {
        outcome_.failure = written.error().Describe();
        return false;
    }
    ++outcome_.blocks_failed;
    auto cell_of = [this](std::uint64_t byte) {
        return cell_bytes_ == 0 ? ERASE_MAP_CELLS - 1
                                : static_cast<int>(std::min<std::uint64_t>(byte / cell_bytes_, ERASE_MAP_CELLS - 1));
    };
    // For example, with 97,656-byte cells, a 65,536-byte write at byte 90,000 spans cells 0 and 1,
    // and both are marked. With cell_bytes_ zero, every byte maps to the last cell.
    for (int cell = cell_of(write_position_); cell <= cell_of(write_position_ + length - 1); ++cell)
        bad_cells_[cell] = true;
    return false;
}

// The last cell also holds the few bytes that 10240 equal cells leave over.
std::uint64_t HDD_Erase_Engine::Cell_End(int cell) const {
    // For example, a 1,000,000,000-byte drive has 97,656-byte cells; the last cell ends at the
    // drive's size and so holds 2,560 extra bytes.
    return cell == ERASE_MAP_CELLS - 1 ? total_bytes_ : static_cast<std::uint64_t>(cell + 1) * cell_bytes_;
}

// Paints, in one synchronised call, every cell whose bytes are now all written.
void HDD_Erase_Engine::Paint_Finished_Cells() {
    // This quick test avoids a synchronised call for most blocks, since one cell usually spans
    // many of them.
    if (next_cell_ >= ERASE_MAP_CELLS || Cell_End(next_cell_) > write_position_)
        return;
    parts_.synchronizer.Synchronize([this] {
        const Erase_Progress progress = Progress();
        while (next_cell_ < ERASE_MAP_CELLS && Cell_End(next_cell_) <= write_position_) {
            // Cells fill row by row, so cell 161 is column 1, row 1.
            const Map_Cell cell{next_cell_ % ERASE_MAP_COLUMNS, next_cell_ / ERASE_MAP_COLUMNS, 0};
            if (bad_cells_[next_cell_])
                parts_.view.Mark_Bad_Cell(Map_Cell{cell.col, cell.row, COLOUR_FAILED_WRITE});
            else
                parts_.view.Show_Progress(
                    progress, Map_Cell{cell.col, cell.row, cell_max_ms_ >= SLOW_WRITE_MS ? COLOUR_SLOW_WRITE : COLOUR_GOOD_WRITE});
            ++next_cell_;
        }
    });
    // Reset after painting, so the next batch's colour depends only on its own writes.
    cell_max_ms_ = 0;
}

Erase_Progress HDD_Erase_Engine::Progress() const {
    Erase_Progress progress;
    // Fills the Work_Progress base from the meter, then adds the count of sectors written.
    static_cast<Work_Progress&>(progress) = meter_.Progress();
    progress.sectors_written = static_cast<std::int64_t>(write_position_ / 512);
    return progress;
}

void HDD_Erase_Engine::Finish() {
    // The meter is halted only for an unfinished run, so a run that called Complete is left as
    // completed.
    if (!completed_)
        meter_.Halt();
    outcome_.completed = completed_;
    outcome_.start_time = meter_.Start_Time();
    outcome_.end_time = parts_.wall_clock.Now();
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    // Show_Erase_Result returns only when the operator closes it, so Execute blocks until then.
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Erase_Result(outcome_); });
}

} // namespace dprobe
