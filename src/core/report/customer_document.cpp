/*
 * Builds one drive's diagnostic document in two forms from the same Customer_Document: a JSON
 * record and a plain text with labels in the reader's language. Customer_Document_Json writes the
 * header fields, then the identity, health and scan sections through the Write_ helpers.
 * Customer_Document_Text follows the same order with Health_Text and Scan_Text, and prints a
 * SHA-256 of the JSON that its caller passes in, so the JSON must be made and hashed before the
 * text. Empty party fields become null in JSON and a translated "(none)" in text, and drive
 * identity strings go through Displayable_Text.
 */
#include "report/customer_document.h"

#include "report/report_file.h"
#include "scan/sector_ranges.h"
#include "report/scan_report.h"
#include "text/display_text.h"
#include "text/json_writer.h"
#include "text/time_format.h"
#include "text/ui_text.h"

#include <cstdio>
#include <cstdlib>

namespace dprobe {

namespace {

constexpr const char* CONTEXT = "Customer_Document";

// T translates a source text in this file's context, the same string every DPROBE_TRANSLATE_NOOP
// here names.
std::string T(const char* source) { return Ui_Text(CONTEXT, source); }

// An empty text gives no value, which becomes null in JSON and "(none)" through Or_None. Any other
// text goes through Displayable_Text first.
std::optional<std::string> Given(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(Displayable_Text(text));
}

// Both tables follow the index order of scan.counts, from under 5 ms up to the bad class last.
// Keys go into JSON unchanged, while labels are translated.
const char* const CLASS_KEYS[LATENCY_CLASS_COUNT] = {"under_5ms", "under_20ms", "under_50ms", "under_150ms",
                                                     "under_500ms", "500ms_or_more", "bad"};
const char* const CLASS_LABELS[LATENCY_CLASS_COUNT] = {
    DPROBE_TRANSLATE_NOOP("Customer_Document", "5 ms 미만"),   DPROBE_TRANSLATE_NOOP("Customer_Document", "20 ms 미만"),
    DPROBE_TRANSLATE_NOOP("Customer_Document", "50 ms 미만"),  DPROBE_TRANSLATE_NOOP("Customer_Document", "150 ms 미만"),
    DPROBE_TRANSLATE_NOOP("Customer_Document", "500 ms 미만"), DPROBE_TRANSLATE_NOOP("Customer_Document", "500 ms 이상"),
    DPROBE_TRANSLATE_NOOP("Customer_Document", "BAD")};

// size_bytes counts Total_Sector as 512-byte sectors.
void Write_Identity(Json_Writer& json, const DiskStrcture& disk) {
    json.Key("drive").Begin_Object();
    json.Key("model").String(Displayable_Text(Shown_Model(disk)));
    json.Key("serial").String(Displayable_Text(Shown_Serial(disk)));
    json.Key("firmware").String(Displayable_Text(disk.Firmware));
    json.Key("size_sectors").Number(disk.Total_Sector);
    json.Key("size_bytes").Number(disk.Total_Sector * 512);
    json.Key("bus").String(Displayable_Text(disk.Bus_Type));
    json.Key("path").String(Displayable_Text(disk.Device_Path));
    json.End_Object();
}

void Write_Health(Json_Writer& json, const Customer_Document& document) {
    json.Key("health");
    // Without health data, "health" is null and a sibling "health_failure" key carries the reason,
    // and no temperature, hours or self-test keys are written.
    if (!document.health) {
        json.Null();
        json.Key("health_failure").String(Displayable_Text(document.health_failure));
        return;
    }
    const Drive_Health& health = *document.health;
    const Health_Verdict& verdict = health.verdict;
    json.Begin_Object();
    json.Key("verdict").String(Health_Level_Key(verdict.level));
    json.Key("smart_status").String(Smart_Status_Key(verdict.smart_status));
    json.Key("reasons").Begin_Array();
    for (const Health_Reason& reason : verdict.reasons) {
        json.Begin_Object();
        json.Key("level").String(Health_Level_Key(reason.level));
        // An attribute id of 0 is written as null, so 0 cannot be told apart from no attribute.
        if (reason.attribute_id)
            json.Key("attribute").Number(static_cast<std::uint64_t>(reason.attribute_id));
        else
            json.Key("attribute").Null();
        json.Key("field").String_Or_Null(Given(reason.field));
        json.Key("text").String(reason.text);
        json.End_Object();
    }
    json.End_Array();
    json.Key("note").String_Or_Null(Given(verdict.basis_note));
    json.End_Object();
    // These keys follow the closed health object as siblings in the outer document, not inside it.
    json.Key("temperature_celsius").Number_Or_Null(Drive_Temperature_Celsius(health));
    json.Key("power_on_hours").Number_Or_Null(Drive_Power_On_Hours(health));
    json.Key("self_tests");
    // Null means the drive has no self-test log, while an empty array means the log exists with no
    // entries.
    if (!health.self_tests) {
        json.Null();
        return;
    }
    json.Begin_Array();
    for (const Self_Test_Entry& entry : *health.self_tests) {
        json.Begin_Object();
        json.Key("number").Number(entry.number);
        json.Key("type").String(Self_Test_Kind_Text(entry.kind));
        json.Key("status").String(entry.status_text);
        json.Key("passed").Bool(entry.passed);
        json.Key("in_progress").Bool(entry.in_progress);
        json.Key("lifetime_hours").Number(entry.lifetime_hours);
        json.Key("first_error_lba").Number_Or_Null(entry.first_error_lba);
        json.End_Object();
    }
    json.End_Array();
}

void Write_Sectors(Json_Writer& json, const std::vector<std::uint64_t>& sectors) {
    json.Begin_Array();
    for (std::uint64_t sector : sectors)
        json.Number(sector);
    json.End_Array();
}

void Write_Scan(Json_Writer& json, const Customer_Document& document) {
    json.Key("scan");
    if (!document.scan) {
        json.Null();
        return;
    }
    const Scan_Outcome& scan = *document.scan;
    json.Begin_Object();
    json.Key("start").String(Iso_Time_With_Offset(scan.start_time, document.utc_offset_minutes));
    json.Key("end").String(Iso_Time_With_Offset(scan.end_time, document.utc_offset_minutes));
    json.Key("start_sector").Number(scan.start_sector);
    json.Key("end_sector").Number(scan.end_sector);
    // Written in 512-byte sectors, so a 65536-byte block gives 128.
    json.Key("block_sectors").Number(scan.block_bytes / 512);
    json.Key("blocks_read").Number(scan.blocks_processed);
    json.Key("class_counts").Begin_Object();
    for (int i = 0; i < LATENCY_CLASS_COUNT; ++i)
        json.Key(CLASS_KEYS[i]).Number(scan.counts[i]);
    json.End_Object();
    json.Key("bad_blocks").Begin_Array();
    for (const Block_Finding& block : scan.bad_blocks) {
        json.Begin_Object();
        json.Key("sector").Number(block.first_sector);
        json.Key("sectors").Number(block.sectors);
        json.Key("cause").String(Bad_Cause_Name(block.cause));
        json.Key("medium_sector").Number_Or_Null(block.medium_sector);
        json.End_Object();
    }
    json.End_Array();
    json.Key("bad_sectors");
    Write_Sectors(json, scan.bad_sectors);
    json.Key("bad_sectors_complete").Bool(scan.bad_sectors_complete);
    // Slow blocks are listed by first sector only, unlike bad blocks, which also carry length and
    // cause.
    json.Key("slow_blocks").Begin_Array();
    for (const Block_Finding& block : scan.slow_blocks)
        json.Number(block.first_sector);
    json.End_Array();
    json.End_Object();
}

// "◆ label: value" in the reader's language.
std::string Line(const char* label, const std::string& value) { return "◆ " + T(label) + ": " + value + "\n"; }

// The leading newline leaves a blank line between sections.
std::string Heading(const char* title) { return "\n■ " + T(title) + "\n"; }

std::string Or_None(const std::optional<std::string>& text) {
    return text ? *text : T(DPROBE_TRANSLATE_NOOP("Customer_Document", "(없음)"));
}

std::string Health_Text(const Customer_Document& document) {
    std::string text = Heading(DPROBE_TRANSLATE_NOOP("Customer_Document", "건강 상태"));
    // Without health data, the section ends after one verdict line that quotes health_failure in
    // parentheses.
    if (!document.health)
        return text + Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "판정"),
                           T(DPROBE_TRANSLATE_NOOP("Customer_Document", "SMART를 읽을 수 없습니다")) + " (" +
                               Displayable_Text(document.health_failure) + ")");
    const Drive_Health& health = *document.health;
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "판정"), Health_Level_Text(health.verdict.level));
    for (const Health_Reason& reason : health.verdict.reasons)
        text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "이유"), Health_Reason_Text(reason));
    if (!health.verdict.basis_note.empty())
        text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "참고"), Basis_Note_Text(health.verdict));
    // A missing temperature or hour count prints as N/A, which is not translated.
    const auto temperature = Drive_Temperature_Celsius(health);
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "온도"),
                 temperature ? std::to_string(*temperature) + " °C" : std::string("N/A"));
    const auto hours = Drive_Power_On_Hours(health);
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "사용시간"),
                 hours ? Fill_Text(T(DPROBE_TRANSLATE_NOOP("Customer_Document", "%1시간")), {std::to_string(*hours)})
                       : std::string("N/A"));
    // An absent log and an empty one both end the section early, each with its own text.
    if (!health.self_tests)
        return text + Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "자가 검사 로그"),
                           T(DPROBE_TRANSLATE_NOOP("Customer_Document", "이 디스크에는 없습니다")));
    if (health.self_tests->empty())
        return text + Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "자가 검사 로그"),
                           T(DPROBE_TRANSLATE_NOOP("Customer_Document", "기록 없음")));
    // Kinds and statuses are translated in the Self_Test context, not this file's, and the LBA
    // part appears only when a first error LBA is known.
    for (const Self_Test_Entry& entry : *health.self_tests)
        text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "자가 검사"),
                     "#" + std::to_string(entry.number) + " " + Ui_Text("Self_Test", Self_Test_Kind_Korean(entry.kind)) +
                         ", " + Ui_Text("Self_Test", entry.status_korean) + ", " +
                         Fill_Text(T(DPROBE_TRANSLATE_NOOP("Customer_Document", "%1시간")), {std::to_string(entry.lifetime_hours)}) +
                         (entry.first_error_lba ? ", LBA " + std::to_string(*entry.first_error_lba) : std::string()));
    return text;
}

std::string Scan_Text(const Customer_Document& document) {
    std::string text = Heading(DPROBE_TRANSLATE_NOOP("Customer_Document", "디스크 전체 검사"));
    if (!document.scan)
        return text + Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "결과"),
                           T(DPROBE_TRANSLATE_NOOP("Customer_Document", "이 문서를 위해 검사하지 않았습니다")));
    const Scan_Outcome& scan = *document.scan;
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "시작"), Iso_Time_With_Offset(scan.start_time, document.utc_offset_minutes));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "종료"), Iso_Time_With_Offset(scan.end_time, document.utc_offset_minutes));
    // The label says the end sector is included, so end_sector is shown less one: start 0 and end
    // 1000 print as 0 ~ 999.
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "범위"),
                 Fill_Text(T(DPROBE_TRANSLATE_NOOP("Customer_Document", "섹터 %1 ~ %2 (끝 섹터 포함)")),
                           {std::to_string(scan.start_sector), std::to_string(scan.end_sector - 1)}));
    for (int i = 0; i < LATENCY_CLASS_COUNT; ++i)
        text += Line(CLASS_LABELS[i], std::to_string(scan.counts[i]));
    for (const Block_Finding& block : scan.bad_blocks)
        text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "BAD 블록"),
                     Fill_Text(T(DPROBE_TRANSLATE_NOOP("Customer_Document", "섹터 %1부터 %2섹터: %3")),
                               {std::to_string(block.first_sector), std::to_string(block.sectors), Bad_Block_Cause_Ui_Text(block)}));
    // The second argument is logical_sector_bytes / 512, which is 8 for 4096-byte logical sectors.
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "읽을 수 없는 섹터"),
                 scan.bad_sectors.empty() ? T(DPROBE_TRANSLATE_NOOP("Customer_Document", "없음"))
                                          : Sector_Ranges_Text(scan.bad_sectors, scan.logical_sector_bytes / 512));
    return text;
}

} // namespace

// Only the low 24 bits of random are used, as six uppercase hex digits, so 0x12ABCDEF ends the
// number in ABCDEF.
std::string Document_Number(double created, std::uint32_t random) {
    const Civil_Date_Time t = Decode_Date_Time(created);
    char number[48];
    std::snprintf(number, sizeof number, "DP-%04d%02d%02d-%02d%02d%02d-%06X", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, static_cast<unsigned>(random & 0xFFFFFF));
    return number;
}

// The offset is only written as a suffix and is never added to days, which is decoded as given. An
// offset of -330 prints -05:30, and 0 prints +00:00.
std::string Iso_Time_With_Offset(double days, int utc_offset_minutes) {
    const Civil_Date_Time t = Decode_Date_Time(days);
    const int offset = std::abs(utc_offset_minutes);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, utc_offset_minutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::string Customer_Document_Json(const Customer_Document& document) {
    Json_Writer json;
    json.Begin_Object();
    json.Key("document_number").String(document.document_number);
    json.Key("created").String(Iso_Time_With_Offset(document.created, document.utc_offset_minutes));
    json.Key("operator").String_Or_Null(Given(document.parties.operator_name));
    json.Key("customer").String_Or_Null(Given(document.parties.customer));
    json.Key("asset").String_Or_Null(Given(document.parties.asset));
    // The program name is fixed, and only the version comes from the document.
    json.Key("program").Begin_Object().Key("name").String("D-PROBE").Key("version").String(document.program_version).End_Object();
    Write_Identity(json, document.disk);
    Write_Health(json, document);
    Write_Scan(json, document);
    // No erase is known to a document made from a drive as it is now.
    json.Key("erase").Null();
    json.End_Object();
    return json.Text();
}

// json_sha256 is printed as given and is neither computed nor checked here.
std::string Customer_Document_Text(const Customer_Document& document, const std::string& json_sha256) {
    const DiskStrcture& disk = document.disk;
    std::string text = T(DPROBE_TRANSLATE_NOOP("Customer_Document", "Vantor D-PROBE 디스크 진단 문서")) + "\n\n";
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "문서 번호"), document.document_number);
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "작성 시각"), Iso_Time_With_Offset(document.created, document.utc_offset_minutes));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "작업자"), Or_None(Given(document.parties.operator_name)));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "고객"), Or_None(Given(document.parties.customer)));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "자산 번호"), Or_None(Given(document.parties.asset)));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "프로그램"), "D-PROBE " + document.program_version);
    text += Heading(DPROBE_TRANSLATE_NOOP("Customer_Document", "디스크"));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "모델"), Displayable_Text(Shown_Model(disk)));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "시리얼"), Displayable_Text(Shown_Serial(disk)));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "펌웨어"), Displayable_Text(disk.Firmware));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "크기"),
                 Fill_Text(T(DPROBE_TRANSLATE_NOOP("Customer_Document", "%1섹터 (%2)")),
                           {std::to_string(disk.Total_Sector), Capacity_Text(disk.Total_Sector)}));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "버스"), Displayable_Text(disk.Bus_Type));
    text += Health_Text(document);
    text += Scan_Text(document);
    // The erase section always reports no erase record, matching the null erase key in the JSON.
    text += Heading(DPROBE_TRANSLATE_NOOP("Customer_Document", "삭제"));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "결과"),
                 T(DPROBE_TRANSLATE_NOOP("Customer_Document", "이 문서에는 삭제 기록이 없습니다")));
    text += Heading(DPROBE_TRANSLATE_NOOP("Customer_Document", "확인"));
    text += Line(DPROBE_TRANSLATE_NOOP("Customer_Document", "JSON 문서의 SHA-256"), json_sha256);
    // The text ends with a blank line for the operator's signature.
    text += "\n" + T(DPROBE_TRANSLATE_NOOP("Customer_Document", "작업자 서명")) + ": ______________________________\n";
    return text;
}

// The model goes through File_Name_Safe before it joins the document number in the stem.
std::string Customer_Document_File_Stem(const Customer_Document& document) {
    return "Vantor D-PROBE " + document.document_number + "_" + File_Name_Safe(Shown_Model(document.disk)) + "_Document";
}

} // namespace dprobe
