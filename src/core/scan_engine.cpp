/*
 * Runs a read-only surface scan of a sector range one block at a time, timing each read and
 * counting it into a latency class or the bad class. Execute drives the loop and returns through
 * Finish on every path. Timed_Read reads with one retry and queues each good read's time in
 * Block_Times. Map_Step uses those times to paint a group of blocks whole into the upper or lower
 * half of the map, or cell by cell once a slow or failed block appears. Every view call goes
 * through the synchronizer.
 */
#include "scan_engine.h"

#include "aligned_buffer.h"

#include <cstddef>

namespace dprobe {

// Class by read time: 37 ms is not below 5 or 20 but is below 50, so it is class 2. Anything at
// SLOW_READ_MS or above is class 5.
int Latency_Class(std::uint64_t milliseconds) {
    if (milliseconds < 5) return 0;
    if (milliseconds < 20) return 1;
    if (milliseconds < 50) return 2;
    if (milliseconds < 150) return 3;
    if (milliseconds < SLOW_READ_MS) return 4;
    return 5;
}

std::uint32_t Class_Colour(int latency_class) {
    static constexpr std::array<std::uint32_t, LATENCY_CLASS_COUNT> colours{
        0x00FF00, 0x00FF80, 0x00FFFF, 0x97D2F7, 0x2F9FFD, 0x0000FF, 0x000000};
    // .at throws std::out_of_range for a class outside the table instead of reading past it.
    return colours.at(static_cast<std::size_t>(latency_class));
}

namespace {

// A read that failed because the drive went away, not because of the medium: the system says
// so (no such device), the drive has no sysfs entry any more, or it has shrunk below the range
// (a drive being removed answers reads with nothing and a size of 0).
bool Drive_Gone(const Device_Error& error, Drive_Device& device, std::uint64_t range_end_bytes) {
    if (error.kind == Failure_Kind::Gone || !device.Still_Attached())
        return true;
    auto geometry = device.Geometry();
    // When the size cannot be read, only a Gone failure counts. Any other failure leaves the read
    // counted against the medium.
    if (!geometry)
        return geometry.error().kind == Failure_Kind::Gone;
    return geometry.value().size_bytes < range_end_bytes;
}

} // namespace

void BAD_Test_Engine::Execute() {
    Start_Time = parts_.wall_clock.Now();
    parts_.synchronizer.Synchronize([this] { parts_.view.Disable_Controls(); });

    // Execute resets every cursor, speed and group field before the loop, so each run starts from
    // the same state. Group_Count starts at 1 because it counts the block being handled.
    Map_Row = Map_Col = 0;
    Speed_Bytes = Speed_Us = 0;
    Speed_Text = "0";
    Group_Count = 1;
    Upper_Half_Next = true;
    Completed = false;
    Per_Block_Painting = false;
    Group_Alert = false;
    Block_Times.clear();
    Block_Index = 0;
    Read_Position = Start_Sector * 512;
    outcome_ = Scan_Outcome{};

    // An end at or before the start gives 0 bytes, so there are no blocks and no tail. For sectors
    // 0 to 1,000,000 with 65536-byte blocks, 512,000,000 bytes make 7812 blocks and a 32768-byte
    // tail.
    const std::uint64_t range_bytes = End_Sector > Start_Sector ? (End_Sector - Start_Sector) * 512 : 0;
    Block_Count = Block_Bytes ? range_bytes / Block_Bytes : 0;
    Tail_Bytes = Block_Bytes ? range_bytes % Block_Bytes : 0;

    // Reading needs no write access: the drive is opened read-only, past the page cache.
    auto opened = parts_.drives.Open(Device_Path, Open_Mode{.write = false, .direct = true, .exclusive = false});
    // A zero block size is refused here, before it can be used as a divisor or a read size.
    if (!opened || Block_Bytes == 0) {
        outcome_.open_error = opened ? "block size of 0 bytes" : opened.error().Describe();
        return Finish();
    }
    Drive_Device& device = *opened.value();
    const Aligned_Buffer Read_Buffer = Zeroed_Aligned_Buffer(Block_Bytes);

    for (Block_Index = 0; Block_Index < Block_Count; ++Block_Index) {
        // A stop leaves Completed false, so the report shows where the scan stopped.
        if (Stop_Request)
            return Finish();

        // Percent counts the blocks finished before this one. Block 1953 of 7812 gives 25.
        Progress_Percent = static_cast<float>(static_cast<double>(Block_Index) * 100.0 / static_cast<double>(Block_Count));
        Sample_Time = parts_.wall_clock.Now();
        Elapsed_Time = Sample_Time - Start_Time;
        // At 25% after 0.01 days the total is 0.04 days. At 0% the estimate stays 0, so there is
        // no division by zero.
        Estimated_Total = Progress_Percent == 0 ? 0 : Elapsed_Time * static_cast<float>(100.0f / Progress_Percent);

        const Read_Result result = Timed_Read(device, Read_Buffer.get());
        // A lost drive ends the scan at once and the block is not counted.
        if (result == Read_Result::Drive_Lost) {
            outcome_.drive_lost = true;
            return Finish();
        }
        // A failed block is counted in BAD_CLASS and listed by its first 512-byte sector.
        // Group_Alert switches this group to cell-by-cell painting.
        if (result == Read_Result::Failed) {
            ++parts_.Class_Count[BAD_CLASS];
            Group_Alert = true;
            outcome_.bad_block_sectors.push_back(Read_Position / 512);
        }
        Read_Position += Block_Bytes;
        // Bytes count for every block, failed ones too, while Speed_Us grows only on reads that
        // succeed.
        Speed_Bytes += static_cast<std::int64_t>(Block_Bytes);
        Update_Speed();
        Map_Step(result == Read_Result::Read);
    }

    // The tail after the last whole block: read once, untimed, unpainted.
    if (Stop_Request)
        return Finish();
    // The tail holds the bytes that do not fill a whole block, 32768 in the example above.
    const Aligned_Buffer tail = Zeroed_Aligned_Buffer(Tail_Bytes);
    if (auto read = device.Read_At(Read_Position, tail.get(), Tail_Bytes); !read) {
        if (Drive_Gone(read.error(), device, End_Sector * 512)) {
            outcome_.drive_lost = true;
            return Finish();
        }
        ++parts_.Class_Count[BAD_CLASS];
        outcome_.bad_block_sectors.push_back(Read_Position / 512);
    }
    Progress_Percent = 100;
    Speed_Text = "0";
    // Paints the times still pending from an unfinished last group, then shows the final progress.
    parts_.synchronizer.Synchronize([this] { Paint_Pending(Block_Times.size()); });
    parts_.synchronizer.Synchronize([this] { parts_.view.Show_Progress(Progress()); });
    Completed = true;
    Finish();
}

BAD_Test_Engine::Read_Result BAD_Test_Engine::Timed_Read(Drive_Device& device, void* buffer) {
    // The clock starts before the first attempt, so a retry that succeeds is timed with the failed
    // attempt included.
    Read_Start_Ms = parts_.milliseconds.Now_Ms();
    const std::uint64_t started_us = parts_.milliseconds.Now_Us();
    auto read = device.Read_At(Read_Position, buffer, Block_Bytes);
    if (!read) {
        const Device_Error first = read.error();
        read = device.Read_At(Read_Position, buffer, Block_Bytes);  // one retry at once
        if (!read) {
            // Both errors are checked, because the first may look like a medium error while the
            // drive leaves before the retry. Either one showing the drive gone makes the result
            // Drive_Lost.
            const bool gone = Drive_Gone(first, device, End_Sector * 512) ||
                              Drive_Gone(read.error(), device, End_Sector * 512);
            return gone ? Read_Result::Drive_Lost : Read_Result::Failed;
        }
    }

    Read_End_Ms = parts_.milliseconds.Now_Ms();
    Last_Read_Ms = Read_End_Ms - Read_Start_Ms;
    // Block_Times holds the times of the group not yet painted. The painting methods clear it once
    // they have painted them.
    Block_Times.push_back(Last_Read_Ms);
    Count_Time(Last_Read_Ms);
    Speed_Us += static_cast<std::int64_t>(parts_.milliseconds.Now_Us() - started_us);
    // A slow read is still counted by its latency class above. It is also listed in
    // slow_block_sectors and alerts its group.
    if (Last_Read_Ms >= SLOW_READ_MS) {
        Group_Alert = true;
        outcome_.slow_block_sectors.push_back(Read_Position / 512);
    }
    return Read_Result::Read;
}

void BAD_Test_Engine::Count_Time(std::uint64_t milliseconds) {
    ++parts_.Class_Count[Latency_Class(milliseconds)];
}

// MB/s over more than a second of read time; integer divisions as the display has always had them.
void BAD_Test_Engine::Update_Speed() {
    // Speed needs more than a second of read time. For example, 300 MiB over 2,500,000 µs gives
    // 300 / 2 = 150. Both counters then restart.
    if (Speed_Us <= 1000000)
        return;
    Speed_Text = std::to_string((Speed_Bytes / 1048576) / (Speed_Us / 1000000));
    Speed_Bytes = Speed_Us = 0;
}

void BAD_Test_Engine::Map_Step(bool block_read) {
    // A failed block restarts cell-by-cell painting. If the next group was due in the lower half,
    // the map is cleared and the cursor goes back to the top first.
    if (!block_read) {
        Per_Block_Painting = false;
        if (!Upper_Half_Next) {
            parts_.synchronizer.Synchronize([this] { Clear_Map_And_Cursor(); });
            Upper_Half_Next = true;
        }
    }

    if (Group_Alert) {
        if (!Per_Block_Painting) {
            // The first slow or failed block of the group: paint the group so far, then go cell by cell.
            Per_Block_Painting = true;
            // For a good read, its own time was just pushed last and is painted separately in its
            // class colour. A failed block pushes no time, so every queued time is earlier.
            const std::size_t earlier = block_read ? Block_Times.size() - 1 : Block_Times.size();
            const std::uint32_t colour = Class_Colour(block_read ? Latency_Class(Last_Read_Ms) : BAD_CLASS);
            parts_.synchronizer.Synchronize([this, earlier] { Paint_Pending(earlier); });
            parts_.synchronizer.Synchronize([this, colour, block_read] { Paint_Block_At_Cursor(colour, !block_read); });
        } else {
            // Later blocks of an alerted group are painted one cell each with a progress refresh.
            // They are always good reads, because a failed block resets Per_Block_Painting above.
            parts_.synchronizer.Synchronize([this] { parts_.view.Show_Progress(Progress()); });
            parts_.synchronizer.Synchronize(
                [this] { Paint_Block_At_Cursor(Class_Colour(Latency_Class(Last_Read_Ms)), false); });
        }
    }

    // Group_Count reaches SCAN_GROUP_SIZE on the last block of a group.
    if (Group_Count == SCAN_GROUP_SIZE) {
        if (Group_Alert) {
            Group_Alert = false;
            Per_Block_Painting = false;
            // After an alerted group the half flips. The map is cleared once the cursor has run
            // past its last row.
            Upper_Half_Next = !Upper_Half_Next;
            Block_Times.clear();
            if (Map_Row == SCAN_MAP_ROWS)
                parts_.synchronizer.Synchronize([this] { Clear_Map_And_Cursor(); });
        } else {
            // A clean group: one synchronised call shows it whole.
            const bool upper = Upper_Half_Next;
            // The half is captured before Upper_Half_Next flips below, so the lambda decides about
            // clearing for this group's half.
            parts_.synchronizer.Synchronize([this, upper] {
                if (upper)
                    parts_.view.Clear_Map();
                parts_.view.Show_Progress(Progress());
                Paint_Group();
            });
            Upper_Half_Next = !upper;
        }
        Group_Count = 1;
    } else {
        ++Group_Count;
    }
}

void BAD_Test_Engine::Clear_Map_And_Cursor() {
    parts_.view.Clear_Map();
    Map_Col = 0;
    Map_Row = 0;
}

// Paints at the cursor (clearing the map first when the cursor has run off its end) and advances.
void BAD_Test_Engine::Paint_Block_At_Cursor(std::uint32_t colour, bool bad) {
    // Wraps to an empty map when the last row is full.
    if (Map_Row == SCAN_MAP_ROWS)
        Clear_Map_And_Cursor();
    const Map_Cell cell{Map_Col, Map_Row, colour};
    if (bad)
        parts_.view.Mark_Bad_Cell(cell);
    else
        parts_.view.Paint_Block(cell);
    // The queued times are cleared after each cell.
    Block_Times.clear();
    if (++Map_Col == SCAN_MAP_COLUMNS) {
        Map_Col = 0;
        ++Map_Row;
    }
}

void BAD_Test_Engine::Paint_Pending(std::size_t count) {
    // The copy is needed because Paint_Block_At_Cursor clears Block_Times on every cell. Iterating
    // the member directly would stop after the first cell.
    const std::vector<std::uint64_t> times = Block_Times;
    for (std::size_t i = 0; i < count && i < times.size(); ++i)
        Paint_Block_At_Cursor(Class_Colour(Latency_Class(times[i])), false);
    Block_Times.clear();
}

void BAD_Test_Engine::Paint_Group() {
    std::vector<std::uint32_t> colours;
    colours.reserve(Block_Times.size());
    for (std::uint64_t time : Block_Times)
        colours.push_back(Class_Colour(Latency_Class(time)));
    // The upper half starts at row 0 and the lower half at SCAN_MAP_ROWS / 2. The cursor then
    // moves to the row after that half, so later cells continue below it.
    const int first_row = Upper_Half_Next ? 0 : SCAN_MAP_ROWS / 2;
    parts_.view.Paint_Group(first_row, colours);
    Block_Times.clear();
    Map_Col = 0;
    Map_Row = first_row + SCAN_MAP_ROWS / 2;
}

Scan_Progress BAD_Test_Engine::Progress() const {
    Scan_Progress progress;
    progress.current_sector = static_cast<std::int64_t>(Read_Position / 512);
    progress.percent = Progress_Percent;
    progress.speed_text = Speed_Text;
    progress.elapsed_days = Sample_Time - Start_Time;
    // Before any progress Estimated_Total is 0, so the remaining time equals minus the elapsed
    // time.
    progress.remaining_days = Estimated_Total - (Sample_Time - Start_Time);
    progress.counts = parts_.Class_Count;
    return progress;
}

void BAD_Test_Engine::Finish() {
    End_Time = parts_.wall_clock.Now();
    parts_.synchronizer.Synchronize([this] { parts_.view.Enable_Controls(); });
    outcome_.device_path = Device_Path;
    outcome_.start_sector = Start_Sector;
    outcome_.end_sector = End_Sector;
    outcome_.block_bytes = Block_Bytes;
    // Holds the number of whole blocks gone through when the loop ended or stopped. After a full
    // run it equals Block_Count.
    outcome_.blocks_processed = Block_Index;
    outcome_.completed = Completed;
    outcome_.start_time = Start_Time;
    outcome_.sample_time = Sample_Time;
    outcome_.end_time = End_Time;
    outcome_.counts = parts_.Class_Count;
    // The report is written last, once every outcome field is set.
    parts_.synchronizer.Synchronize([this] { parts_.view.Write_Report(outcome_); });
}

} // namespace dprobe
