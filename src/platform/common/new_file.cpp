/*
 * Creates files that did not exist before and removes them again unless they were completely
 * written. New_File keeps an O_PATH handle on the folder beside the file's own handle, and names
 * are created and unlinked relative to that folder handle. A caller goes Create, Write as often as
 * needed, then Close; a failed write, flush or close, or destruction before Close, unlinks the
 * file. Write_New_File chains those steps for one file, and Write_New_Files first reserves every
 * name of a set under one number before writing any of them.
 */
#include "new_file.h"

#include "errno_failure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dprobe {

namespace {

// Enough for a folder where every second of a long scan left a report of the same name.
constexpr int MAX_NUMBERED_NAMES = 1000;

void Close_Quietly(int fd) {
    if (fd >= 0)
        ::close(fd);
}

// An empty folder means the current one, and a trailing slash is not doubled: ("out/", "r.txt")
// gives "out/r.txt".
std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

std::string Numbered_File_Name(const std::string& name, int n) {
    const std::size_t dot = name.rfind('.');
    // A dot at position 0 marks a hidden name, not an extension, so the number goes at the end:
    // ".cfg" with n 2 gives ".cfg (2)"; "a.b.txt" gives "a.b (2).txt" because rfind takes the last
    // dot.
    const std::size_t stem_end = dot == std::string::npos || dot == 0 ? name.size() : dot;
    return name.substr(0, stem_end) + " (" + std::to_string(n) + ")" + name.substr(stem_end);
}

New_File::New_File(int folder_fd, int fd, std::string name, std::string path)
    : folder_fd_(folder_fd), fd_(fd), name_(std::move(name)), path_(std::move(path)) {}

New_File::New_File(New_File&& other) noexcept
    : folder_fd_(other.folder_fd_), fd_(other.fd_), name_(std::move(other.name_)), path_(std::move(other.path_)) {
    // The moved-from object gets -1 in both handles, so its destructor neither unlinks the file
    // nor closes the folder.
    other.folder_fd_ = -1;
    other.fd_ = -1;
}

New_File::~New_File() {
    // fd_ is still open only when Close never ran, so the file is incomplete and is removed.
    if (fd_ >= 0)
        Remove();
    Close_Quietly(folder_fd_);
}

Device_Result<New_File> New_File::Create(const std::string& folder, const std::string& name, If_Name_Taken taken) {
    // These names would leave the folder or name the folder itself, so they are refused before
    // anything is opened.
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
        // EEXIST only means this candidate is taken, so the next number is tried; any other error
        // ends the search.
        if (errno != EEXIST) {
            // errno is saved because Close_Quietly may overwrite it.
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
        // A write of zero bytes would loop forever, so it is treated as EIO.
        if (written <= 0) {
            const int error_number = written < 0 ? errno : EIO;
            // After Remove, fd_ is -1, so later Write or Close calls fail with EBADF.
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
    // fd_ is cleared before close, so neither Remove nor the destructor uses the number again,
    // whatever close returns.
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

Device_Result<std::vector<std::string>> Write_New_Files(const std::string& folder,
                                                       const std::vector<New_File_Content>& files) {
    for (int n = 1; n <= MAX_NUMBERED_NAMES; ++n) {
        std::vector<New_File> created;  // removed again unless every name of this number is free
        bool taken = false;
        for (const New_File_Content& file : files) {
            // Fail rather than Pick_Another, so that one taken name moves the whole set to the
            // next number instead of just that file.
            auto made = New_File::Create(folder, n == 1 ? file.name : Numbered_File_Name(file.name, n), If_Name_Taken::Fail);
            if (!made && made.error().error_number == EEXIST) {
                taken = true;
                break;
            }
            if (!made)
                return made.error();
            created.push_back(std::move(made.value()));
        }
        // Continuing destroys `created`, whose destructors unlink the files made in this round.
        if (taken)
            continue;
        std::vector<std::string> paths;
        // Writing starts only after every name is reserved, so the returned paths share one
        // number.
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (auto written = created[i].Write(files[i].bytes); !written)
                return written.error();
            if (auto closed = created[i].Close(); !closed)
                return closed.error();
            paths.push_back(created[i].Path());
        }
        return paths;
    }
    return Failure(Failure_Kind::Other, "create " + Joined(folder, files.empty() ? "" : files.front().name) +
                                            ": the name is taken", EEXIST);
}

Device_Status Check_Folder_Takes_New_Files(const std::string& folder) {
    const int folder_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return Errno_Failure(errno, "open the folder " + folder);
    // A name of this process that no report takes; O_EXCL never touches a file that is there.
    const std::string probe = ".dprobe-check-" + std::to_string(::getpid());
    const int fd = ::openat(folder_fd, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // errno is read at once, before close and unlinkat can change it; EEXIST still passes the
    // check.
    const int error_number = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlinkat(folder_fd, probe.c_str(), 0);
    }
    Close_Quietly(folder_fd);
    if (fd < 0 && error_number != EEXIST)
        return Errno_Failure(error_number, "create a file in " + folder);
    return Done{};
}

} // namespace dprobe
