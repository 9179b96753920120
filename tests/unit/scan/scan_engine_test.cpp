// The scan engine on a scripted drive with fake clocks: classes, retries, BAD blocks, the tail,
// stopping, a drive that goes away, and the map the view is told to paint.
#include "scan/scan_engine.h"

#include "fake_clocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace dprobe {
namespace {

using test::Fake_Ms_Clock;
using test::Fake_Wall_Clock;

// How one block read behaves: its duration, and whether the first or both attempts fail.
struct Block_Script {
    std::uint32_t ms = 1;
    // When nonzero, this also replaces the 10 ms a failing read otherwise takes.
    std::uint32_t us = 0;  // when set, the read takes this many microseconds instead
    // Attempts are counted per block in Scripted_Device::attempts, so only the first read of this
    // block fails.
    bool first_attempt_fails = false;
    bool both_fail = false;
    // The kind returned by every failing attempt of this block; the engine treats Gone, Timeout,
    // Refused and Bad_Request differently in the tests below.
    Failure_Kind failure = Failure_Kind::Medium_Error;
};

// Shared by reference between the system, every device it opens and the test, so a test can change
// it during a scan through on_read and inspect the recorded reads afterwards.
struct Scan_Script {
    std::uint64_t block_bytes = 512;
    std::uint32_t logical_sector_bytes = 512;
    bool reads_within = false;                // the drive takes reads with a time limit
    // Numbered in 512-byte sectors regardless of the logical sector size.
    std::set<std::uint64_t> bad_sectors;      // any read over one fails as a medium error naming it
    std::vector<std::uint32_t> timeouts;      // the time limit of every read with one
    // Unset means the device reports ~0ULL bytes, so no range is too large for it.
    std::optional<std::uint64_t> size_bytes;  // what a size query answers; unknown: very large
    std::map<std::uint64_t, Block_Script> blocks;  // by block index; others read in 1 ms
    bool tail_fails = false;
    std::uint32_t tail_ms = 0;  // how long a read of the tail takes
    std::function<void(std::uint64_t block)> on_read;  // called at every block read attempt
    // Recorded before the alignment check, so refused reads are counted too.
    std::vector<std::pair<std::uint64_t, std::size_t>> reads;  // offset, length of every attempt
};

// One object serves as both the drive and its block I/O; Offered_Block_Io hands out this same
// object.
struct Scripted_Device : Drive_Device, Block_Io {
    Scan_Script& script;
    Fake_Ms_Clock& clock;
    // Per-device attempt counts by block index; each Open creates a fresh device, so counts start
    // again at zero.
    std::map<std::uint64_t, int> attempts;
    Scripted_Device(Scan_Script& s, Fake_Ms_Clock& c) : script(s), clock(c) {}
    Block_Io* Offered_Block_Io() override { return this; }

    Device_Result<Drive_Geometry> Geometry() override {
        return Drive_Geometry{.bytes_per_sector = script.logical_sector_bytes,
                              .size_bytes = script.size_bytes ? *script.size_bytes : ~0ULL};
    }
    // Without reads_within the call defers to Block_Io's own Read_Within; with it, the time limit
    // is recorded for each read before the read itself.
    Device_Status Read_Within(std::uint64_t offset, void* buffer, std::size_t length, std::uint32_t timeout_ms) override {
        if (!script.reads_within)
            return Block_Io::Read_Within(offset, buffer, length, timeout_ms);
        script.timeouts.push_back(timeout_ms);
        return Read_At(offset, buffer, length);
    }

    Device_Status Read_At(std::uint64_t offset, void*, std::size_t length) override {
        script.reads.emplace_back(offset, length);
        // Used by the 4 KiB test: any offset or length that is not a whole number of logical
        // sectors is refused as a bad request.
        if (offset % script.logical_sector_bytes != 0 || length % script.logical_sector_bytes != 0)
            return Failure(Failure_Kind::Bad_Request, "not aligned to the logical sector");
        // lower_bound finds the first bad sector at or after the read's start; the read fails if
        // that sector lies before the read's end. For example, 64 KiB block 3 covers sectors 384
        // to 511, so bad sector 401 fails it and is reported as the medium LBA, converted to
        // logical sectors.
        const auto bad = script.bad_sectors.lower_bound(offset / 512);
        if (bad != script.bad_sectors.end() && *bad < (offset + length) / 512) {
            clock.Advance_Ms(10);
            Device_Error error = Failure(Failure_Kind::Medium_Error, "unreadable");
            error.medium_lba = *bad * 512 / script.logical_sector_bytes;
            return error;
        }
        // Any read whose length is not one block takes this branch, including the 512-byte
        // sector-by-sector reads, which therefore cost tail_ms and fail whenever tail_fails is
        // set.
        if (length != script.block_bytes) {  // the tail
            clock.Advance_Ms(script.tail_ms);
            return script.tail_fails ? Failure(Failure_Kind::Medium_Error, "tail") : Device_Status(Done{});
        }
        // The block index comes from the absolute offset, so with a nonzero start sector the
        // indices do not start at 0.
        const std::uint64_t block = offset / script.block_bytes;
        // Called before the attempt is counted and the clock advanced, and only for full-block
        // reads, so a test can set a stop request or shrink the drive while the engine is reading.
        if (script.on_read)
            script.on_read(block);
        // count() is checked first because operator[] on a missing key would insert a default
        // entry into the script.
        const Block_Script behaviour = script.blocks.count(block) ? script.blocks[block] : Block_Script{};
        const int attempt = ++attempts[block];
        const bool fails = behaviour.both_fail || (behaviour.first_attempt_fails && attempt == 1);
        if (behaviour.us)
            clock.Advance_Us(behaviour.us);
        else
            clock.Advance_Ms(fails ? 10 : behaviour.ms);
        if (fails)
            return Failure(behaviour.failure, "scripted");
        return Done{};
    }
};

// Every successful Open returns a new Scripted_Device over the same script and clock; when opens
// is false it fails with Not_Found.
struct Scripted_System : Drive_System {
    Scan_Script& script;
    Fake_Ms_Clock& clock;
    bool opens = true;
    Scripted_System(Scan_Script& s, Fake_Ms_Clock& c) : script(s), clock(c) {}
    std::vector<Drive_Entry> Enumerate() override { return {}; }
    std::vector<Partition_Entry> Partitions(const std::string&) override { return {}; }
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string&, Open_Mode mode) override {
        EXPECT_FALSE(mode.write) << "a scan only reads";
        if (!opens)
            return Failure(Failure_Kind::Not_Found, "no drive");
        return std::unique_ptr<Drive_Device>(std::make_unique<Scripted_Device>(script, clock));
    }
};

// Keeps the map as the window would and a log of the operations.
struct Recording_View : Scan_View {
    // Indexed [column][row]; white means never painted and 0 marks a bad cell.
    std::uint32_t cells[SCAN_MAP_COLUMNS][SCAN_MAP_ROWS];
    std::vector<std::string> log;
    std::vector<Scan_Progress> progress;
    std::optional<Scan_Outcome> report;
    int clears = 0;

    // The constructor whitens the map through Clear_Map and then resets the counter and the log,
    // so construction leaves no trace in them.
    Recording_View() { Clear_Map(); clears = 0; log.clear(); }
    void Disable_Controls() override { log.push_back("disable"); }
    void Enable_Controls() override { log.push_back("enable"); }
    void Show_Progress(const Scan_Progress& p) override { progress.push_back(p); }
    void Clear_Map() override {
        for (auto& column : cells)
            for (auto& cell : column)
                cell = COLOUR_WHITE;
        ++clears;
        log.push_back("clear");
    }
    void Paint_Block(const Map_Cell& cell) override { cells[cell.col][cell.row] = cell.colour; }
    void Mark_Bad_Cell(const Map_Cell& cell) override { cells[cell.col][cell.row] = 0; }
    // Colour i goes to column i / 20 and row first_row + i % 20, so 1000 colours fill 50 columns
    // of one 20-row half.
    void Paint_Group(int first_row, const std::vector<std::uint32_t>& colours) override {
        log.push_back("group " + std::to_string(first_row) + " " + std::to_string(colours.size()));
        for (std::size_t i = 0; i < colours.size(); ++i)
            cells[i / 20][first_row + i % 20] = colours[i];
    }
    void Write_Report(const Scan_Outcome& outcome) override {
        log.push_back("report");
        report = outcome;
    }
    // Counts every cell that is not white, bad cells (0) included.
    int Coloured() const {
        int count = 0;
        for (auto& column : cells)
            for (auto cell : column)
                count += cell != COLOUR_WHITE;
        return count;
    }
};

// Runs each operation at once on the calling thread and counts the calls, which the groups test
// checks.
struct Counting_Synchronizer : Synchronizer {
    int calls = 0;
    void Synchronize(const std::function<void()>& operation) override {
        ++calls;
        operation();
    }
};

// The engine is declared after every part it is built from, so those members are constructed
// first.
struct Scan_Fixture : ::testing::Test {
    Scan_Script script;
    Fake_Ms_Clock ms_clock;
    Fake_Wall_Clock wall_clock;
    Scripted_System system{script, ms_clock};
    Recording_View view;
    Counting_Synchronizer synchronizer;
    Class_Counts counts{};
    BAD_Test_Engine engine{Scan_Parts{system, ms_clock, wall_clock, synchronizer, view, counts}};

    // End_Sector is in 512-byte sectors: for example, 4 blocks of 64 KiB end at sector 512, and a
    // tail adds its sectors after them.
    void Run(std::uint64_t blocks, std::uint64_t tail_sectors = 0) {
        engine.Device_Path = "/dev/scripted";
        engine.Start_Sector = 0;
        engine.End_Sector = blocks * script.block_bytes / 512 + tail_sectors;
        engine.Block_Bytes = script.block_bytes;
        engine.Execute();
    }
    // Valid only after Execute has written a report to the view.
    const Scan_Outcome& Outcome() { return *view.report; }
};

TEST(Latency, ClassBoundariesAreStrictlyLessThan) {
    // Each boundary is exclusive: under 5 ms is class 0, under 20 class 1, under 50 class 2, under
    // 150 class 3, under 500 class 4, and anything longer class 5.
    const struct { std::uint64_t ms; int cls; } cases[] = {
        {0, 0}, {4, 0}, {5, 1}, {19, 1}, {20, 2}, {49, 2}, {50, 3}, {149, 3}, {150, 4}, {499, 4}, {500, 5}, {60000, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(Latency_Class(c.ms), c.cls) << c.ms;
}

TEST_F(Scan_Fixture, CountsEveryBlockInItsClassAndListsSlowOnes) {
    // Two times sit on each side of every boundary, giving {1, 2, 2, 2, 2, 1} across classes 0 to
    // 5 and none in the bad class.
    const std::uint32_t times[] = {4, 5, 19, 20, 49, 50, 149, 150, 499, 500};
    for (std::uint64_t i = 0; i < 10; ++i)
        script.blocks[i].ms = times[i];
    Run(10);
    EXPECT_EQ(counts, (Class_Counts{1, 2, 2, 2, 2, 1, 0}));
    ASSERT_EQ(Outcome().slow_blocks.size(), 1u);
    // With 512-byte blocks, block 9 is sector 9 and one sector long; only the 500 ms block counts
    // as slow.
    EXPECT_EQ(Outcome().slow_blocks[0], (Block_Finding{.first_sector = 9, .sectors = 1, .milliseconds = 500}));
    EXPECT_TRUE(Outcome().completed);
    EXPECT_EQ(Outcome().counts, counts);
    EXPECT_EQ(view.log.front(), "disable");
    EXPECT_EQ(view.log[view.log.size() - 2], "enable");
    EXPECT_EQ(view.log.back(), "report");
}

TEST_F(Scan_Fixture, ARetryThatSucceedsIsNotBadAndCountsBothAttempts) {
    script.block_bytes = 65536;
    script.blocks[1] = {.ms = 30, .first_attempt_fails = true};  // 10 ms failing + 30 ms
    script.blocks[2] = {.both_fail = true};
    Run(4);
    // Blocks 0 and 3 land in class 0; block 1's 10 ms failure plus 30 ms success, 40 ms in all,
    // lands in class 2; block 2 lands in the bad class.
    EXPECT_EQ(counts, (Class_Counts{2, 0, 1, 0, 0, 0, 1}));
    ASSERT_EQ(Outcome().bad_blocks.size(), 1u);
    // Block 2 of 128-sector blocks starts at sector 256.
    EXPECT_EQ(Outcome().bad_blocks[0].first_sector, 256u);
    EXPECT_EQ(Outcome().bad_blocks[0].cause, Bad_Cause::Medium_Error);
    // block 1 read twice at the same offset, block 2 twice, block 3; then block 2 sector by sector
    EXPECT_EQ(script.reads.size(), 6u + 128u);
    EXPECT_EQ(script.reads[1], script.reads[2]);
    // The sector reads take the short-read branch, where tail_fails is false, so each succeeds;
    // the last one is sector 383, the final sector of block 2.
    EXPECT_EQ(script.reads.back(), (std::pair<std::uint64_t, std::size_t>{3 * 65536 - 512, 512}));
    EXPECT_TRUE(Outcome().bad_sectors.empty()) << "every sector read on its own";
    EXPECT_TRUE(Outcome().bad_sectors_complete);
}

TEST_F(Scan_Fixture, TheTailIsReadOnceAsAShortBlockAndAFailedTailIsBad) {
    script.block_bytes = 65536;  // 128 sectors
    script.tail_fails = true;
    engine.Device_Path = "/dev/scripted";
    engine.Start_Sector = 2048;
    // 1000 sectors are 7 blocks of 128 (896 sectors) plus 104 sectors of tail.
    engine.End_Sector = 2048 + 1000;  // 7 blocks and 104 sectors
    engine.Block_Bytes = 65536;
    engine.Execute();
    // 7 blocks and 104 sectors, then those sector by sector, each failing twice
    ASSERT_EQ(script.reads.size(), 8u + 2 * 104u);
    EXPECT_EQ(script.reads.front().first, 2048u * 512);  // the first read is at the start sector
    // The tail is one read of 104 sectors at sector 2048 + 896.
    EXPECT_EQ(script.reads[7], (std::pair<std::uint64_t, std::size_t>{(2048 + 896) * 512ULL, 104 * 512}));
    EXPECT_EQ(Outcome().bad_sectors.size(), 104u);
    // The failed tail counts as one bad block, and the seven full blocks land in class 0.
    EXPECT_EQ(counts[BAD_CLASS], 1u);
    EXPECT_EQ(counts[0], 7u);
    EXPECT_EQ(Outcome().blocks_processed, 8u) << "the short block is one of the blocks counted";
    EXPECT_TRUE(Outcome().completed);
}

TEST_F(Scan_Fixture, ARangeShorterThanABlockIsScannedAsOneShortBlock) {
    script.block_bytes = 65536;
    script.tail_ms = 30;
    // No full blocks at all: the whole range is one 100-sector tail read taking 30 ms, hence class
    // 2.
    Run(0, 100);
    ASSERT_EQ(script.reads.size(), 1u);
    EXPECT_EQ(script.reads[0].second, 100u * 512);
    EXPECT_TRUE(Outcome().completed);
    EXPECT_EQ(Outcome().blocks_processed, 1u);
    EXPECT_EQ(counts[2], 1u) << "timed and counted in its class";
    EXPECT_EQ(Outcome().overview.front(), 2);
    EXPECT_EQ(view.progress.back().current_sector, 100);
}

TEST_F(Scan_Fixture, TheOverviewShowsTheWholeRangeWithEveryBadAndSlowBlockInSight) {
    script.block_bytes = 65536;
    for (std::uint64_t i = 0; i < 8000; ++i)
        script.blocks[i].ms = 1;
    script.blocks[10] = {.both_fail = true};
    script.blocks[7999].ms = 600;
    script.blocks[4000].ms = 30;
    Run(8000);
    const std::vector<int>& overview = Outcome().overview;
    ASSERT_EQ(overview.size(), std::size_t(SCAN_MAP_COLUMNS * SCAN_MAP_ROWS));
    // 8000 blocks in 2000 cells: four blocks a cell, the worst of them shown.
    EXPECT_EQ(overview[2], BAD_CLASS);
    EXPECT_EQ(overview[1000], 2);
    EXPECT_EQ(overview[1999], 5);
    EXPECT_EQ(std::count(overview.begin(), overview.end(), 0), 1997);
    // Four blocks of 128 sectors make 512 sectors per cell.
    EXPECT_EQ(Overview_Cell_Sectors(Outcome()), 512u);
    EXPECT_EQ(Overview_Colour(overview[2]), Class_Colour(BAD_CLASS));
    EXPECT_EQ(Overview_Colour(Scan_Outcome::NOT_READ), COLOUR_WHITE);
}

TEST_F(Scan_Fixture, AStoppedScansOverviewLeavesWhatItDidNotReachWhite) {
    script.block_bytes = 65536;
    script.on_read = [&](std::uint64_t block) {
        if (block == 99)
            engine.Stop_Request = true;
    };
    // The stop is requested during block 99's read, which still completes, so blocks 0 to 99 fill
    // cells 0 to 499 and the remaining 1500 cells stay unread.
    Run(400);  // fewer blocks than cells: each block covers five cells
    const std::vector<int>& overview = Outcome().overview;
    EXPECT_EQ(std::count(overview.begin(), overview.end(), Scan_Outcome::NOT_READ), 1500);
    EXPECT_EQ(overview[499], 0);
    EXPECT_EQ(overview[500], Scan_Outcome::NOT_READ);
}

TEST_F(Scan_Fixture, AStopEndsWithinOneBlockWithoutTheTail) {
    script.on_read = [&](std::uint64_t block) {
        if (block == 3)
            engine.Stop_Request = true;
    };
    // Block 3's read completes after the stop request; no further block and no 7-sector tail
    // follow.
    Run(50, 7);
    EXPECT_EQ(script.reads.size(), 4u);  // blocks 0-3, no tail
    EXPECT_FALSE(Outcome().completed);
    EXPECT_EQ(Outcome().blocks_processed, 4u);
    EXPECT_EQ(view.log.back(), "report");
}

TEST_F(Scan_Fixture, ADriveThatGoesAwayEndsTheScanAsStopped) {
    // Reads fail as Gone from block 5 on.
    for (std::uint64_t i = 5; i < 100; ++i)
        script.blocks[i] = {.both_fail = true, .failure = Failure_Kind::Gone};
    Run(100);
    EXPECT_TRUE(Outcome().drive_lost);
    EXPECT_FALSE(Outcome().completed);
    EXPECT_EQ(counts[BAD_CLASS], 0u);  // a missing drive is no bad block
    // Blocks 0 to 4, then a single read of block 5.
    EXPECT_EQ(script.reads.size(), 5u + 1u);  // no retry on a drive that is gone
}

TEST_F(Scan_Fixture, ADriveBeingRemovedAnswersEmptyAndShrinks) {
    // While a disk is deleted its reads fail with plain I/O errors and its size drops to 0.
    script.on_read = [&](std::uint64_t block) {
        if (block == 40)
            script.size_bytes = 0;
    };
    for (std::uint64_t i = 40; i < 100; ++i)
        script.blocks[i] = {.both_fail = true, .failure = Failure_Kind::Medium_Error};
    Run(100);
    EXPECT_TRUE(Outcome().drive_lost);
    EXPECT_TRUE(Outcome().bad_blocks.empty());
    EXPECT_EQ(counts[BAD_CLASS], 0u);
}

TEST_F(Scan_Fixture, ADriveThatDoesNotOpenStillGetsItsReport) {
    // With the open failing, no read happens, yet the view is still disabled, enabled and reported
    // to.
    system.opens = false;
    Run(10);
    EXPECT_TRUE(script.reads.empty());
    EXPECT_FALSE(Outcome().completed);
    EXPECT_FALSE(Outcome().open_error.empty());
    EXPECT_EQ(Outcome().counts, Class_Counts{});
    EXPECT_EQ(view.log, (std::vector<std::string>{"disable", "enable", "report"}));
}

TEST_F(Scan_Fixture, AnotherDiskBehindTheChosenPathIsNotRead) {
    script.size_bytes = 1 << 20;
    // The chosen identity says 2 MiB while the drive reports 1 MiB, so the engine refuses it
    // before reading; only the size is filled in.
    engine.Chosen_Identity = Disk_Identity{.instance = {}, .model = {}, .serial = {}, .size_bytes = 2 << 20};
    Run(10);
    EXPECT_TRUE(script.reads.empty());
    EXPECT_FALSE(Outcome().completed);
    EXPECT_NE(Outcome().open_error.find("another disk"), std::string::npos);

    // Once the sizes match, the same path scans to completion.
    engine.Chosen_Identity->size_bytes = 1 << 20;
    Run(10);
    EXPECT_TRUE(Outcome().completed);
}

TEST_F(Scan_Fixture, DrivesWith4KiBSectorsRefuseWhatDoesNotFitTheirSectors) {
    // 4096-byte logical sectors are 8 of the engine's 512-byte sectors. Each refused case is
    // rejected before any read: a 512-byte block is smaller than one sector, start 4 is not a
    // multiple of 8, and end 68 is not a multiple of 8.
    script.logical_sector_bytes = 4096;
    const struct { std::uint64_t start, end, block; const char* says; } refused[] = {
        {0, 64, 512, "섹터 8개 이상"},
        {4, 68, 4096, "시작 섹터는 8의 배수"},
        {0, 68, 4096, "범위는 8의 배수인 섹터에서 끝나야"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.says);
        script.reads.clear();
        engine.Device_Path = "/dev/scripted";
        engine.Start_Sector = c.start;
        engine.End_Sector = c.end;
        engine.Block_Bytes = c.block;
        engine.Execute();
        EXPECT_TRUE(script.reads.empty());
        // Each case names a phrase that request_error must contain.
        EXPECT_NE(Outcome().request_error.find(c.says), std::string::npos) << Outcome().request_error;
        EXPECT_FALSE(Outcome().completed);
        EXPECT_EQ(counts[BAD_CLASS], 0u);
    }
    script.block_bytes = 4096;
    // 100 blocks of 4096 bytes cover sectors 0 to 800, all aligned.
    Run(100);
    EXPECT_TRUE(Outcome().completed);
    EXPECT_EQ(counts[0], 100u);
    EXPECT_EQ(Outcome().logical_sector_bytes, 4096u);
}

TEST_F(Scan_Fixture, AReadRefusedAsMalformedStopsTheScanAndIsNoBadBlock) {
    script.blocks[7] = {.both_fail = true, .failure = Failure_Kind::Bad_Request};
    // Blocks 0 to 6 are done, block 7 is tried once, and the scan stops with a request error.
    Run(20);
    EXPECT_FALSE(Outcome().completed);
    EXPECT_FALSE(Outcome().request_error.empty());
    EXPECT_EQ(counts[BAD_CLASS], 0u);
    EXPECT_TRUE(Outcome().bad_blocks.empty());
    EXPECT_EQ(Outcome().blocks_processed, 7u);
    EXPECT_EQ(script.reads.size(), 8u) << "no retry of a malformed request";
}

TEST_F(Scan_Fixture, BadBlocksCarryTheirCauseAndTheExactUnreadableSectors) {
    script.block_bytes = 65536;
    script.reads_within = true;
    // Sectors 401 and 402 lie in block 3 and sector 1279 in block 9, so the four bad blocks are 3,
    // 5, 6 and 9 in that order.
    script.bad_sectors = {128 * 3 + 17, 128 * 3 + 18, 128 * 9 + 127};
    script.blocks[5] = {.both_fail = true, .failure = Failure_Kind::Timeout};
    script.blocks[6] = {.both_fail = true, .failure = Failure_Kind::Refused};
    engine.Read_Timeout_Ms = 2500;
    Run(12);
    const auto& bad = Outcome().bad_blocks;
    ASSERT_EQ(bad.size(), 4u);
    EXPECT_EQ(bad[0].first_sector, 384u);
    EXPECT_EQ(bad[0].cause, Bad_Cause::Medium_Error);
    EXPECT_EQ(bad[0].medium_sector, 384u + 17);
    EXPECT_EQ(bad[1].cause, Bad_Cause::Timeout);
    EXPECT_EQ(bad[1].medium_sector, std::nullopt);
    // A Refused failure is reported as an interface error.
    EXPECT_EQ(bad[2].cause, Bad_Cause::Interface_Error);
    EXPECT_EQ(bad[3].medium_sector, 128u * 9 + 127);
    // Only medium errors found in the sector-by-sector pass appear here; the sector reads of
    // blocks 5 and 6 take the short-read branch and succeed.
    EXPECT_EQ(Outcome().bad_sectors, (std::vector<std::uint64_t>{384 + 17, 384 + 18, 128 * 9 + 127}));
    EXPECT_TRUE(Outcome().bad_sectors_complete);
    EXPECT_EQ(counts[BAD_CLASS], 4u);
    // Every read had the time limit; the timed-out block was not tried twice.
    EXPECT_EQ(script.timeouts.size(), script.reads.size());
    EXPECT_EQ(script.timeouts.front(), 2500u);
    // The timed-out block's full-length read appears exactly once.
    EXPECT_EQ(std::count(script.reads.begin(), script.reads.end(), std::pair<std::uint64_t, std::size_t>{5 * 65536, 65536}), 1);
}

TEST_F(Scan_Fixture, FindingTheBadSectorsStopsWhenItsTimeRunsOut) {
    script.block_bytes = 65536;
    // Sectors 0 to 15 all lie in block 0.
    script.bad_sectors = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};  // 20 ms a sector: two reads
    // At 20 ms a sector, a 200 ms budget allows about ten sectors, so the test accepts 9 to 11.
    engine.Refine_Budget_Ms = 200;
    Run(4);
    EXPECT_TRUE(Outcome().completed);
    EXPECT_FALSE(Outcome().bad_sectors_complete);
    EXPECT_GE(Outcome().bad_sectors.size(), 9u);
    EXPECT_LE(Outcome().bad_sectors.size(), 11u);
}

TEST_F(Scan_Fixture, ADriveThatStopsAnsweringEndsTheScanAsGone) {
    for (std::uint64_t i = 10; i < 1000; ++i)
        script.blocks[i] = {.both_fail = true, .failure = Failure_Kind::Timeout};
    // Timeouts are not retried, so each block is read once.
    script.blocks[3] = {.both_fail = true, .failure = Failure_Kind::Timeout};  // one alone is a BAD block
    Run(1000);
    EXPECT_TRUE(Outcome().drive_lost);
    EXPECT_FALSE(Outcome().completed);
    // Blocks 0 to 9 plus the run of unanswered reads after which the drive is declared lost.
    EXPECT_EQ(script.reads.size(), 10u + UNANSWERED_READS_OF_A_LOST_DRIVE);
    // Block 3 plus every unanswered read of the run except the last counts as a bad block.
    EXPECT_EQ(counts[BAD_CLASS], 1u + UNANSWERED_READS_OF_A_LOST_DRIVE - 1);
}

TEST_F(Scan_Fixture, SpeedAndEstimatesFollowTheReadTime) {
    // 64 KiB in 1 ms is 62.5 MiB/s, shown truncated as 62. Each check runs inside on_read, before
    // that block is read.
    for (std::uint64_t i = 0; i < 3000; ++i)
        script.blocks[i].ms = 1;
    script.block_bytes = 65536;
    script.on_read = [&](std::uint64_t block) {
        if (block == 0) {
            EXPECT_EQ(engine.Progress().remaining_days, 0) << "no estimate before the first block is done";
        } else if (block == 1) {  // the speed so far from the first block on
            EXPECT_EQ(engine.Progress().speed_text, "62");
        } else if (block == 1002) {  // 1001 ms over 1001 blocks of 64 KiB: 62.5 MiB/s
            EXPECT_EQ(engine.Progress().speed_text, "62");
        }
    };
    Run(3000);
    EXPECT_EQ(engine.Progress().speed_text, "62");  // a completed scan shows its average
    ASSERT_FALSE(view.progress.empty());
    EXPECT_EQ(view.progress.back().percent, 100.0f);
}

TEST_F(Scan_Fixture, AFastDriveStillShowsItsSpeed) {
    script.block_bytes = 65536;
    for (std::uint64_t i = 0; i < 20000; ++i)
        script.blocks[i].us = 100;  // 64 KiB in 0.1 ms: 625 MiB/s, every read "0 ms" long
    script.on_read = [&](std::uint64_t block) {
        if (block == 19000) {
            EXPECT_EQ(engine.Progress().speed_text, "625");
        }
    };
    Run(20000);
    EXPECT_EQ(counts[0], 20000u);
}

TEST_F(Scan_Fixture, CleanGroupsPaintAlternateHalvesInOneCallEach) {
    // 3000 blocks of 512 bytes form three groups of 1000. The first fills the upper half from row
    // 0 and the second the lower half from row 20. The map is then cleared before the third group
    // repaints the upper half.
    Run(3000);
    // disable, three groups, the pending rest, the last progress, enable, report
    EXPECT_EQ(synchronizer.calls, 8);
    EXPECT_EQ(view.log, (std::vector<std::string>{"disable", "clear", "group 0 1000", "group 20 1000", "clear",
                                                  "group 0 1000", "enable", "report"}));
    EXPECT_EQ(view.Coloured(), 1000);  // blocks 2000-2999 in the upper half
    EXPECT_EQ(view.cells[49][19], Class_Colour(0));
    EXPECT_EQ(view.cells[0][20], COLOUR_WHITE);
}

TEST_F(Scan_Fixture, AFailedFirstBlockIsBlackAndTheGroupGoesOnCellByCell) {
    // The failed block is marked black and the rest of its group is painted one cell at a time.
    script.blocks[0].both_fail = true;
    Run(1000);
    EXPECT_EQ(view.cells[0][0], 0u);
    EXPECT_EQ(view.cells[1][0], Class_Colour(0));
    // Block 999 of the group sits at column 999 % 50 and row 999 / 50, so painting cell by cell
    // goes row by row.
    EXPECT_EQ(view.cells[49][19], Class_Colour(0));  // the 1000th block, row by row
    EXPECT_EQ(view.Coloured(), 1000);
}

TEST_F(Scan_Fixture, ASlowBlockAfterAnUpperHalfPaintContinuesInTheLowerHalf) {
    // The group's block 9 is painted at column 9 of row 20.
    script.blocks[1009].ms = 500;  // the 10th block of the second group
    script.on_read = [&](std::uint64_t block) {
        // The checks run when block 1999 is read, before it is painted, so 1999 cells are
        // coloured.
        if (block != 1999)
            return;
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(view.cells[col][20], Class_Colour(0)) << col;
        EXPECT_EQ(view.cells[9][20], Class_Colour(5));
        EXPECT_EQ(view.cells[10][20], Class_Colour(0));
        EXPECT_EQ(view.cells[48][39], Class_Colour(0));
        EXPECT_EQ(view.Coloured(), 1999);
    };
    Run(2000);
    // The group's last block filled the map's last cell, so the map was cleared at its end.
    EXPECT_EQ(view.Coloured(), 0);
}

TEST_F(Scan_Fixture, AFailedBlockWhenTheLowerHalfIsNextClearsTheMap) {
    // The map is cleared because the lower half is next, and the failed block goes to the top-left
    // cell.
    script.blocks[1000].both_fail = true;  // first block of the second group
    Run(1001);
    EXPECT_EQ(view.cells[0][0], 0u);  // restarted at the top
    EXPECT_EQ(view.Coloured(), 1);
}

TEST_F(Scan_Fixture, AShortLastRunIsPaintedCellByCell) {
    // One full group fills the upper half; the 75 leftover blocks go cell by cell into the lower
    // half, so leftover block 74 sits at column 24, row 21.
    Run(1000 + 75);
    EXPECT_EQ(view.cells[0][20], Class_Colour(0));
    EXPECT_EQ(view.cells[24][21], Class_Colour(0));  // the 75th leftover block
    EXPECT_EQ(view.cells[25][21], COLOUR_WHITE);
    EXPECT_EQ(view.Coloured(), 1075);
}

} // namespace
} // namespace dprobe
