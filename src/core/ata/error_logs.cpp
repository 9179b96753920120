/*
 * Decodes the drive's error logs into entries listed newest first. The ATA summary log is a ring
 * of five data structures: the walk starts at the one byte 1 names and goes backwards, skipping
 * all-zero slots and taking the registers from each error block and the failed command from its
 * last command block. The NVMe page is read as whole 64-byte entries, unused ones dropped and the
 * rest ordered by error count.
 */
#include "ata/error_logs.h"

#include "text/byte_fields.h"

#include <algorithm>

namespace dprobe {

namespace {

// SMART summary error log (ACS-3, "Summary Error log"): five 90-byte data structures from
// byte 2, each five 12-byte command blocks then a 30-byte error block; the error count in
// bytes 452-453.
constexpr std::size_t ATA_STRUCTURES = 5;
constexpr std::size_t ATA_STRUCTURE_SIZE = 90;
constexpr std::size_t ATA_FIRST_STRUCTURE = 2;
constexpr std::size_t ATA_ERROR_BLOCK = 60;
constexpr std::size_t ATA_LAST_COMMAND_BLOCK = 48;  // the fifth command block: the one that failed
constexpr std::size_t ATA_ERROR_COUNT = 452;

} // namespace

Ata_Error_Log Parse_Ata_Error_Log(const Ata_Block& log) {
    Ata_Error_Log parsed;
    parsed.count = static_cast<unsigned>(Little_Endian(log, ATA_ERROR_COUNT, 2));
    const std::size_t newest = log[1];
    // Any other byte 1 returns the lifetime count with no entries.
    if (newest < 1 || newest > ATA_STRUCTURES)
        return parsed;
    for (std::size_t age = 0; age < ATA_STRUCTURES; ++age) {
        // Adding ATA_STRUCTURES before subtracting keeps the index from going negative. Example
        // with newest 2: ages 0-4 read slots 1, 0, 4, 3, 2.
        const std::size_t slot = (newest - 1 + ATA_STRUCTURES - age) % ATA_STRUCTURES;
        const std::uint8_t* structure = log.data() + ATA_FIRST_STRUCTURE + slot * ATA_STRUCTURE_SIZE;
        if (std::all_of(structure, structure + ATA_STRUCTURE_SIZE, [](std::uint8_t b) { return b == 0; }))
            continue;
        const std::uint8_t* error = structure + ATA_ERROR_BLOCK;
        Ata_Error_Entry entry;
        // The count can be lower than the entries kept (it wraps at 65535): never below 1.
        entry.number = parsed.count > age ? parsed.count - static_cast<unsigned>(age) : 0;
        entry.error = error[1];
        entry.sector_count = error[2];
        entry.device = error[6];
        // Bytes 3-5 give LBA bits 0-23 and the device register's low nibble bits 24-27.
        entry.lba = error[3] | error[4] << 8 | error[5] << 16 | static_cast<std::uint32_t>(error[6] & 0x0F) << 24;
        entry.status = error[7];
        // Lifetime hours are the 16-bit value in bytes 28-29 of the error block.
        entry.lifetime_hours = static_cast<std::uint64_t>(error[28] | error[29] << 8);
        entry.command = structure[ATA_LAST_COMMAND_BLOCK + 7];
        parsed.entries.push_back(entry);
    }
    return parsed;
}

std::vector<Nvme_Error_Entry> Parse_Nvme_Error_Log(std::span<const std::uint8_t> page) {
    std::vector<Nvme_Error_Entry> entries;
    // A trailing part shorter than 64 bytes is ignored.
    for (std::size_t offset = 0; offset + NVME_ERROR_ENTRY_SIZE <= page.size(); offset += NVME_ERROR_ENTRY_SIZE) {
        const std::span<const std::uint8_t> raw = page.subspan(offset, NVME_ERROR_ENTRY_SIZE);
        Nvme_Error_Entry entry;
        entry.error_count = Little_Endian(raw, 0, 8);
        if (entry.error_count == 0)
            continue;
        entry.submission_queue = static_cast<std::uint16_t>(Little_Endian(raw, 8, 2));
        entry.command_id = static_cast<std::uint16_t>(Little_Endian(raw, 10, 2));
        // Bit 0 of the status field is the phase tag, which the shift drops.
        entry.status = static_cast<std::uint16_t>(Little_Endian(raw, 12, 2) >> 1);
        entry.parameter_location = static_cast<std::uint16_t>(Little_Endian(raw, 14, 2));
        entry.lba = Little_Endian(raw, 16, 8);
        entry.nsid = static_cast<std::uint32_t>(Little_Endian(raw, 24, 4));
        entries.push_back(entry);
    }
    // Stable sorting keeps page order among entries with equal counts.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Nvme_Error_Entry& a, const Nvme_Error_Entry& b) { return a.error_count > b.error_count; });
    return entries;
}

} // namespace dprobe
