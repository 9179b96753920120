/*
 * Decodes SMART self-test state for ATA and NVMe drives into shared types. From the ATA SMART data
 * it reads capability flags, polling minutes and the current execution status; Supports and
 * Polling_Minutes answer per test from those capabilities. Both self-test logs become
 * Self_Test_Entry lists numbered from 1 in the order kept, with an English status text and a
 * translatable Korean one. The ATA log is a ring of 21 descriptors walked back from the newest,
 * the NVMe log twenty results read in page order.
 */
#include "ata/self_test_log.h"

#include "text/byte_fields.h"
#include "text/ui_text.h"

#include <algorithm>

namespace dprobe {

namespace {

// SMART data structure (ACS-3, "Device SMART data structure").
constexpr std::size_t SELF_TEST_EXECUTION_STATUS = 363;
// Bit 4 of the offline data collection capability byte marks self-test support, bit 5 conveyance
// self-test.
constexpr std::size_t OFFLINE_CAPABILITY = 367;
constexpr std::uint8_t CAPABILITY_SELF_TEST = 1 << 4;
constexpr std::uint8_t CAPABILITY_CONVEYANCE = 1 << 5;
constexpr std::size_t ERROR_LOGGING_CAPABILITY = 370;
// Recommended polling times in minutes, one byte each; the word at 375 holds the extended time
// when byte 373 is FFh.
constexpr std::size_t SHORT_POLLING = 372;
constexpr std::size_t EXTENDED_POLLING = 373;
constexpr std::size_t CONVEYANCE_POLLING = 374;
constexpr std::size_t EXTENDED_POLLING_WORD = 375;

// SMART self-test log (ACS-3, "SMART self-test log"): 21 descriptors of 24 bytes from
// byte 2, the newest descriptor's number (1-21) in byte 508.
constexpr std::size_t ATA_ENTRIES = 21;
constexpr std::size_t ATA_ENTRY_SIZE = 24;
constexpr std::size_t ATA_FIRST_ENTRY = 2;
constexpr std::size_t ATA_NEWEST_INDEX = 508;

// NVMe device self-test log (page 06h): 20 results of 28
// bytes from byte 4.
constexpr std::size_t NVME_ENTRIES = 20;
constexpr std::size_t NVME_ENTRY_SIZE = 28;
constexpr std::size_t NVME_FIRST_ENTRY = 4;
// A result nibble of Fh marks an unused result.
constexpr std::uint8_t NVME_RESULT_UNUSED = 0xF;
// Set in byte 2 of a result when its failing-LBA field holds a value.
constexpr std::uint8_t NVME_VALID_FLBA = 1 << 1;

// Each of codes 1-4 and that code plus 128 decode to the same kind; anything unlisted is Other.
Self_Test_Kind Ata_Kind(std::uint8_t code) {
    switch (code) {
    case 0: return Self_Test_Kind::Offline;
    case 1: case 129: return Self_Test_Kind::Short;
    case 2: case 130: return Self_Test_Kind::Extended;
    case 3: case 131: return Self_Test_Kind::Conveyance;
    case 4: case 132: return Self_Test_Kind::Selective;
    default: return Self_Test_Kind::Other;
    }
}

Self_Test_Kind Nvme_Kind(std::uint8_t code) {
    switch (code) {
    case 1: return Self_Test_Kind::Short;
    case 2: return Self_Test_Kind::Extended;
    default: return Self_Test_Kind::Other;
    }
}

struct Status_Texts {
    const char* english;
    const char* korean;
};

// Both texts are chosen by the 4-bit status taken from a descriptor's high nibble; the Korean one
// is marked for translation, the English one is used as is.
Status_Texts Ata_Status(std::uint8_t status) {
    switch (status) {
    case 0x0: return {"Completed without error", DPROBE_TRANSLATE_NOOP("Self_Test", "오류 없이 완료")};
    case 0x1: return {"Aborted by host", DPROBE_TRANSLATE_NOOP("Self_Test", "사용자가 중지함")};
    case 0x2: return {"Interrupted (host reset)", DPROBE_TRANSLATE_NOOP("Self_Test", "재설정으로 중단됨")};
    case 0x3: return {"Fatal or unknown error", DPROBE_TRANSLATE_NOOP("Self_Test", "치명적 오류로 완료하지 못함")};
    case 0x4: return {"Completed: unknown failure", DPROBE_TRANSLATE_NOOP("Self_Test", "완료: 알 수 없는 결함 발견")};
    case 0x5: return {"Completed: electrical failure", DPROBE_TRANSLATE_NOOP("Self_Test", "완료: 전기적 결함 발견")};
    case 0x6: return {"Completed: servo/seek failure", DPROBE_TRANSLATE_NOOP("Self_Test", "완료: 서보(탐색) 결함 발견")};
    case 0x7: return {"Completed: read failure", DPROBE_TRANSLATE_NOOP("Self_Test", "완료: 읽기 결함 발견")};
    case 0x8: return {"Completed: handling damage", DPROBE_TRANSLATE_NOOP("Self_Test", "완료: 충격 손상 발견")};
    case 0xF: return {"Self-test routine in progress", DPROBE_TRANSLATE_NOOP("Self_Test", "검사 진행 중")};
    default: return {"Unknown status", DPROBE_TRANSLATE_NOOP("Self_Test", "알 수 없는 상태")};
    }
}

Status_Texts Nvme_Result(std::uint8_t result) {
    switch (result) {
    case 0x0: return {"Completed without error", DPROBE_TRANSLATE_NOOP("Self_Test", "오류 없이 완료")};
    case 0x1: return {"Aborted: Self-test command", DPROBE_TRANSLATE_NOOP("Self_Test", "검사 명령으로 중지됨")};
    case 0x2: return {"Aborted: Controller Reset", DPROBE_TRANSLATE_NOOP("Self_Test", "컨트롤러 재설정으로 중지됨")};
    case 0x3: return {"Aborted: Namespace removed", DPROBE_TRANSLATE_NOOP("Self_Test", "네임스페이스 제거로 중지됨")};
    case 0x4: return {"Aborted: Format NVM command", DPROBE_TRANSLATE_NOOP("Self_Test", "포맷 명령으로 중지됨")};
    case 0x5: return {"Fatal or unknown test error", DPROBE_TRANSLATE_NOOP("Self_Test", "치명적 오류로 완료하지 못함")};
    case 0x6: return {"Completed: unknown failed segment", DPROBE_TRANSLATE_NOOP("Self_Test", "완료: 알 수 없는 구간에서 결함 발견")};
    case 0x7: return {"Completed: failed segments", DPROBE_TRANSLATE_NOOP("Self_Test", "완료: 결함 구간 발견")};
    case 0x8: return {"Aborted: Unknown reason", DPROBE_TRANSLATE_NOOP("Self_Test", "알 수 없는 이유로 중지됨")};
    case 0x9: return {"Aborted: Sanitize operation", DPROBE_TRANSLATE_NOOP("Self_Test", "완전 삭제 작업으로 중지됨")};
    default: return {"Unknown result", DPROBE_TRANSLATE_NOOP("Self_Test", "알 수 없는 결과")};
    }
}

// An empty span counts as all zero.
bool All_Zero(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes)
        if (byte != 0)
            return false;
    return true;
}

} // namespace

Smart_Self_Test_Capabilities Decode_Self_Test_Capabilities(const Ata_Block& smart_data) {
    Smart_Self_Test_Capabilities capabilities;
    capabilities.self_test = (smart_data[OFFLINE_CAPABILITY] & CAPABILITY_SELF_TEST) != 0;
    capabilities.conveyance = (smart_data[OFFLINE_CAPABILITY] & CAPABILITY_CONVEYANCE) != 0;
    capabilities.error_logging = (smart_data[ERROR_LOGGING_CAPABILITY] & 1) != 0;
    capabilities.short_minutes = smart_data[SHORT_POLLING];
    // Example: byte 373 = FFh with bytes 375-376 = 2Ch 01h gives 300 minutes; any other byte 373
    // is the time itself.
    capabilities.extended_minutes = smart_data[EXTENDED_POLLING] == 0xFF
                                        ? static_cast<unsigned>(Little_Endian(smart_data, EXTENDED_POLLING_WORD, 2))
                                        : smart_data[EXTENDED_POLLING];
    capabilities.conveyance_minutes = smart_data[CONVEYANCE_POLLING];
    return capabilities;
}

bool Supports(const Smart_Self_Test_Capabilities& capabilities, Self_Test_Subcommand test) {
    switch (test) {
    case SELF_TEST_SHORT:
    case SELF_TEST_EXTENDED:
    // Aborting is allowed whenever self-tests are supported at all.
    case SELF_TEST_ABORT:
        return capabilities.self_test;
    case SELF_TEST_CONVEYANCE:
        return capabilities.self_test && capabilities.conveyance;
    }
    // Reached only for values the switch does not list.
    return false;
}

unsigned Polling_Minutes(const Smart_Self_Test_Capabilities& capabilities, Self_Test_Subcommand test) {
    // Every test other than extended and conveyance, abort included, takes the short time.
    const unsigned minutes = test == SELF_TEST_EXTENDED     ? capabilities.extended_minutes
                             : test == SELF_TEST_CONVEYANCE ? capabilities.conveyance_minutes
                                                            : capabilities.short_minutes;
    // A zero time reads as one minute, so the result is never zero. Example: short_minutes 0 gives
    // 1, 2 gives 2.
    return minutes == 0 ? 1 : minutes;
}

Self_Test_Execution Decode_Self_Test_Execution(const Ata_Block& smart_data) {
    const std::uint8_t byte = smart_data[SELF_TEST_EXECUTION_STATUS];
    // The high nibble is the status, the low nibble the remaining work in tenths. Example: F4h
    // gives status 15 (in progress) with 40 percent remaining.
    return Self_Test_Execution{static_cast<std::uint8_t>(byte >> 4), (byte & 0x0Fu) * 10};
}

std::vector<Self_Test_Entry> Parse_Ata_Self_Test_Log(const Ata_Block& log) {
    std::vector<Self_Test_Entry> entries;
    const std::size_t newest = log[ATA_NEWEST_INDEX];
    // A newest index outside 1-21 yields no entries, even if descriptors hold data.
    if (newest < 1 || newest > ATA_ENTRIES)
        return entries;
    for (std::size_t age = 0; age < ATA_ENTRIES; ++age) {
        // Example with newest 1: ages 0, 1, 2 read slots 0, 20, 19.
        const std::size_t slot = (newest - 1 + ATA_ENTRIES - age) % ATA_ENTRIES;
        const std::span<const std::uint8_t> entry(log.data() + ATA_FIRST_ENTRY + slot * ATA_ENTRY_SIZE, ATA_ENTRY_SIZE);
        if (All_Zero(entry))
            continue;
        Self_Test_Entry decoded;
        // Numbering counts only the descriptors kept, so skipped empty slots leave no gaps and the
        // newest kept entry is 1.
        decoded.number = static_cast<unsigned>(entries.size() + 1);
        decoded.type_code = entry[0];
        decoded.kind = Ata_Kind(entry[0]);
        // The status byte has the same layout as the execution status byte.
        decoded.status_code = entry[1] >> 4;
        decoded.remaining_percent = (entry[1] & 0x0Fu) * 10;
        decoded.passed = decoded.status_code == 0;
        decoded.in_progress = decoded.status_code == 0xF;
        const Status_Texts texts = Ata_Status(decoded.status_code);
        decoded.status_text = texts.english;
        decoded.status_korean = texts.korean;
        // Bytes 2-3 hold the lifetime hours when the test ran; the LBA at bytes 5-8 is read only
        // for faults.
        decoded.lifetime_hours = Little_Endian(entry, 2, 2);
        // Statuses 3-8: the test failed on the drive; only those name the LBA it failed at.
        decoded.found_fault = decoded.status_code >= 0x3 && decoded.status_code <= 0x8;
        if (decoded.found_fault)
            decoded.first_error_lba = Little_Endian(entry, 5, 4);
        entries.push_back(decoded);
    }
    return entries;
}

std::vector<Self_Test_Entry> Parse_Nvme_Self_Test_Log(std::span<const std::uint8_t> log) {
    std::vector<Self_Test_Entry> entries;
    // Only whole 28-byte results are read; a short page ends the walk early.
    for (std::size_t k = 0; k < NVME_ENTRIES; ++k) {
        const std::size_t offset = NVME_FIRST_ENTRY + k * NVME_ENTRY_SIZE;
        if (offset + NVME_ENTRY_SIZE > log.size())
            break;
        const std::span<const std::uint8_t> entry = log.subspan(offset, NVME_ENTRY_SIZE);
        // Byte 0 holds the result in its low nibble and the test code in its high nibble.
        const std::uint8_t result = entry[0] & 0x0F;
        if (result == NVME_RESULT_UNUSED)
            continue;
        Self_Test_Entry decoded;
        decoded.number = static_cast<unsigned>(entries.size() + 1);
        decoded.type_code = entry[0] >> 4;
        decoded.kind = Nvme_Kind(decoded.type_code);
        decoded.status_code = result;
        decoded.passed = result == 0;
        decoded.found_fault = result >= 0x5 && result <= 0x7;  // fatal error, failed segments
        const Status_Texts texts = Nvme_Result(result);
        decoded.status_text = texts.english;
        decoded.status_korean = texts.korean;
        // Bytes 4-11 hold the power-on hours when the test ran.
        decoded.lifetime_hours = Little_Endian(entry, 4, 8);
        // The failing LBA is read only when byte 2 marks it valid.
        if (entry[2] & NVME_VALID_FLBA)
            decoded.first_error_lba = Little_Endian(entry, 16, 8);
        entries.push_back(decoded);
    }
    return entries;
}

std::optional<unsigned> Nvme_Self_Test_Percent_Done(std::span<const std::uint8_t> log) {
    // A page shorter than 2 bytes, or a zero low nibble in byte 0, gives nothing; the percentage
    // is bits 0-6 of byte 1, capped at 100, so 7Fh gives 100.
    if (log.size() < 2 || (log[0] & 0x0F) == 0)
        return std::nullopt;
    return std::min(100u, log[1] & 0x7Fu);
}

const char* Self_Test_Kind_Text(Self_Test_Kind kind) {
    switch (kind) {
    case Self_Test_Kind::Short: return "Short";
    case Self_Test_Kind::Extended: return "Extended";
    case Self_Test_Kind::Conveyance: return "Conveyance";
    case Self_Test_Kind::Selective: return "Selective";
    case Self_Test_Kind::Offline: return "Offline";
    case Self_Test_Kind::Other: return "Other";
    }
    // Reached only for values outside the enumerators.
    return "Other";
}

const char* Self_Test_Kind_Korean(Self_Test_Kind kind) {
    switch (kind) {
    case Self_Test_Kind::Short: return DPROBE_TRANSLATE_NOOP("Self_Test", "짧은 검사");
    case Self_Test_Kind::Extended: return DPROBE_TRANSLATE_NOOP("Self_Test", "확장 검사");
    case Self_Test_Kind::Conveyance: return DPROBE_TRANSLATE_NOOP("Self_Test", "운송 검사");
    case Self_Test_Kind::Selective: return DPROBE_TRANSLATE_NOOP("Self_Test", "선택 검사");
    case Self_Test_Kind::Offline: return DPROBE_TRANSLATE_NOOP("Self_Test", "오프라인 수집");
    case Self_Test_Kind::Other: return DPROBE_TRANSLATE_NOOP("Self_Test", "기타 검사");
    }
    // The same fallback for values outside the enumerators.
    return DPROBE_TRANSLATE_NOOP("Self_Test", "기타 검사");
}

} // namespace dprobe
