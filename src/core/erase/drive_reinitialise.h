// Re-initialising a drive with an empty MBR partition table, so that nothing of what it held
// (partitions, a backup GPT at its end, RAID or pool labels) can be found again.
#pragma once

#include "device/drive_device.h"

#include <array>
#include <cstdint>

namespace dprobe {

constexpr std::uint32_t MBR_DISK_SIGNATURE = 9999;
constexpr std::uint64_t WIPED_EDGE_BYTES = 1024 * 1024;

// Sector 0 of an empty MBR disk: the disk signature at byte 440, 55 AA at 510, nothing else.
std::array<std::uint8_t, 512> Empty_Mbr(std::uint32_t disk_signature);

// Zeroes the first and last MiB, wipes every signature the drive's probe still finds, writes
// the empty MBR, flushes, has the system re-read the table, and checks with a signature probe
// that only that empty table is left.
Device_Status Reinitialise_Drive(Drive_Device& device, std::uint64_t size_bytes);

} // namespace dprobe
