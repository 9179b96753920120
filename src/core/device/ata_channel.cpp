/*
 * Sends one single-block PIO data-in command through a channel and copies the answer into a fixed
 * 512-byte block.
 */
#include "device/ata_channel.h"

#include <algorithm>
#include <string>

namespace dprobe {

Device_Result<Ata_Block> Ata_Pio_In(Ata_Channel& channel, const Ata_Registers& registers) {
    auto answer = channel.Ata_Execute(Pio_In_Command(registers), {});
    if (!answer)
        return answer.error();
    const std::vector<std::uint8_t>& data = answer.value().data;
    // Any other length, shorter or longer, is rejected rather than truncated or padded.
    if (data.size() != ATA_BLOCK_SIZE)
        return Failure(Failure_Kind::Other, "the drive sent " + std::to_string(data.size()) + " bytes, not one block");
    Ata_Block block{};
    std::copy(data.begin(), data.end(), block.begin());
    return block;
}

} // namespace dprobe
