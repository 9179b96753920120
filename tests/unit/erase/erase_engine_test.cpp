// The erase engine on a counting drive with fake clocks: the map arithmetic, large requests,
// stops, failed writes, the read-back, and the quick erase's re-initialisation steps.
#include "erase/drive_reinitialise.h"
#include "erase/erase_engine.h"

#include "fake_clocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace dprobe {
namespace {

using test::Fake_Ms_Clock;
using test::Fake_Wall_Clock;

// Records what is written; a write can be made to fail or take time. Reads give zeros except
// where a test put other bytes or a read error.
struct Counting_Device : Drive_Device, Block_Io, Disk_Administration {
    std::uint64_t size_bytes = 0;
    std::uint64_t largest_transfer = 0;  // 0: the drive does not say
    Fake_Ms_Clock* clock = nullptr;
    std::function<bool(std::uint64_t offset, std::uint64_t length)> write_fails = [](std::uint64_t, std::uint64_t) {
        return false;
    };
    std::function<bool(std::uint64_t offset, std::uint64_t length)> read_fails = [](std::uint64_t, std::uint64_t) {
        return false;
    };
    std::map<std::uint64_t, std::uint8_t> left_bytes;  // offset -> a byte the erase did not reach
    Failure_Kind write_failure = Failure_Kind::Medium_Error;
    Failure_Kind read_failure = Failure_Kind::Medium_Error;
    std::function<void(std::uint64_t offset)> on_write = [](std::uint64_t) {};
    std::vector<std::pair<std::uint64_t, std::uint64_t>> nonzero_writes;  // offset, length
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;          // offset and length of every write up to 4 MiB
    std::vector<std::uint8_t> sector0;
    std::uint64_t writes = 0, reads = 0;
    int flushes = 0, rereads = 0;
    Disk_Signatures signatures{"dos", "0000270f", 0, {}};
    std::string instance = "diskseq 7";
    std::string whole_drive;                   // set: the node is a partition of it
    std::vector<std::string> users;            // what the system has built on it
    std::optional<Device_Error> wipe_failure;
    std::optional<std::size_t> writes_at_wipe;  // how many writes came before the signature wipe

    Block_Io* Offered_Block_Io() override { return this; }
    Disk_Administration* Offered_Disk_Administration() override { return this; }

    Device_Result<Drive_Geometry> Geometry() override { return Drive_Geometry{.size_bytes = size_bytes}; }
    Device_Result<int> Bus_Type() override { return 0; }
    Device_Status Flush() override { ++flushes; return Done{}; }
    Device_Status Reread_Partition_Table() override { ++rereads; return Done{}; }
    Device_Result<Disk_Signatures> Probe_Signatures() override { return signatures; }
    Device_Result<std::vector<std::string>> Wipe_Signatures() override {
        writes_at_wipe = ranges.size();
        if (wipe_failure)
            return *wipe_failure;
        return std::vector<std::string>{};
    }
    Device_Result<std::string> Disk_Instance() override { return instance; }
    Device_Result<std::string> Whole_Drive() override { return whole_drive; }
    Device_Result<std::vector<std::string>> Users() override { return users; }

    Device_Result<std::uint64_t> Largest_Transfer_Bytes() override {
        if (largest_transfer == 0)
            return Unsupported("the largest transfer");
        return largest_transfer;
    }
    Device_Status Read_At(std::uint64_t offset, void* buffer, std::size_t length) override {
        ++reads;
        if (read_fails(offset, length))
            return Failure(read_failure, "scripted");
        std::memset(buffer, 0, length);
        for (auto [at, byte] : left_bytes)
            if (at >= offset && at < offset + length)
                static_cast<std::uint8_t*>(buffer)[at - offset] = byte;
        return Done{};
    }
    Device_Status Write_At(std::uint64_t offset, const void* buffer, std::size_t length) override {
        ++writes;
        on_write(offset);
        if (clock)
            clock->Advance_Ms(2);
        if (write_fails(offset, length))
            return Failure(write_failure, "scripted");
        if (offset + length > size_bytes)
            return Failure(Failure_Kind::Bad_Request, "past the end");
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        if (offset == 0)
            sector0.assign(bytes, bytes + 512);
        if (length <= 4 * 1024 * 1024)
            ranges.emplace_back(offset, length);
        return Done{};
    }
};

struct Fake_System : Drive_System {
    Counting_Device* device = nullptr;
    std::optional<Device_Error> refuse;
    Open_Mode last_write_mode;  // SMART is read through read-only opens besides
    int write_opens = 0;
    std::vector<Drive_Entry> Enumerate() override { return {}; }
    std::vector<Partition_Entry> Partitions(const std::string&) override { return {}; }
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string&, Open_Mode mode) override {
        if (mode.write) {
            last_write_mode = mode;
            ++write_opens;
        }
        if (refuse)
            return *refuse;
        struct Borrowed : Drive_Device {  // hands out the test's device without giving it away
            Counting_Device& d;
            explicit Borrowed(Counting_Device& device) : d(device) {}
            Block_Io* Offered_Block_Io() override { return &d; }
            Disk_Administration* Offered_Disk_Administration() override { return &d; }
        };
        return std::unique_ptr<Drive_Device>(std::make_unique<Borrowed>(*device));
    }
};

// Counts how often every cell is painted, and in which colour it ends.
struct Recording_View : Erase_View {
    std::vector<int> paints = std::vector<int>(ERASE_MAP_CELLS, 0);
    std::vector<std::uint32_t> colours = std::vector<std::uint32_t>(ERASE_MAP_CELLS, COLOUR_WHITE);
    std::vector<std::string> log;
    std::optional<Erase_Outcome> result;
    int outside = 0;

    void Paint(const Map_Cell& cell) {
        if (cell.col < 0 || cell.col >= ERASE_MAP_COLUMNS || cell.row < 0 || cell.row >= ERASE_MAP_ROWS) {
            ++outside;
            return;
        }
        ++paints[cell.row * ERASE_MAP_COLUMNS + cell.col];
        colours[cell.row * ERASE_MAP_COLUMNS + cell.col] = cell.colour;
    }
    void Disable_Controls() override { log.push_back("disable"); }
    void Enable_Controls() override { log.push_back("enable"); }
    std::optional<Erase_Progress> last_written, last_verified;  // the last progress each pass showed
    void Show_Progress(const Erase_Progress& progress, const Map_Cell& cell) override {
        (progress.verifying ? last_verified : last_written) = progress;
        Paint(cell);
    }
    void Mark_Bad_Cell(const Map_Cell& cell) override { Paint(cell); }
    void Show_Quick_Result(const Erase_Outcome& outcome) override { log.push_back("quick"); result = outcome; }
    void Show_Erase_Result(const Erase_Outcome& outcome) override { log.push_back("result"); result = outcome; }
    void Write_Report(const Erase_Outcome& outcome) override {
        log.push_back("report");
        EXPECT_EQ(result->end_time, outcome.end_time);
    }
};

struct Erase_Fixture : ::testing::Test {
    Counting_Device device;
    Fake_System system;
    Fake_Ms_Clock ms_clock;
    Fake_Wall_Clock wall_clock;
    Inline_Synchronizer synchronizer;
    Recording_View view;
    HDD_Erase_Engine engine{Erase_Parts{system, ms_clock, wall_clock, synchronizer, view}};

    void SetUp() override {
        system.device = &device;
        device.clock = &ms_clock;
    }
    // The drive as chosen: what the device answers now.
    void Choose(std::uint64_t sectors) {
        device.size_bytes = sectors * 512;
        engine.Device_Path = "/dev/counting";
        engine.Chosen_Identity = Disk_Identity{.instance = device.instance, .model = {}, .serial = {}, .size_bytes = device.size_bytes};
    }
    void Full_Erase(std::uint64_t sectors) {
        Choose(sectors);
        engine.Execute();
    }
};

TEST_F(Erase_Fixture, EveryCellIsPaintedExactlyOnceWhateverTheSize) {
    for (std::uint64_t sectors : {976773168ULL, 1000000ULL, 123457ULL, 2000000ULL, 1310720ULL}) {
        SCOPED_TRACE(sectors);
        view = Recording_View{};
        device.writes = 0;
        Full_Erase(sectors);
        EXPECT_EQ(view.outside, 0);
        EXPECT_EQ(std::count(view.paints.begin(), view.paints.end(), 1), ERASE_MAP_CELLS);
        EXPECT_EQ(std::count(view.colours.begin(), view.colours.end(), COLOUR_GOOD_WRITE), ERASE_MAP_CELLS);
        ASSERT_TRUE(view.result);
        EXPECT_TRUE(view.result->Succeeded());
    }
    EXPECT_EQ(view.result->blocks_written, 1310720ULL * 512 / 65536);
}

TEST_F(Erase_Fixture, BoundaryArithmeticOfAHalfTerabyteDrive) {
    Full_Erase(976773168);
    EXPECT_EQ(engine.Progress().sectors_written, 976773168);
    ASSERT_TRUE(view.result);
    EXPECT_EQ(view.result->blocks_written, 7631040u + 1);  // the tail is the last write
}

TEST_F(Erase_Fixture, AStopWritesNothingMoreAndIsNoSuccess) {
    device.on_write = [&](std::uint64_t offset) {
        if (offset == 96 * 65536)
            engine.Stop_Request = true;
    };
    Full_Erase(1000000);
    ASSERT_TRUE(view.result);
    EXPECT_FALSE(view.result->completed);
    EXPECT_FALSE(view.result->Succeeded());
    EXPECT_EQ(engine.Progress().sectors_written, 112 * 128);  // the 1 MiB request in progress finished, no tail
    EXPECT_EQ(view.log, (std::vector<std::string>{"disable", "enable", "result", "report"}));
}

// A stop that came before the first write (while the SMART counters were read) writes nothing,
// not even the empty partition table, whichever the method.
TEST_F(Erase_Fixture, AStopBeforeTheFirstWriteLeavesTheDriveAsItWas) {
    for (const int mode : {QUICK_ERASE, 0}) {
        SCOPED_TRACE(mode == QUICK_ERASE ? "quick" : "full");
        view = Recording_View{};
        device.writes = 0;
        engine.Erase_Mode = mode;
        engine.Stop_Request = true;
        Full_Erase(1000000);
        EXPECT_EQ(device.writes, 0u);
        ASSERT_TRUE(view.result);
        EXPECT_FALSE(view.result->completed);
    }
}

TEST_F(Erase_Fixture, FailedWritesMakeBlackCellsAndAFailedResult) {
    device.write_fails = [](std::uint64_t offset, std::uint64_t length) {  // everything after the first MiB
        return offset + length > 65536 * 16;
    };
    Full_Erase(1000000);
    ASSERT_TRUE(view.result);
    EXPECT_TRUE(view.result->completed);
    EXPECT_FALSE(view.result->Succeeded());
    EXPECT_EQ(view.result->blocks_failed, 1000000ULL * 512 / 65536 - 16 + 1);  // the tail too
    EXPECT_EQ(std::count(view.paints.begin(), view.paints.end(), 1), ERASE_MAP_CELLS);
    // Cells wholly after the first MiB are black; cell 0 is good.
    EXPECT_EQ(view.colours[0], COLOUR_GOOD_WRITE);
    EXPECT_EQ(view.colours[ERASE_MAP_CELLS - 1], COLOUR_FAILED_WRITE);
    EXPECT_EQ(std::count(view.colours.begin(), view.colours.end(), COLOUR_FAILED_WRITE),
              ERASE_MAP_CELLS - static_cast<long>(16 * 65536 / (1000000 * 512 / ERASE_MAP_CELLS)));
}

// A write the system refuses as malformed (say, misaligned for the drive) says nothing about
// the medium: the erase ends with the reason instead of blackening the map.
TEST_F(Erase_Fixture, AMalformedWriteEndsTheEraseWithItsReason) {
    device.write_fails = [](std::uint64_t offset, std::uint64_t) { return offset >= 4 * 1024 * 1024; };
    device.write_failure = Failure_Kind::Bad_Request;
    Full_Erase(1000000);
    ASSERT_TRUE(view.result);
    EXPECT_FALSE(view.result->completed);
    EXPECT_EQ(view.result->blocks_failed, 0u);
    EXPECT_NE(view.result->failure.find("scripted"), std::string::npos);
    EXPECT_EQ(std::count(view.colours.begin(), view.colours.end(), COLOUR_FAILED_WRITE), 0);
}

TEST_F(Erase_Fixture, EveryWriteFailingPaintsEveryCellBlack) {
    device.write_fails = [](std::uint64_t, std::uint64_t) { return true; };
    Full_Erase(123457);
    EXPECT_EQ(std::count(view.colours.begin(), view.colours.end(), COLOUR_FAILED_WRITE), ERASE_MAP_CELLS);
    EXPECT_FALSE(view.result->Succeeded());
}

// The colour comes from the time per 64 KiB: a 1 MiB write of 400 ms is 25 ms a block (good),
// one of 16 x 400 ms is 400 ms a block (slow) in every cell it touches, and nowhere else.
TEST_F(Erase_Fixture, SlowWritesPaintRedByTheirTimePer64KiBAndTheFirstBlockHasNoEstimate) {
    constexpr std::uint64_t MIB = 1024 * 1024;
    device.on_write = [&](std::uint64_t offset) {
        if (offset == 0) {
            EXPECT_EQ(engine.Progress().remaining_days, 0);
        } else if (offset == 100 * MIB) {
            ms_clock.Advance_Ms(400);
        } else if (offset == 300 * MIB) {
            ms_clock.Advance_Ms(16 * 400);
        }
    };
    Full_Erase(4000000);  // Cell_Bytes 200,000: the slow MiB touches cells 1572 .. 1578
    std::vector<int> red;
    for (int cell = 0; cell < ERASE_MAP_CELLS; ++cell)
        if (view.colours[cell] == COLOUR_SLOW_WRITE)
            red.push_back(cell);
    EXPECT_EQ(red, (std::vector<int>{1572, 1573, 1574, 1575, 1576, 1577, 1578}));
}

TEST_F(Erase_Fixture, RequestsAreLargeWithinTheDrivesLimit) {
    const std::uint64_t KIB = 1024;
    for (auto [limit, request] : std::vector<std::pair<std::uint64_t, std::uint64_t>>{
             {0, 1024 * KIB},            // unknown: 1 MiB
             {128 * KIB, 1024 * KIB},    // a limit under 1 MiB: the kernel splits, still one call
             {1280 * KIB, 1280 * KIB},   // a SATA disk's usual max_sectors_kb
             {1300 * KIB, 1280 * KIB},   // whole 64 KiB blocks
             {32767 * KIB, 4096 * KIB},  // at most 4 MiB
         })
        EXPECT_EQ(Erase_Request_Bytes(limit), request) << limit;

    device.largest_transfer = 1280 * KIB;
    Full_Erase(1000000);
    ASSERT_TRUE(view.result && view.result->Succeeded());
    EXPECT_EQ(engine.Request_Bytes(), 1280 * KIB);
    // After the re-initialisation's writes: requests of 20 blocks, the rest, the tail.
    const auto first = std::find_if(device.ranges.begin(), device.ranges.end(),
                                    [](const auto& range) { return range.second == 1280 * KIB; });
    ASSERT_NE(first, device.ranges.end());
    EXPECT_EQ(first->first, 0u);
    EXPECT_EQ(device.ranges.back(), (std::pair<std::uint64_t, std::uint64_t>{1000000ULL * 512 / 65536 * 65536, 1000000ULL * 512 % 65536}));
    EXPECT_EQ(view.result->blocks_written, 1000000ULL * 512 / 65536 + 1);
}

// Chosen 64 KiB blocks refuse writes: their requests are written again block by block, and
// exactly those blocks fail and exactly their cells are black.
TEST_F(Erase_Fixture, AFailedRequestIsWrittenAgainBlockByBlock) {
    const std::set<std::uint64_t> bad_blocks = {5, 17, 18, 3000, 7811};  // 7811: the last whole block
    device.write_fails = [&](std::uint64_t offset, std::uint64_t length) {
        for (std::uint64_t block : bad_blocks)
            if (offset < (block + 1) * 65536 && block * 65536 < offset + length)
                return true;
        return false;
    };
    Full_Erase(1000000);  // 7812 blocks and a tail; Cell_Bytes 50,000
    ASSERT_TRUE(view.result);
    EXPECT_TRUE(view.result->completed);
    EXPECT_EQ(view.result->blocks_failed, bad_blocks.size());
    EXPECT_EQ(view.result->blocks_written, 7812u + 1 - bad_blocks.size());
    std::set<int> expected_black;
    for (std::uint64_t block : bad_blocks)
        for (std::uint64_t cell = block * 65536 / 50000; cell <= ((block + 1) * 65536 - 1) / 50000; ++cell)
            expected_black.insert(static_cast<int>(std::min<std::uint64_t>(cell, ERASE_MAP_CELLS - 1)));
    std::set<int> black;
    for (int cell = 0; cell < ERASE_MAP_CELLS; ++cell)
        if (view.colours[cell] == COLOUR_FAILED_WRITE)
            black.insert(cell);
    EXPECT_EQ(black, expected_black);
    EXPECT_EQ(std::count(view.paints.begin(), view.paints.end(), 1), ERASE_MAP_CELLS);
}

// The read-back goes through the erase's own handle (no second open that could fail or find
// another drive), paints the map again and tells faults by 64 KiB block; a block that does
// not read is read again sector by sector, so only the sector that fails counts.
TEST_F(Erase_Fixture, TheReadBackCountsFaultsByBlockAndRepaintsTheMap) {
    device.left_bytes = {{70 * 65536 + 512 * 3, 0xAA}, {70 * 65536 + 512 * 9, 0x01}};  // two sectors of block 70
    device.read_fails = [](std::uint64_t offset, std::uint64_t length) {
        return offset <= 256005 * 512 && 256005 * 512 < offset + length;  // sector 256005, in block 2000
    };
    engine.Verify = true;
    Full_Erase(1000000);
    EXPECT_EQ(system.write_opens, 1);
    ASSERT_TRUE(view.result && view.result->verification);
    const Erase_Verification& verified = *view.result->verification;
    EXPECT_TRUE(verified.completed);
    EXPECT_EQ(verified.sectors_checked, 1000000u);
    EXPECT_EQ(verified.sectors_nonzero, 2u);
    EXPECT_EQ(verified.sectors_unreadable, 1u);
    EXPECT_EQ(verified.unreadable_sectors, std::vector<std::uint64_t>{256005});
    EXPECT_EQ(verified.nonzero_blocks, std::vector<std::uint64_t>{70});
    EXPECT_EQ(verified.unreadable_blocks, std::vector<std::uint64_t>{2000});
    EXPECT_FALSE(view.result->Succeeded());
    EXPECT_EQ(std::count(view.paints.begin(), view.paints.end(), 2), ERASE_MAP_CELLS);  // once written, once read
    std::set<int> black;
    for (int cell = 0; cell < ERASE_MAP_CELLS; ++cell)
        if (view.colours[cell] == COLOUR_FAILED_WRITE)
            black.insert(cell);
    EXPECT_EQ(black, (std::set<int>{91, 92, 93, 2621, 2622}));  // blocks 70 and 2000 in cells of 50,000 bytes

}

TEST_F(Erase_Fixture, BothPassesEndOnAHundredPercent) {
    for (std::uint64_t sectors : {1000000ULL, 123457ULL}) {  // whole requests, and a tail
        SCOPED_TRACE(sectors);
        view = Recording_View{};
        engine.Verify = true;
        Full_Erase(sectors);
        ASSERT_TRUE(view.last_written && view.last_verified);
        EXPECT_EQ(view.last_written->percent, 100.0f);
        EXPECT_EQ(view.last_written->sectors_written, static_cast<std::int64_t>(sectors));
        EXPECT_EQ(view.last_verified->percent, 100.0f);
    }
}

// A read the system refuses as malformed says nothing about what the drive holds: the
// read-back ends with the reason instead of counting unreadable sectors.
TEST_F(Erase_Fixture, AMalformedReadEndsTheReadBackWithItsReason) {
    device.read_fails = [](std::uint64_t offset, std::uint64_t) { return offset >= 4 * 1024 * 1024; };
    device.read_failure = Failure_Kind::Bad_Request;
    engine.Verify = true;
    Full_Erase(1000000);
    ASSERT_TRUE(view.result && view.result->verification);
    EXPECT_TRUE(view.result->completed);  // every zero was written
    const Erase_Verification& verified = *view.result->verification;
    EXPECT_FALSE(verified.completed);
    EXPECT_EQ(verified.sectors_checked, 4u * 1024 * 1024 / 512);
    EXPECT_EQ(verified.sectors_unreadable, 0u);
    EXPECT_TRUE(verified.unreadable_blocks.empty());
    EXPECT_NE(view.result->failure.find("scripted"), std::string::npos) << view.result->failure;
    EXPECT_FALSE(view.result->Succeeded());
    EXPECT_EQ(std::count(view.colours.begin(), view.colours.end(), COLOUR_FAILED_WRITE), 0);
}

TEST_F(Erase_Fixture, AStopDuringTheReadBackLeavesTheCheckIncomplete) {
    device.read_fails = [&](std::uint64_t offset, std::uint64_t) {
        if (offset >= 10 * 65536)
            engine.Stop_Request = true;
        return false;
    };
    engine.Verify = true;
    Full_Erase(1000000);
    ASSERT_TRUE(view.result && view.result->verification);
    EXPECT_TRUE(view.result->completed);  // every zero was written
    EXPECT_FALSE(view.result->verification->completed);
    EXPECT_FALSE(view.result->Succeeded());
}

TEST_F(Erase_Fixture, ARefusedOpenIsAFailureThatSaysWhy) {
    system.refuse = Failure(Failure_Kind::Busy, "open /dev/counting");
    Full_Erase(1000000);
    ASSERT_TRUE(view.result);
    EXPECT_FALSE(view.result->Succeeded());
    EXPECT_NE(view.result->failure.find("busy"), std::string::npos) << view.result->failure;
    EXPECT_TRUE(system.last_write_mode.exclusive);
    EXPECT_EQ(device.writes, 0u);
}

TEST_F(Erase_Fixture, QuickEraseWipesBothEndsWritesTheEmptyTableAndChecksIt) {
    Choose(1000000);
    engine.Erase_Mode = QUICK_ERASE;
    engine.Execute();
    ASSERT_TRUE(view.result);
    EXPECT_TRUE(view.result->Succeeded()) << view.result->failure;
    EXPECT_EQ(view.log, (std::vector<std::string>{"disable", "enable", "quick", "report"}));
    ASSERT_EQ(device.ranges.size(), 3u);  // the first MiB, the last MiB, the table
    EXPECT_EQ(device.ranges[0], (std::pair<std::uint64_t, std::uint64_t>{0, 1024 * 1024}));
    EXPECT_EQ(device.ranges[1].first + device.ranges[1].second, device.size_bytes);  // to the very last sector
    EXPECT_LE(device.ranges[1].first, device.size_bytes - 1024 * 1024);
    EXPECT_EQ(device.ranges[2].first, 0u);
    const auto mbr = Empty_Mbr(9999);
    EXPECT_TRUE(std::equal(mbr.begin(), mbr.end(), device.sector0.begin()));
    EXPECT_EQ(mbr[440], 0x0F);
    EXPECT_EQ(mbr[441], 0x27);
    EXPECT_EQ(device.flushes, 1);
    EXPECT_EQ(device.rereads, 1);
    EXPECT_EQ(device.writes_at_wipe, 2u) << "every signature left is wiped after the edges, before the table";
    EXPECT_TRUE(std::all_of(view.paints.begin(), view.paints.end(), [](int n) { return n == 0; }));

    device.signatures.other_signatures = {"linux_raid_member"};  // a label the wipe did not reach
    engine.Execute();
    EXPECT_FALSE(view.result->Succeeded());
    EXPECT_NE(view.result->failure.find("linux_raid_member"), std::string::npos);

    device.wipe_failure = Failure(Failure_Kind::Medium_Error, "could not erase the signature 'promise_fasttrack_raid_member'");
    engine.Execute();
    EXPECT_FALSE(view.result->Succeeded());
    EXPECT_NE(view.result->failure.find("promise_fasttrack_raid_member"), std::string::npos) << view.result->failure;
}

// The checks on the writing handle: another disk behind the path, a partition, a disk in use
// or one whose size cannot be erased exactly is refused, by either method, before any write.
TEST_F(Erase_Fixture, TheWritingHandleRefusesAnyDiskButTheChosenWholeIdleOne) {
    struct Case {
        const char* what;
        std::function<void(Counting_Device&)> change;
        Erase_Refusal_Kind refusal;
    };
    const std::vector<Case> cases{
        {"another disk took the name", [](Counting_Device& d) { d.instance = "diskseq 8"; }, Erase_Refusal_Kind::Drive_Changed},
        {"the disk has another size", [](Counting_Device& d) { d.size_bytes += 65536; }, Erase_Refusal_Kind::Drive_Changed},
        {"a partition", [](Counting_Device& d) { d.whole_drive = "/dev/sdz"; }, Erase_Refusal_Kind::Not_Whole_Drive},
        {"a loop device over it", [](Counting_Device& d) { d.users = {"loop device /dev/loop9"}; }, Erase_Refusal_Kind::In_Use},
    };
    for (const int mode : {QUICK_ERASE, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == QUICK_ERASE ? ", quick" : ", full"));
            device = Counting_Device{};
            Choose(1000000);
            c.change(device);
            engine.Erase_Mode = mode;
            engine.Execute();
            ASSERT_TRUE(view.result);
            ASSERT_TRUE(view.result->refusal);
            EXPECT_EQ(view.result->refusal->kind, c.refusal);
            EXPECT_FALSE(view.result->Succeeded());
            EXPECT_EQ(device.writes, 0u);
        }
    }
    device = Counting_Device{};
    Choose(1000000);
    device.whole_drive = "/dev/sdz";
    engine.Execute();
    EXPECT_NE(Erase_Refusal_Message(*view.result->refusal).find("/dev/sdz"), std::string::npos)
        << "the refusal names the whole drive";
}

TEST_F(Erase_Fixture, EmptyAndPartSectorDrivesAreRefusedNotReportedErased) {
    for (const std::uint64_t bytes : {0ULL, 1000ULL, 65536ULL * 20 + 100}) {
        SCOPED_TRACE(bytes);
        device = Counting_Device{};
        device.size_bytes = bytes;
        engine.Chosen_Identity = Disk_Identity{.instance = device.instance, .model = {}, .serial = {}, .size_bytes = bytes};
        engine.Erase_Mode = 0;
        engine.Execute();
        ASSERT_TRUE(view.result && view.result->refusal);
        EXPECT_EQ(view.result->refusal->kind, bytes == 0 ? Erase_Refusal_Kind::Empty_Drive : Erase_Refusal_Kind::Partial_Sector);
        EXPECT_EQ(device.writes, 0u);
    }
}

} // namespace
} // namespace dprobe
