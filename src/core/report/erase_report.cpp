/*
 * Builds the plain-text erase report for one drive as a single CRLF-separated string. It opens
 * with the drive's identity, then the method and what was written, the start, end and duration,
 * and the result with any cause. Purge details or host block counts follow, then verification,
 * SMART before and after, and the standard the erase earned, closing with the host, the program
 * and the organisation footer. Each section helper returns text that begins with "\r\n". Because
 * the caller also prefixes "\r\n", a blank line separates those sections. Result_Of and the method
 * and written-content texts are public, so other code can reuse the same wording.
 */
#include "report/erase_report.h"

#include "erase/drive_reinitialise.h"
#include "erase/sanitization.h"
#include "report/report_file.h"

namespace dprobe {

namespace {

const char* const RULE = "=============================================================";

std::string Number(std::uint64_t value) { return std::to_string(value); }

// An absent counter or verdict prints as "-" rather than being left out, so before and after
// columns stay aligned.
std::string Counter(const std::optional<std::uint64_t>& value) { return value ? Number(*value) : "-"; }

std::string Verdict(const std::optional<Health_Level>& level) { return level ? Health_Level_Korean(*level) : "-"; }

// Lists the given blocks separated by commas and, when the total exceeds the list, adds the total
// and how many are shown. For example, {5, 9} with a count of 40 gives "5, 9 … (40개 중 2개)".
std::string Block_List(const std::vector<std::uint64_t>& blocks, std::uint64_t count) {
    std::string text;
    for (std::uint64_t block : blocks)
        text += (text.empty() ? "" : ", ") + Number(block);
    if (count > blocks.size())
        text += " … (" + Number(count) + "개 중 " + Number(blocks.size()) + "개)";
    return text;
}

std::string Verification_Lines(const Erase_Outcome& outcome) {
    if (!outcome.verification)
        return "\r\n◆ 읽기검증: 하지 않음";
    const Erase_Verification& verified = *outcome.verification;
    const bool sampled = outcome.purge && outcome.purge->sampled;
    const bool compared = outcome.purge && outcome.purge->compared_with_before;
    // An incomplete verification reads as stopped whatever it found; only a completed one is
    // judged clean or not by Clean().
    std::string text = "\r\n◆ 읽기검증: " + std::string(!verified.completed ? "중단" : verified.Clean() ? "이상 없음" : "이상 있음");
    if (sampled)
        text += compared ? " (표본: 무작위 1 MiB 구간, 10 % 이상, 삭제 전에 읽은 내용과 비교)"
                         : " (표본: 무작위 1 MiB 구간, 10 % 이상)";
    text += "\r\n◆ 검사섹터: " + Number(verified.sectors_checked) + " Sector";
    // When the purge compared against contents read before the erase, the same sectors_nonzero
    // counter is shown as "sectors unchanged since before" instead of "nonzero sectors".
    text += std::string(compared ? "\r\n◆ 삭제 전과 같은 섹터: " : "\r\n◆ 0 아닌 섹터: ") + Number(verified.sectors_nonzero) +
            " Sector (" + Number(verified.blocks_nonzero) + " 블록)";
    text += "\r\n◆ 읽기불가 섹터: " + Number(verified.sectors_unreadable) + " Sector (" +
            Number(verified.blocks_unreadable) + " 블록)";
    if (verified.blocks_nonzero != 0)
        text += "\r\n◆ 0 아닌 블록: " + Block_List(verified.nonzero_blocks, verified.blocks_nonzero);
    if (verified.blocks_unreadable != 0) {
        text += "\r\n◆ 읽기불가 블록: " + Block_List(verified.unreadable_blocks, verified.blocks_unreadable);
        // Sector numbers are counted against logical_sectors_unreadable, not against the block
        // count above.
        text += "\r\n◆ 읽기불가 섹터 번호: " + Block_List(verified.unreadable_sectors, verified.logical_sectors_unreadable);
    }
    return text;
}

std::string Purge_Lines(const Purge_Record& purge) {
    std::string reached;
    for (const std::string& path : purge.reached)
        reached += (reached.empty() ? "" : ", ") + path;
    std::string text = "\r\n◆ 선택이유: " + purge.choice_reason;
    text += "\r\n◆ 삭제대상: " + reached;
    text += "\r\n◆ 명령전송: " + std::string(purge.sent ? "보냄" : "보내지 않음");
    if (purge.still_running)
        text += "\r\n◆ 진행상태: 드라이브가 명령을 계속 실행하고 있음 (dprobe info로 확인)";
    return text;
}

std::string Smart_Lines(const Erase_Record& record) {
    const Erase_Outcome& outcome = record.outcome;
    if (!outcome.smart_before && !outcome.smart_after)
        return "\r\n◆ SMART: 응답 없음";
    // When only one side was read, the other is a default Key_Smart_Counters, so a single snapshot
    // still prints a before and after pair.
    const Key_Smart_Counters before = outcome.smart_before.value_or(Key_Smart_Counters{});
    const Key_Smart_Counters after = outcome.smart_after.value_or(Key_Smart_Counters{});
    std::string text = "\r\n◆ SMART (삭제 전 → 삭제 후)";
    // A media error count on either side selects the NVMe line; otherwise the three ATA attributes
    // are shown.
    if (before.media_errors || after.media_errors) {
        text += "\r\n◆   매체 및 데이터 무결성 오류 (NVMe): " + Counter(before.media_errors) + " → " + Counter(after.media_errors);
    } else {
        text += "\r\n◆   재할당 섹터 (05): " + Counter(before.reallocated) + " → " + Counter(after.reallocated);
        text += "\r\n◆   보류 섹터 (C5): " + Counter(before.pending) + " → " + Counter(after.pending);
        text += "\r\n◆   수정불가 섹터 (C6): " + Counter(before.uncorrectable) + " → " + Counter(after.uncorrectable);
    }
    if (before.verdict || after.verdict)
        text += "\r\n◆   종합 판정: " + Verdict(before.verdict) + " → " + Verdict(after.verdict);
    return text;
}

std::string Standard_Line(const Erase_Outcome& outcome) {
    const std::string line = "\r\n◆ 삭제기준: ";
    // Checked in order: an earned standard first, then quick erase, no verification, purge, and
    // finally a host overwrite that was not confirmed.
    if (const std::optional<Sanitization> earned = Earned_Sanitization(outcome))
        return line + Sanitization_Standard_Text(*earned) +
               (*earned == Sanitization::Purge ? " (드라이브 명령 완료, 읽기 검증)" : " (호스트에서 0으로 덮어쓰기, 읽기 검증)");
    if (outcome.quick)
        return line + "해당 없음 (파티션 정보만 삭제, 데이터는 남아 있음)";
    if (!outcome.verification)
        return line + "해당 없음 (읽기 검증을 하지 않음)";
    if (outcome.purge)
        return line + "충족하지 않음 (드라이브 명령이 완료되고 모든 섹터가 0으로 읽히는 것을 확인하지 못함)";
    return line + "충족하지 않음 (모든 섹터를 0으로 쓰고 확인하지 못함)";
}

} // namespace

Erase_Result Result_Of(const Erase_Outcome& outcome) {
    if (outcome.Succeeded())
        return Erase_Result::Completed;
    // Anything counts as stopped when either the erase or its verification did not complete. It
    // becomes Stopped only when no failure text is present, so any failure text makes the result
    // Failed.
    const bool stopped = !outcome.completed || (outcome.verification && !outcome.verification->completed);
    return stopped && outcome.failure.empty() ? Erase_Result::Stopped : Erase_Result::Failed;
}

std::string Erase_Result_Word(Erase_Result result) {
    switch (result) {
    case Erase_Result::Completed: return "완료";
    case Erase_Result::Stopped: return "중단";
    // Failed breaks to the final return, so any value outside the listed cases also reads "실패".
    case Erase_Result::Failed: break;
    }
    return "실패";
}

std::string Erase_Method_Text(const Erase_Outcome& outcome) {
    // A purge takes precedence over the quick flag.
    if (outcome.purge)
        return "완전 삭제 (드라이브 명령)";
    return outcome.quick ? "빠른 삭제" : "전체 삭제";
}

std::string Erase_Written_Text(const Erase_Outcome& outcome) {
    if (outcome.purge)
        return Purge_Technique_Text(outcome.purge->technique);
    const std::string table = "빈 MBR 파티션 테이블 (디스크 서명 " + Number(MBR_DISK_SIGNATURE) + ")";
    if (outcome.quick)
        return "처음과 마지막 1 MiB에 0, " + table;
    return table + ", 이어서 모든 섹터에 0 (1회)";
}

std::string Build_Erase_Report(const Erase_Record& record, const Date_Time_Text& date_time_text) {
    const DiskStrcture& disk = record.disk;
    const Erase_Outcome& outcome = record.outcome;
    std::string text;
    text += std::string(RULE) + "\r\n";
    text += "            Vantor D-PROBE Ver 1.0 삭제레포트  \r\n";
    text += std::string(RULE) + "\r\n";
    text += "◆ 모 델 명: " + Shown_Model(disk);
    text += "\r\n◆ 시 리 얼: " + Shown_Serial(disk);
    text += "\r\n◆ 펌 웨 어: " + disk.Firmware;
    text += "\r\n◆ 사 이 즈: " + Number(disk.Total_Sector) + " Sector ( " + Capacity_Text(disk.Total_Sector) + " )";
    text += "\r\n◆ 버스타입: " + disk.Bus_Type;
    text += "\r\n" + std::string(RULE) + "\r\n\r\n";
    text += "◆ 삭제방법: " + Erase_Method_Text(outcome);
    text += "\r\n◆ 기록내용: " + Erase_Written_Text(outcome);
    text += "\r\n◆ 삭제시작: " + date_time_text(outcome.start_time);
    text += "\r\n◆ 삭제종료: " + date_time_text(outcome.end_time);
    // The duration is simply end minus start, formatted by Format_Hh_Mm_Blank_Ss.
    text += "\r\n◆ 진행시간: " + Format_Hh_Mm_Blank_Ss(outcome.end_time - outcome.start_time);
    text += "\r\n◆ 결    과: " + Erase_Result_Word(Result_Of(outcome));
    if (!outcome.failure.empty())
        text += "\r\n◆ 원    인: " + outcome.failure;
    if (outcome.purge)
        text += Purge_Lines(*outcome.purge);
    // Block counts apply only to a full host overwrite; the 128-sector block size is fixed text,
    // not read from the outcome.
    if (!outcome.quick && !outcome.purge) {
        text += "\r\n\r\n◆ 블록크기: 128 Sector";
        text += "\r\n◆ 쓴 블록수: " + Number(outcome.blocks_written);
        text += "\r\n◆ 실패블록: " + Number(outcome.blocks_failed);
    }
    // A quick erase omits the verification section entirely, not even the "not done" line.
    if (!outcome.quick)
        text += "\r\n" + Verification_Lines(outcome);
    text += "\r\n" + Smart_Lines(record);
    text += "\r\n" + Standard_Line(outcome);
    text += "\r\n◆ 호 스 트: " + record.host_name;
    text += "\r\n◆ 프로그램: D-PROBE " + record.program_version;
    text += "\r\n\r\n" + std::string(RULE);
    text += "\r\n        " + std::string(Report_Organisation);
    text += "\r\n\t    대표번호 : " + std::string(Report_Telephone);
    text += "\r\n" + std::string(RULE);
    return text;
}

std::string Erase_Report_File_Name(const Civil_Date_Time& now, const std::string& model, const char* extension) {
    // The suffix and extension are joined into a temporary string whose c_str() stays valid until
    // Report_File_Name returns.
    return Report_File_Name(now, model, (std::string("_ERASE_Report") + extension).c_str());
}

} // namespace dprobe
