/*
 * Checks that Read_Erase_Outcome turns each way an erase can end into exactly one Erase_Finding.
 * Two helpers build the parts: a full erase that finished writing, and a read-back with chosen
 * counts. Each case changes a few fields of those and names the finding it expects. The loop runs
 * every case through the mapping and labels any mismatch with the case's name.
 */
#include "erase/erase_finding.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// Common starting point: a full, not quick, erase that completed with 100 blocks written and has
// no failure, refusal or read-back.
Erase_Outcome Full_Outcome() {
    Erase_Outcome outcome;
    outcome.completed = true;
    outcome.blocks_written = 100;
    return outcome;
}

// Block counts follow the sector counts: any nonzero or unreadable sector marks one block, and
// zero marks none.
Erase_Verification Read_Back(bool completed, std::uint64_t nonzero, std::uint64_t unreadable) {
    Erase_Verification verification;
    verification.completed = completed;
    verification.sectors_checked = 12800;
    verification.sectors_nonzero = nonzero;
    verification.blocks_nonzero = nonzero ? 1 : 0;
    verification.sectors_unreadable = unreadable;
    verification.blocks_unreadable = unreadable ? 1 : 0;
    return verification;
}

TEST(EraseFinding, EveryEndOfAnEraseReadsOneWay) {
    struct Case {
        const char* name;
        Erase_Outcome outcome;
        Erase_Finding finding;
    };
    std::vector<Case> cases;
    cases.push_back({"full, no read-back", Full_Outcome(), Erase_Finding::Full_Done});
    Erase_Outcome verified = Full_Outcome();
    verified.verification = Read_Back(true, 0, 0);
    cases.push_back({"full, read back as zeros", verified, Erase_Finding::Full_Done});
    Erase_Outcome stopped = Full_Outcome();
    stopped.completed = false;
    cases.push_back({"stopped on the way", stopped, Erase_Finding::Not_Finished});
    Erase_Outcome lost = stopped;
    lost.failure = "the drive went away";
    cases.push_back({"failed on the way", lost, Erase_Finding::Not_Finished});
    // The read-back also stopped, yet Blocks_Failed is expected, so failed blocks outrank a
    // stopped read-back.
    Erase_Outcome failed_blocks = Full_Outcome();
    failed_blocks.blocks_failed = 3;
    failed_blocks.verification = Read_Back(false, 0, 0);
    cases.push_back({"blocks not written", failed_blocks, Erase_Finding::Blocks_Failed});
    Erase_Outcome verify_stopped = Full_Outcome();
    verify_stopped.verification = Read_Back(false, 0, 0);
    cases.push_back({"read-back stopped", verify_stopped, Erase_Finding::Verify_Stopped});
    Erase_Outcome dirty = Full_Outcome();
    dirty.verification = Read_Back(true, 8, 0);
    cases.push_back({"read-back found data", dirty, Erase_Finding::Verify_Found});
    Erase_Outcome unreadable = Full_Outcome();
    unreadable.verification = Read_Back(true, 0, 1);
    cases.push_back({"read-back found unreadable sectors", unreadable, Erase_Finding::Verify_Found});
    // Still completed, so this failure reads as Failed rather than the Not_Finished of the stopped
    // case.
    Erase_Outcome other = Full_Outcome();
    other.failure = "flush failed";
    cases.push_back({"written, then a failure", other, Erase_Finding::Failed});
    Erase_Outcome quick;
    quick.quick = quick.completed = true;
    cases.push_back({"quick", quick, Erase_Finding::Quick_Done});
    Erase_Outcome quick_failed = quick;
    quick_failed.failure = "signatures left";
    cases.push_back({"quick failed", quick_failed, Erase_Finding::Quick_Failed});
    // A refusal wins over completed being false, which alone would read Not_Finished.
    Erase_Outcome refused = Full_Outcome();
    refused.completed = false;
    refused.refusal = Erase_Refusal{};
    cases.push_back({"refused on the writing handle", refused, Erase_Finding::Refused});

    for (const Case& c : cases)
        EXPECT_EQ(Read_Erase_Outcome(c.outcome), c.finding) << c.name;
}

} // namespace
} // namespace dprobe
