// SMART READ DATA / READ THRESHOLDS blocks turned into attribute rows, and the values
// every front end derives from the rows (status, temperature, power-on time).
#pragma once

#include "ata/drive_database.h"
#include "device/ata_commands.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dprobe {

struct SMART_Info_D {
    std::int32_t ID = 0;
    std::uint64_t Current = 0;
    std::uint64_t Worst = 0;
    std::uint64_t Raw_Data = 0;   // all six raw bytes, least significant first
    std::uint64_t Threshold = 0;  // 0 when the drive gave no threshold for this ID
    bool Threshold_Known = true;  // false when the drive sent no threshold block at all
    std::uint16_t Flags = 0;      // bit 0: pre-failure (else advisory), bit 1: updated online
};

// Flags bit 0: the attribute predicts imminent failure when it reaches its threshold.
bool Is_Pre_Failure(const SMART_Info_D& row);

// The attribute table of the SMART data structure: 30 slots of 12 bytes from offset 2.
// What follows (offset 362 on) is offline-collection and self-test status, not attributes.
constexpr int SMART_ATTRIBUTE_SLOTS = 30;
constexpr int SMART_SLOT_SIZE = 12;
constexpr int SMART_TABLE_OFFSET = 2;

std::uint64_t Join_Bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                         std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7);

// Rows in slot order, unused slots (ID 0) left out. Thresholds pair by slot when the slot
// carries the same ID, otherwise by ID; without a threshold block every threshold is unknown.
std::vector<SMART_Info_D> Parse_SMART_Rows(const Ata_Block& data, const Ata_Block* thresholds);

// SFF-8035i: an attribute fails when its normalised value has reached a non-zero threshold.
bool Attribute_Failed(const SMART_Info_D& row);
bool Attribute_Failed_In_Past(const SMART_Info_D& row);

// Degrees Celsius of the last ID 194 row: the low raw byte (the others often hold the
// minimum and maximum); none above 100, which no drive survives.
// A raw format of 10xCelsius in the drive database: tenths of a degree.
std::optional<std::uint64_t> Temperature_Celsius(const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings = {});

// What attribute 9 counts, as the drive database says for the model; hours otherwise.
enum class Power_On_Unit { Hours, Minutes, Half_Minutes, Seconds };
const char* Power_On_Unit_Key(Power_On_Unit unit);  // "hours", "minutes", "half_minutes", "seconds"
Power_On_Unit Power_On_Unit_Of(const Drive_Settings& settings);

// Whole hours of the last ID 9 row in the unit the database gives: minutes, half minutes
// and seconds from the low 32 bits; hours from the low 24 bits (vendors use the rest),
// unless the database reads them whole.
std::optional<std::uint64_t> Power_On_Hours(const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings = {});
// The same as smartctl shows a count in minutes or seconds: "6310h+45m"; empty for hours.
std::string Power_On_Text(const SMART_Info_D& row, const Drive_Settings& settings);

} // namespace dprobe
