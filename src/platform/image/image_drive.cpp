#include "image_drive.h"

#include "blkid_signatures.h"
#include "block_users.h"
#include "errno_failure.h"
#include "image_fault_model.h"
#include "image_inventory.h"
#include "small_file.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dprobe {

std::string Identify_Sidecar(const std::string& image) { return image + ".identify.bin"; }
std::string Smart_Data_Sidecar(const std::string& image) { return image + ".smart_data.bin"; }
std::string Smart_Thresholds_Sidecar(const std::string& image) { return image + ".smart_thresholds.bin"; }
std::string Faults_Sidecar(const std::string& image) { return image + ".faults"; }

bool Is_Regular_File(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

Device_Error Errno_Error(const std::string& what, int error_number = errno) {
    return Errno_Failure(error_number, what);
}

// A fault model is a short text; this leaves room for thousands of ranges.
constexpr std::size_t MAX_FAULT_MODEL_BYTES = 1 << 20;

// A sidecar block: absent is fine (the drive then refuses that command), any other size is not.
Device_Result<std::optional<Ata_Block>> Load_Block(const std::string& path) {
    const auto bytes = Read_Small_File(path, ATA_BLOCK_SIZE);
    if (!bytes && bytes.error().kind == Failure_Kind::Not_Found)
        return std::optional<Ata_Block>{};
    if (!bytes)
        return Failure(Failure_Kind::Bad_Request, bytes.error().Describe());
    if (bytes.value().size() != ATA_BLOCK_SIZE)
        return Failure(Failure_Kind::Bad_Request, path + " is not a 512-byte block");
    Ata_Block block{};
    std::copy(bytes.value().begin(), bytes.value().end(), block.begin());
    return std::optional<Ata_Block>{block};
}

// The faults beside the image; none when there is no such file.
Device_Result<Image_Fault_Model> Load_Faults(const std::string& path) {
    Image_Fault_Model faults;
    const auto text = Read_Small_File(path, MAX_FAULT_MODEL_BYTES);
    if (!text && text.error().kind == Failure_Kind::Not_Found)
        return faults;
    if (!text)
        return Failure(Failure_Kind::Bad_Request, text.error().Describe());
    std::string error;
    if (!Parse_Fault_Model(text.value(), faults, error))
        return Failure(Failure_Kind::Bad_Request, path + ", " + error);
    return faults;
}

class File_Descriptor {
public:
    explicit File_Descriptor(int fd) : fd_(fd) {}
    ~File_Descriptor() { if (fd_ >= 0) ::close(fd_); }
    File_Descriptor(const File_Descriptor&) = delete;
    File_Descriptor& operator=(const File_Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

class Image_Drive_Device : public Drive_Device {
public:
    Image_Drive_Device(int fd, std::string path, std::optional<int> bus_type, std::optional<Ata_Block> identify,
                       std::optional<Ata_Block> smart_data, std::optional<Ata_Block> smart_thresholds,
                       Image_Fault_Model faults)
        : fd_(fd), path_(std::move(path)), bus_type_(bus_type), identify_(identify), smart_data_(smart_data),
          smart_thresholds_(smart_thresholds), faults_(std::move(faults)) {}

    Device_Result<Drive_Geometry> Geometry() override {
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0)
            return Errno_Error("size of the image");
        Drive_Geometry geometry;
        geometry.size_bytes = static_cast<std::uint64_t>(info.st_size);
        geometry.tracks_per_cylinder = 255;
        geometry.sectors_per_track = 63;
        geometry.bytes_per_sector = 512;
        geometry.cylinders = geometry.size_bytes / (255ULL * 63 * 512);
        return geometry;
    }

    // The inventory may name the bus; otherwise a captured IDENTIFY makes the image a SATA
    // drive and a bare image is a file-backed disk.
    Device_Result<int> Bus_Type() override {
        if (bus_type_)
            return *bus_type_;
        return identify_ ? int(BUS_SATA) : int(BUS_FILE_BACKED_VIRTUAL);
    }

    Device_Result<bool> Accepts_Ata_Commands() override {
        return identify_.has_value() || smart_data_.has_value();
    }

    Device_Result<Ata_Block> Ata_Pio_In(const Ata_Registers& registers) override {
        if (faults_.ata_delay_ms != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(faults_.ata_delay_ms));
        const std::optional<Ata_Block>* answer = nullptr;
        if (registers == IDENTIFY_DEVICE)
            answer = &identify_;
        else if (registers == SMART_READ_DATA)
            answer = &smart_data_;
        else if (registers == SMART_READ_THRESHOLDS)
            answer = &smart_thresholds_;
        if (!answer || !answer->has_value())
            return Failure(Failure_Kind::Not_Supported, "the image has no answer to this ATA command", EOPNOTSUPP);
        return answer->value();
    }

    Device_Status Read_At(std::uint64_t offset, void* buffer, std::size_t length) override {
        Play_Delay(offset, length);
        if (faults_.Read_Fails(offset, length))
            return Errno_Error("read at byte " + std::to_string(offset), EIO);
        return Transfer(offset, length, [&](std::size_t done) {
            return ::pread(fd_.get(), static_cast<char*>(buffer) + done, length - done, offset + done);
        }, "read");
    }

    Device_Status Write_At(std::uint64_t offset, const void* buffer, std::size_t length) override {
        Play_Delay(offset, length);
        if (faults_.Write_Fails(offset, length))
            return Errno_Error("write at byte " + std::to_string(offset), EIO);
        return Transfer(offset, length, [&](std::size_t done) {
            return ::pwrite(fd_.get(), static_cast<const char*>(buffer) + done, length - done, offset + done);
        }, "write");
    }

    bool Still_Attached() override {
        struct stat info {};
        return ::fstat(fd_.get(), &info) == 0 && info.st_nlink > 0;
    }

    Device_Status Flush() override {
        if (::fsync(fd_.get()) != 0)
            return Errno_Error("flush " + path_);
        return Done{};
    }

    // An image has no partitions registered anywhere: nothing to forget.
    Device_Status Reread_Partition_Table() override { return Done{}; }

    Device_Result<Disk_Signatures> Probe_Signatures() override { return Probe_Signatures_With_Blkid(path_); }

    Device_Result<std::vector<std::string>> Wipe_Signatures() override {
        return Wipe_Signatures_With_Blkid(fd_.get(), path_);
    }

    // The file itself, by device and inode: another file put in its place is another disk.
    Device_Result<std::string> Disk_Instance() override {
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0)
            return Errno_Error("fstat " + path_);
        return "file " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    }

    Device_Result<std::string> Whole_Drive() override { return std::string{}; }

    // Loop devices over the image (and swap on it) use it, as they would a disk.
    Device_Result<std::vector<std::string>> Users() override {
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0)
            return Errno_Error("fstat " + path_);
        return Image_File_Users(Block_Users_Sources{}, info.st_dev, info.st_ino);
    }

private:
    void Play_Delay(std::uint64_t offset, std::size_t length) const {
        if (unsigned ms = faults_.Delay_Ms(offset, length))
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    template <typename Step>
    Device_Status Transfer(std::uint64_t offset, std::size_t length, Step step, const char* verb) {
        std::size_t done = 0;
        while (done < length) {
            const ssize_t n = step(done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return Errno_Error(std::string(verb) + " at byte " + std::to_string(offset + done));
            if (n == 0)  // past the end of the image, as a block device answers it
                return Errno_Error(std::string(verb) + " past the end at byte " + std::to_string(offset + done), EIO);
            done += static_cast<std::size_t>(n);
        }
        return Done{};
    }

    File_Descriptor fd_;
    std::string path_;
    std::optional<int> bus_type_;
    std::optional<Ata_Block> identify_, smart_data_, smart_thresholds_;
    Image_Fault_Model faults_;
};

} // namespace

std::vector<Drive_Entry> Image_Drive_System::Enumerate() {
    std::vector<Drive_Entry> entries;
    for (std::size_t i = 0; i < images_.size(); ++i)
        entries.push_back(Drive_Entry{static_cast<int>(i), images_[i]});
    return entries;
}

Device_Result<std::unique_ptr<Drive_Device>> Image_Drive_System::Open(const std::string& path, Open_Mode mode) {
    if (!Is_Regular_File(path))
        return Errno_Failure(ENOENT, path + " is not an image file");

    auto identify = Load_Block(Identify_Sidecar(path));
    auto smart_data = Load_Block(Smart_Data_Sidecar(path));
    auto smart_thresholds = Load_Block(Smart_Thresholds_Sidecar(path));
    for (auto* block : {&identify, &smart_data, &smart_thresholds})
        if (!*block)
            return block->error();

    auto faults = Load_Faults(Faults_Sidecar(path));
    if (!faults)
        return faults.error();

    std::optional<int> bus_type;
    if (const auto inventory = Read_Image_Inventory(path); inventory.count("bus")) {
        try {
            bus_type = std::stoi(inventory.at("bus"));
        } catch (const std::exception&) {
            return Errno_Failure(EINVAL, Inventory_Sidecar(path) + ": bus is not a number");
        }
    }

    const int flags = (mode.write ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    // Direct I/O where the file system allows it (tmpfs does not); an image is still usable without.
    int fd = mode.direct ? ::open(path.c_str(), flags | O_DIRECT) : -1;
    if (fd < 0)
        fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return Errno_Error("open " + path);
    return std::unique_ptr<Drive_Device>(std::make_unique<Image_Drive_Device>(
        fd, path, bus_type, identify.value(), smart_data.value(), smart_thresholds.value(), std::move(faults.value())));
}

std::vector<Partition_Entry> Image_Drive_System::Partitions(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char sector0[512] = {};
    if (!file.read(reinterpret_cast<char*>(sector0), sizeof sector0))
        return {};
    const std::string name = std::filesystem::path(path).filename().string();
    return Mbr_Partitions(sector0, name, path);
}

} // namespace dprobe
