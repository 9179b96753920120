/*
 * Lists every partition table and superblock signature that libblkid finds on a path. One probe is
 * opened, with partition and superblock probing enabled. Each probing step that finds something is
 * sorted either into the partition-table fields or into the other signatures.
 */
#include "blkid_signatures.h"
#include "errno_failure.h"

#include <blkid/blkid.h>

#include <cerrno>
#include <memory>

namespace dprobe {

namespace {

struct Probe_Deleter {
    void operator()(blkid_probe probe) const { blkid_free_probe(probe); }
};

} // namespace

Device_Result<Disk_Signatures> Probe_Signatures_With_Blkid(const std::string& path) {
    std::unique_ptr<blkid_struct_probe, Probe_Deleter> probe(blkid_new_probe_from_filename(path.c_str()));
    // If the open fails without setting errno, EIO is reported instead, so the failure always
    // carries a code.
    if (!probe)
        return Errno_Failure(errno ? errno : EIO, "libblkid cannot read " + path);
    blkid_probe_enable_partitions(probe.get(), 1);
    blkid_probe_set_partitions_flags(probe.get(), BLKID_PARTS_ENTRY_DETAILS);
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_TYPE);

    Disk_Signatures found;
    // Every signature, one by one: a safe probe would stop at the first or call two "ambivalent".
    while (blkid_do_probe(probe.get()) == 0) {
        const char* value = nullptr;
        // A step that gives PTTYPE is a partition table, and a later table overwrites an earlier
        // one's fields. Probing stops at the first step that does not return 0, whether it
        // finished or failed, and the signatures found so far are returned.
        if (blkid_probe_lookup_value(probe.get(), "PTTYPE", &value, nullptr) == 0) {
            found.partition_table_type = value;
            if (blkid_probe_lookup_value(probe.get(), "PTUUID", &value, nullptr) == 0)
                found.partition_table_id = value;
            if (blkid_partlist partitions = blkid_probe_get_partitions(probe.get()))
                found.partition_count = blkid_partlist_numof_partitions(partitions);
        } else if (blkid_probe_lookup_value(probe.get(), "TYPE", &value, nullptr) == 0) {
            found.other_signatures.push_back(value);
        }
    }
    return found;
}

} // namespace dprobe
