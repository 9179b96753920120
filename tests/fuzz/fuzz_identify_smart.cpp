// Feeds arbitrary bytes to the IDENTIFY and SMART decoders: up to three 512-byte blocks
// (IDENTIFY, SMART data, SMART thresholds), short input padded with zeros.
#include "identify_data.h"
#include "query_disk.h"
#include "smart_attributes.h"
#include "smart_catalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

dprobe::Ata_Block Block_At(const std::uint8_t* data, std::size_t size, std::size_t index) {
    dprobe::Ata_Block block{};
    const std::size_t start = index * block.size();
    if (start < size)
        std::copy_n(data + start, std::min(block.size(), size - start), block.begin());
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const dprobe::SMART_Catalogue catalogue;
    const dprobe::Ata_Block identify = Block_At(data, size, 0);
    const dprobe::Ata_Block stored = dprobe::Exchange_Word_Bytes(identify);
    (void)dprobe::Identify_Block_Plausible(identify);
    (void)dprobe::Identify_Model(stored);
    (void)dprobe::Identify_Serial(stored);
    (void)dprobe::Identify_Firmware(stored);
    (void)dprobe::Identify_Total_Sectors(stored);
    (void)dprobe::Decode_Features(stored);
    (void)dprobe::Udma_Mode_Text(stored);
    (void)dprobe::Interface_Text(stored);
    (void)dprobe::Ata_Level_Text(stored);

    const dprobe::Ata_Block smart = Block_At(data, size, 1);
    const dprobe::Ata_Block thresholds = Block_At(data, size, 2);
    const auto rows = dprobe::Parse_SMART_Rows(smart, size > 1024 ? &thresholds : nullptr);
    for (const auto& row : rows) {
        (void)catalogue.Name_Of(row.ID);
        (void)catalogue.Desc_Of(row.ID);
        (void)dprobe::Attribute_Failed(row);
    }
    (void)dprobe::Temperature_Celsius(rows);
    (void)dprobe::Power_On_Hours(rows);
    return 0;
}
