#include "small_file.h"

#include "errno_failure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dprobe {

namespace {

Device_Error Not_Regular(const std::string& path) {
    return Failure(Failure_Kind::Other, path + " is not a regular file");
}

Device_Error Too_Large(const std::string& path, std::size_t max_bytes) {
    return Failure(Failure_Kind::Other, path + " is larger than " + std::to_string(max_bytes) + " bytes");
}

} // namespace

Device_Result<std::string> Read_Small_File(const std::string& path, std::size_t max_bytes) {
    // Looked at before opening: opening some devices already does something.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Errno_Failure(errno, "read " + path);
    if (!S_ISREG(info.st_mode))
        return Not_Regular(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Errno_Failure(errno, "read " + path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The path may have been swapped since the look: what counts is what was opened.
    if (::fstat(fd, &info) != 0)
        return Errno_Failure(errno, "read " + path);
    if (!S_ISREG(info.st_mode))
        return Not_Regular(path);
    if (static_cast<std::uint64_t>(info.st_size) > max_bytes)
        return Too_Large(path, max_bytes);

    std::string bytes(max_bytes + 1, '\0');  // one more: a file that grew is caught too
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Errno_Failure(errno, "read " + path);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done > max_bytes)
        return Too_Large(path, max_bytes);
    bytes.resize(done);
    return bytes;
}

} // namespace dprobe
