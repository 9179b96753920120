/*
 * Turns the 30 attribute slots of a SMART READ DATA block into rows, pairs each row with its
 * threshold from the READ THRESHOLDS block, and derives failure state, temperature and power-on
 * time from those rows. Parse_SMART_Rows runs first and the other functions read its vector. For
 * IDs 194 and 9 they ask Drive_Settings for the model's raw format, so the same row can read
 * differently from one model to the next.
 */
#include "ata/smart_attributes.h"

namespace dprobe {

// Assembles the eight bytes least significant first. The loop starts at b7 and shifts the value
// left one byte before each OR, so b0=0x34, b1=0x12 and the rest zero give 0x1234.
std::uint64_t Join_Bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                         std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7) {
    const std::uint8_t bytes[8] = {b0, b1, b2, b3, b4, b5, b6, b7};
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

namespace {

// Returns the start of slot k, 2 + 12k bytes into the block. k is not checked, so callers keep it
// in 0-29; slot 29 ends at byte 362.
const std::uint8_t* Slot(const Ata_Block& block, int k) {
    return block.data() + SMART_TABLE_OFFSET + SMART_SLOT_SIZE * k;
}

// The threshold block has the same slot layout: the ID is in byte 0 and the threshold in byte 1.
// The slot with the same index is tried first. Otherwise the first slot anywhere with that ID
// wins, and an ID found nowhere gives 0, which the failure tests treat as having no threshold.
std::uint64_t Threshold_For(const Ata_Block& thresholds, int slot_index, std::uint8_t id) {
    if (Slot(thresholds, slot_index)[0] == id)
        return Slot(thresholds, slot_index)[1];
    for (int k = 0; k < SMART_ATTRIBUTE_SLOTS; ++k)
        if (Slot(thresholds, k)[0] == id)
            return Slot(thresholds, k)[1];
    return 0;
}

} // namespace

std::vector<SMART_Info_D> Parse_SMART_Rows(const Ata_Block& data, const Ata_Block* thresholds) {
    std::vector<SMART_Info_D> rows;
    for (int k = 0; k < SMART_ATTRIBUTE_SLOTS; ++k) {
        const std::uint8_t* slot = Slot(data, k);
        if (slot[0] == 0)  // an unused slot; drives leave gaps and list more after them
            continue;
        SMART_Info_D row;
        // Slot bytes: 0 is the ID, 1-2 are the flags (low byte first), 3 is the current value, 4
        // is the worst value and 5-10 are the raw value; byte 11 is not read.
        row.ID = slot[0];
        row.Current = slot[3];
        row.Worst = slot[4];
        row.Raw_Data = Join_Bytes(slot[5], slot[6], slot[7], slot[8], slot[9], slot[10], 0, 0);
        row.Threshold = thresholds ? Threshold_For(*thresholds, k, slot[0]) : 0;
        // Only says whether a threshold block was passed; it stays true when Threshold_For found
        // no entry and returned 0.
        row.Threshold_Known = thresholds != nullptr;
        row.Flags = static_cast<std::uint16_t>(slot[1] | slot[2] << 8);
        rows.push_back(row);
    }
    return rows;
}

bool Is_Pre_Failure(const SMART_Info_D& row) {
    return (row.Flags & 1) != 0;
}

bool Attribute_Failed(const SMART_Info_D& row) {
    // A zero threshold never fails. With a threshold of 10, a current value of 10 fails and 11
    // does not.
    return row.Threshold != 0 && row.Current <= row.Threshold;
}

bool Attribute_Failed_In_Past(const SMART_Info_D& row) {
    // Applies the same test to Worst, so this can be true while Attribute_Failed is false.
    return row.Threshold != 0 && row.Worst <= row.Threshold;
}

namespace {

// Keeps overwriting the match, so the last of any duplicate rows is returned. The pointer points
// into rows.
const SMART_Info_D* Last_Row_With_Id(const std::vector<SMART_Info_D>& rows, int id) {
    const SMART_Info_D* found = nullptr;
    for (const auto& row : rows)
        if (row.ID == id)
            found = &row;
    return found;
}

} // namespace

std::optional<std::uint64_t> Temperature_Celsius(const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings) {
    const SMART_Info_D* row = Last_Row_With_Id(rows, 194);
    if (!row)
        return std::nullopt;
    const std::string format = settings.Format_For(194, false);
    if (format == "raw48" && settings.Name_For(194, false) == "Unknown_Attribute")
        return std::nullopt;  // the database says this model's 194 is no temperature
    // temp10x reads the low 16 bits as tenths of a degree: raw 0x0172 is 370, which truncates to
    // 37. Every other format takes the low byte alone.
    const std::uint64_t celsius = format == "temp10x" ? (row->Raw_Data & 0xFFFF) / 10 : row->Raw_Data & 0xFF;
    // A reading of exactly 100 is still returned; a low byte of 0xFF, for example, gives no
    // reading.
    if (celsius > 100)
        return std::nullopt;
    return celsius;
}

const char* Power_On_Unit_Key(Power_On_Unit unit) {
    switch (unit) {
    case Power_On_Unit::Minutes: return "minutes";
    case Power_On_Unit::Half_Minutes: return "half_minutes";
    case Power_On_Unit::Seconds: return "seconds";
    case Power_On_Unit::Hours: break;
    }
    return "hours";
}

Power_On_Unit Power_On_Unit_Of(const Drive_Settings& settings) {
    const std::string format = settings.Format_For(9, false);
    if (format == "min2hour")
        return Power_On_Unit::Minutes;
    if (format == "halfmin2hour")
        return Power_On_Unit::Half_Minutes;
    if (format == "sec2hour")
        return Power_On_Unit::Seconds;
    return Power_On_Unit::Hours;
}

namespace {

// The hours a format whose unit is an hour reads: the low 24 bits unless the database
// reads more of the raw value.
std::uint64_t Whole_Hours(const SMART_Info_D& row, const std::string& format) {
    // Example for the default branch: raw 0x0100001234 keeps only its low 24 bits, 0x1234, which
    // is 4660 hours.
    if (format == "msec24hour32")
        return row.Raw_Data & 0xFFFFFFFF;
    if (format == "raw48" || format == "raw64" || format == "hex48" || format == "hex64")
        return row.Raw_Data;
    return row.Raw_Data & 0xFFFFFF;
}

// Minutes and half minutes are counted from the low 32 bits, while a count in seconds takes the
// whole raw value.
std::uint64_t Seconds_Of(const SMART_Info_D& row, Power_On_Unit unit) {
    const std::uint64_t count = row.Raw_Data & 0xFFFFFFFF;
    switch (unit) {
    case Power_On_Unit::Minutes: return count * 60;
    case Power_On_Unit::Half_Minutes: return count * 30;
    case Power_On_Unit::Seconds: return row.Raw_Data;
    case Power_On_Unit::Hours: break;
    }
    return count * 3600;
}

} // namespace

// A count of 378645 minutes is 22718700 seconds, and truncating division by 3600 gives 6310; the
// leftover minutes show only in Power_On_Text.
std::optional<std::uint64_t> Power_On_Hours(const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings) {
    const SMART_Info_D* row = Last_Row_With_Id(rows, 9);
    if (!row)
        return std::nullopt;
    const Power_On_Unit unit = Power_On_Unit_Of(settings);
    if (unit == Power_On_Unit::Hours)
        return Whole_Hours(*row, settings.Format_For(9, false));
    return Seconds_Of(*row, unit) / 3600;
}

std::string Power_On_Text(const SMART_Info_D& row, const Drive_Settings& settings) {
    const Power_On_Unit unit = Power_On_Unit_Of(settings);
    if (row.ID != 9 || unit == Power_On_Unit::Hours)
        return {};
    const std::uint64_t seconds = Seconds_Of(row, unit);
    // Hours are not padded, but minutes and seconds below 10 get a leading zero. 378645 minutes
    // gives "6310h+45m", and a count of 3725 seconds gives "1h+02m+05s".
    std::string text = std::to_string(seconds / 3600) + "h+" + (seconds / 60 % 60 < 10 ? "0" : "") +
                       std::to_string(seconds / 60 % 60) + "m";
    if (unit == Power_On_Unit::Seconds)
        text += std::string("+") + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60) + "s";
    return text;
}

} // namespace dprobe
