#pragma once

namespace dprobe {

// What `dprobe` exits with; scripts rely on these values.
enum Exit_Code : int {
    EXIT_DONE = 0,
    EXIT_FAILED = 1,         // the work could not be done (bad input file, unwritable folder, ...)
    EXIT_USAGE = 2,          // wrong verb, option or argument
    EXIT_NO_DRIVE = 3,       // no such drive, or it cannot be opened (without root, none opens)
    EXIT_NO_SMART = 4,       // the drive answers no SMART READ commands
    EXIT_BAD_BLOCKS = 5,     // the scan ran and found unreadable blocks
    EXIT_REFUSED = 6,        // the erase was refused: confirmation, system disk, in use, partition, another disk
    EXIT_UNHEALTHY = 8,      // the drive's health verdict is bad (위험); a self-test found a fault
    EXIT_STOPPED = 130,      // the scan or erase was stopped (Ctrl-C) before the end
};

} // namespace dprobe
