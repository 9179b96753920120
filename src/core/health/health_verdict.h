// The overall verdict on a drive's health (정상 / 주의 / 위험) and the reasons for it,
// from what the drive answered: SMART RETURN STATUS and the attribute rows of an ATA
// drive, the SMART / Health Information log of an NVMe drive.
#pragma once

#include "device/ata_commands.h"
#include "nvme/nvme_health.h"
#include "ata/smart_attributes.h"

#include <optional>
#include <string>
#include <vector>

namespace dprobe {

enum class Health_Level { Good, Caution, Bad };

struct Health_Reason {
    Health_Level level = Health_Level::Caution;
    int attribute_id = 0;   // the ATA attribute it is about, 0 when none
    std::string field;      // otherwise "smart_status" or the NVMe health key it is about
    const char* wording = "";          // Korean source text, %1 ... standing for the values
    std::vector<std::string> values;   // the attribute or field and its values
    std::string text;       // the wording filled, in Korean (for files other programs read)
};

struct Health_Verdict {
    Health_Level level = Health_Level::Good;
    Smart_Status smart_status = Smart_Status::Unknown;
    std::vector<Health_Reason> reasons;  // the worst first
    // Set when the drive's own status or its thresholds could not be read and the verdict rests
    // on less (a Korean source text).
    std::string basis_note;
};

// ATA: 위험 when RETURN STATUS says a threshold was exceeded or a pre-failure attribute is
// at or below its non-zero threshold; 주의 when another attribute fails now or failed in
// the past, or reallocated (5), pending (197) or offline-uncorrectable (198) sectors are
// counted (the low 32 bits of the raw value: vendors pack other fields above them).
Health_Verdict Assess_Health(Smart_Status status, const std::vector<SMART_Info_D>& rows);
// NVMe: 위험 on the spare, reliability or read-only warning bit or a spare below its
// threshold; 주의 on the other warning bits, 90 % or more of the rated life used, or media
// errors. smart_status follows the critical warning byte, as other NVMe tools report it.
Health_Verdict Assess_Health(const Nvme_Health_Log& log);

// What one attribute row alone says about the drive: the level it brings, none when it is fine.
std::optional<Health_Level> Attribute_Concern(const SMART_Info_D& row);

// How many sectors ID 5, 197 or 198 counts (the low 32 bits of the raw value).
std::uint64_t Sector_Count_Of(const SMART_Info_D& row);

const char* Health_Level_Key(Health_Level level);     // "good", "caution", "bad"
const char* Health_Level_Korean(Health_Level level);  // "정상", "주의", "위험" (for reports)
std::string Health_Level_Text(Health_Level level);    // the same in the reader's language
// A reason and the note of a verdict in the reader's language.
std::string Health_Reason_Text(const Health_Reason& reason);
std::string Basis_Note_Text(const Health_Verdict& verdict);
const char* Smart_Status_Key(Smart_Status status);    // "passed", "failed", "unknown"
std::string Smart_Status_Text(Smart_Status status);   // the same in the reader's language

} // namespace dprobe
