// The order in which disks get their drive numbers: stable across boots for the same set of
// disks, and the order a person expects.
#pragma once

#include <string>

namespace dprobe {

// Families first, in this order: sd, hd, nvme, vd, xvd, mmcblk, any other prefix
// (alphabetically), loop last. Within a family, names compare "naturally": digit runs as
// numbers (nvme2n1 < nvme10n1), letter runs shorter first (sdz < sdaa).
bool Block_Name_Less(const std::string& left, const std::string& right);

} // namespace dprobe
