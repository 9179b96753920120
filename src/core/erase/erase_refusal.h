// Why an erase does not start, and the one table of words every front end shows for it.
#pragma once

#include <string>

namespace dprobe {

enum class Erase_Refusal_Kind {
    Not_Confirmed,    // the typed confirmation does not name this drive
    System_Disk,      // the running system rests on it
    Boot_Medium,      // the live system was started from it (its USB stick)
    Missing,          // the drive does not open for writing
    No_Permission,    // the system denies writing to it (no rights, an immutable image file)
    Drive_Changed,    // another disk now stands behind the chosen name
    Not_Whole_Drive,  // a partition, not a whole drive
    In_Use,           // mounted, swap, held by device mapper/MD/bcache, under a loop device
    Held_For_Writing, // another process has it open for writing (a virtual machine, a copy)
    Write_Protected,  // the system or the drive itself takes no writes
    Empty_Drive,      // no sectors at all (a card reader without a card, an empty image)
    Partial_Sector,   // its size is not a whole number of 512-byte sectors
};

struct Erase_Refusal {
    Erase_Refusal_Kind kind;
    std::string detail;  // what the check found: the whole drive, the users, the processes, the open failure
};

// The system's own message, as the window shows it (lines broken with CR LF), in the
// language of the front end.
std::string Erase_Refusal_Message(const Erase_Refusal& refusal);

} // namespace dprobe
