// The erase report's layout and the sanitization it names.
#include "erase/sanitization.h"
#include "report/erase_report.h"
#include "report/report_file.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// Builds a complete erase that reads back three nonzero sectors. Each test copies it and changes
// only what it is about.
Erase_Record Full_Erase_Record() {
    Erase_Record record;
    record.disk.Model = "XY 1000";
    record.disk.Serial_Number = "S123";
    record.disk.Firmware = "FW1";
    record.disk.Bus_Type = "SATA Drive";
    record.disk.Total_Sector = 1953525168;
    record.outcome.device_path = "/dev/sdb";
    record.outcome.completed = true;
    record.outcome.blocks_written = 15261915;
    record.outcome.blocks_failed = 0;
    record.outcome.start_time = 42067.5;                       // 2015-03-04 12:00:00
    record.outcome.end_time = 42067.5 + (3723.0 / 86400);      // 1 h 2 min 3 s later
    Erase_Verification verified;
    verified.completed = true;
    verified.sectors_checked = 1953525168;
    verified.sectors_nonzero = 3;
    verified.blocks_nonzero = 2;
    verified.nonzero_blocks = {70, 9001};
    record.outcome.verification = verified;
    // The fields are reallocated, pending, uncorrectable, NVMe media errors and the verdict. An
    // empty value is printed as "-".
    record.outcome.smart_before = Key_Smart_Counters{16, 2, 0, std::nullopt, Health_Level::Caution};
    record.outcome.smart_after = Key_Smart_Counters{18, 0, std::nullopt, std::nullopt, Health_Level::Caution};
    record.host_name = "bench-3";
    record.program_version = "1.0.0";
    return record;
}

// Both constants are built at static initialisation from Report_Organisation and Report_Telephone,
// so the golden text follows those values.
const std::string RULE = "=============================================================";
const std::string FOOTER = "\r\n\r\n" + RULE + "\r\n        " + Report_Organisation + "\r\n\t    대표번호 : " +
                           Report_Telephone + "\r\n" + RULE;

TEST(Erase_Report, FullEraseWithReadBackAndSmartMatchesTheGoldenLayout) {
    const std::string golden =
        RULE + "\r\n"
        "            Vantor D-PROBE Ver 1.0 삭제레포트  \r\n" +
        RULE + "\r\n"
        "◆ 모 델 명: XY 1000\r\n"
        "◆ 시 리 얼: S123\r\n"
        "◆ 펌 웨 어: FW1\r\n"
        "◆ 사 이 즈: 1953525168 Sector ( 1000 GB )\r\n"
        "◆ 버스타입: SATA Drive\r\n" +
        RULE + "\r\n\r\n"
        "◆ 삭제방법: 전체 삭제\r\n"
        "◆ 기록내용: 빈 MBR 파티션 테이블 (디스크 서명 9999), 이어서 모든 섹터에 0 (1회)\r\n"
        "◆ 삭제시작: 2015-03-04 12:00:00\r\n"
        "◆ 삭제종료: 2015-03-04 13:02:03\r\n"
        "◆ 진행시간: 01:02 03\r\n"
        "◆ 결    과: 실패\r\n\r\n"
        "◆ 블록크기: 128 Sector\r\n"
        "◆ 쓴 블록수: 15261915\r\n"
        "◆ 실패블록: 0\r\n\r\n"
        "◆ 읽기검증: 이상 있음\r\n"
        "◆ 검사섹터: 1953525168 Sector\r\n"
        "◆ 0 아닌 섹터: 3 Sector (2 블록)\r\n"
        "◆ 읽기불가 섹터: 0 Sector (0 블록)\r\n"
        "◆ 0 아닌 블록: 70, 9001\r\n\r\n"
        "◆ SMART (삭제 전 → 삭제 후)\r\n"
        "◆   재할당 섹터 (05): 16 → 18\r\n"
        "◆   보류 섹터 (C5): 2 → 0\r\n"
        "◆   수정불가 섹터 (C6): 0 → -\r\n"
        "◆   종합 판정: 주의 → 주의\r\n\r\n"
        "◆ 삭제기준: 충족하지 않음 (모든 섹터를 0으로 쓰고 확인하지 못함)\r\n"
        "◆ 호 스 트: bench-3\r\n"
        "◆ 프로그램: D-PROBE 1.0.0" +
        FOOTER;
    // The result is failure even though no block failed, because the read-back found 3 nonzero
    // sectors. The run time of 3723 s is shown as 01:02 03.
    EXPECT_EQ(Build_Erase_Report(Full_Erase_Record(), Iso_Date_Time_Text), golden);
}

// Clear only for a complete zero overwrite read back as zeros, Purge only for a drive command
// that completed and read back as zeros; each names today's standards with their dates.
TEST(Erase_Report, TheSanitizationIsNamedOnlyWhenEarned) {
    Erase_Record record = Full_Erase_Record();
    // Clearing every read-back finding leaves a complete, verified zero overwrite, which earns
    // Clear.
    record.outcome.verification->sectors_nonzero = record.outcome.verification->blocks_nonzero = 0;
    record.outcome.verification->nonzero_blocks.clear();
    const std::string text = Build_Erase_Report(record, Iso_Date_Time_Text);
    EXPECT_NE(text.find("◆ 결    과: 완료\r\n"), std::string::npos);
    EXPECT_NE(text.find("◆ 삭제기준: Clear — NIST SP 800-88 Rev. 2 (2025년 9월), IEEE 2883-2022 (2022년) "
                        "(호스트에서 0으로 덮어쓰기, 읽기 검증)\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Rev. 1"), std::string::npos);
    EXPECT_EQ(Sanitization_Standard_Name(Sanitization::Clear), "NIST SP 800-88 Rev. 2 / IEEE 2883-2022 Clear");

    // A lambda without captures converts to the function pointer that Case::change expects.
    const auto purge = [](Erase_Outcome& o) { o.purge = Purge_Record{.technique = Purge_Technique::Nvme_Format_User_Data}; };
    struct Case {
        const char* name;
        void (*change)(Erase_Outcome&);
        std::optional<Sanitization> earned;
        const char* technique;
        const char* result;
    };
    // Each case changes one thing on a fresh copy and checks three things: the sanitization it
    // earns, the technique key, and the result word (완료 done, 중단 stopped, 실패 failed).
    for (const Case& c : {
             Case{"a verified overwrite", [](Erase_Outcome&) {}, Sanitization::Clear, "host-overwrite-zeros", "완료"},
             Case{"a failed block", [](Erase_Outcome& o) { o.blocks_failed = 1; }, std::nullopt, "host-overwrite-zeros", "실패"},
             Case{"no read-back", [](Erase_Outcome& o) { o.verification.reset(); }, std::nullopt, "host-overwrite-zeros", "완료"},
             Case{"a stopped read-back", [](Erase_Outcome& o) { o.verification->completed = false; }, std::nullopt, "host-overwrite-zeros", "중단"},
             Case{"a stopped erase", [](Erase_Outcome& o) { o.completed = false; o.verification.reset(); }, std::nullopt, "host-overwrite-zeros", "중단"},
             Case{"a drive that did not open", [](Erase_Outcome& o) { o.completed = false; o.verification.reset(); o.failure = "busy"; }, std::nullopt, "host-overwrite-zeros", "실패"},
             Case{"a quick erase", [](Erase_Outcome& o) { o.quick = true; o.verification.reset(); }, std::nullopt, "host-quick-erase", "완료"},
             Case{"a verified purge", purge, Sanitization::Purge, "nvme-format-user-data", "완료"},
             Case{"a purge without read-back", [](Erase_Outcome& o) { o.purge = Purge_Record{.technique = Purge_Technique::Nvme_Sanitize_Crypto}; o.verification.reset(); }, std::nullopt, "nvme-sanitize-crypto", "완료"},
             Case{"a purge that left data", [](Erase_Outcome& o) { o.purge = Purge_Record{.technique = Purge_Technique::Nvme_Sanitize_Block}; o.verification->sectors_nonzero = 8; }, std::nullopt, "nvme-sanitize-block", "실패"},
             Case{"a purge the drive refused", [](Erase_Outcome& o) { o.purge = Purge_Record{.technique = Purge_Technique::Nvme_Sanitize_Block}; o.completed = false; o.verification.reset(); o.failure = "refused"; }, std::nullopt, "nvme-sanitize-block", "실패"},
         }) {
        SCOPED_TRACE(c.name);
        // The outcome is copied, so no case's change carries into the next case.
        Erase_Outcome outcome = record.outcome;
        c.change(outcome);
        EXPECT_EQ(Earned_Sanitization(outcome), c.earned);
        EXPECT_STREQ(Erase_Technique_Key(outcome), c.technique);
        EXPECT_EQ(Erase_Result_Word(Result_Of(outcome)), c.result);
    }
}

// A purge reports the drive's command in place of the written blocks, and Purge when earned.
TEST(Erase_Report, AVerifiedPurgeNamesItsCommandAndPurge) {
    Erase_Record record = Full_Erase_Record();
    record.outcome.purge = Purge_Record{.technique = Purge_Technique::Nvme_Format_User_Data,
                                        .choice_reason = "지정한 방법 format (드라이브가 제공하는 방법: format)",
                                        .reached = {"/dev/nvme0n1", "/dev/nvme0n2"},
                                        .sent = true,
                                        .sampled = true};
    // A purge writes no blocks, and the report leaves out the written-blocks line instead of
    // printing 0.
    record.outcome.blocks_written = 0;
    record.outcome.verification->sectors_nonzero = record.outcome.verification->blocks_nonzero = 0;
    record.outcome.verification->nonzero_blocks.clear();
    const std::string text = Build_Erase_Report(record, Iso_Date_Time_Text);
    EXPECT_NE(text.find("◆ 삭제방법: 완전 삭제 (드라이브 명령)\r\n"
                        "◆ 기록내용: NVMe Format NVM, Secure Erase Setting 1 (사용자 데이터 삭제)\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("◆ 선택이유: 지정한 방법 format (드라이브가 제공하는 방법: format)\r\n"
                        "◆ 삭제대상: /dev/nvme0n1, /dev/nvme0n2\r\n"
                        "◆ 명령전송: 보냄\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("쓴 블록수"), std::string::npos);
    // A purge's read-back is a sample, and the report states how it was taken.
    EXPECT_NE(text.find("◆ 읽기검증: 이상 없음 (표본: 무작위 1 MiB 구간, 10 % 이상)\r\n"), std::string::npos);
    EXPECT_NE(text.find("◆ 삭제기준: Purge — NIST SP 800-88 Rev. 2 (2025년 9월), IEEE 2883-2022 (2022년) "
                        "(드라이브 명령 완료, 읽기 검증)\r\n"),
              std::string::npos);
}

TEST(Erase_Report, AQuickEraseWithoutSmartSaysWhatItWroteAndNoBlockLines) {
    Erase_Record record = Full_Erase_Record();
    record.outcome.quick = true;
    record.outcome.verification.reset();
    record.outcome.smart_before.reset();
    record.outcome.smart_after.reset();
    const std::string text = Build_Erase_Report(record, Iso_Date_Time_Text);
    EXPECT_NE(text.find("◆ 삭제방법: 빠른 삭제\r\n◆ 기록내용: 처음과 마지막 1 MiB에 0, 빈 MBR 파티션 테이블 (디스크 서명 9999)\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("◆ 결    과: 완료\r\n\r\n◆ SMART: 응답 없음\r\n\r\n◆ 삭제기준: 해당 없음 (파티션 정보만 삭제, 데이터는 남아 있음)"),
              std::string::npos);
    // No block line appears at all, not even the block size, when the erase is quick and has no
    // read-back.
    EXPECT_EQ(text.find("블록"), std::string::npos);
}

// An NVMe drive has no attributes 5, 197 and 198: its media errors stand in their place.
TEST(Erase_Report, AnNvmeDriveShowsItsMediaErrorsAndVerdict) {
    Erase_Record record = Full_Erase_Record();
    record.outcome.smart_before = Key_Smart_Counters{std::nullopt, std::nullopt, std::nullopt, 0, Health_Level::Good};
    record.outcome.smart_after = Key_Smart_Counters{std::nullopt, std::nullopt, std::nullopt, 3, Health_Level::Caution};
    const std::string text = Build_Erase_Report(record, Iso_Date_Time_Text);
    EXPECT_NE(text.find("◆ SMART (삭제 전 → 삭제 후)\r\n◆   매체 및 데이터 무결성 오류 (NVMe): 0 → 3\r\n◆   종합 판정: 정상 → 주의\r\n\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("재할당"), std::string::npos);
}

TEST(Erase_Report, ReadKeyCountersTakesTheRawValuesOfFiveHundredNinetySevenAndEight) {
    // Each row holds id, two values, raw and one more. The counters take the raw value, 16 for 5
    // and 3 for 197. With no 198 row, uncorrectable stays empty.
    const Key_Smart_Counters counters = Read_Key_Counters({{1, 100, 100, 7, 6}, {5, 100, 100, 16, 10}, {197, 100, 100, 3, 0}});
    EXPECT_EQ(counters.reallocated, 16u);
    EXPECT_EQ(counters.pending, 3u);
    EXPECT_FALSE(counters.uncorrectable);
}

TEST(Erase_Report, ASmallDriveSaysItsSizeInMegabytesNotZeroGigabytes) {
    Erase_Record record = Full_Erase_Record();
    // 524288 × 512 = 268,435,456 bytes gives 268 MB, not 0 GB.
    record.disk.Total_Sector = 524288;  // a 268 MB stick
    const std::string report = Build_Erase_Report(record, Iso_Date_Time_Text);
    EXPECT_NE(report.find("◆ 사 이 즈: 524288 Sector ( 268 MB )\r\n"), std::string::npos) << report;
}

} // namespace
} // namespace dprobe
