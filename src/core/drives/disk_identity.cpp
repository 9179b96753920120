/*
 * Two identities name the same disk only when all four fields match; two empty instances compare
 * equal.
 */
#include "drives/disk_identity.h"

namespace dprobe {

bool Same_Disk(const Disk_Identity& chosen, const Disk_Identity& now) {
    return chosen.instance == now.instance && chosen.model == now.model && chosen.serial == now.serial &&
           chosen.size_bytes == now.size_bytes;
}

} // namespace dprobe
