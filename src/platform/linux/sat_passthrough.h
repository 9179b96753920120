// SCSI/ATA Translation (SAT): one ATA register block carried through a SCSI layer in an
// ATA PASS-THROUGH command, and the reading of what that layer answered. Pure functions
// of bytes, so every byte can be checked without a drive.
#pragma once

#include "ata_commands.h"
#include "device_result.h"

#include <array>
#include <cstdint>
#include <span>

namespace dprobe {

using Sat_Cdb_16 = std::array<std::uint8_t, 16>;
using Sat_Cdb_12 = std::array<std::uint8_t, 12>;

// PIO data-in of one 512-byte block with 28-bit registers. CK_COND is off: a drive that
// completes without error gives GOOD status and no sense, which every translator we know
// handles; with CK_COND on, some USB bridges drop the data phase. Errors still come back
// as CHECK CONDITION with the drive's status and error registers.
Sat_Cdb_16 Build_Ata_Pass_Through_16(const Ata_Registers& registers);
// The same command in the 12-byte form, for translators that only know that one.
// Opcode A1h is BLANK on optical (MMC) drives: never send it to one.
Sat_Cdb_12 Build_Ata_Pass_Through_12(const Ata_Registers& registers);

// The outcome fields of one SG_IO call (struct sg_io_hdr) that returned 0.
struct Scsi_Completion {
    std::uint8_t status = 0;         // SCSI status byte
    std::uint8_t masked_status = 0;  // the same shifted right by one, as old drivers give it
    std::uint16_t host_status = 0;   // transport outcome (DID_OK = 0)
    std::uint16_t driver_status = 0; // low-level driver outcome (DRIVER_SENSE only says "sense follows")
    std::span<const std::uint8_t> sense; // the sense bytes actually written (sb_len_wr)
};

// Success only when the transport, the driver and the SCSI status all say OK and either no
// sense came back, or the sense is "ATA pass-through information available" (NO SENSE or
// RECOVERED ERROR, 00h/1Dh) with an ATA status free of BSY, DF and ERR. Anything else is a
// Device_Error carrying the sense key/ASC/ASCQ and, when returned, the ATA status and error.
Device_Status Decode_Ata_Pass_Through_Result(const Scsi_Completion& completion);

// True when the translator refused the command block itself (ILLEGAL REQUEST, invalid
// command operation code): the other CDB form may still be understood.
bool Is_Opcode_Refused(const Device_Error& error);

} // namespace dprobe
