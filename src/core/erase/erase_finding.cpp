/*
 * Turns an erase outcome into one finding, tested in order so the first that holds wins: a refusal
 * before the mode, and success before any failure reason.
 */
#include "erase/erase_finding.h"

namespace dprobe {

Erase_Finding Read_Erase_Outcome(const Erase_Outcome& outcome) {
    if (outcome.refusal)
        return Erase_Finding::Refused;
    if (outcome.quick)
        return outcome.Succeeded() ? Erase_Finding::Quick_Done : Erase_Finding::Quick_Failed;
    if (outcome.Succeeded())
        return Erase_Finding::Full_Done;
    if (!outcome.completed)
        return Erase_Finding::Not_Finished;
    if (outcome.blocks_failed != 0)
        return Erase_Finding::Blocks_Failed;
    if (outcome.verification && !outcome.verification->completed)
        return Erase_Finding::Verify_Stopped;
    if (outcome.verification && !outcome.verification->Clean())
        return Erase_Finding::Verify_Found;
    // Reached only with a failure text set, such as a failed flush after every write succeeded.
    return Erase_Finding::Failed;
}

} // namespace dprobe
