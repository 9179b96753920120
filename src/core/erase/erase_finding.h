// What an erase came to, read once for the messages of every front end.
#pragma once

#include "erase/erase_engine.h"

namespace dprobe {

enum class Erase_Finding {
    Refused,         // the checks on the writing handle refused: nothing was written
    Quick_Done,      // re-initialised, and the check found nothing of the old contents
    Quick_Failed,    // `failure` says why
    Full_Done,       // every block written, and read back as zeros when that was asked
    Not_Finished,    // the writes did not reach the end: stopped, or `failure` on the way
    Blocks_Failed,   // every block tried, some could not be written
    Verify_Stopped,  // every block written, the read-back did not finish
    Verify_Found,    // the read-back found sectors that are not zero or cannot be read
    Failed,          // anything else: `failure` says why
};

Erase_Finding Read_Erase_Outcome(const Erase_Outcome& outcome);

} // namespace dprobe
