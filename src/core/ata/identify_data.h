// Reading the IDENTIFY DEVICE block. Functions take the stored form (the two bytes of
// every word exchanged, so text fields read in natural order) unless they say otherwise.
#pragma once

#include "device/ata_commands.h"
#include "text/ui_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dprobe {

// Exchanges the two bytes of every 16-bit word: drive order <-> stored order.
Ata_Block Exchange_Word_Bytes(const Ata_Block& block);

// Word 255: the signature A5h in its low byte says its high byte makes the byte sum of the
// block zero. Without the signature the block carries no checksum.
enum class Identify_Checksum { Not_Given, Correct, Wrong };
Identify_Checksum Check_Identify_Checksum(const Ata_Block& stored);
const char* Identify_Checksum_Name(Identify_Checksum checksum);  // "not given", "correct", "wrong"

// Numeric value of word k of the stored block.
std::uint16_t Identify_Word(const Ata_Block& stored, int word);
bool Identify_Bit(const Ata_Block& stored, int word, int bit);

// Word 128, the security state: whether the firmware froze it until the next power cycle
// (bit 3); empty when the drive has no security feature set (bit 0) or gave no IDENTIFY.
std::optional<bool> Security_Frozen(const Ata_Block& stored);

// Text of `length` stored bytes from `offset`, up to the first zero byte, trimmed.
std::string Identify_Text(const Ata_Block& stored, int offset, int length);

std::string Identify_Model(const Ata_Block& stored);     // words 27-46, all 40 characters
std::string Identify_Serial(const Ata_Block& stored);    // words 10-19
std::string Identify_Firmware(const Ata_Block& stored);  // words 23-26

// Low byte of word 217 (nominal media rotation rate): 1 = non-rotating.
std::int32_t Identify_Rotation_Rate(const Ata_Block& stored);

// Word 217 whole: 0 not reported, 1 non-rotating, otherwise revolutions per minute.
std::uint16_t Identify_Nominal_Rotation(const Ata_Block& stored);

// User-addressable sectors: words 100-103 when 48-bit addressing is supported, else 60-61.
std::uint64_t Identify_Total_Sectors(const Ata_Block& stored);

// The fifteen features the information tab shows, in its order: the JSON key, the caption
// (a Korean source text, the window's hint; translated where it is shown) and where IDENTIFY says so.
struct Identify_Feature {
    const char* key;
    const char* label;
    int word;
    int bit;
};

inline constexpr std::array<Identify_Feature, 15> IDENTIFY_FEATURES{{
    {"smart", DPROBE_TRANSLATE_NOOP("Identify_Feature", "S.M.A.R.T 지원"), 82, 0},
    {"lba48", DPROBE_TRANSLATE_NOOP("Identify_Feature", "48 비트 주소"), 83, 10},
    {"read_look_ahead", DPROBE_TRANSLATE_NOOP("Identify_Feature", "읽기 미리 검색"), 82, 6},
    {"write_cache", DPROBE_TRANSLATE_NOOP("Identify_Feature", "쓰기 캐시"), 82, 5},
    {"dco", DPROBE_TRANSLATE_NOOP("Identify_Feature", "장치 구성 오버레이"), 83, 11},
    {"security", DPROBE_TRANSLATE_NOOP("Identify_Feature", "보안 모드"), 82, 1},
    {"aam", DPROBE_TRANSLATE_NOOP("Identify_Feature", "자동 소음 관리"), 83, 9},
    {"power_management", DPROBE_TRANSLATE_NOOP("Identify_Feature", "전원 관리"), 82, 3},
    {"cfa", DPROBE_TRANSLATE_NOOP("Identify_Feature", "콤팩트 플래시 카드"), 83, 2},
    {"apm", DPROBE_TRANSLATE_NOOP("Identify_Feature", "고급 전원 관리"), 83, 3},
    {"hpa", DPROBE_TRANSLATE_NOOP("Identify_Feature", "호스트 보호 영역"), 82, 10},
    {"puis", DPROBE_TRANSLATE_NOOP("Identify_Feature", "전원 대기 모드"), 83, 5},
    {"nop", DPROBE_TRANSLATE_NOOP("Identify_Feature", "무연산/무동작 명령"), 82, 14},
    {"ncq", DPROBE_TRANSLATE_NOOP("Identify_Feature", "네이티브 명령 큐잉"), 76, 8},
    {"trim", DPROBE_TRANSLATE_NOOP("Identify_Feature", "TRIM"), 69, 14},
}};

bool Feature_Supported(const Ata_Block& stored, const Identify_Feature& feature);

// "UDMA Mode k" for the highest mode of word 88 bits 0-6.
std::optional<std::string> Udma_Mode_Text(const Ata_Block& stored);
// "SATA n (x.xGb/s)" for the highest generation of word 76 bits 1-3.
std::optional<std::string> Interface_Text(const Ata_Block& stored);
// "ATA/ATPI n" from the major version word 80.
std::optional<std::string> Ata_Level_Text(const Ata_Block& stored);

// True when a drive answered IDENTIFY with something (drive order): not all zero. A wrong
// checksum is kept and shown marked (Check_Identify_Checksum), not taken for no answer.
bool Identify_Block_Answered(const Ata_Block& drive_order);

} // namespace dprobe
