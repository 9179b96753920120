#include "erase/drive_reinitialise.h"

#include "device/aligned_buffer.h"

#include <algorithm>
#include <cstdio>

namespace dprobe {

namespace {

constexpr std::size_t ALIGNMENT = DIRECT_IO_ALIGNMENT;

std::string Signature_Id(std::uint32_t signature) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", signature);
    return text;
}

} // namespace

std::array<std::uint8_t, 512> Empty_Mbr(std::uint32_t disk_signature) {
    std::array<std::uint8_t, 512> sector{};
    for (int i = 0; i < 4; ++i)
        sector[440 + i] = static_cast<std::uint8_t>(disk_signature >> (8 * i));
    sector[510] = 0x55;
    sector[511] = 0xAA;
    return sector;
}

Device_Status Reinitialise_Drive(Drive_Device& drive, std::uint64_t size_bytes) {
    if (size_bytes < ALIGNMENT)
        return Failure(Failure_Kind::Other, "the drive is too small for a partition table");
    auto blocks = drive.Blocks();
    if (!blocks)
        return blocks.error();
    auto administration = drive.Administration();
    if (!administration)
        return administration.error();
    Block_Io& device = *blocks.value();
    Disk_Administration& disk = *administration.value();
    // The last MiB reaches to the very last sector (where a backup GPT header lives), however
    // the size is aligned: it starts at an aligned offset and may run a few sectors longer.
    const std::uint64_t edge = std::min(WIPED_EDGE_BYTES, size_bytes / 2 / ALIGNMENT * ALIGNMENT);
    const std::uint64_t tail_start = (size_bytes - edge) / ALIGNMENT * ALIGNMENT;
    const auto zeros = Zeroed_Aligned_Buffer(static_cast<std::size_t>(size_bytes - tail_start));
    if (auto head = device.Write_At(0, zeros.get(), edge); !head)
        return head;
    if (auto tail = device.Write_At(tail_start, zeros.get(), size_bytes - tail_start); !tail)
        return tail;
    // Labels further in than the edges (some RAID formats keep theirs several MiB from the
    // end): whatever the probe finds goes, wherever it is.
    if (auto wiped = disk.Wipe_Signatures(); !wiped && wiped.error().kind != Failure_Kind::Not_Supported)
        return wiped.error();

    auto first_block = Zeroed_Aligned_Buffer(ALIGNMENT);
    const auto mbr = Empty_Mbr(MBR_DISK_SIGNATURE);
    std::copy(mbr.begin(), mbr.end(), first_block.get());
    if (auto written = device.Write_At(0, first_block.get(), ALIGNMENT); !written)
        return written;
    if (auto flushed = device.Flush(); !flushed)
        return flushed;
    if (auto reread = disk.Reread_Partition_Table(); !reread)
        return reread;

    auto probe = disk.Probe_Signatures();
    if (!probe)
        return probe.error();
    const Disk_Signatures& found = probe.value();
    std::string left;
    if (found.partition_table_type != "dos" || found.partition_table_id != Signature_Id(MBR_DISK_SIGNATURE))
        left += " partition table '" + found.partition_table_type + "' (" + found.partition_table_id + ")";
    if (found.partition_count != 0)
        left += " " + std::to_string(found.partition_count) + " partition(s)";
    for (const std::string& signature : found.other_signatures)
        left += " signature '" + signature + "'";
    if (!left.empty())
        return Failure(Failure_Kind::Other, "after re-initialising, the drive still shows:" + left);
    return Done{};
}

} // namespace dprobe
