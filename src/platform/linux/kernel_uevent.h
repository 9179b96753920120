// The kernel's announcements of devices that come and go (NETLINK_KOBJECT_UEVENT), read into
// the whole disks they add or remove.
#pragma once

#include "platform.h"

#include <optional>
#include <string_view>

namespace dprobe {

// The whole disk a kernel uevent message ("add@/devices/...\0ACTION=add\0SUBSYSTEM=block\0
// DEVNAME=sdb\0DEVTYPE=disk\0...") adds or removes; nothing for any other message.
std::optional<Drive_Change> Parse_Kernel_Uevent(std::string_view message);

// ACTION ("add", "remove") of the disk NAME under /dev; nothing for another action, or for a
// name with control characters or one that leads out of /dev.
std::optional<Drive_Change> Drive_Change_Of(std::string_view action, std::string_view name);

} // namespace dprobe
