/*
 * Sends each path to the image backend when it names a regular file and to the real drives
 * otherwise. It also resolves a DRIVE argument against the real drive list.
 */
#include "drive_resolver.h"

#include "image_drive.h"

#include <charconv>

namespace dprobe {

Drive_System& Drive_Resolver::For(const std::string& path) {
    return Is_Regular_File(path) ? images_ : real_drives_;
}

Device_Result<std::unique_ptr<Drive_Device>> Drive_Resolver::Open(const std::string& path, Open_Mode mode) {
    return For(path).Open(path, mode);
}

std::vector<Partition_Entry> Drive_Resolver::Partitions(const std::string& path) {
    return For(path).Partitions(path);
}

std::optional<Drive_Resolver::Resolved> Drive_Resolver::Resolve(const std::string& drive_argument) {
    int number = -1;
    const char* end = drive_argument.data() + drive_argument.size();
    const auto [parsed_to, error] = std::from_chars(drive_argument.data(), end, number);
    // The whole argument must parse as an int: "2" is a number, while "2x" or an empty string is
    // taken as a path.
    const bool is_number = !drive_argument.empty() && error == std::errc{} && parsed_to == end;

    const auto listed = real_drives_.Enumerate();
    for (const Drive_Entry& entry : listed)
        if ((is_number && entry.number == number) || (!is_number && entry.path == drive_argument))
            return Resolved{entry.path, entry.number};
    // A number that matches no listed drive fails. A path that is not listed still passes, with
    // number -1.
    if (is_number)
        return std::nullopt;
    return Resolved{drive_argument, -1};
}

} // namespace dprobe
