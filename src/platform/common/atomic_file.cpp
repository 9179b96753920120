/*
 * Replaces a file so that readers see either the whole old file or the whole new one. It writes a
 * temporary in the same folder, syncs it to disk, and renames it over the target. Every failure
 * returns a translated message and removes the temporary; an empty string means success.
 */
#include "atomic_file.h"

#include "text/ui_text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dprobe {

namespace {

// Fills %1 of the translated text with the argument.
std::string Text(const char* source, const std::string& argument) {
    return Fill_Text(Ui_Text("dprobe", source), {argument});
}

// Appends the text for errno as it stands when this is called.
std::string System_Error(const std::string& what) { return what + ": " + std::strerror(errno); }

bool Write_All(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count = ::write(fd, contents.data() + written, contents.size() - written);
        // An interrupted write is retried. A count of zero returns false, so the loop cannot spin
        // for ever.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        // After a partial write, the next call resumes from this offset.
        written += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

std::string Replace_File_Atomically(const std::string& path, const std::string& contents) {
    struct stat existing {};
    // A missing path passes, since lstat fails. lstat does not follow links, so a link, even to a
    // regular file, is refused like a device.
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return Text(DPROBE_TRANSLATE_NOOP("dprobe", "%1은(는) 일반 파일이 아니라서 그대로 둡니다"), path);

    const std::filesystem::path target(path);
    // The temporary sits in the target's folder, so the rename stays within one file system; a
    // bare file name uses ".".
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A leading dot and no ".prom" ending: the textfile collector never reads a half file.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkostemp rewrites the X's in place, so it needs a writable copy that ends in NUL.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // O_CREAT | O_EXCL: never a link
    if (fd < 0)
        return System_Error(Text(DPROBE_TRANSLATE_NOOP("dprobe", "%1에 임시 파일을 만들 수 없습니다"), folder.string()));
    const std::string temporary(name.data());

    std::string failure;
    // 0644 replaces the 0600 that mkostemp creates with, so other users can read the result.
    if (::fchmod(fd, 0644) != 0)
        failure = System_Error(Text(DPROBE_TRANSLATE_NOOP("dprobe", "%1의 권한을 바꿀 수 없습니다"), temporary));
    else if (!Write_All(fd, contents))
        failure = System_Error(Text(DPROBE_TRANSLATE_NOOP("dprobe", "%1을(를) 쓸 수 없습니다"), temporary));
    else if (::fsync(fd) != 0)
        failure = System_Error(Text(DPROBE_TRANSLATE_NOOP("dprobe", "%1을(를) 디스크에 기록할 수 없습니다"), temporary));
    // close runs even after an earlier failure, but its own failure is reported only when nothing
    // failed before it.
    if (::close(fd) != 0 && failure.empty())
        failure = System_Error(Text(DPROBE_TRANSLATE_NOOP("dprobe", "%1을(를) 닫을 수 없습니다"), temporary));
    // The target is replaced only after the data is written, synced and closed without error.
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        failure = System_Error(Text(DPROBE_TRANSLATE_NOOP("dprobe", "%1을(를) 바꿀 수 없습니다"), path));
    if (!failure.empty())
        ::unlink(temporary.c_str());
    return failure;
}

} // namespace dprobe
