// The drive services a front end runs on: real drives, or demo drives made on the spot. The
// front ends ask for them here and nowhere else, so no front end names a backend or calls
// the operating system itself.
#pragma once

#include "device/drive_device.h"
#include "drives/drive_inventory.h"
#include "drives/volume_information.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dprobe {

// What a front end asks of the machine besides its drives.
class Host_System {
public:
    virtual ~Host_System() = default;
    // Drives open only for the administrator (root).
    virtual bool Running_As_Administrator() const = 0;
    // Whether the error stream is a terminal (a progress line rewrites itself only there).
    virtual bool Error_Stream_Is_Terminal() const = 0;
    // Asks the system to look again for attached and removed drives; returns when it has.
    virtual void Rescan_Devices() = 0;
};

// A whole disk that appeared or vanished, as the system announced it.
struct Drive_Change {
    enum class Kind { Added, Removed };
    Kind kind = Kind::Added;
    std::string device_path;  // e.g. /dev/sdb; empty when events were lost (anything may have changed)
};

// Follows drives that come and go, so a front end can list them again without being asked.
class Drive_Watch {
public:
    using Listener = std::function<void(const Drive_Change&)>;
    // Stops following; returns once the listener will not be called any more.
    virtual ~Drive_Watch() = default;
    // Calls LISTENER on a thread of the watch's own for every disk that appears or vanishes
    // from now on. False when the system announces nothing (then the refresh is the only way).
    virtual bool Start(Listener listener) = 0;
};

struct Platform_Options {
    bool include_loop = false;               // loop devices in the drive list
    std::optional<std::string> demo_folder;  // simulated drives written here instead of the machine's
};

struct Platform {
    std::unique_ptr<Drive_System> drives;       // the drive list
    std::unique_ptr<Drive_System> image_files;  // a regular file named as a drive
    std::unique_ptr<Drive_Inventory> inventory;
    std::unique_ptr<Volume_Information_Source> volumes;
    std::unique_ptr<Host_System> host;
    std::unique_ptr<Drive_Watch> watch;  // none for the demo drives
};

// The machine's drives, or with a demo folder three simulated drives (an HDD with a SMART
// table and faulty ranges, an SSD, a USB stick that answers no IDENTIFY) and an NVMe drive
// written into it, which must exist and stay while they are used: no root needed, nothing
// real touched.
Platform Make_Platform(const Platform_Options& options);

} // namespace dprobe
