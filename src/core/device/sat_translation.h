// SCSI/ATA Translation (SAT): an ATA command as the ATA PASS-THROUGH command block a SCSI
// layer carries, and the drive's output registers read back from the sense data. Pure
// functions of bytes, so every byte can be checked without a drive.
#pragma once

#include "device/ata_commands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace dprobe {

using Sat_Cdb_16 = std::array<std::uint8_t, 16>;
using Sat_Cdb_12 = std::array<std::uint8_t, 12>;

// ATA PASS-THROUGH (16). CK_COND is set only when the command wants its output registers:
// without it a drive that completes gives GOOD status and no sense, which every translator
// handles; with it some USB bridges drop the data phase.
Sat_Cdb_16 Build_Ata_Pass_Through_16(const Ata_Command& command);
// ATA PASS-THROUGH (12), for translators that only know that one; it has no room for
// 48-bit registers (none then). Opcode A1h is BLANK on optical drives: never send it to one.
std::optional<Sat_Cdb_12> Build_Ata_Pass_Through_12(const Ata_Command& command);

// The output registers in sense data: the ATA Status Return descriptor (09h) of descriptor
// format sense, or fixed format sense with ASC/ASCQ 00h/1Dh (ATA PASS-THROUGH INFORMATION
// AVAILABLE), whose INFORMATION and COMMAND-SPECIFIC fields hold them. Empty when the
// sense holds none.
std::optional<Ata_Output_Registers> Ata_Return_Registers(std::span<const std::uint8_t> sense);

} // namespace dprobe
