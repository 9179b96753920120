/*
 * Answers host questions from the process and the system: root by effective user id, a terminal on
 * standard error, and a device rescan that finds udevadm on PATH or in fixed folders and runs
 * trigger, then settle. Two free functions identify an open image file by its device and inode and
 * ask the block-users and process-handle helpers who uses it.
 */
#include "linux_host.h"

#include "block_users.h"
#include "errno_failure.h"
#include "process_handles.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace dprobe {

namespace {

// Runs PROGRAM with ARGUMENTS (no shell) and waits for it; its outcome is not needed.
void Run_And_Wait(const std::string& program, std::vector<std::string> arguments) {
    // argv[0] is the program path and the list ends with a null pointer as posix_spawn requires;
    // the strings stay owned by program and arguments, which outlive the wait.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return;
    int status = 0;
    // Waiting reaps the child so no zombie remains; the exit status is discarded.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

bool Linux_Host::Running_As_Administrator() const {
    return ::geteuid() == 0;
}

bool Linux_Host::Error_Stream_Is_Terminal() const {
    return ::isatty(STDERR_FILENO) == 1;
}

void Linux_Host::Rescan_Devices() {
    // The search path first, then where distributions keep it (pkexec clears the path).
    std::vector<std::string> folders;
    const char* search_path = std::getenv("PATH");
    // Splits on ':' and skips empty entries: "/a::/b" gives /a and /b, and an unset PATH leaves
    // only the fixed folders.
    for (std::string_view rest = search_path ? search_path : ""; !rest.empty();) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        if (colon != 0)
            folders.emplace_back(rest.substr(0, colon));
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    folders.insert(folders.end(), {"/usr/bin", "/bin", "/usr/sbin", "/sbin"});
    for (const std::string& folder : folders) {
        const std::string udevadm = folder + "/udevadm";
        if (::access(udevadm.c_str(), X_OK) != 0)
            continue;
        Run_And_Wait(udevadm, {"trigger", "--action=change", "--subsystem-match=block"});
        Run_And_Wait(udevadm, {"settle", "--timeout=10"});
        // Only the first executable udevadm found is run.
        return;
    }
}

Device_Result<std::vector<std::string>> Linux_Image_File_Users(int fd, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Errno_Failure(errno, "fstat " + path);
    return Image_File_Users(Block_Users_Sources{}, info.st_dev, info.st_ino);
}

Device_Result<std::vector<Process_Handle>> Linux_Image_File_Handles(int fd, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Errno_Failure(errno, "fstat " + path);
    return Processes_Holding("/proc", Held_Drive{{}, std::pair{info.st_dev, info.st_ino}}, ::getpid());
}

} // namespace dprobe
