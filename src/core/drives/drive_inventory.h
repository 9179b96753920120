// The system's own inventory of disk drives (model, serial, firmware, media type per drive
// number): it fills in what a drive that answers no IDENTIFY cannot tell.
#pragma once

#include "drives/disk_record.h"

#include <vector>

namespace dprobe {

class Drive_Inventory {
public:
    virtual ~Drive_Inventory() = default;

    // Appends one record per disk drive the system knows: Drive_Number, Serial_Number and
    // Firmware and Media_Type trimmed, Model as the system gives it. Always returns true;
    // a failing source only leaves the list shorter.
    virtual bool Query_WMI_Disks(std::vector<DiskStrcture>& list) = 0;
};

} // namespace dprobe
