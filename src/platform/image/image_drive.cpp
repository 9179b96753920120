/*
 * Opens regular files as drives. Image_Drive_System::Open checks the path and loads every sidecar
 * answer and the fault model. It reads the bus from the inventory, then opens the file and wraps
 * everything in an Image_Drive_Device. The device owns one Image_Handle, and its block I/O, ATA,
 * NVMe and administration views all hold references to it, so they share its descriptor, answers
 * and faults. Block reads and writes first apply the fault model's delays and failures, then use
 * pread or pwrite. ATA and NVMe commands are answered only from the captured sidecar bytes.
 */
#include "image_drive.h"

#include "blkid_signatures.h"
#include "device/drive_capture_files.h"
#include "ata/error_logs.h"
#include "drive_node.h"
#include "errno_failure.h"
#include "image_fault_model.h"
#include "image_inventory.h"
#include "nvme/nvme_admin_commands.h"
#include "small_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dprobe {

// Sidecar names are the image path with a dot and a name appended; the faults file uses the fixed
// ".faults" suffix rather than a Drive_Capture_Files name.
std::string Sidecar(const std::string& image, const std::string& name) { return image + "." + name; }
std::string Identify_Sidecar(const std::string& image) { return Sidecar(image, Drive_Capture_Files::IDENTIFY); }
std::string Smart_Data_Sidecar(const std::string& image) { return Sidecar(image, Drive_Capture_Files::SMART_DATA); }
std::string Smart_Thresholds_Sidecar(const std::string& image) {
    return Sidecar(image, Drive_Capture_Files::SMART_THRESHOLDS);
}
std::string Faults_Sidecar(const std::string& image) { return image + ".faults"; }

// Uses stat, which follows links, so a symbolic link to a regular file counts; directories,
// devices and missing paths give false.
bool Is_Regular_File(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// The default argument reads errno where the call is made, so it must be called right after the
// failing system call, before anything else can change errno.
Device_Error Errno_Error(const std::string& what, int error_number = errno) {
    return Errno_Failure(error_number, what);
}

using Bytes = std::vector<std::uint8_t>;

// A fault model is a short text; this leaves room for thousands of ranges.
constexpr std::size_t MAX_FAULT_MODEL_BYTES = 1 << 20;

// A sidecar file: absent is fine (the drive then refuses that command); a size that
// SIZE_FITS refuses is not, nor anything but a regular file of at most MOST bytes.
template <typename Size_Fits>
Device_Result<std::optional<Bytes>> Load_Sidecar(const std::string& path, std::size_t most, Size_Fits size_fits,
                                                 const char* expected) {
    // Not_Found means the sidecar is absent, which gives an empty optional rather than an error.
    // Every other read failure becomes Bad_Request, and so does a size that size_fits rejects, so
    // a damaged capture stops the opening instead of being ignored.
    const auto bytes = Read_Small_File(path, most);
    if (!bytes && bytes.error().kind == Failure_Kind::Not_Found)
        return std::optional<Bytes>{};
    if (!bytes)
        return Failure(Failure_Kind::Bad_Request, bytes.error().Describe());
    // For the NVMe error log, 640 bytes pass as ten whole entries, while 650 bytes are refused.
    if (!size_fits(bytes.value().size()))
        return Failure(Failure_Kind::Bad_Request, path + " is not " + expected);
    return std::optional<Bytes>{Bytes(bytes.value().begin(), bytes.value().end())};
}

// For exact-size sidecars, the size is both the read limit and the only accepted length, so a
// 511-byte IDENTIFY capture is refused rather than padded.
Device_Result<std::optional<Bytes>> Load_Exact(const std::string& path, std::size_t size, const char* expected) {
    return Load_Sidecar(path, size, [size](std::size_t n) { return n == size; }, expected);
}

// What an image drive answers besides its sectors, from the files beside it.
struct Image_Answers {
    // Each member is empty when its sidecar is absent, and the command it would answer is then
    // refused.
    std::optional<Bytes> identify, smart_data, smart_thresholds, smart_status, self_test_log, error_log;
    std::optional<Bytes> nvme_controller, nvme_namespace, nvme_health, nvme_error_log, nvme_self_test_log;

    // Only the controller Identify capture makes the image NVMe; a namespace capture alone does
    // not.
    bool Is_Nvme() const { return nvme_controller.has_value(); }
};

// A controller keeps at most 256 error log entries (ELPE is one byte).
constexpr std::size_t NVME_ERROR_LOG_MOST = 256 * NVME_ERROR_ENTRY_SIZE;
// Room for "passed" or "failed" plus trailing whitespace such as a newline.
constexpr std::size_t SMART_STATUS_MOST = 16;

// Every sidecar is read while the table is built, before any result is checked. The loop then
// returns the first failure in table order, so an image whose identify and health files are both
// bad reports the identify one.
Device_Result<Image_Answers> Load_Answers(const std::string& image) {
    Image_Answers answers;
    using Files = Drive_Capture_Files;
    const struct {
        std::optional<Bytes>* into;
        Device_Result<std::optional<Bytes>> loaded;
    } files[] = {
        {&answers.identify, Load_Exact(Sidecar(image, Files::IDENTIFY), ATA_BLOCK_SIZE, "a 512-byte block")},
        {&answers.smart_data, Load_Exact(Sidecar(image, Files::SMART_DATA), ATA_BLOCK_SIZE, "a 512-byte block")},
        {&answers.smart_thresholds, Load_Exact(Sidecar(image, Files::SMART_THRESHOLDS), ATA_BLOCK_SIZE, "a 512-byte block")},
        {&answers.smart_status, Load_Sidecar(Sidecar(image, Files::SMART_STATUS), SMART_STATUS_MOST,
                                             [](std::size_t) { return true; }, "\"passed\" or \"failed\"")},
        {&answers.self_test_log, Load_Exact(Sidecar(image, Files::SELF_TEST_LOG), ATA_BLOCK_SIZE, "a 512-byte block")},
        {&answers.error_log, Load_Exact(Sidecar(image, Files::ERROR_LOG), ATA_BLOCK_SIZE, "a 512-byte block")},
        {&answers.nvme_controller, Load_Exact(Sidecar(image, Files::NVME_IDENTIFY_CONTROLLER), NVME_IDENTIFY_SIZE,
                                              "a 4096-byte Identify structure")},
        {&answers.nvme_namespace, Load_Exact(Sidecar(image, Files::NVME_IDENTIFY_NAMESPACE), NVME_IDENTIFY_SIZE,
                                             "a 4096-byte Identify structure")},
        {&answers.nvme_health, Load_Exact(Sidecar(image, Files::NVME_HEALTH), ATA_BLOCK_SIZE, "a 512-byte log page")},
        {&answers.nvme_error_log, Load_Sidecar(Sidecar(image, Files::NVME_ERROR_LOG), NVME_ERROR_LOG_MOST,
                                               [](std::size_t n) { return n > 0 && n % NVME_ERROR_ENTRY_SIZE == 0; },
                                               "whole 64-byte error log entries")},
        {&answers.nvme_self_test_log, Load_Exact(Sidecar(image, Files::NVME_SELF_TEST_LOG), NVME_SELF_TEST_LOG_SIZE,
                                                 "a 564-byte self-test log")},
    };
    for (const auto& file : files) {
        if (!file.loaded)
            return file.loaded.error();
        *file.into = file.loaded.value();
    }
    if (answers.smart_status) {
        std::string text(answers.smart_status->begin(), answers.smart_status->end());
        // Trailing blanks are cut, so "passed\n" becomes "passed". An all-blank file gives npos +
        // 1 = 0, is emptied completely, and is then refused below.
        text.erase(text.find_last_not_of(" \t\r\n") + 1);
        if (text != "passed" && text != "failed")
            return Failure(Failure_Kind::Bad_Request, Sidecar(image, Files::SMART_STATUS) + " says neither passed nor failed");
        // The trimmed text is stored so that Ata_Execute can compare it exactly.
        answers.smart_status = Bytes(text.begin(), text.end());
    }
    return answers;
}

// Refusals are Not_Supported with EOPNOTSUPP, so callers see the errno of an operation that is not
// supported.
Device_Error No_Answer(const char* what) {
    return Failure(Failure_Kind::Not_Supported, std::string("the image has no answer to ") + what, EOPNOTSUPP);
}

// The faults beside the image; none when there is no such file.
Device_Result<Image_Fault_Model> Load_Faults(const std::string& path) {
    Image_Fault_Model faults;
    const auto text = Read_Small_File(path, MAX_FAULT_MODEL_BYTES);
    // A missing faults file is not an error: the default-constructed model is returned.
    if (!text && text.error().kind == Failure_Kind::Not_Found)
        return faults;
    if (!text)
        return Failure(Failure_Kind::Bad_Request, text.error().Describe());
    std::string error;
    // Parse errors already carry the line number; the path is put in front so the message also
    // names the file.
    if (!Parse_Fault_Model(text.value(), faults, error))
        return Failure(Failure_Kind::Bad_Request, path + ", " + error);
    return faults;
}

// Sole owner of one descriptor, which it closes on destruction. Copying is deleted so the
// descriptor can never be closed twice, and a negative value owns nothing.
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

// What an open image holds: its file, the answers beside it and its faults.
struct Image_Handle {
    File_Descriptor fd;
    std::string path;
    // Set only when the inventory names a bus; it then overrides what the captures suggest.
    std::optional<int> bus_type;
    Image_Answers answers;
    Image_Fault_Model faults;
    // Lookups handed down from the drive system. handles may be empty, and Open_Handles then
    // reports the listing as unsupported.
    Image_File_Users_Lookup users;
    Image_File_Handles_Lookup handles;
};

// Sector access straight onto the image file, with the fault model consulted before every
// transfer.
class Image_Block_Io final : public Block_Io {
public:
    explicit Image_Block_Io(const Image_Handle& image) : image_(image) {}

    Device_Result<Drive_Geometry> Geometry() override {
        struct stat info {};
        if (::fstat(image_.fd.get(), &info) != 0)
            return Errno_Error("size of the image");
        Drive_Geometry geometry;
        geometry.size_bytes = static_cast<std::uint64_t>(info.st_size);
        geometry.tracks_per_cylinder = 255;
        geometry.sectors_per_track = 63;
        geometry.bytes_per_sector = 512;
        // The geometry is invented: 255 heads times 63 sectors of 512 bytes is 8,225,280 bytes per
        // cylinder. The division drops any remainder, so a 1 GiB image reports 130 cylinders,
        // while size_bytes keeps the exact file size.
        geometry.cylinders = geometry.size_bytes / (255ULL * 63 * 512);
        return geometry;
    }

    Device_Status Read_At(std::uint64_t offset, void* buffer, std::size_t length) override {
        // The delay plays before the fault check, so a range that is both slow and unreadable
        // waits and then fails. A failed read never touches the buffer.
        Play_Delay(offset, length);
        if (image_.faults.Read_Fails(offset, length))
            return Errno_Error("read at byte " + std::to_string(offset), EIO);
        // Transfer calls the lambda again for whatever is not yet done, so it advances both the
        // buffer and the file offset by done.
        return Transfer(offset, length, [&](std::size_t done) {
            return ::pread(image_.fd.get(), static_cast<char*>(buffer) + done, length - done, offset + done);
        }, "read");
    }

    Device_Status Write_At(std::uint64_t offset, const void* buffer, std::size_t length) override {
        Play_Delay(offset, length);
        if (image_.faults.Write_Fails(offset, length))
            return Errno_Error("write at byte " + std::to_string(offset), EIO);
        return Transfer(offset, length, [&](std::size_t done) {
            return ::pwrite(image_.fd.get(), static_cast<const char*>(buffer) + done, length - done, offset + done);
        }, "write");
    }

    bool Still_Attached() override {
        struct stat info {};
        // A link count of zero means every name of the file was removed while it stayed open,
        // which reads as a drive that went away.
        return ::fstat(image_.fd.get(), &info) == 0 && info.st_nlink > 0;
    }

    Device_Status Flush() override {
        if (::fsync(image_.fd.get()) != 0)
            return Errno_Error("flush " + image_.path);
        return Done{};
    }

private:
    // Delay_Ms returns the longest delay among the slow ranges the transfer touches, or 0 when it
    // touches none; the sleep blocks the calling thread.
    void Play_Delay(std::uint64_t offset, std::size_t length) const {
        if (unsigned ms = image_.faults.Delay_Ms(offset, length))
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    template <typename Step>
    Device_Status Transfer(std::uint64_t offset, std::size_t length, Step step, const char* verb) {
        // Loops until all of length has moved, since pread and pwrite may move less: a 4096-byte
        // read answered with 1024 and then 3072 bytes succeeds after two steps. An interrupted
        // call is retried with the same done.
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

    // A reference into the owning Image_Drive_Device, which declares the handle first so it
    // outlives this view.
    const Image_Handle& image_;
};

// The captured ATA answers: IDENTIFY DEVICE, the SMART data, thresholds, logs and status.
class Image_Ata_Answers final : public Ata_Channel {
public:
    explicit Image_Ata_Answers(const Image_Handle& image) : image_(image) {}

    // The outgoing data span is never read. The ATA delay applies to every command, including
    // those refused below.
    Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t>) override {
        const Image_Answers& answers = image_.answers;
        if (image_.faults.ata_delay_ms != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(image_.faults.ata_delay_ms));
        Ata_Answer answer;
        if (command == Smart_Return_Status_Command()) {
            if (!answers.smart_status)
                return No_Answer("SMART RETURN STATUS");
            // Load_Answers stores only a trimmed "passed" or "failed", so anything other than
            // "passed" here is a failure.
            const bool passed = std::string(answers.smart_status->begin(), answers.smart_status->end()) == "passed";
            answer.output_returned = true;
            answer.output.status = 0x50;  // DRDY, DSC: completed
            // The verdict travels in the LBA mid and high registers, with one fixed pair for
            // passed and another for failed.
            answer.output.lba_mid = passed ? 0x4F : 0xF4;
            answer.output.lba_high = passed ? 0xC2 : 0x2C;
            return answer;
        }
        // A command equal to none of the ones below leaves data null and is refused.
        const std::optional<Bytes>* data = nullptr;
        if (command == Pio_In_Command(IDENTIFY_DEVICE))
            data = &answers.identify;
        else if (command == Pio_In_Command(SMART_READ_DATA))
            data = &answers.smart_data;
        else if (command == Pio_In_Command(SMART_READ_THRESHOLDS))
            data = &answers.smart_thresholds;
        else if (command == Smart_Read_Log_Command(SMART_LOG_SELF_TEST, 1))
            data = &answers.self_test_log;
        else if (command == Smart_Read_Log_Command(SMART_LOG_SUMMARY_ERROR, 1))
            data = &answers.error_log;
        // A recognised command whose sidecar was absent is refused the same way as an unknown one.
        if (!data || !data->has_value())
            return No_Answer("this ATA command");
        answer.data = data->value();
        return answer;
    }

private:
    const Image_Handle& image_;
};

// The captured NVMe answers: Identify of the controller and the namespace, and the log
// pages; any other admin command completes as an opcode the controller does not know.
class Image_Nvme_Answers final : public Nvme_Admin_Channel {
public:
    explicit Image_Nvme_Answers(const Image_Handle& image) : image_(image) {}

    // Failures are reported as NVMe completion statuses, not as Device_Result errors, the way a
    // controller answers; the outgoing data span is not read.
    Device_Result<Nvme_Completion> Nvme_Admin(const Nvme_Admin_Command& command, std::span<const std::uint8_t>) override {
        const Image_Answers& answers = image_.answers;
        Nvme_Completion completion;
        const std::optional<Bytes>* stored = nullptr;
        std::uint64_t offset = 0;
        if (command.opcode == NVME_ADMIN_IDENTIFY) {
            // CNS 1 reads the controller capture and CNS 0 the namespace capture. The namespace ID
            // is not looked at, and any other CNS value falls through to the invalid-opcode
            // status.
            const std::uint8_t cns = command.cdw10 & 0xFF;
            stored = cns == 0x01 ? &answers.nvme_controller : cns == 0x00 ? &answers.nvme_namespace : nullptr;
        } else if (command.opcode == NVME_ADMIN_GET_LOG_PAGE) {
            const std::uint8_t log_id = command.cdw10 & 0xFF;
            stored = log_id == NVME_LOG_SMART_HEALTH          ? &answers.nvme_health
                     : log_id == NVME_LOG_ERROR_INFORMATION ? &answers.nvme_error_log
                     : log_id == NVME_LOG_DEVICE_SELF_TEST  ? &answers.nvme_self_test_log
                                                            : nullptr;
            // The 64-bit byte offset into the log page is split across cdw12 (low half) and cdw13
            // (high half); Identify always reads from offset 0.
            offset = command.cdw12 | std::uint64_t{command.cdw13} << 32;
            // An unknown or uncaptured log gets the invalid-log-page status rather than invalid
            // opcode, since Get Log Page itself is understood.
            if (!stored || !stored->has_value()) {
                completion.status = NVME_STATUS_INVALID_LOG_PAGE;
                return completion;
            }
        }
        if (!stored || !stored->has_value()) {
            completion.status = NVME_STATUS_INVALID_OPCODE;
            return completion;
        }
        // Reads past the end of a captured page come back as zeros, as a controller fills an
        // error log beyond its last entry.
        completion.data.resize(command.data_in_length);
        const Bytes& page = stored->value();
        // This guard also keeps page.size() - offset from wrapping. Example: a 640-byte error log
        // read with 4096 bytes at offset 0 copies 640 bytes and leaves 3456 zeros; at offset 1000
        // nothing is copied and all 4096 bytes are zero.
        if (offset < page.size())
            std::copy_n(page.begin() + static_cast<std::ptrdiff_t>(offset),
                        std::min<std::uint64_t>(command.data_in_length, page.size() - offset), completion.data.begin());
        return completion;
    }

    std::uint32_t Node_Namespace() override { return 1; }

private:
    const Image_Handle& image_;
};

class Image_Administration final : public Disk_Administration {
public:
    explicit Image_Administration(const Image_Handle& image) : image_(image) {}

    // The inventory may name the bus; otherwise captured Identify data make the image an
    // NVMe drive, a captured IDENTIFY DEVICE a SATA drive, and a bare image is a file-backed disk.
    Device_Result<int> Bus_Type() override {
        if (image_.bus_type)
            return *image_.bus_type;
        if (image_.answers.Is_Nvme())
            return int(BUS_NVME);
        return image_.answers.identify ? int(BUS_SATA) : int(BUS_FILE_BACKED_VIRTUAL);
    }

    // An image has no partitions registered anywhere: nothing to forget.
    Device_Status Reread_Partition_Table() override { return Done{}; }

    // Signatures are probed and wiped with blkid on the image path; only the wipe also gets the
    // open descriptor.
    Device_Result<Disk_Signatures> Probe_Signatures() override { return Probe_Signatures_With_Blkid(image_.path); }

    Device_Result<std::vector<std::string>> Wipe_Signatures() override {
        return Wipe_Signatures_With_Blkid(image_.fd.get(), image_.path);
    }

    // The file itself, by device and inode: another file put in its place is another disk.
    Device_Result<std::string> Disk_Instance() override {
        struct stat info {};
        if (::fstat(image_.fd.get(), &info) != 0)
            return Errno_Error("fstat " + image_.path);
        // For example "file 2049:131074": the same file reopened gives the same text, while a copy
        // or a replacement gives a different one.
        return "file " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    }

    Device_Result<std::string> Whole_Drive() override { return std::string{}; }

    // Loop devices over the image (and swap on it) use it, as they would a disk.
    Device_Result<std::vector<std::string>> Users() override { return image_.users(image_.fd.get(), image_.path); }

    // Other processes with the image file open: a virtual machine that runs on it, a copy.
    Device_Result<std::vector<Process_Handle>> Open_Handles() override {
        // Without a handles lookup the answer is unknown, so the call is refused rather than
        // reporting no handles.
        if (!image_.handles)
            return Unsupported("listing open handles");
        return image_.handles(image_.fd.get(), image_.path);
    }

private:
    const Image_Handle& image_;
};

// One opened image: it owns the handle and offers the four views over it.
class Image_Drive_Device final : public Drive_Device {
public:
    // Takes ownership of fd; the File_Descriptor inside image_ closes it when the device is
    // destroyed.
    Image_Drive_Device(int fd, std::string path, std::optional<int> bus_type, Image_Answers answers,
                       Image_Fault_Model faults, Image_File_Users_Lookup users, Image_File_Handles_Lookup handles)
        : image_{File_Descriptor(fd), std::move(path), bus_type, std::move(answers), std::move(faults), std::move(users),
                 std::move(handles)} {}

protected:
    Block_Io* Offered_Block_Io() override { return &block_io_; }
    // An ATA channel is offered only when there is an IDENTIFY or SMART data capture; an image
    // with only status, log or threshold captures offers none.
    Ata_Channel* Offered_Ata_Channel() override {
        return image_.answers.identify || image_.answers.smart_data ? &ata_ : nullptr;
    }
    Nvme_Admin_Channel* Offered_Nvme_Admin_Channel() override { return image_.answers.Is_Nvme() ? &nvme_ : nullptr; }
    Disk_Administration* Offered_Disk_Administration() override { return &administration_; }

private:
    // Declared before the views so it is constructed before them and destroyed after them, keeping
    // their references valid for their whole lifetime.
    Image_Handle image_;
    Image_Block_Io block_io_{image_};
    Image_Ata_Answers ata_{image_};
    Image_Nvme_Answers nvme_{image_};
    Image_Administration administration_{image_};
};

} // namespace

// Drive numbers are positions in the list given to the constructor, so the first image is drive 0.
std::vector<Drive_Entry> Image_Drive_System::Enumerate() {
    std::vector<Drive_Entry> entries;
    for (std::size_t i = 0; i < images_.size(); ++i)
        entries.push_back(Drive_Entry{static_cast<int>(i), images_[i]});
    return entries;
}

// Every check that can fail without a descriptor comes first, so only a Check_Drive_Handle failure
// needs a close. After that check the descriptor passes into the device.
Device_Result<std::unique_ptr<Drive_Device>> Image_Drive_System::Open(const std::string& path, Open_Mode mode) {
    if (!Is_Regular_File(path))
        return Errno_Failure(ENOENT, path + " is not an image file");
    if (auto drive = Check_Drive_Path(path); !drive)
        return drive.error();

    // A bad sidecar or faults file stops the opening, while absent ones only leave commands
    // unanswered or the image fault-free.
    auto answers = Load_Answers(path);
    if (!answers)
        return answers.error();

    auto faults = Load_Faults(Faults_Sidecar(path));
    if (!faults)
        return faults.error();

    std::optional<int> bus_type;
    // std::stoi throws when the text has no leading number or the number is out of int range;
    // either case becomes EINVAL naming the inventory file.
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
    // If the O_DIRECT open fails for any reason the plain open is tried, so any error returned
    // below comes from the plain open.
    if (fd < 0)
        fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return Errno_Error("open " + path);
    if (auto drive = Check_Drive_Handle(fd, path); !drive) {
        ::close(fd);
        return drive.error();
    }
    return std::unique_ptr<Drive_Device>(std::make_unique<Image_Drive_Device>(
        fd, path, bus_type, std::move(answers.value()), std::move(faults.value()), users_, handles_));
}

std::vector<Partition_Entry> Image_Drive_System::Partitions(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Only the first 512-byte sector is read; a file that cannot be opened, or is shorter than one
    // sector, has no partitions.
    unsigned char sector0[512] = {};
    if (!file.read(reinterpret_cast<char*>(sector0), sizeof sector0))
        return {};
    const std::string name = std::filesystem::path(path).filename().string();
    return Mbr_Partitions(sector0, name, path);
}

} // namespace dprobe
