#include "linux_drive_device.h"

#include "blkid_signatures.h"
#include "block_users.h"
#include "errno_failure.h"
#include "nvme_admin.h"
#include "process_handles.h"
#include "sat_passthrough.h"
#include "scsi_read.h"
#include "sysfs_block.h"

#include <fcntl.h>
#include <linux/blkpg.h>
#include <linux/fs.h>
#include <linux/hdreg.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <optional>
#include <vector>

namespace dprobe {

namespace {

// Long enough for a drive that has to spin up before it answers.
constexpr unsigned SG_IO_TIMEOUT_MS = 20'000;
// Room for the descriptor sense header and the ATA Status Return descriptor, with margin.
constexpr std::size_t SENSE_BUFFER_SIZE = 64;
// The geometry a disk driver without one is given, as other systems report it.
constexpr std::uint32_t CONVENTIONAL_HEADS = 255;
constexpr std::uint32_t CONVENTIONAL_SECTORS_PER_TRACK = 63;
constexpr std::uint32_t FILE_SECTOR_SIZE = 512;
// SPC-4 peripheral device type 00h: direct access block device.
constexpr int SCSI_TYPE_DISK = 0;
// Linux 5.15's disk sequence number query, for headers older than the running kernel.
#ifndef BLKGETDISKSEQ
#define BLKGETDISKSEQ _IOR(0x12, 128, __u64)
#endif

Device_Error Os_Error(int error_number, std::string what) {
    return Errno_Failure(error_number, std::move(what));
}

} // namespace

Linux_Drive_Device::Linux_Drive_Device(Unique_Fd fd, std::string path, std::filesystem::path sysfs_root)
    : fd_(std::move(fd)), path_(std::move(path)), sysfs_root_(std::move(sysfs_root)) {}

Device_Result<std::unique_ptr<Drive_Device>> Linux_Drive_Device::Open(const std::string& path, Open_Mode mode,
                                                                      const std::filesystem::path& sysfs_root) {
    int flags = O_CLOEXEC | (mode.write ? O_RDWR : O_RDONLY);
    if (mode.direct)
        flags |= O_DIRECT;
    if (mode.exclusive)
        flags |= O_EXCL;
    if (!mode.write && !mode.direct)
        flags |= O_NONBLOCK;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Os_Error(errno, "open " + path);
    return std::unique_ptr<Drive_Device>(new Linux_Drive_Device(Unique_Fd(fd), path, sysfs_root));
}

Device_Result<std::string> Linux_Drive_Device::Sysfs_Name() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return Os_Error(errno, "fstat " + path_);
    if (S_ISREG(info.st_mode))
        return std::string{};
    if (!S_ISBLK(info.st_mode) && !S_ISCHR(info.st_mode))
        return Os_Error(ENODEV, path_ + " is no device");
    auto name = Sysfs_Device_Name(sysfs_root_, S_ISBLK(info.st_mode), major(info.st_rdev), minor(info.st_rdev));
    if (!name)
        return Os_Error(ENODEV, "no sysfs entry for " + path_);
    return *name;
}

Device_Status Linux_Drive_Device::Flush() {
    if (::fsync(fd_.Get()) != 0)
        return Os_Error(errno, "flush " + path_);
    struct stat info {};
    if (::fstat(fd_.Get(), &info) == 0 && S_ISBLK(info.st_mode) && ::ioctl(fd_.Get(), BLKFLSBUF) != 0)
        return Os_Error(errno, "flush the buffers of " + path_);
    return Done{};
}

Device_Status Linux_Drive_Device::Reread_Partition_Table() {
    if (::ioctl(fd_.Get(), BLKRRPART) == 0)
        return Done{};
    if (errno != EINVAL)
        return Os_Error(errno, "re-read the partition table of " + path_);
    auto name = Sysfs_Name();
    if (!name)
        return name.error();
    for (const Partition_Entry& partition : Sysfs_Partitions(sysfs_root_, "/dev", name.value())) {
        const auto digits = partition.name.find_last_not_of("0123456789");
        blkpg_partition gone{};
        gone.pno = std::stoi(partition.name.substr(digits + 1));
        blkpg_ioctl_arg request{};
        request.op = BLKPG_DEL_PARTITION;
        request.datalen = sizeof gone;
        request.data = &gone;
        if (::ioctl(fd_.Get(), BLKPG, &request) != 0)
            return Os_Error(errno, "remove the partition " + partition.name);
    }
    return Done{};
}

Device_Result<Disk_Signatures> Linux_Drive_Device::Probe_Signatures() {
    return Probe_Signatures_With_Blkid(path_);
}

Device_Result<std::vector<std::string>> Linux_Drive_Device::Wipe_Signatures() {
    return Wipe_Signatures_With_Blkid(fd_.Get(), path_);
}

Device_Result<std::string> Linux_Drive_Device::Disk_Instance() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return Os_Error(errno, "fstat " + path_);
    if (S_ISREG(info.st_mode))
        return "file " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    std::uint64_t sequence = 0;
    if (!S_ISBLK(info.st_mode) || ::ioctl(fd_.Get(), BLKGETDISKSEQ, &sequence) != 0)
        return Unsupported("a disk sequence number");
    return "diskseq " + std::to_string(sequence);
}

Device_Result<std::string> Linux_Drive_Device::Whole_Drive() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return Os_Error(errno, "fstat " + path_);
    if (!S_ISBLK(info.st_mode))
        return std::string{};
    std::error_code error;
    const std::filesystem::path node = std::filesystem::canonical(
        sysfs_root_ / "dev" / "block" / (std::to_string(major(info.st_rdev)) + ":" + std::to_string(minor(info.st_rdev))),
        error);
    if (error)
        return Os_Error(ENODEV, "no sysfs entry for " + path_);
    if (!std::filesystem::exists(node / "partition"))
        return std::string{};
    return "/dev/" + node.parent_path().filename().string();
}

Device_Result<std::vector<std::string>> Linux_Drive_Device::Users() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return Os_Error(errno, "fstat " + path_);
    const Block_Users_Sources sources{.sysfs_root = sysfs_root_};
    if (S_ISREG(info.st_mode))
        return Image_File_Users(sources, info.st_dev, info.st_ino);
    if (S_ISBLK(info.st_mode))
        return Block_Device_Users(sources, info.st_rdev);
    return std::vector<std::string>{};
}

Device_Result<std::vector<Process_Handle>> Linux_Drive_Device::Open_Handles() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return Os_Error(errno, "fstat " + path_);
    Held_Drive drive;
    if (S_ISREG(info.st_mode))
        drive.file = std::pair{info.st_dev, info.st_ino};
    else if (S_ISBLK(info.st_mode))
        drive.block_devices = Device_And_Partition_Numbers(Block_Users_Sources{.sysfs_root = sysfs_root_}, info.st_rdev);
    else
        return Unsupported("listing open handles");
    return Processes_Holding("/proc", drive, ::getpid());
}

Device_Result<bool> Linux_Drive_Device::Write_Protected() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return Os_Error(errno, "fstat " + path_);
    if (!S_ISBLK(info.st_mode))
        return Unsupported("the write-protect query");
    int read_only = 0;
    if (::ioctl(fd_.Get(), BLKROGET, &read_only) != 0)
        return Os_Error(errno, "read-only query (BLKROGET) on " + path_);
    return read_only != 0;
}

bool Linux_Drive_Device::Still_Attached() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return false;
    if (S_ISREG(info.st_mode))
        return info.st_nlink > 0;
    return Sysfs_Name().ok();
}

Device_Result<Drive_Geometry> Linux_Drive_Device::Geometry() {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0)
        return Os_Error(errno, "fstat " + path_);

    Drive_Geometry geometry;
    geometry.tracks_per_cylinder = CONVENTIONAL_HEADS;
    geometry.sectors_per_track = CONVENTIONAL_SECTORS_PER_TRACK;
    if (S_ISREG(info.st_mode)) {
        geometry.size_bytes = static_cast<std::uint64_t>(info.st_size);
        geometry.bytes_per_sector = FILE_SECTOR_SIZE;
    } else {
        std::uint64_t size = 0;
        if (::ioctl(fd_.Get(), BLKGETSIZE64, &size) != 0)
            return Os_Error(errno, "size query (BLKGETSIZE64) on " + path_);
        int sector_size = 0;
        if (::ioctl(fd_.Get(), BLKSSZGET, &sector_size) != 0)
            return Os_Error(errno, "sector size query (BLKSSZGET) on " + path_);
        geometry.size_bytes = size;
        geometry.bytes_per_sector = static_cast<std::uint32_t>(sector_size);
        struct hd_geometry driver_geometry {};
        if (::ioctl(fd_.Get(), HDIO_GETGEO, &driver_geometry) == 0 && driver_geometry.heads != 0 &&
            driver_geometry.sectors != 0) {
            geometry.tracks_per_cylinder = driver_geometry.heads;
            geometry.sectors_per_track = driver_geometry.sectors;
        }
    }
    if (geometry.bytes_per_sector == 0)
        return Os_Error(EINVAL, "sector size 0 reported for " + path_);
    geometry.cylinders = geometry.size_bytes / (std::uint64_t{geometry.tracks_per_cylinder} *
                                                geometry.sectors_per_track * geometry.bytes_per_sector);
    return geometry;
}

Device_Result<int> Linux_Drive_Device::Bus_Type() {
    auto name = Sysfs_Name();
    if (!name)
        return name.error();
    if (name.value().empty())
        return int{BUS_FILE_BACKED_VIRTUAL};
    const std::optional<int> bus = Sysfs_Bus_Type(sysfs_root_, name.value());
    if (!bus)
        return Os_Error(ENODEV, "no sysfs entry for " + name.value());
    return *bus;
}

Device_Result<bool> Linux_Drive_Device::Accepts_Ata_Commands() {
    int version = 0;
    return ::ioctl(fd_.Get(), SG_GET_VERSION_NUM, &version) == 0;
}

Device_Result<Ata_Answer> Linux_Drive_Device::Ata_Execute(const Ata_Command& command,
                                                          std::span<const std::uint8_t> data_out) {
    if (command.protocol == Ata_Protocol::Pio_Out && data_out.size() != std::size_t{command.sectors} * ATA_BLOCK_SIZE)
        return Os_Error(EINVAL, "ATA data-out of " + std::to_string(data_out.size()) + " bytes for " +
                                    std::to_string(command.sectors) + " sectors");
    const Sat_Cdb_16 long_form = Build_Ata_Pass_Through_16(command);
    Device_Result<Ata_Answer> answer = Send_Ata(command, data_out, long_form.data(), long_form.size());
    if (answer.ok() || !Is_Opcode_Refused(answer.error()))
        return answer;
    const std::optional<Sat_Cdb_12> short_form = Build_Ata_Pass_Through_12(command);
    if (!short_form)
        return answer;
    // A1h is BLANK to an optical drive: try the short form on SCSI disks only.
    const auto name = Sysfs_Name();
    if (!name || Sysfs_Scsi_Device_Type(sysfs_root_, name.value()) != SCSI_TYPE_DISK)
        return answer;
    return Send_Ata(command, data_out, short_form->data(), short_form->size());
}

Device_Result<Ata_Answer> Linux_Drive_Device::Send_Ata(const Ata_Command& command,
                                                       std::span<const std::uint8_t> data_out,
                                                       const std::uint8_t* cdb, std::uint8_t cdb_length) {
    Ata_Answer answer;
    // Zeroed so that nothing stale can pass for the drive's answer.
    std::vector<std::uint8_t> data_in(command.protocol == Ata_Protocol::Pio_In ? command.sectors * ATA_BLOCK_SIZE : 0);
    std::array<std::uint8_t, SENSE_BUFFER_SIZE> sense{};
    std::array<std::uint8_t, 16> command_block{};
    std::copy_n(cdb, cdb_length, command_block.begin());

    sg_io_hdr_t request{};
    request.interface_id = 'S';
    request.cmd_len = cdb_length;
    request.mx_sb_len = sense.size();
    request.cmdp = command_block.data();
    request.sbp = sense.data();
    request.timeout = SG_IO_TIMEOUT_MS;
    switch (command.protocol) {
    case Ata_Protocol::Non_Data:
        request.dxfer_direction = SG_DXFER_NONE;
        break;
    case Ata_Protocol::Pio_In:
        request.dxfer_direction = SG_DXFER_FROM_DEV;
        request.dxfer_len = data_in.size();
        request.dxferp = data_in.data();
        break;
    case Ata_Protocol::Pio_Out:
        request.dxfer_direction = SG_DXFER_TO_DEV;
        request.dxfer_len = data_out.size();
        request.dxferp = const_cast<std::uint8_t*>(data_out.data());  // SG_IO only reads it
        break;
    }
    if (::ioctl(fd_.Get(), SG_IO, &request) != 0)
        return Os_Error(errno, "ATA pass-through (SG_IO) on " + path_);

    Scsi_Completion completion;
    completion.status = request.status;
    completion.masked_status = request.masked_status;
    completion.host_status = request.host_status;
    completion.driver_status = request.driver_status;
    completion.sense = std::span<const std::uint8_t>(sense.data(), std::min<std::size_t>(request.sb_len_wr, sense.size()));
    auto outcome = Decode_Ata_Pass_Through_Result(completion);
    if (!outcome) {
        Device_Error error = outcome.error();
        error.what += " (" + path_ + ")";
        return error;
    }
    if (request.resid != 0)
        return Os_Error(EIO, "ATA pass-through on " + path_ + ": " + std::to_string(request.resid) + " of " +
                                 std::to_string(request.dxfer_len) + " bytes never arrived");
    // Output registers count only when they were asked for: otherwise the sense is incidental.
    if (command.wants_output && outcome.value()) {
        answer.output_returned = true;
        answer.output = *outcome.value();
    }
    answer.data = std::move(data_in);
    return answer;
}

Device_Result<Nvme_Identify_Data> Linux_Drive_Device::Nvme_Identify(Nvme_Identify_Target target) {
    return Nvme_Identify_On(fd_.Get(), path_, target);
}

Device_Result<std::vector<std::uint8_t>> Linux_Drive_Device::Nvme_Get_Log_Page(const Nvme_Log_Request& request) {
    return Nvme_Get_Log_Page_On(fd_.Get(), path_, request);
}

Device_Status Linux_Drive_Device::Nvme_Device_Self_Test(Nvme_Self_Test_Code code) {
    return Nvme_Device_Self_Test_On(fd_.Get(), path_, code);
}

Device_Status Linux_Drive_Device::Read_At(std::uint64_t offset, void* buffer, std::size_t length) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = ::pread(fd_.Get(), bytes + done, length - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Os_Error(errno, "read at byte " + std::to_string(offset + done) + " of " + path_);
        if (count == 0)
            return Os_Error(EIO, "read at byte " + std::to_string(offset + done) + " of " + path_ +
                                     ": end of the drive");
        done += static_cast<std::size_t>(count);
    }
    return Done{};
}

Device_Result<std::uint64_t> Linux_Drive_Device::Largest_Transfer_Bytes() {
    auto name = Sysfs_Name();
    if (!name)
        return name.error();
    if (name.value().empty())
        return Failure(Failure_Kind::Not_Supported, path_ + " is a file: it has no request limit");
    std::ifstream attribute(sysfs_root_ / "block" / name.value() / "queue" / "max_sectors_kb");
    std::uint64_t kib = 0;
    if (!(attribute >> kib) || kib == 0)
        return Failure(Failure_Kind::Not_Supported, "no max_sectors_kb for " + path_);
    return kib * 1024;
}

bool Linux_Drive_Device::Takes_Scsi_Reads() {
    if (scsi_reads_)
        return *scsi_reads_;
    scsi_reads_ = false;
    struct stat info {};
    int version = 0;
    int sector_size = 0;
    unsigned short max_sectors = 0;
    if (::fstat(fd_.Get(), &info) != 0 || !S_ISBLK(info.st_mode) || ::ioctl(fd_.Get(), SG_GET_VERSION_NUM, &version) != 0 ||
        ::ioctl(fd_.Get(), BLKSSZGET, &sector_size) != 0 || sector_size <= 0 ||
        ::ioctl(fd_.Get(), BLKSECTGET, &max_sectors) != 0)
        return false;
    // SG_IO on a partition addresses the whole disk: its offsets would be wrong.
    const auto name = Sysfs_Name();
    if (!name || name.value().empty() || std::filesystem::exists(sysfs_root_ / "class/block" / name.value() / "partition") ||
        Sysfs_Scsi_Device_Type(sysfs_root_, name.value()) != SCSI_TYPE_DISK)
        return false;
    logical_sector_bytes_ = static_cast<std::uint32_t>(sector_size);
    const std::size_t max_bytes = std::max<std::size_t>(std::size_t{max_sectors} * 512, logical_sector_bytes_);
    max_request_bytes_ = max_bytes / logical_sector_bytes_ * logical_sector_bytes_;
    scsi_reads_ = true;
    return true;
}

Device_Status Linux_Drive_Device::Read_Within(std::uint64_t offset, void* buffer, std::size_t length,
                                              std::uint32_t timeout_ms) {
    if (!Takes_Scsi_Reads())
        return Unsupported("reads with a time limit");
    if (offset % logical_sector_bytes_ != 0 || length % logical_sector_bytes_ != 0)
        return Os_Error(EINVAL, "read at byte " + std::to_string(offset) + " of " + path_ + ": not whole " +
                                    std::to_string(logical_sector_bytes_) + "-byte sectors");
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    for (std::size_t done = 0; done < length;) {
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
        const std::string where = "read of sector " + std::to_string(lba) + " of " + path_;
        int result = 0;
        do {
            result = ::ioctl(fd_.Get(), SG_IO, &request);
        } while (result != 0 && errno == EINTR);
        if (result != 0)
            return Os_Error(errno, where + " (SG_IO)");
        Scsi_Completion completion;
        completion.status = request.status;
        completion.masked_status = request.masked_status;
        completion.host_status = request.host_status;
        completion.driver_status = request.driver_status;
        completion.sense = std::span<const std::uint8_t>(sense.data(), std::min<std::size_t>(request.sb_len_wr, sense.size()));
        if (Device_Status read = Decode_Read_Result(completion); !read) {
            Device_Error error = read.error();
            error.what = where + ": " + error.what;
            return error;
        }
        if (request.resid != 0)
            return Failure(Failure_Kind::Other, where + ": " + std::to_string(request.resid) + " bytes never arrived", EIO);
        done += count;
    }
    return Done{};
}

Device_Status Linux_Drive_Device::Write_At(std::uint64_t offset, const void* buffer, std::size_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = ::pwrite(fd_.Get(), bytes + done, length - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Os_Error(errno, "write at byte " + std::to_string(offset + done) + " of " + path_);
        if (count == 0)
            return Os_Error(ENOSPC, "write at byte " + std::to_string(offset + done) + " of " + path_ +
                                        ": nothing written");
        done += static_cast<std::size_t>(count);
    }
    return Done{};
}

} // namespace dprobe
