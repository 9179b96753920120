/*
 * Block I/O on a Linux node that is a block device or a regular image file; most methods fstat the
 * descriptor and branch on which it is. Read_At and Write_At loop over pread and pwrite until the
 * whole range has moved. Read_Within reads as SCSI READ (16) through SG_IO. It relies on
 * Takes_Scsi_Reads, which probes the node once and sets the logical sector size and per-request
 * cap that the reads use. Largest_Transfer_Bytes and Still_Attached ask sysfs through the node's
 * name, where an empty name stands for a regular file.
 */
#include "linux_block_io.h"

#include "errno_failure.h"
#include "scsi_read.h"
#include "scsi_sense.h"
#include "sysfs_block.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/hdreg.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>

namespace dprobe {

namespace {

// The geometry a disk driver without one is given, as other systems report it.
constexpr std::uint32_t CONVENTIONAL_HEADS = 255;
// With 255 heads and 512-byte sectors this makes one cylinder 255 x 63 x 512 = 8,225,280 bytes.
constexpr std::uint32_t CONVENTIONAL_SECTORS_PER_TRACK = 63;
// A regular file has no driver to report a sector size, so it is counted in 512-byte sectors.
constexpr std::uint32_t FILE_SECTOR_SIZE = 512;

} // namespace

// fsync writes out dirty data first; BLKFLSBUF then drops the block device's buffers. It is
// skipped for a regular file, which has no such ioctl, and also when fstat fails, in which case
// only the fsync result counts.
Device_Status Linux_Block_Io::Flush() {
    if (::fsync(node_.Fd()) != 0)
        return Errno_Failure(errno, "flush " + node_.path);
    struct stat info {};
    if (::fstat(node_.Fd(), &info) == 0 && S_ISBLK(info.st_mode) && ::ioctl(node_.Fd(), BLKFLSBUF) != 0)
        return Errno_Failure(errno, "flush the buffers of " + node_.path);
    return Done{};
}

// A failed fstat counts as detached. A regular file with no links left was deleted while open; a
// block device counts as attached while its sysfs name can still be found.
bool Linux_Block_Io::Still_Attached() {
    struct stat info {};
    if (::fstat(node_.Fd(), &info) != 0)
        return false;
    if (S_ISREG(info.st_mode))
        return info.st_nlink > 0;
    return node_.Sysfs_Name().ok();
}

Device_Result<Drive_Geometry> Linux_Block_Io::Geometry() {
    struct stat info {};
    if (::fstat(node_.Fd(), &info) != 0)
        return Errno_Failure(errno, "fstat " + node_.path);

    Drive_Geometry geometry;
    geometry.tracks_per_cylinder = CONVENTIONAL_HEADS;
    geometry.sectors_per_track = CONVENTIONAL_SECTORS_PER_TRACK;
    if (S_ISREG(info.st_mode)) {
        geometry.size_bytes = static_cast<std::uint64_t>(info.st_size);
        geometry.bytes_per_sector = FILE_SECTOR_SIZE;
    } else {
        std::uint64_t size = 0;
        if (::ioctl(node_.Fd(), BLKGETSIZE64, &size) != 0)
            return Errno_Failure(errno, "size query (BLKGETSIZE64) on " + node_.path);
        int sector_size = 0;
        if (::ioctl(node_.Fd(), BLKSSZGET, &sector_size) != 0)
            return Errno_Failure(errno, "sector size query (BLKSSZGET) on " + node_.path);
        geometry.size_bytes = size;
        geometry.bytes_per_sector = static_cast<std::uint32_t>(sector_size);
        struct hd_geometry driver_geometry {};
        // The driver's heads and sectors are taken only when both are nonzero; otherwise the 255 x
        // 63 defaults stay.
        if (::ioctl(node_.Fd(), HDIO_GETGEO, &driver_geometry) == 0 && driver_geometry.heads != 0 &&
            driver_geometry.sectors != 0) {
            geometry.tracks_per_cylinder = driver_geometry.heads;
            geometry.sectors_per_track = driver_geometry.sectors;
        }
    }
    // This guards the division below, which has the sector size as a factor.
    if (geometry.bytes_per_sector == 0)
        return Errno_Failure(EINVAL, "sector size 0 reported for " + node_.path);
    // Whole cylinders only: a 1,000,204,886,016-byte disk at 255 x 63 x 512 gives 121,601, and the
    // 2,612,736-byte remainder is dropped.
    geometry.cylinders = geometry.size_bytes / (std::uint64_t{geometry.tracks_per_cylinder} *
                                                geometry.sectors_per_track * geometry.bytes_per_sector);
    return geometry;
}

Device_Status Linux_Block_Io::Read_At(std::uint64_t offset, void* buffer, std::size_t length) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop moves on by what arrived. EINTR retries
    // the same offset. A zero count means the drive ended before length and becomes EIO.
    while (done < length) {
        const ssize_t count = ::pread(node_.Fd(), bytes + done, length - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Errno_Failure(errno, "read at byte " + std::to_string(offset + done) + " of " + node_.path);
        if (count == 0)
            return Errno_Failure(EIO, "read at byte " + std::to_string(offset + done) + " of " + node_.path +
                                     ": end of the drive");
        done += static_cast<std::size_t>(count);
    }
    return Done{};
}

Device_Result<std::uint64_t> Linux_Block_Io::Largest_Transfer_Bytes() {
    // A failed name lookup is passed on unchanged; an empty name means a regular file, which has
    // no queue.
    auto name = node_.Sysfs_Name();
    if (!name)
        return name.error();
    if (name.value().empty())
        return Failure(Failure_Kind::Not_Supported, node_.path + " is a file: it has no request limit");
    std::ifstream attribute(node_.sysfs_root / "block" / name.value() / "queue" / "max_sectors_kb");
    std::uint64_t kib = 0;
    // max_sectors_kb is in KiB: 1280 gives 1,310,720 bytes; an unreadable or zero value counts as
    // not supported.
    if (!(attribute >> kib) || kib == 0)
        return Failure(Failure_Kind::Not_Supported, "no max_sectors_kb for " + node_.path);
    return kib * 1024;
}

bool Linux_Block_Io::Takes_Scsi_Reads() {
    // The probe result is stored as false before any check, so every early return below leaves a
    // cached "no" and the probe never runs again.
    if (scsi_reads_)
        return *scsi_reads_;
    scsi_reads_ = false;
    struct stat info {};
    int version = 0;
    int sector_size = 0;
    unsigned short max_sectors = 0;
    // It needs a block device that answers the sg version query (so it takes SG_IO), a positive
    // logical sector size, and a BLKSECTGET request limit.
    if (::fstat(node_.Fd(), &info) != 0 || !S_ISBLK(info.st_mode) || ::ioctl(node_.Fd(), SG_GET_VERSION_NUM, &version) != 0 ||
        ::ioctl(node_.Fd(), BLKSSZGET, &sector_size) != 0 || sector_size <= 0 ||
        ::ioctl(node_.Fd(), BLKSECTGET, &max_sectors) != 0)
        return false;
    // SG_IO on a partition addresses the whole disk: its offsets would be wrong.
    const auto name = node_.Sysfs_Name();
    // An empty name is a regular file, and a sysfs "partition" entry marks a partition; both are
    // refused, as is any SCSI type but disk.
    if (!name || name.value().empty() || std::filesystem::exists(node_.sysfs_root / "class/block" / name.value() / "partition") ||
        Sysfs_Scsi_Device_Type(node_.sysfs_root, name.value()) != SCSI_TYPE_DISK)
        return false;
    logical_sector_bytes_ = static_cast<std::uint32_t>(sector_size);
    // BLKSECTGET counts 512-byte units. The cap is at least one logical sector and is rounded down
    // to whole sectors: 255 units with 4096-byte sectors give 130,560, rounded to 126,976 (31
    // sectors).
    const std::size_t max_bytes = std::max<std::size_t>(std::size_t{max_sectors} * 512, logical_sector_bytes_);
    max_request_bytes_ = max_bytes / logical_sector_bytes_ * logical_sector_bytes_;
    scsi_reads_ = true;
    return true;
}

Device_Status Linux_Block_Io::Read_Within(std::uint64_t offset, void* buffer, std::size_t length,
                                              std::uint32_t timeout_ms) {
    if (!Takes_Scsi_Reads())
        return Unsupported("reads with a time limit");
    // READ (16) addresses whole logical sectors, so the offset and length must both be multiples
    // of the sector size or the LBA and count below would be wrong.
    if (offset % logical_sector_bytes_ != 0 || length % logical_sector_bytes_ != 0)
        return Errno_Failure(EINVAL, "read at byte " + std::to_string(offset) + " of " + node_.path + ": not whole " +
                                    std::to_string(logical_sector_bytes_) + "-byte sectors");
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    for (std::size_t done = 0; done < length;) {
        // Each request is at most max_request_bytes_, a whole number of sectors, so count divides
        // evenly into the block count given to READ (16).
        const std::size_t count = std::min(length - done, max_request_bytes_);
        const std::uint64_t lba = (offset + done) / logical_sector_bytes_;
        Read_16_Cdb cdb = Build_Read_16(lba, static_cast<std::uint32_t>(count / logical_sector_bytes_));
        std::array<std::uint8_t, SENSE_BUFFER_SIZE> sense{};
        sg_io_hdr_t request{};
        request.interface_id = 'S';
        request.dxfer_direction = SG_DXFER_FROM_DEV;
        request.cmd_len = cdb.size();
        request.mx_sb_len = sense.size();
        request.dxfer_len = static_cast<unsigned>(count);
        request.dxferp = bytes + done;
        request.cmdp = cdb.data();
        request.sbp = sense.data();
        request.timeout = timeout_ms;
        const std::string where = "read of sector " + std::to_string(lba) + " of " + node_.path;
        int result = 0;
        // Only EINTR repeats the same request; any other ioctl failure ends the read with its
        // errno.
        do {
            result = ::ioctl(node_.Fd(), SG_IO, &request);
        } while (result != 0 && errno == EINTR);
        if (result != 0)
            return Errno_Failure(errno, where + " (SG_IO)");
        Scsi_Completion completion;
        completion.status = request.status;
        completion.masked_status = request.masked_status;
        completion.host_status = request.host_status;
        completion.driver_status = request.driver_status;
        completion.sense = std::span<const std::uint8_t>(sense.data(), std::min<std::size_t>(request.sb_len_wr, sense.size()));
        // A failed decode keeps its kind, with the sector and path put in front of its text.
        if (Device_Status read = Decode_Read_Result(completion); !read) {
            Device_Error error = read.error();
            error.what = where + ": " + error.what;
            return error;
        }
        // A short transfer fails the whole read; bytes of earlier chunks stay in the buffer.
        if (request.resid != 0)
            return Failure(Failure_Kind::Other, where + ": " + std::to_string(request.resid) + " bytes never arrived", EIO);
        done += count;
    }
    return Done{};
}

Device_Status Linux_Block_Io::Write_At(std::uint64_t offset, const void* buffer, std::size_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        // Short writes advance by what was written; EINTR retries, and a write of zero bytes
        // becomes ENOSPC, ending the loop.
        const ssize_t count = ::pwrite(node_.Fd(), bytes + done, length - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Errno_Failure(errno, "write at byte " + std::to_string(offset + done) + " of " + node_.path);
        if (count == 0)
            return Errno_Failure(ENOSPC, "write at byte " + std::to_string(offset + done) + " of " + node_.path +
                                        ": nothing written");
        done += static_cast<std::size_t>(count);
    }
    return Done{};
}

} // namespace dprobe
