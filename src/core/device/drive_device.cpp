#include "device/drive_device.h"

#include <algorithm>

namespace dprobe {

Device_Result<Ata_Block> Drive_Device::Ata_Pio_In(const Ata_Registers& registers) {
    auto answer = Ata_Execute(Pio_In_Command(registers), {});
    if (!answer)
        return answer.error();
    const std::vector<std::uint8_t>& data = answer.value().data;
    if (data.size() != ATA_BLOCK_SIZE)
        return Failure(Failure_Kind::Other, "the drive sent " + std::to_string(data.size()) + " bytes, not one block");
    Ata_Block block{};
    std::copy(data.begin(), data.end(), block.begin());
    return block;
}

} // namespace dprobe
