/*
 * Reads identity, temperature limits, version and namespace count from an Identify Controller
 * buffer, and capacity and LBA formats from an Identify Namespace buffer, all at fixed
 * little-endian offsets. The capacity and format parsers share Format_In_Use and Lba_Format, so
 * they agree on the current format.
 */
#include "nvme/nvme_identify.h"

#include "text/byte_fields.h"

namespace dprobe {

namespace {

// Byte offsets in the Identify Controller data structure.
constexpr std::size_t SERIAL = 4, SERIAL_LENGTH = 20;
constexpr std::size_t MODEL = 24, MODEL_LENGTH = 40;
constexpr std::size_t FIRMWARE = 64, FIRMWARE_LENGTH = 8;
constexpr std::size_t OACS = 256;
constexpr std::uint64_t OACS_DEVICE_SELF_TEST = 1 << 4;
constexpr std::size_t ELPE = 262;
constexpr std::size_t WCTEMP = 266;
constexpr std::size_t CCTEMP = 268;
constexpr std::size_t EDSTT = 316;
constexpr std::size_t VER = 80;
constexpr std::size_t NN = 516;
constexpr std::size_t VWC = 525;

// Identify Namespace data structure (NVM Command Set): NSZE, FLBAS, the LBA formats.
constexpr std::size_t NSZE = 0;
constexpr std::size_t NLBAF = 25;
constexpr std::size_t FLBAS = 26;
constexpr std::size_t LBA_FORMAT_SIZE = 4;
constexpr unsigned MOST_LBA_FORMATS = 64;
constexpr std::size_t LBA_FORMATS = 128;
constexpr unsigned MIN_LBADS = 9, MAX_LBADS = 16;

// FLBAS bits 3:0 and, since 2.0, bits 6:5 as the upper bits of the format index.
unsigned Format_In_Use(const Nvme_Identify_Data& data) { return (data[FLBAS] & 0x0F) | (data[FLBAS] >> 5 & 0x03) << 4; }

// Each format is a 4-byte entry from byte 128: MS in bytes 0-1, LBADS in byte 2, RP in the low 2
// bits of byte 3. LBADS 12 gives 4096. LBADS 8 or 17 gives 0, and the range check also keeps 1u <<
// lbads from shifting by more than 31.
Nvme_Lba_Format Lba_Format(const Nvme_Identify_Data& data, unsigned index) {
    const std::size_t at = LBA_FORMATS + LBA_FORMAT_SIZE * index;
    const unsigned lbads = data[at + 2];
    return {lbads >= MIN_LBADS && lbads <= MAX_LBADS ? 1u << lbads : 0,
            static_cast<std::uint16_t>(Little_Endian(data, at, 2)), data[at + 3] & 0x03u};
}

} // namespace

Nvme_Controller_Identity Parse_Nvme_Identify_Controller(const Nvme_Identify_Data& data) {
    Nvme_Controller_Identity identity;
    identity.serial = Ascii_Field(data, SERIAL, SERIAL_LENGTH);
    identity.model = Ascii_Field(data, MODEL, MODEL_LENGTH);
    identity.firmware = Ascii_Field(data, FIRMWARE, FIRMWARE_LENGTH);
    identity.self_test_supported = (Little_Endian(data, OACS, 2) & OACS_DEVICE_SELF_TEST) != 0;
    // ELPE is zero-based, and the sum is unsigned, so 255 gives 256 rather than wrapping in a
    // byte.
    identity.error_log_entries = data[ELPE] + 1u;
    identity.warning_temperature_kelvin = static_cast<std::uint16_t>(Little_Endian(data, WCTEMP, 2));
    identity.critical_temperature_kelvin = static_cast<std::uint16_t>(Little_Endian(data, CCTEMP, 2));
    identity.extended_self_test_minutes = static_cast<unsigned>(Little_Endian(data, EDSTT, 2));
    // VER holds the major number in bits 31:16 and the minor in bits 15:8, so 0x00010400 gives
    // 1.4.
    const std::uint64_t version = Little_Endian(data, VER, 4);
    identity.version_major = static_cast<unsigned>(version >> 16);
    identity.version_minor = static_cast<unsigned>(version >> 8 & 0xFF);
    identity.namespace_count = static_cast<std::uint32_t>(Little_Endian(data, NN, 4));
    identity.volatile_write_cache = (data[VWC] & 0x01) != 0;
    return identity;
}

Nvme_Namespace_Capacity Parse_Nvme_Identify_Namespace(const Nvme_Identify_Data& data) {
    Nvme_Namespace_Capacity capacity;
    capacity.blocks = Little_Endian(data, NSZE, 8);
    // FLBAS 0x21 selects index 1 | 1 << 4 = 17, and the size comes from the entry at 128 + 4 * 17.
    capacity.block_size = Lba_Format(data, Format_In_Use(data)).data_bytes;
    return capacity;
}

Nvme_Namespace_Formats Parse_Nvme_Lba_Formats(const Nvme_Identify_Data& data) {
    Nvme_Namespace_Formats formats;
    // NLBAF is zero-based, and the list stops at 64 entries whatever the byte holds.
    const unsigned count = data[NLBAF] + 1u;
    for (unsigned index = 0; index < count && index < MOST_LBA_FORMATS; ++index)
        formats.formats.push_back(Lba_Format(data, index));
    formats.in_use = Format_In_Use(data);
    return formats;
}

} // namespace dprobe
