// SCSI/ATA Translation (SAT): the reading of what a SCSI layer answered to an ATA
// PASS-THROUGH command (the command blocks themselves are built in the core). Pure
// functions of bytes, so every byte can be checked without a drive.
#pragma once

#include "device/ata_commands.h"
#include "device/device_result.h"
#include "device/sat_translation.h"

#include <optional>
#include <cstdint>
#include <span>

namespace dprobe {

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
// RECOVERED ERROR, 00h/1Dh) with an ATA status free of BSY, DF and ERR; the drive's output
// registers come with it when the sense held them. Anything else is a Device_Error carrying
// the sense key/ASC/ASCQ and, when returned, the ATA status and error.
Device_Result<std::optional<Ata_Output_Registers>> Decode_Ata_Pass_Through_Result(const Scsi_Completion& completion);

// True when the translator refused the command block itself (ILLEGAL REQUEST, invalid
// command operation code): the other CDB form may still be understood.
bool Is_Opcode_Refused(const Device_Error& error);

} // namespace dprobe
