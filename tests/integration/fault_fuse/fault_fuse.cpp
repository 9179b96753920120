// A one-file FUSE file system for tests: MOUNTPOINT/disk serves the bytes of IMAGE, and
// reads that touch the sectors of FAULTS fail with EIO or answer late. A loop device over
// that file is a real block device with faults where the test put them.
//
//   dprobe_fault_fuse IMAGE FAULTS MOUNTPOINT
//
// Runs in the foreground until the file system is unmounted or SIGTERM/SIGINT arrives.
// The file is served with direct I/O, so no page cache answers a read in its place.
#define FUSE_USE_VERSION 31
#include "image_fault_model.h"

#include <fuse3/fuse.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The only file this file system serves; Read_Directory lists it as DISK_PATH + 1, which is the
// same name without the leading slash.
constexpr const char* DISK_PATH = "/disk";

// Owns one descriptor and closes it when destroyed. Copying is deleted so that no descriptor is
// closed twice. A negative value, which is what open returns on failure, is kept as is and never
// closed.
class Unique_Fd {
public:
    explicit Unique_Fd(int fd) : fd_(fd) {}
    ~Unique_Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Unique_Fd(const Unique_Fd&) = delete;
    Unique_Fd& operator=(const Unique_Fd&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Everything the callbacks need. main builds it as a local and passes it to fuse_new as private
// data, so it lives until fuse_loop returns.
struct Served_Disk {
    Unique_Fd image;
    off_t size;
    dprobe::Image_Fault_Model faults;
};

// Recovers the Served_Disk that main handed to fuse_new, from the context of the FUSE thread that
// is calling.
Served_Disk& Disk() { return *static_cast<Served_Disk*>(fuse_get_context()->private_data); }

// Returning the private data keeps it as the context that later callbacks see through Disk().
void* Init(fuse_conn_info*, fuse_config* config) {
    config->direct_io = 1;  // every read reaches us: a cached page would hide the faults
    // Like direct_io, this keeps the kernel from answering a read out of its own cache.
    config->kernel_cache = 0;
    config->use_ino = 0;
    return fuse_get_context()->private_data;
}

// Only the root and the disk file exist, and any other path is ENOENT. The disk is read-only, and
// its size is the image size that main took with fstat.
int Get_Attributes(const char* path, struct stat* info, fuse_file_info*) {
    std::memset(info, 0, sizeof *info);
    if (std::strcmp(path, "/") == 0) {
        info->st_mode = S_IFDIR | 0755;
        info->st_nlink = 2;
        return 0;
    }
    if (std::strcmp(path, DISK_PATH) != 0)
        return -ENOENT;
    info->st_mode = S_IFREG | 0444;
    info->st_nlink = 1;
    info->st_size = Disk().size;
    return 0;
}

// Ignores the offset and sends all three entries in one call, because the listing never changes.
int Read_Directory(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, DISK_PATH + 1, nullptr, 0, fuse_fill_dir_flags{});
    return 0;
}

int Open(const char* path, fuse_file_info* file) {
    if (std::strcmp(path, DISK_PATH) != 0)
        return -ENOENT;
    // Any open for writing is refused with EROFS, so only read-only users can open the disk.
    if ((file->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    file->direct_io = 1;
    return 0;
}

// Clips the request to the image end, then asks the fault model with the byte offset and length.
// For example, a 4096-byte read at 1046528 of a 1048576-byte image becomes 2048 bytes.
int Read(const char*, char* buffer, size_t length, off_t offset, fuse_file_info*) {
    const Served_Disk& disk = Disk();
    // A read at or past the end returns 0, which is end of file.
    if (offset >= disk.size)
        return 0;
    length = std::min<size_t>(length, static_cast<size_t>(disk.size - offset));
    // The delay comes before the failure check, so a read that is both slow and failing waits
    // first and then fails.
    if (const unsigned delay = disk.faults.Delay_Ms(static_cast<std::uint64_t>(offset), length))
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (disk.faults.Read_Fails(static_cast<std::uint64_t>(offset), length))
        return -EIO;
    // pread may return fewer bytes than asked. Loop until the length is done, retry on EINTR, and
    // stop early at end of file with what was read.
    size_t done = 0;
    while (done < length) {
        const ssize_t count = ::pread(disk.image.Get(), buffer + done, length - done, offset + static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -errno;
        if (count == 0)
            break;
        done += static_cast<size_t>(count);
    }
    return static_cast<int>(done);
}

// Reads a whole file into a string. Returns nothing only when the file cannot be opened.
std::optional<std::string> Read_Text(const char* path) {
    std::ifstream file(path);
    if (!file.is_open())
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Exits 2 on wrong usage and 1 when the image, the fault list or the mount fails. After that, the
// result of fuse_loop decides the exit code.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IMAGE FAULTS MOUNTPOINT\n", argv[0]);
        return 2;
    }
    // The size and the faults start empty and are filled in below, once open and fstat have
    // succeeded.
    Served_Disk disk{Unique_Fd(::open(argv[1], O_RDONLY | O_CLOEXEC)), 0, {}};
    struct stat image_info {};
    if (disk.image.Get() < 0 || ::fstat(disk.image.Get(), &image_info) != 0) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", argv[0], argv[1], std::strerror(errno));
        return 1;
    }
    disk.size = image_info.st_size;
    const std::optional<std::string> text = Read_Text(argv[2]);
    // This text is printed only when Read_Text failed, because Parse_Fault_Model is then never
    // called to set it.
    std::string error = "unreadable";
    if (!text || !dprobe::Parse_Fault_Model(*text, disk.faults, error)) {
        std::fprintf(stderr, "%s: bad fault list %s: %s\n", argv[0], argv[2], error.c_str());
        return 1;
    }

    fuse_operations operations{};
    operations.init = Init;
    operations.getattr = Get_Attributes;
    operations.readdir = Read_Directory;
    operations.open = Open;
    operations.read = Read;

    // Only the program name reaches fuse_new, so none of this program's own arguments are taken as
    // FUSE options.
    char* fuse_argv[] = {argv[0], nullptr};
    fuse_args args = FUSE_ARGS_INIT(1, fuse_argv);
    // fuse_destroy runs when session leaves scope, which is after the fuse_unmount at the end of
    // main.
    const std::unique_ptr<fuse, decltype(&fuse_destroy)> session(
        fuse_new(&args, &operations, sizeof operations, &disk), &fuse_destroy);
    if (!session || fuse_mount(session.get(), argv[3]) != 0) {
        std::fprintf(stderr, "%s: cannot mount on %s\n", argv[0], argv[3]);
        return 1;
    }
    int status = 1;
    // If the signal handlers cannot be installed, the loop never runs and the exit status stays 1,
    // but the mount is still undone below.
    if (fuse_set_signal_handlers(fuse_get_session(session.get())) == 0) {
        status = fuse_loop(session.get()) == 0 ? 0 : 1;
        fuse_remove_signal_handlers(fuse_get_session(session.get()));
    }
    fuse_unmount(session.get());
    return status;
}
