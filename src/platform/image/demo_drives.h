// Four simulated drives for demonstrations and for trying the program without root:
// every block is made here, nothing is copied from a real drive.
#pragma once

#include <string>
#include <vector>

namespace dprobe {

// Writes the images and their sidecar files into `folder` (which must exist) and returns
// the image paths: an HDD with a SMART table, unreadable and slow ranges and two
// partitions; an SSD; a USB stick that answers no IDENTIFY; an NVMe drive with its health
// and error logs. Empty when writing failed.
std::vector<std::string> Write_Demo_Drives(const std::string& folder);

} // namespace dprobe
