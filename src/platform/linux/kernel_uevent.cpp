#include "kernel_uevent.h"

#include <algorithm>
#include <map>
#include <string>

namespace dprobe {

namespace {

// A device name as /dev holds it: no control character, no way out of /dev.
bool Plain_Device_Name(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
           std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

} // namespace

std::optional<Drive_Change> Drive_Change_Of(std::string_view action, std::string_view name) {
    if (!Plain_Device_Name(name))
        return std::nullopt;
    Drive_Change change;
    change.device_path = "/dev/" + std::string(name);
    if (action == "add")
        change.kind = Drive_Change::Kind::Added;
    else if (action == "remove")
        change.kind = Drive_Change::Kind::Removed;
    else
        return std::nullopt;
    return change;
}

std::optional<Drive_Change> Parse_Kernel_Uevent(std::string_view message) {
    // The header ("add@/devices/...") ends at the first NUL; KEY=VALUE fields follow, each
    // ended by a NUL (the last one perhaps not, when cut).
    const std::size_t header_end = message.find('\0');
    if (header_end == std::string_view::npos || message.substr(0, header_end).find('@') == std::string_view::npos)
        return std::nullopt;
    std::map<std::string_view, std::string_view> fields;
    for (std::size_t at = header_end + 1; at < message.size();) {
        const std::size_t end = std::min(message.find('\0', at), message.size());
        const std::string_view field = message.substr(at, end - at);
        if (const std::size_t equals = field.find('='); equals != std::string_view::npos)
            fields.emplace(field.substr(0, equals), field.substr(equals + 1));
        at = end + 1;
    }
    const auto value = [&](std::string_view key) {
        const auto found = fields.find(key);
        return found == fields.end() ? std::string_view() : found->second;
    };
    if (value("SUBSYSTEM") != "block" || value("DEVTYPE") != "disk")
        return std::nullopt;
    return Drive_Change_Of(value("ACTION"), value("DEVNAME"));
}

} // namespace dprobe
