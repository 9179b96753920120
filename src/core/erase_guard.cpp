/*
 * Guards an erase by spotting a disk that holds the running system and by picking the text that
 * confirms the erase.
 */
#include "erase_guard.h"

#include "drive_enumeration.h"

namespace dprobe {

bool Is_System_Disk(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions,
                    Volume_Information_Source& volumes) {
    return Holds_Operating_System(disk, partitions) || volumes.Holds_Running_System(disk.Device_Path);
}

std::string Erase_Confirmation_Text(const DiskStrcture& disk) {
    const std::string serial = Trim_Text(disk.Serial_Number);
    // A serial that is blank after trimming, or that reads "None", falls back to the trimmed
    // model.
    return serial.empty() || serial == "None" ? Trim_Text(disk.Model) : serial;
}

} // namespace dprobe
