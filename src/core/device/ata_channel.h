// The ATA channel of an open drive: one ATA command at a time, however it travels (SAT
// pass-through, a captured answer, a test script).
#pragma once

#include "device/ata_commands.h"
#include "device/device_result.h"

#include <cstdint>
#include <span>

namespace dprobe {

class Ata_Channel {
public:
    virtual ~Ata_Channel() = default;

    // One ATA command: PIO data-out sends DATA_OUT (sectors x 512 bytes), PIO data-in brings
    // its blocks back exactly as the drive sent them, with the output registers when asked
    // for and the path returns them.
    virtual Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t> data_out) = 0;
};

// One single-block PIO data-in command (IDENTIFY DEVICE, SMART READ DATA ...).
Device_Result<Ata_Block> Ata_Pio_In(Ata_Channel& channel, const Ata_Registers& registers);

} // namespace dprobe
