/*
 * Checks how Assess_Health turns an ATA SMART return status plus attribute rows, or an NVMe health
 * log, into a Good, Caution or Bad verdict with ordered reasons. Each table case builds rows with
 * Row or changes one field of a Healthy log. It then compares the level, the echoed status, the
 * first reason and the basis note. Attribute_Concern is also checked on single rows.
 */
#include "health/health_verdict.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// The two flag values differ only in bit 0, the ATA pre-failure bit. The cases show that a
// pre-failure row at its threshold gives Bad, while an advisory row at its threshold gives
// Caution.
constexpr std::uint16_t PRE_FAILURE = 0x0003, ADVISORY = 0x0002;

// Fills only the six fields the verdict reads. Raw defaults to 0, so most cases need no raw count.
SMART_Info_D Row(int id, std::uint16_t flags, std::uint64_t current, std::uint64_t worst, std::uint64_t threshold,
                 std::uint64_t raw = 0) {
    SMART_Info_D row;
    row.ID = id;
    row.Flags = flags;
    row.Current = current;
    row.Worst = worst;
    row.Threshold = threshold;
    row.Raw_Data = raw;
    return row;
}

struct Ata_Case {
    const char* situation;
    Smart_Status status;
    std::vector<SMART_Info_D> rows;
    Health_Level expected;
    int reason_attribute;  // the attribute the first reason names, 0 for none
};

// The cases trace the threshold rule. Current 21 against threshold 21 is Bad, 22 is Good, and
// threshold 0 never trips even at current 0. Worst alone at the threshold (current 90, worst 21)
// gives only Caution. Raw counts matter for IDs 5, 197 and 198, where even a count of 1 is
// Caution, and a Bad reason sorts ahead of a Caution one.
TEST(Ata_Verdict, Each_Rule_And_Its_Boundaries) {
    const Ata_Case cases[] = {
        {"all well", Smart_Status::Passed, {Row(1, PRE_FAILURE, 100, 100, 50), Row(5, PRE_FAILURE, 100, 100, 36)},
         Health_Level::Good, 0},
        {"RETURN STATUS failed", Smart_Status::Failed, {Row(1, PRE_FAILURE, 100, 100, 50)}, Health_Level::Bad, 0},
        {"pre-failure at its threshold", Smart_Status::Passed, {Row(3, PRE_FAILURE, 21, 21, 21)}, Health_Level::Bad, 3},
        {"pre-failure one above", Smart_Status::Passed, {Row(3, PRE_FAILURE, 22, 22, 21)}, Health_Level::Good, 0},
        {"threshold 0 never fails", Smart_Status::Passed, {Row(3, PRE_FAILURE, 0, 0, 0)}, Health_Level::Good, 0},
        {"advisory at its threshold", Smart_Status::Passed, {Row(190, ADVISORY, 40, 40, 45)}, Health_Level::Caution, 190},
        {"failed in the past", Smart_Status::Passed, {Row(3, PRE_FAILURE, 90, 21, 21)}, Health_Level::Caution, 3},
        {"one reallocated sector", Smart_Status::Passed, {Row(5, PRE_FAILURE, 100, 100, 36, 1)}, Health_Level::Caution, 5},
        {"pending sectors", Smart_Status::Passed, {Row(197, ADVISORY, 100, 100, 0, 8)}, Health_Level::Caution, 197},
        {"offline uncorrectable", Smart_Status::Passed, {Row(198, ADVISORY, 100, 100, 0, 2)}, Health_Level::Caution, 198},
        // A Fujitsu MHY2 packs other fields above the count: 0 sectors.
        {"vendor bits above the count", Smart_Status::Passed, {Row(5, PRE_FAILURE, 100, 100, 36, 0x07D000000000)},
         Health_Level::Good, 0},
        {"raw of another ID does not count", Smart_Status::Passed, {Row(9, ADVISORY, 99, 99, 0, 5000)},
         Health_Level::Good, 0},
        {"unknown status, attributes decide", Smart_Status::Unknown, {Row(5, PRE_FAILURE, 100, 100, 36, 3)},
         Health_Level::Caution, 5},
        {"bad outranks caution", Smart_Status::Passed,
         {Row(197, ADVISORY, 100, 100, 0, 1), Row(1, PRE_FAILURE, 10, 10, 16)}, Health_Level::Bad, 1},
    };
    // SCOPED_TRACE names the failing situation, because every case shares the same expectations.
    for (const Ata_Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const Health_Verdict verdict = Assess_Health(c.status, c.rows);
        EXPECT_EQ(verdict.level, c.expected);
        EXPECT_EQ(verdict.smart_status, c.status);
        // Reasons are empty exactly when the verdict is Good, so a Caution or Bad level always
        // comes with at least one reason.
        EXPECT_EQ(verdict.reasons.empty(), c.expected == Health_Level::Good);
        if (!verdict.reasons.empty()) {
            EXPECT_EQ(verdict.reasons[0].level, c.expected);
            // The first reason carries the worst level. Attribute 0 marks a reason that is not
            // tied to a row, such as a failed return status.
            EXPECT_EQ(verdict.reasons[0].attribute_id, c.reason_attribute);
            if (c.reason_attribute != 0) {
                // The text names the attribute by its number followed by a space, e.g. "5 " for
                // reallocated sectors.
                EXPECT_NE(verdict.reasons[0].text.find(std::to_string(c.reason_attribute) + " "), std::string::npos);
            }
        }
        // A basis note is written only when the return status is Unknown, so the verdict is known
        // to rest on the attributes alone.
        EXPECT_EQ(verdict.basis_note.empty(), c.status != Smart_Status::Unknown);
    }
}

TEST(Ata_Verdict, Reasons_Carry_The_Values_And_Rows_Their_Own_Level) {
    // Bit 32 of the raw value is set along with 0x12. The reason shows 18, so only the low bits
    // are read as the count.
    const SMART_Info_D reallocated = Row(5, PRE_FAILURE, 100, 100, 36, 0x0000000100000012);
    const Health_Verdict verdict = Assess_Health(Smart_Status::Passed, {reallocated});
    ASSERT_EQ(verdict.reasons.size(), 1u);
    EXPECT_NE(verdict.reasons[0].text.find("18개"), std::string::npos) << verdict.reasons[0].text;
    // Attribute_Concern rates one row on its own: Caution for the reallocated count, Bad for
    // current 10 at or under threshold 16, and nullopt for current 100.
    EXPECT_EQ(Attribute_Concern(reallocated), Health_Level::Caution);
    EXPECT_EQ(Attribute_Concern(Row(1, PRE_FAILURE, 10, 10, 16)), Health_Level::Bad);
    EXPECT_EQ(Attribute_Concern(Row(1, PRE_FAILURE, 100, 100, 16)), std::nullopt);
}

// Spare 100 against threshold 10 keeps the spare rule quiet. Every other field keeps its default,
// so each case changes exactly one thing.
Nvme_Health_Log Healthy() {
    Nvme_Health_Log log;
    log.available_spare = 100;
    log.available_spare_threshold = 10;
    return log;
}

TEST(Nvme_Verdict, Each_Rule_And_Its_Boundaries) {
    struct Case {
        const char* situation;
        // A captureless lambda converts to this plain function pointer, which lets the cases sit
        // in a const array.
        void (*change)(Nvme_Health_Log&);
        Health_Level expected;
        const char* field;
    };
    // The spare, reliability and read-only warning bits (0x01, 0x04, 0x08) give Bad, and the other
    // bits give Caution. Spare 9 under threshold 10 is Bad, while spare equal to the threshold is
    // Good. Percentage used turns Caution at 90, not at 89.
    const Case cases[] = {
        {"healthy", [](Nvme_Health_Log&) {}, Health_Level::Good, ""},
        {"spare warning", [](Nvme_Health_Log& l) { l.critical_warning = 0x01; }, Health_Level::Bad, "critical_warning"},
        {"temperature warning", [](Nvme_Health_Log& l) { l.critical_warning = 0x02; }, Health_Level::Caution, "critical_warning"},
        {"reliability degraded", [](Nvme_Health_Log& l) { l.critical_warning = 0x04; }, Health_Level::Bad, "critical_warning"},
        {"read-only", [](Nvme_Health_Log& l) { l.critical_warning = 0x08; }, Health_Level::Bad, "critical_warning"},
        {"volatile backup failed", [](Nvme_Health_Log& l) { l.critical_warning = 0x10; }, Health_Level::Caution, "critical_warning"},
        {"persistent memory", [](Nvme_Health_Log& l) { l.critical_warning = 0x20; }, Health_Level::Caution, "critical_warning"},
        {"spare below threshold", [](Nvme_Health_Log& l) { l.available_spare = 9; }, Health_Level::Bad, "available_spare"},
        {"spare at threshold", [](Nvme_Health_Log& l) { l.available_spare = 10; }, Health_Level::Good, ""},
        {"89 % used", [](Nvme_Health_Log& l) { l.percentage_used = 89; }, Health_Level::Good, ""},
        {"90 % used", [](Nvme_Health_Log& l) { l.percentage_used = 90; }, Health_Level::Caution, "percentage_used"},
        {"one media error", [](Nvme_Health_Log& l) { l.media_errors = {0, 1}; }, Health_Level::Caution, "media_errors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Nvme_Health_Log log = Healthy();
        c.change(log);
        const Health_Verdict verdict = Assess_Health(log);
        EXPECT_EQ(verdict.level, c.expected);
        // The reported status is Failed exactly when any critical warning bit is set, and Passed
        // otherwise.
        EXPECT_EQ(verdict.smart_status, log.critical_warning ? Smart_Status::Failed : Smart_Status::Passed);
        if (c.expected == Health_Level::Good) {
            EXPECT_TRUE(verdict.reasons.empty());
        } else {
            ASSERT_FALSE(verdict.reasons.empty());
            EXPECT_EQ(verdict.reasons[0].field, c.field);
        }
    }
}

TEST(Nvme_Verdict, Every_Warning_Bit_Gives_Its_Own_Reason) {
    Nvme_Health_Log log = Healthy();
    // 0x3F sets all six warning bits at once.
    log.critical_warning = 0x3F;
    const Health_Verdict verdict = Assess_Health(log);
    EXPECT_EQ(verdict.level, Health_Level::Bad);
    EXPECT_EQ(verdict.reasons.size(), 6u);
    // Reasons are ordered worst first, so with three Bad bits and three Caution bits the last
    // reason is Caution.
    EXPECT_EQ(verdict.reasons.back().level, Health_Level::Caution);  // worst first
}

} // namespace
} // namespace dprobe
