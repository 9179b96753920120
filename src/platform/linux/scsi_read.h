// Block reads as SCSI commands: READ (16) for drives behind the SCSI layer (SATA through
// libata, USB, SAS), sent through SG_IO with a time limit of their own, and the reading of
// what came back. Pure functions of bytes, so every byte can be checked without a drive.
#pragma once

#include "device/device_result.h"
#include "sat_passthrough.h"

#include <array>
#include <cstdint>

namespace dprobe {

using Read_16_Cdb = std::array<std::uint8_t, 16>;

// READ (16) of `blocks` logical blocks from `lba` (SBC-4): no cache or protection flags.
Read_16_Cdb Build_Read_16(std::uint64_t lba, std::uint32_t blocks);

// What the read came to, as the kinds the core acts on:
// - Timeout: the command was aborted for taking longer than its limit;
// - Medium_Error: MEDIUM ERROR sense (or the transport saying so), with the failing block
//   from the sense INFORMATION field when the drive gave one (`medium_lba`);
// - Refused: ABORTED COMMAND, or the transport or driver failing the command (reset, bus
//   error): aborted or interface;
// - Gone: the device is no longer connected, or its medium has been removed;
// - Not_Supported: the opcode is unknown to the drive or its bridge;
// - Bad_Request: any other ILLEGAL REQUEST (a block past the end, a bad field);
// - Other: the rest.
// RECOVERED ERROR is a success: the data came.
Device_Status Decode_Read_Result(const Scsi_Completion& completion);

} // namespace dprobe
