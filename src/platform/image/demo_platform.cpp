/*
 * Builds a demo Platform: image drives over the files Write_Demo_Drives puts in `folder` (an empty
 * list when writing fails), an inventory over those drives, and image volume information.
 */
#include "platform.h"

#include "demo_drives.h"
#include "image_drive.h"
#include "image_inventory.h"

namespace dprobe {

Platform Make_Demo_Platform(const std::string& folder) {
    Platform platform;
    platform.drives = std::make_unique<Image_Drive_System>(Write_Demo_Drives(folder));
    // The inventory takes a reference to the drive system, so the drives must be assigned first.
    platform.inventory = std::make_unique<Image_Inventory>(*platform.drives);
    platform.volumes = std::make_unique<Image_Volume_Information>();
    return platform;
}

} // namespace dprobe
