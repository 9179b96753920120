// Turns the DRIVE argument of a verb into something the core can open: a number from the
// drive list, a device node, or an image file (with its captured blocks beside it).
#pragma once

#include "device/drive_device.h"

#include <optional>
#include <string>

namespace dprobe {

// Routes image files to the image backend and everything else to the real drives.
class Drive_Resolver : public Drive_System {
public:
    Drive_Resolver(Drive_System& real_drives, Drive_System& images)
        : real_drives_(real_drives), images_(images) {}

    std::vector<Drive_Entry> Enumerate() override { return real_drives_.Enumerate(); }
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override;
    std::vector<Partition_Entry> Partitions(const std::string& path) override;

    struct Resolved {
        std::string path;
        int number = -1;  // the drive-list number, -1 for a path outside the list
    };
    // A number names a listed drive; anything else is taken as a path.
    std::optional<Resolved> Resolve(const std::string& drive_argument);

private:
    Drive_System& For(const std::string& path);

    Drive_System& real_drives_;
    Drive_System& images_;
};

} // namespace dprobe
