// The drive services a front end runs on: real drives, or demo drives made on the spot.
#pragma once

#include "device/drive_device.h"
#include "drives/drive_inventory.h"
#include "drives/volume_information.h"

#include <memory>
#include <string>

namespace dprobe {

struct Platform {
    std::unique_ptr<Drive_System> drives;
    std::unique_ptr<Drive_Inventory> inventory;
    std::unique_ptr<Volume_Information_Source> volumes;
};

// The machine's drives (loop devices too when asked).
Platform Make_Linux_Platform(bool include_loop);

// Three simulated drives (an HDD with a SMART table and faulty ranges, an SSD, a USB stick
// that answers no IDENTIFY) written into `folder`, which must exist and stay while they are used.
// No root needed; nothing real is touched.
Platform Make_Demo_Platform(const std::string& folder);

} // namespace dprobe
