#include "new_file.h"

#include "errno_failure.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dprobe {

namespace {

// Enough for a folder where every second of a long scan left a report of the same name.
constexpr int MAX_NUMBERED_NAMES = 1000;

void Close_Quietly(int fd) {
    if (fd >= 0)
        ::close(fd);
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

std::string Numbered_File_Name(const std::string& name, int n) {
    const std::size_t dot = name.rfind('.');
    const std::size_t stem_end = dot == std::string::npos || dot == 0 ? name.size() : dot;
    return name.substr(0, stem_end) + " (" + std::to_string(n) + ")" + name.substr(stem_end);
}

New_File::New_File(int folder_fd, int fd, std::string name, std::string path)
    : folder_fd_(folder_fd), fd_(fd), name_(std::move(name)), path_(std::move(path)) {}

New_File::New_File(New_File&& other) noexcept
    : folder_fd_(other.folder_fd_), fd_(other.fd_), name_(std::move(other.name_)), path_(std::move(other.path_)) {
    other.folder_fd_ = -1;
    other.fd_ = -1;
}

New_File::~New_File() {
    if (fd_ >= 0)
        Remove();
    Close_Quietly(folder_fd_);
}

Device_Result<New_File> New_File::Create(const std::string& folder, const std::string& name, If_Name_Taken taken) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return Failure(Failure_Kind::Bad_Request, "'" + name + "' is not a file name", EINVAL);
    const int folder_fd = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return Errno_Failure(errno, "open the folder " + folder);
    const int attempts = taken == If_Name_Taken::Pick_Another ? MAX_NUMBERED_NAMES : 1;
    for (int n = 1; n <= attempts; ++n) {
        const std::string candidate = n == 1 ? name : Numbered_File_Name(name, n);
        // O_EXCL also refuses a link of that name, dangling or not; O_NOFOLLOW says so twice.
        const int fd = ::openat(folder_fd, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0)
            return New_File(folder_fd, fd, candidate, Joined(folder, candidate));
        if (errno != EEXIST) {
            const int error_number = errno;
            Close_Quietly(folder_fd);
            return Errno_Failure(error_number, "create " + Joined(folder, candidate));
        }
    }
    Close_Quietly(folder_fd);
    return Failure(Failure_Kind::Other, "create " + Joined(folder, name) + ": the name is taken", EEXIST);
}

Device_Status New_File::Write(std::string_view bytes) {
    if (fd_ < 0)
        return Failure(Failure_Kind::Bad_Request, "write " + path_ + ": the file is closed", EBADF);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error_number = written < 0 ? errno : EIO;
            Remove();
            return Errno_Failure(error_number, "write " + path_);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Done{};
}

Device_Status New_File::Close() {
    if (fd_ < 0)
        return Failure(Failure_Kind::Bad_Request, "close " + path_ + ": the file is closed", EBADF);
    if (::fsync(fd_) != 0 && errno != EINVAL) {  // EINVAL: a file system that keeps nothing to flush
        const int error_number = errno;
        Remove();
        return Errno_Failure(error_number, "write " + path_);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int error_number = errno;
        ::unlinkat(folder_fd_, name_.c_str(), 0);
        return Errno_Failure(error_number, "write " + path_);
    }
    return Done{};
}

void New_File::Remove() {
    Close_Quietly(fd_);
    fd_ = -1;
    ::unlinkat(folder_fd_, name_.c_str(), 0);
}

Device_Result<std::string> Write_New_File(const std::string& folder, const std::string& name, std::string_view bytes,
                                          If_Name_Taken taken) {
    auto file = New_File::Create(folder, name, taken);
    if (!file)
        return file.error();
    if (auto written = file.value().Write(bytes); !written)
        return written.error();
    if (auto closed = file.value().Close(); !closed)
        return closed.error();
    return file.value().Path();
}

} // namespace dprobe
