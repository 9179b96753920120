/*
 * Builds the Linux platform; the inventory holds a reference to the drive system, so
 * platform.drives must outlive platform.inventory.
 */
#include "platform.h"

#include "linux_drive_system.h"
#include "linux_inventory.h"
#include "linux_volumes.h"

namespace dprobe {

Platform Make_Linux_Platform(bool include_loop) {
    Platform platform;
    platform.drives = std::make_unique<Linux_Drive_System>(Linux_Drive_System_Options{.include_loop = include_loop});
    platform.inventory = std::make_unique<Linux_Inventory>(*platform.drives);
    platform.volumes = std::make_unique<Linux_Volume_Information>();
    return platform;
}

} // namespace dprobe
