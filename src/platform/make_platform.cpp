/*
 * Builds the drive services a front end uses from the options given. With a demo folder, the
 * drives are image files written by Write_Demo_Drives and served by the image backends, and no
 * watch is made. Otherwise the Linux drive, inventory, volume and watch backends are used. The
 * image-file service and the host are made in both cases.
 */
#include "platform.h"

#include "demo_drives.h"
#include "image_drive.h"
#include "image_inventory.h"
#include "linux_drive_system.h"
#include "linux_drive_watch.h"
#include "linux_host.h"
#include "linux_inventory.h"
#include "linux_volumes.h"

namespace dprobe {

Platform Make_Platform(const Platform_Options& options) {
    Platform platform;
    // The image-file service starts with no files listed.
    platform.image_files = std::make_unique<Image_Drive_System>(std::vector<std::string>{}, Linux_Image_File_Users,
                                                                Linux_Image_File_Handles);
    platform.host = std::make_unique<Linux_Host>();
    if (options.demo_folder) {
        platform.drives = std::make_unique<Image_Drive_System>(Write_Demo_Drives(*options.demo_folder), Linux_Image_File_Users,
                                                               Linux_Image_File_Handles);
        // The inventory is built from *platform.drives, which is why drives is set first.
        platform.inventory = std::make_unique<Image_Inventory>(*platform.drives);
        platform.volumes = std::make_unique<Image_Volume_Information>();
        return platform;
    }
    platform.drives = std::make_unique<Linux_Drive_System>(Linux_Drive_System_Options{.include_loop = options.include_loop});
    platform.inventory = std::make_unique<Linux_Inventory>(*platform.drives);
    platform.volumes = std::make_unique<Linux_Volume_Information>();
    platform.watch = std::make_unique<Linux_Drive_Watch>();
    return platform;
}

} // namespace dprobe
