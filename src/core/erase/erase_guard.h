// What keeps an erase away from drives it must not touch: every rule is here, and each
// returns a typed refusal that the front ends put in words (erase_refusal.h).
#pragma once

#include "drives/disk_record.h"
#include "device/drive_device.h"
#include "erase/erase_refusal.h"
#include "drives/volume_information.h"

#include <optional>
#include <string>
#include <vector>

namespace dprobe {

// The running system rests on the disk: on one of its volumes, or on the disk itself
// (a file system without a partition table), followed through device mapper, LVM and RAID.
bool Is_System_Disk(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions,
                    Volume_Information_Source& volumes);

// What an operator types to confirm an erase on the command line: the serial number when the
// drive has one; otherwise the model and the exact sector count, which tell apart drives of
// the same model. Never empty.
std::string Erase_Confirmation_Text(const DiskStrcture& disk);

// Everything checked before an erase is started on the drive `chosen` (as probed when it
// was chosen, with its volumes): the confirmation when one was typed (the command line), the
// system disk, the live system's boot medium, an exclusive read-write open, and on that
// handle Check_Erase_Handle.
std::optional<Erase_Refusal> Check_Erase_Request(Drive_System& drives, Volume_Information_Source& volumes,
                                                 const DiskStrcture& chosen,
                                                 const std::vector<PartitionInfo>& chosen_volumes,
                                                 const std::string* typed_confirmation);

// On the handle that is to write, just before the first write: a whole drive, the disk that
// was chosen, nothing built on it, no other process writing to it, not write-protected, and
// a size that can be erased exactly.
std::optional<Erase_Refusal> Check_Erase_Handle(Drive_Device& device, const Disk_Identity& chosen);

// The other processes that have the drive open only to read it (a SMART monitor, a desktop's
// disk service): named to the operator before the erase, never a reason to refuse it.
std::vector<Process_Handle> Erase_Readers(Drive_System& drives, const std::string& path);

// "PID 1234 qemu-system-x86, PID 812 smartd": processes as the messages name them.
std::string Process_List_Text(const std::vector<Process_Handle>& processes);

} // namespace dprobe
