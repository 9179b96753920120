#include "erase/erase_engine.h"

#include "device/aligned_buffer.h"
#include "erase/drive_reinitialise.h"
#include "erase/erase_guard.h"

#include <algorithm>

namespace dprobe {

namespace {

constexpr std::uint64_t SMALLEST_REQUEST = 1024 * 1024;
constexpr std::uint64_t LARGEST_REQUEST = 4 * 1024 * 1024;

} // namespace

std::uint64_t Erase_Request_Bytes(std::uint64_t largest_transfer) {
    const std::uint64_t within_limit = std::min(largest_transfer, LARGEST_REQUEST) / ERASE_BLOCK_SIZE * ERASE_BLOCK_SIZE;
    return std::max(within_limit, SMALLEST_REQUEST);
}

void HDD_Erase_Engine::Execute() {
    start_time_ = parts_.wall_clock.Now();
    meter_.Start(start_time_);
    parts_.synchronizer.Synchronize([this] { parts_.view.Disable_Controls(); });
    completed_ = verifying_ = bad_request_ = false;
    next_cell_ = 0;
    outcome_ = Erase_Outcome{};
    outcome_.device_path = Device_Path;
    outcome_.quick = Erase_Mode == QUICK_ERASE;
    outcome_.smart_before = Read_Key_Smart_Counters(parts_.drives, Device_Path);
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
    auto blocks = opened.value()->Blocks();
    if (!blocks) {
        outcome_.failure = blocks.error().Describe();
        return nullptr;
    }
    auto geometry = blocks.value()->Geometry();
    if (!geometry) {
        outcome_.failure = geometry.error().Describe();
        return nullptr;
    }
    // The size the drive has now, which the check found whole sectors of.
    Total_Sector = geometry.value().size_bytes / 512;
    sector_bytes_ = geometry.value().bytes_per_sector ? geometry.value().bytes_per_sector : 512;
    return std::move(opened.value());
}

// A stop that came before the first write (while the SMART counters were read) leaves the
// drive as it was.
void HDD_Erase_Engine::Quick_Erase() {
    if (auto device = Stop_Request ? nullptr : Open_Chosen_Drive(false)) {
        auto done = Reinitialise_Drive(*device, Total_Sector * 512);
        if (done)
            completed_ = true;
        else
            outcome_.failure = done.error().Describe();
    }
    outcome_.completed = completed_;
    outcome_.start_time = start_time_;
    outcome_.end_time = parts_.wall_clock.Now();
    outcome_.smart_after = Read_Key_Smart_Counters(parts_.drives, Device_Path);
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Quick_Result(outcome_); });
    if (!outcome_.refusal)  // a refused erase did nothing to report
        parts_.synchronizer.Synchronize([this] { parts_.view.Write_Report(outcome_); });
}

void HDD_Erase_Engine::Full_Erase() {
    if (Stop_Request)
        return Finish();
    const std::unique_ptr<Drive_Device> opened = Open_Chosen_Drive(true);
    if (!opened)
        return Finish();
    Block_Io& device = *opened->Blocks().value();  // offered: the open checked it
    map_ = Erase_Map_Layout{Total_Sector * 512};
    const std::uint64_t block_count = map_.total_bytes / ERASE_BLOCK_SIZE;
    const std::uint64_t tail_bytes = map_.total_bytes % ERASE_BLOCK_SIZE;
    bad_cells_.assign(ERASE_MAP_CELLS, false);
    cell_max_ms_.assign(ERASE_MAP_CELLS, 0);
    position_ = 0;
    // The empty table first, as a quick erase leaves it; the zeros then cover it too.
    (void)Reinitialise_Drive(*opened, map_.total_bytes);

    const auto largest_transfer = device.Largest_Transfer_Bytes();
    request_bytes_ = Erase_Request_Bytes(largest_transfer ? largest_transfer.value() : 0);
    const std::uint64_t request_blocks = request_bytes_ / ERASE_BLOCK_SIZE;
    const Aligned_Buffer Write_Buffer = Zeroed_Aligned_Buffer(request_bytes_);

    for (std::uint64_t block = 0; block < block_count;) {
        if (Stop_Request || bad_request_)
            return Finish();
        const std::uint64_t blocks = std::min(request_blocks, block_count - block);
        Write_Request(device, Write_Buffer.get(), blocks * ERASE_BLOCK_SIZE);
        block += blocks;
        // Sampled after the write, so that the cells it finished show how far it got.
        meter_.Sample(block * ERASE_BLOCK_SIZE, map_.total_bytes, parts_.wall_clock.Now());
        Paint_Finished_Cells();
    }

    if (tail_bytes != 0 && !bad_request_) {
        Write_Request(device, Write_Buffer.get(), tail_bytes);
        meter_.Sample(map_.total_bytes, map_.total_bytes, parts_.wall_clock.Now());
        Paint_Finished_Cells();
    }
    if (bad_request_)
        return Finish();
    if (auto flushed = device.Flush(); !flushed)
        outcome_.failure = flushed.error().Describe();
    completed_ = true;
    meter_.Complete();
    if (Verify)
        Read_Back(device);
    Finish();
}

// One request at the write position. When it fails it is written again 64 KiB at a time, so
// that the failed blocks (and black cells) are exactly those that cannot be written.
void HDD_Erase_Engine::Write_Request(Block_Io& device, const void* zeros, std::uint64_t length) {
    if (length <= ERASE_BLOCK_SIZE || !Write_Zeros(device, zeros, position_, length)) {
        for (std::uint64_t offset = 0; offset < length && !bad_request_; offset += ERASE_BLOCK_SIZE) {
            const std::uint64_t piece = std::min(ERASE_BLOCK_SIZE, length - offset);
            if (!Write_Zeros(device, zeros, position_ + offset, piece) && !bad_request_) {
                ++outcome_.blocks_failed;
                for (int cell = map_.Cell_Of(position_ + offset); cell <= map_.Cell_Of(position_ + offset + piece - 1); ++cell)
                    bad_cells_[cell] = true;
            }
        }
    }
    position_ += length;
}

// One timed write. A success counts its blocks and gives every cell it touches its time per
// 64 KiB; its bytes and time go to the speed. A write the system refuses as malformed says
// nothing about the medium: when even a 64 KiB piece is refused so, the erase ends with the reason.
bool HDD_Erase_Engine::Write_Zeros(Block_Io& device, const void* zeros, std::uint64_t offset, std::uint64_t length) {
    const std::uint64_t started_us = parts_.milliseconds.Now_Us();
    const auto written = device.Write_At(offset, zeros, length);
    if (!written) {
        meter_.Count_Transfer(length <= ERASE_BLOCK_SIZE ? length : 0, 0);
        if (written.error().kind == Failure_Kind::Bad_Request && length <= ERASE_BLOCK_SIZE) {
            outcome_.failure = written.error().Describe();
            bad_request_ = true;
        }
        return false;
    }
    const std::uint64_t elapsed_us = parts_.milliseconds.Now_Us() - started_us;
    meter_.Count_Transfer(length, elapsed_us);
    const auto per_block_ms = static_cast<std::int64_t>(
        length >= ERASE_BLOCK_SIZE ? elapsed_us * ERASE_BLOCK_SIZE / length / 1000 : elapsed_us / 1000);
    outcome_.blocks_written += (length + ERASE_BLOCK_SIZE - 1) / ERASE_BLOCK_SIZE;
    for (int cell = map_.Cell_Of(offset); cell <= map_.Cell_Of(offset + length - 1); ++cell)
        cell_max_ms_[cell] = std::max(cell_max_ms_[cell], per_block_ms);
    return true;
}

// Reads the drive back through the erase's own handle (nothing can take the drive in
// between) and paints the map again as it goes: a cell with a block that cannot be read, or
// does not read as zeros, black.
void HDD_Erase_Engine::Read_Back(Block_Io& device) {
    verifying_ = true;
    meter_.Start(parts_.wall_clock.Now());
    bad_cells_.assign(ERASE_MAP_CELLS, false);
    cell_max_ms_.assign(ERASE_MAP_CELLS, 0);
    next_cell_ = 0;
    position_ = 0;
    std::uint64_t last_us = parts_.milliseconds.Now_Us();
    outcome_.verification = Verify_Zeroed(device, map_.total_bytes, request_bytes_, sector_bytes_, Stop_Request, [&](const Verify_Step& step) {
        for (std::uint64_t block : step.failed_blocks) {
            const std::uint64_t start = block * ERASE_BLOCK_SIZE;
            const std::uint64_t end = std::min(start + ERASE_BLOCK_SIZE, map_.total_bytes);
            for (int cell = map_.Cell_Of(start); cell <= map_.Cell_Of(end - 1); ++cell)
                bad_cells_[cell] = true;
        }
        const std::uint64_t now_us = parts_.milliseconds.Now_Us();
        meter_.Count_Transfer(step.request_length, now_us - last_us);
        last_us = now_us;
        position_ = step.bytes_checked;
        meter_.Sample(step.bytes_checked, map_.total_bytes, parts_.wall_clock.Now());
        Paint_Finished_Cells();
    });
    if (outcome_.verification->completed)
        meter_.Complete();
    else if (!outcome_.verification->failure.empty())
        outcome_.failure = outcome_.verification->failure;
}

// Paints, in one synchronised call, every cell whose bytes are now all written (or read back).
void HDD_Erase_Engine::Paint_Finished_Cells() {
    if (next_cell_ >= ERASE_MAP_CELLS || map_.Cell_End(next_cell_) > position_)
        return;
    parts_.synchronizer.Synchronize([this] {
        const Erase_Progress progress = Progress();
        while (next_cell_ < ERASE_MAP_CELLS && map_.Cell_End(next_cell_) <= position_) {
            const int col = next_cell_ % ERASE_MAP_COLUMNS;
            const int row = next_cell_ / ERASE_MAP_COLUMNS;
            if (bad_cells_[next_cell_])
                parts_.view.Mark_Bad_Cell(Map_Cell{col, row, COLOUR_FAILED_WRITE});
            else
                parts_.view.Show_Progress(
                    progress, Map_Cell{col, row, cell_max_ms_[next_cell_] >= SLOW_WRITE_MS ? COLOUR_SLOW_WRITE : COLOUR_GOOD_WRITE});
            ++next_cell_;
        }
    });
}

Erase_Progress HDD_Erase_Engine::Progress() const {
    Erase_Progress progress;
    static_cast<Work_Progress&>(progress) = meter_.Progress();
    progress.sectors_written = static_cast<std::int64_t>(position_ / 512);
    progress.verifying = verifying_;
    return progress;
}

void HDD_Erase_Engine::Finish() {
    if (!completed_ || (outcome_.verification && !outcome_.verification->completed))
        meter_.Halt();
    outcome_.completed = completed_;
    outcome_.start_time = start_time_;
    outcome_.end_time = parts_.wall_clock.Now();
    outcome_.smart_after = Read_Key_Smart_Counters(parts_.drives, Device_Path);
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Erase_Result(outcome_); });
    if (!outcome_.refusal)
        parts_.synchronizer.Synchronize([this] { parts_.view.Write_Report(outcome_); });
}

} // namespace dprobe
