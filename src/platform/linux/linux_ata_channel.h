// ATA commands on a Linux node through SG_IO with SAT pass-through.
#pragma once

#include "device/ata_channel.h"
#include "linux_node.h"

namespace dprobe {

class Linux_Ata_Channel final : public Ata_Channel {
public:
    explicit Linux_Ata_Channel(const Linux_Node& node) : node_(node) {}

    // ATA PASS-THROUGH (16); once more as ATA PASS-THROUGH (12) when the translator does
    // not know the 16-byte opcode, the command fits 28 bits and the device is a SCSI disk.
    Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t> data_out) override;

private:
    Device_Result<Ata_Answer> Send_Ata(const Ata_Command& command, std::span<const std::uint8_t> data_out,
                                       const std::uint8_t* cdb, std::uint8_t cdb_length);

    const Linux_Node& node_;
};

} // namespace dprobe
