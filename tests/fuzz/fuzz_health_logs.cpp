// Feeds arbitrary bytes to the parsers that read lengths, offsets or indexes from drive
// data: sense data (descriptor lists), NVMe log pages and Identify structures, the ATA
// self-test and error logs, and the verdict built on them.
#include "health/drive_health.h"
#include "health/nvme_health_fields.h"
#include "device/sat_translation.h"
#include "health/smart_raw_value.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)dprobe::Ata_Return_Registers(bytes);
    (void)dprobe::Parse_Nvme_Error_Log(bytes);
    (void)dprobe::Parse_Nvme_Self_Test_Log(bytes);

    dprobe::Nvme_Health_Capture nvme;
    nvme.health_log.assign(data, data + std::min<std::size_t>(size, dprobe::NVME_HEALTH_LOG_SIZE));
    dprobe::Nvme_Identify_Data identify{};
    std::copy_n(data, std::min(size, identify.size()), identify.begin());
    nvme.identify_controller = identify;
    nvme.identify_namespace = identify;
    nvme.error_log = std::vector<std::uint8_t>(data, data + size);
    nvme.self_test_log = nvme.error_log;
    if (const auto health = dprobe::Decode_Health(nvme))
        (void)dprobe::Nvme_Health_Fields(*health->nvme_log);

    // The same bytes as the SMART data block and both ATA logs.
    dprobe::Ata_Block block{};
    std::copy_n(data, std::min(size, block.size()), block.begin());
    dprobe::Ata_Health_Capture ata;
    ata.smart_data = block;
    ata.smart_thresholds = block;
    ata.self_test_log = block;
    ata.error_log = block;
    const dprobe::Drive_Health health = dprobe::Decode_Health(ata);
    for (const auto& row : health.rows)
        (void)dprobe::Describe_Raw_Value(row, size % 2 == 0);
    return 0;
}
