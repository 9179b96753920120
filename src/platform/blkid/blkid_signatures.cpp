/*
 * Wraps libblkid for a drive or an image. One function reports partition table details and other
 * signature types without writing anything. The other erases every signature it finds, through a
 * descriptor that is already open. Both walk the signatures with repeated blkid_do_probe calls on
 * a probe held in a unique_ptr, so Probe_Deleter frees it on every return. The wipe turns O_DIRECT
 * off through Buffered_While_Alive, whose destructor puts the flags back.
 */
#include "blkid_signatures.h"
#include "errno_failure.h"

#include <blkid/blkid.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>

namespace dprobe {

namespace {

struct Probe_Deleter {
    void operator()(blkid_probe probe) const { blkid_free_probe(probe); }
};

// More rounds than any disk carries signatures: a signature that survives its wipe ends the loop.
constexpr std::size_t MAX_WIPES = 64;

// libblkid reads through small unaligned buffers: direct I/O is off while it works.
class Buffered_While_Alive {
public:
    // When F_GETFL fails, flags_ is negative, and neither the constructor nor the destructor
    // touches the descriptor.
    explicit Buffered_While_Alive(int fd) : fd_(fd), flags_(::fcntl(fd, F_GETFL)) {
        if (flags_ >= 0 && (flags_ & O_DIRECT))
            ::fcntl(fd_, F_SETFL, flags_ & ~O_DIRECT);
    }
    ~Buffered_While_Alive() {
        // The flags are restored only when O_DIRECT was set and therefore cleared.
        if (flags_ >= 0 && (flags_ & O_DIRECT))
            ::fcntl(fd_, F_SETFL, flags_);
    }
    // Not copyable, so the flags are restored exactly once.
    Buffered_While_Alive(const Buffered_While_Alive&) = delete;
    Buffered_While_Alive& operator=(const Buffered_While_Alive&) = delete;

private:
    int fd_;
    int flags_;
};

} // namespace

Device_Result<std::vector<std::string>> Wipe_Signatures_With_Blkid(int fd, const std::string& path) {
    const Buffered_While_Alive buffered(fd);
    std::unique_ptr<blkid_struct_probe, Probe_Deleter> probe(blkid_new_probe());
    // libblkid may fail without setting errno; EIO stands in for it then.
    if (!probe || blkid_probe_set_device(probe.get(), fd, 0, 0) != 0)
        return Errno_Failure(errno ? errno : EIO, "libblkid cannot read " + path);
    blkid_probe_enable_superblocks(probe.get(), 1);
    // BADCSUM reports superblocks whose checksum fails as well, so they are wiped too; FORCE_GPT
    // looks for a GPT even without a protective MBR.
    blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_MAGIC | BLKID_SUBLKS_TYPE | BLKID_SUBLKS_BADCSUM);
    blkid_probe_enable_partitions(probe.get(), 1);
    blkid_probe_set_partitions_flags(probe.get(), BLKID_PARTS_MAGIC | BLKID_PARTS_FORCE_GPT);

    std::vector<std::string> wiped;
    while (blkid_do_probe(probe.get()) == 0) {
        const char* value = nullptr;
        // "unknown" is used when a signature has neither TYPE nor PTTYPE; it appears only in
        // messages and in the returned names.
        std::string name = "unknown";
        if (blkid_probe_lookup_value(probe.get(), "TYPE", &value, nullptr) == 0 ||
            blkid_probe_lookup_value(probe.get(), "PTTYPE", &value, nullptr) == 0)
            name = value;
        // errno is cleared first, so a wipe that fails without setting it reports EIO rather than
        // an older code.
        errno = 0;
        // After a wipe the probe steps back and looks at the same place again.
        if (wiped.size() == MAX_WIPES || blkid_do_wipe(probe.get(), 0) != 0)
            return Errno_Failure(errno ? errno : EIO, "could not erase the signature '" + name + "' on " + path);
        wiped.push_back(name);
    }
    // An empty vector means no signature was found.
    return wiped;
}

Device_Result<Disk_Signatures> Probe_Signatures_With_Blkid(const std::string& path) {
    // Opened by path here, not through a caller's descriptor, since probing only reads.
    std::unique_ptr<blkid_struct_probe, Probe_Deleter> probe(blkid_new_probe_from_filename(path.c_str()));
    if (!probe)
        return Errno_Failure(errno ? errno : EIO, "libblkid cannot read " + path);
    blkid_probe_enable_partitions(probe.get(), 1);
    // ENTRY_DETAILS makes the partition list available to blkid_probe_get_partitions.
    blkid_probe_set_partitions_flags(probe.get(), BLKID_PARTS_ENTRY_DETAILS);
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_TYPE);

    Disk_Signatures found;
    // Every signature, one by one: a safe probe would stop at the first or call two "ambivalent".
    while (blkid_do_probe(probe.get()) == 0) {
        const char* value = nullptr;
        // A later partition table overwrites an earlier one's fields. Other types are appended in
        // the order found, duplicates included.
        if (blkid_probe_lookup_value(probe.get(), "PTTYPE", &value, nullptr) == 0) {
            found.partition_table_type = value;
            if (blkid_probe_lookup_value(probe.get(), "PTUUID", &value, nullptr) == 0)
                found.partition_table_id = value;
            // Without a partition list, partition_count keeps its default.
            if (blkid_partlist partitions = blkid_probe_get_partitions(probe.get()))
                found.partition_count = blkid_partlist_numof_partitions(partitions);
        } else if (blkid_probe_lookup_value(probe.get(), "TYPE", &value, nullptr) == 0) {
            found.other_signatures.push_back(value);
        }
    }
    // With no signature, every field stays as it was default-constructed.
    return found;
}

} // namespace dprobe
