#include "scsi_sense.h"

#include <algorithm>

namespace dprobe {

namespace {

// Sense data response codes (SPC-4, "Sense data response codes" table); bit 7 of byte 0 is
// the VALID bit of fixed format's INFORMATION field.
constexpr std::uint8_t SENSE_FIXED_CURRENT = 0x70;
constexpr std::uint8_t SENSE_FIXED_DEFERRED = 0x71;
constexpr std::uint8_t SENSE_DESCRIPTOR_CURRENT = 0x72;
constexpr std::uint8_t SENSE_DESCRIPTOR_DEFERRED = 0x73;
constexpr std::uint8_t FIXED_VALID = 0x80;

// Fixed format: sense key in byte 2, INFORMATION in bytes 3-6, ASC/ASCQ in bytes 12/13.
constexpr std::size_t FIXED_SENSE_KEY = 2;
constexpr std::size_t FIXED_INFORMATION = 3;
constexpr std::size_t FIXED_ASC = 12;
constexpr std::size_t FIXED_ASCQ = 13;
// Descriptor format: key/ASC/ASCQ in bytes 1-3, descriptors from byte 8. The Information
// descriptor is type 00h, its VALID bit in byte 2 and its value in bytes 4-11.
constexpr std::size_t DESCRIPTOR_HEADER_LENGTH = 8;
constexpr std::uint8_t DESCRIPTOR_INFORMATION = 0x00;
constexpr std::size_t INFORMATION_DESCRIPTOR_LENGTH = 12;

std::uint64_t Big_Endian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

std::optional<std::uint64_t> Information_Descriptor(std::span<const std::uint8_t> sense) {
    if (sense.size() < DESCRIPTOR_HEADER_LENGTH)
        return std::nullopt;
    const std::size_t end = std::min<std::size_t>(sense.size(), DESCRIPTOR_HEADER_LENGTH + sense[7]);
    for (std::size_t offset = DESCRIPTOR_HEADER_LENGTH; offset + 2 <= end; offset += std::size_t{sense[offset + 1]} + 2)
        if (sense[offset] == DESCRIPTOR_INFORMATION && offset + INFORMATION_DESCRIPTOR_LENGTH <= end &&
            (sense[offset + 2] & 0x80))
            return Big_Endian(sense.subspan(offset + 4, 8));
    return std::nullopt;
}

} // namespace

std::optional<Sense_Data> Parse_Sense_Data(std::span<const std::uint8_t> sense) {
    if (sense.empty())
        return std::nullopt;
    Sense_Data data;
    const std::uint8_t response_code = sense[0] & 0x7F;
    switch (response_code) {
    case SENSE_DESCRIPTOR_CURRENT:
    case SENSE_DESCRIPTOR_DEFERRED:
        if (sense.size() < 4)
            return std::nullopt;
        data.descriptor_format = true;
        data.deferred = response_code == SENSE_DESCRIPTOR_DEFERRED;
        data.key = sense[1] & 0x0F;
        data.asc = sense[2];
        data.ascq = sense[3];
        data.information = Information_Descriptor(sense);
        return data;
    case SENSE_FIXED_CURRENT:
    case SENSE_FIXED_DEFERRED:
        if (sense.size() <= FIXED_SENSE_KEY)
            return std::nullopt;
        data.deferred = response_code == SENSE_FIXED_DEFERRED;
        data.key = sense[FIXED_SENSE_KEY] & 0x0F;
        if (sense.size() > FIXED_ASCQ) {
            data.asc = sense[FIXED_ASC];
            data.ascq = sense[FIXED_ASCQ];
        }
        if ((sense[0] & FIXED_VALID) && sense.size() >= FIXED_INFORMATION + 4)
            data.information = Big_Endian(sense.subspan(FIXED_INFORMATION, 4));
        return data;
    default:
        return std::nullopt;
    }
}

} // namespace dprobe
