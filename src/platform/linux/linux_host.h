// The machine the program runs on, as Linux tells it: the user, the terminal, udev.
#pragma once

#include "platform.h"

#include <string>
#include <vector>

namespace dprobe {

class Linux_Host : public Host_System {
public:
    bool Running_As_Administrator() const override;
    bool Error_Stream_Is_Terminal() const override;
    // `udevadm trigger` for block devices, then `udevadm settle`; nothing where udevadm is missing.
    void Rescan_Devices() override;
};

// What uses the image file open as FD: loop devices over it, swap on it.
Device_Result<std::vector<std::string>> Linux_Image_File_Users(int fd, const std::string& path);
// The other processes that have the image file open (/proc), for the image drives.
Device_Result<std::vector<Process_Handle>> Linux_Image_File_Handles(int fd, const std::string& path);

} // namespace dprobe
