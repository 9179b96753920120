#include "erase_engine.h"

#include "aligned_buffer.h"
#include "drive_reinitialise.h"

#include <algorithm>

namespace dprobe {

void HDD_Erase_Engine::Execute() {
    Start_Time = parts_.wall_clock.Now();
    parts_.synchronizer.Synchronize([this] { parts_.view.Disable_Controls(); });
    Map_Row = Map_Col = 0;
    Last_Write_Ms = 0;
    Cell_Max_Ms = 0;
    Speed_Bytes = Speed_Us = 0;
    Speed_Text = std::string(1, '0');  // a literal here trips a false -Wrestrict in GCC 12
    Completed = false;
    Next_Cell = 0;
    outcome_ = Erase_Outcome{};
    outcome_.device_path = Device_Path;
    outcome_.quick = Erase_Mode == QUICK_ERASE;
    if (outcome_.quick)
        Quick_Erase();
    else
        Full_Erase();
}

void HDD_Erase_Engine::Quick_Erase() {
    // Exclusive: the system refuses a drive that is mounted or otherwise in use.
    auto opened = parts_.drives.Open(Device_Path, Open_Mode{.write = true, .direct = false, .exclusive = true});
    if (!opened) {
        outcome_.failure = opened.error().Describe();
    } else {
        auto geometry = opened.value()->Geometry();
        auto done = geometry ? Reinitialise_Drive(*opened.value(), geometry.value().size_bytes)
                             : Device_Status(geometry.error());
        if (done)
            Completed = true;
        else
            outcome_.failure = done.error().Describe();
    }
    End_Time = parts_.wall_clock.Now();
    outcome_.completed = Completed;
    outcome_.start_time = Start_Time;
    outcome_.end_time = End_Time;
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Quick_Result(outcome_); });
}

void HDD_Erase_Engine::Full_Erase() {
    total_bytes_ = Total_Sector * 512;
    Block_Count = total_bytes_ / Block_Size;
    Tail_Bytes = total_bytes_ % Block_Size;
    Cell_Bytes = total_bytes_ / ERASE_MAP_CELLS;
    bad_cells_.assign(ERASE_MAP_CELLS, false);
    Write_Position = Bytes_Done = 0;

    auto opened = parts_.drives.Open(Device_Path, Open_Mode{.write = true, .direct = true, .exclusive = true});
    if (!opened) {
        outcome_.failure = opened.error().Describe();
        return Finish();
    }
    Drive_Device& device = *opened.value();
    // The empty table first, as a quick erase leaves it; the zeros then cover it too.
    (void)Reinitialise_Drive(device, total_bytes_);

    const Aligned_Buffer Write_Buffer = Zeroed_Aligned_Buffer(Block_Size);

    for (Block_Index = 0; Block_Index < Block_Count; ++Block_Index) {
        if (Stop_Request)
            return Finish();
        Progress_Percent = static_cast<float>(Block_Index * 100) / static_cast<float>(Block_Count);
        Sample_Time = parts_.wall_clock.Now();
        Elapsed_Time = Sample_Time - Start_Time;
        Estimated_Total = Progress_Percent == 0 ? 0 : Elapsed_Time * static_cast<float>(100.0f / Progress_Percent);

        const std::uint32_t started = parts_.milliseconds.Now_Ms();
        const std::uint64_t started_us = parts_.milliseconds.Now_Us();
        const bool written = Write_Zeros(device, Write_Buffer.get(), Block_Size);
        if (written) {
            Last_Write_Ms = parts_.milliseconds.Now_Ms() - started;
            Speed_Us += static_cast<std::int64_t>(parts_.milliseconds.Now_Us() - started_us);
        }
        Write_Position += Block_Size;
        Speed_Bytes += static_cast<std::int64_t>(Block_Size);
        Bytes_Done += Block_Size;
        if (Speed_Us > 1000000) {
            Speed_Text = std::to_string((Speed_Bytes / 1048576) / (Speed_Us / 1000000));
            Speed_Bytes = Speed_Us = 0;
        }
        Cell_Max_Ms = std::max(Cell_Max_Ms, static_cast<std::int64_t>(Last_Write_Ms));
        Paint_Finished_Cells();
    }

    if (Tail_Bytes != 0) {
        Write_Zeros(device, Write_Buffer.get(), Tail_Bytes);
        Write_Position += Tail_Bytes;
        Bytes_Done += Tail_Bytes;
        Paint_Finished_Cells();
    }
    if (auto flushed = device.Flush(); !flushed)
        outcome_.failure = flushed.error().Describe();
    Completed = true;
    Finish();
}

// One write at Write_Position; a failure marks every cell the write covers.
bool HDD_Erase_Engine::Write_Zeros(Drive_Device& device, const void* zeros, std::uint64_t length) {
    if (device.Write_At(Write_Position, zeros, length)) {
        ++outcome_.blocks_written;
        return true;
    }
    ++outcome_.blocks_failed;
    auto cell_of = [this](std::uint64_t byte) {
        return Cell_Bytes == 0 ? ERASE_MAP_CELLS - 1
                               : static_cast<int>(std::min<std::uint64_t>(byte / Cell_Bytes, ERASE_MAP_CELLS - 1));
    };
    for (int cell = cell_of(Write_Position); cell <= cell_of(Write_Position + length - 1); ++cell)
        bad_cells_[cell] = true;
    return false;
}

// The last cell also holds the few bytes that 10240 equal cells leave over.
std::uint64_t HDD_Erase_Engine::Cell_End(int cell) const {
    return cell == ERASE_MAP_CELLS - 1 ? total_bytes_ : static_cast<std::uint64_t>(cell + 1) * Cell_Bytes;
}

// Paints, in one synchronised call, every cell whose bytes are now all written.
void HDD_Erase_Engine::Paint_Finished_Cells() {
    if (Next_Cell >= ERASE_MAP_CELLS || Cell_End(Next_Cell) > Bytes_Done)
        return;
    parts_.synchronizer.Synchronize([this] {
        const Erase_Progress progress = Progress();
        while (Next_Cell < ERASE_MAP_CELLS && Cell_End(Next_Cell) <= Bytes_Done) {
            Map_Col = Next_Cell % ERASE_MAP_COLUMNS;
            Map_Row = Next_Cell / ERASE_MAP_COLUMNS;
            if (bad_cells_[Next_Cell])
                parts_.view.Mark_Bad_Cell(Map_Cell{Map_Col, Map_Row, COLOUR_FAILED_WRITE});
            else
                parts_.view.Show_Progress(
                    progress, Map_Cell{Map_Col, Map_Row, Cell_Max_Ms >= SLOW_WRITE_MS ? COLOUR_SLOW_WRITE : COLOUR_GOOD_WRITE});
            ++Next_Cell;
        }
    });
    Cell_Max_Ms = 0;
}

Erase_Progress HDD_Erase_Engine::Progress() const {
    Erase_Progress progress;
    progress.sectors_written = static_cast<std::int64_t>(Write_Position / 512);
    progress.percent = Progress_Percent;
    progress.speed_text = Speed_Text;
    progress.elapsed_days = Sample_Time - Start_Time;
    progress.remaining_days = (Start_Time + Estimated_Total) - Sample_Time;
    return progress;
}

void HDD_Erase_Engine::Finish() {
    End_Time = parts_.wall_clock.Now();
    outcome_.completed = Completed;
    outcome_.start_time = Start_Time;
    outcome_.end_time = End_Time;
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Erase_Result(outcome_); });
}

} // namespace dprobe
