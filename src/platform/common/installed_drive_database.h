// smartmontools' drive database where Debian's smartmontools package puts it.
#pragma once

#include "ata/drive_database.h"

namespace dprobe {

// The copy update-smart-drivedb keeps current (/var/lib/smartmontools/drivedb/drivedb.h),
// else the package's own (/usr/share/smartmontools/drivedb.h); read (bounded) and parsed
// once. DPROBE_DRIVEDB names another file, or with an empty value none. nullptr when there is
// no readable database.
const Drive_Database* Installed_Drive_Database();

} // namespace dprobe
