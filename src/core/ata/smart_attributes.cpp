#include "ata/smart_attributes.h"

namespace dprobe {

std::uint64_t Join_Bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                         std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7) {
    const std::uint8_t bytes[8] = {b0, b1, b2, b3, b4, b5, b6, b7};
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

namespace {

const std::uint8_t* Slot(const Ata_Block& block, int k) {
    return block.data() + SMART_TABLE_OFFSET + SMART_SLOT_SIZE * k;
}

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
        row.ID = slot[0];
        row.Current = slot[3];
        row.Worst = slot[4];
        row.Raw_Data = Join_Bytes(slot[5], slot[6], slot[7], slot[8], slot[9], slot[10], 0, 0);
        row.Threshold = thresholds ? Threshold_For(*thresholds, k, slot[0]) : 0;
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
    return row.Threshold != 0 && row.Current <= row.Threshold;
}

bool Attribute_Failed_In_Past(const SMART_Info_D& row) {
    return row.Threshold != 0 && row.Worst <= row.Threshold;
}

namespace {

const SMART_Info_D* Last_Row_With_Id(const std::vector<SMART_Info_D>& rows, int id) {
    const SMART_Info_D* found = nullptr;
    for (const auto& row : rows)
        if (row.ID == id)
            found = &row;
    return found;
}

} // namespace

std::optional<std::uint64_t> Temperature_Celsius(const std::vector<SMART_Info_D>& rows) {
    const SMART_Info_D* row = Last_Row_With_Id(rows, 194);
    if (!row)
        return std::nullopt;
    const std::uint64_t celsius = row->Raw_Data & 0xFF;
    if (celsius > 100)
        return std::nullopt;
    return celsius;
}

std::optional<std::uint64_t> Power_On_Hours(const std::vector<SMART_Info_D>& rows) {
    const SMART_Info_D* row = Last_Row_With_Id(rows, 9);
    if (!row)
        return std::nullopt;
    return row->Raw_Data & 0xFFFFFF;
}

} // namespace dprobe
