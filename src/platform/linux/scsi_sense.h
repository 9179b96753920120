// Sense data (SPC-4) as SCSI commands answer it, fixed or descriptor format: the fields the
// commands sent here act on. A pure function of bytes, shared by every command that reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace dprobe {

// Sense keys (SPC-4, "Sense key descriptions" table).
constexpr std::uint8_t SENSE_KEY_NO_SENSE = 0x0;
constexpr std::uint8_t SENSE_KEY_RECOVERED_ERROR = 0x1;
constexpr std::uint8_t SENSE_KEY_NOT_READY = 0x2;
constexpr std::uint8_t SENSE_KEY_MEDIUM_ERROR = 0x3;
constexpr std::uint8_t SENSE_KEY_ILLEGAL_REQUEST = 0x5;
constexpr std::uint8_t SENSE_KEY_ABORTED_COMMAND = 0xB;

// Room for the descriptor sense header and the ATA Status Return descriptor, with margin:
// the sense buffer every SG_IO command here hands the kernel.
constexpr std::size_t SENSE_BUFFER_SIZE = 64;
// SPC-4 peripheral device type 00h: direct access block device.
constexpr int SCSI_TYPE_DISK = 0;

// Additional sense code 20h/00h INVALID COMMAND OPERATION CODE (SPC-4, Annex D).
constexpr std::uint8_t ASC_INVALID_OPCODE = 0x20;

struct Sense_Data {
    bool descriptor_format = false;  // descriptors from byte 8, their length in byte 7
    bool deferred = false;           // about an earlier command
    std::uint8_t key = 0;
    std::uint8_t asc = 0;
    std::uint8_t ascq = 0;
    // The INFORMATION field, when marked valid: for a medium error, the failing block.
    std::optional<std::uint64_t> information;
};

// Empty when the bytes are no sense data this code knows (or too short to hold a sense key).
std::optional<Sense_Data> Parse_Sense_Data(std::span<const std::uint8_t> sense);

} // namespace dprobe
