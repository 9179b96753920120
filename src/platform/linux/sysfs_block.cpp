/*
 * Reads block-device facts from a sysfs tree whose root the caller passes, so the same code runs
 * on /sys or on a small fake tree. Small readers turn one-line attribute files into trimmed
 * strings or whole decimal numbers, and any read or parse failure becomes an empty optional.
 * Locate resolves a kernel name to its canonical device directory. Ancestry_Of splits that path
 * into the components and directories above it, and the bus, SCSI-type and partition queries walk
 * those lists. Nothing is cached: every call reads the filesystem again.
 */
#include "sysfs_block.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <string_view>
#include <system_error>

namespace dprobe {

namespace fs = std::filesystem;

namespace {

// An unopenable file or one with no readable line gives empty; getline drops the newline and the
// loop trims any other trailing whitespace, so "512 \n" becomes "512".
std::optional<std::string> Read_First_Line(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

// The whole trimmed line must be one unsigned decimal, because from_chars has to succeed and also
// consume every character: "512" gives 512, while "512 x", "-1", "" or a value above 2^64-1 give
// empty.
std::optional<std::uint64_t> Read_Number(const fs::path& file) {
    const std::optional<std::string> text = Read_First_Line(file);
    if (!text)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc{} || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

// An empty string is false, so a bare prefix such as "ata" with nothing after it never counts as
// numbered.
bool All_Digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "ata3" with prefix "ata", "usb1" with prefix "usb", ...
bool Is_Numbered(std::string_view component, std::string_view prefix) {
    return component.starts_with(prefix) && All_Digits(component.substr(prefix.size()));
}

// Colon-separated decimal numbers, exactly `count` of them ("0:0:0:0" is a SCSI device).
bool Is_Number_Tuple(std::string_view text, int count) {
    // Each pass takes the field up to the next colon, and only the last field may lack one:
    // "0:0:0:0" with count 4 passes, "0:0:0" fails on its third field, "1:2:3:4:5" fails because
    // its last field still holds a colon, and "0::0:0" fails on the empty field.
    for (int i = 0; i < count; ++i) {
        const std::size_t colon = text.find(':');
        const bool last = i == count - 1;
        if (last != (colon == std::string_view::npos))
            return false;
        if (!All_Digits(text.substr(0, colon)))
            return false;
        // On the last field the colon is npos, so substr(0, npos) has already taken the rest and
        // the text is simply cleared.
        text = last ? std::string_view{} : text.substr(colon + 1);
    }
    return true;
}

bool Is_Scsi_Device(std::string_view component) { return Is_Number_Tuple(component, 4); }

bool Is_Scsi_Host_Or_Target(std::string_view component) {
    // "target" is six characters, so substr(6) leaves the "2:0:0" of "target2:0:0" for the
    // three-number check.
    return Is_Numbered(component, "host") ||
           (component.starts_with("target") && Is_Number_Tuple(component.substr(6), 3));
}

// An mmc card: "mmc0:aaaa" (host number, then the card's relative address in hex).
bool Is_Mmc_Card(std::string_view component) {
    // The part before the first colon must be mmcN, and everything after it must be a non-empty
    // run of hex digits.
    const std::size_t colon = component.find(':');
    if (colon == std::string_view::npos || !Is_Numbered(component.substr(0, colon), "mmc"))
        return false;
    const std::string_view address = component.substr(colon + 1);
    return !address.empty() && std::all_of(address.begin(), address.end(),
                                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Rejects empty names, names with a slash and names that start with a dot, so a name like ".." or
// "../x" is never joined onto the sysfs paths below.
bool Is_Safe_Name(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.front() != '.';
}

// Where NAME sits under SYSFS/devices: the directory of a disk or partition, or for a
// SCSI generic node the SCSI device it belongs to.
std::optional<fs::path> Locate(const fs::path& sysfs_root, const std::string& name) {
    if (!Is_Safe_Name(name))
        return std::nullopt;
    // The candidates are tried in order, and the first one fs::canonical resolves with all links
    // followed wins. For an sg node the device link leads to its SCSI device directory.
    for (const fs::path& candidate : {sysfs_root / "class" / "block" / name, sysfs_root / "block" / name,
                                      sysfs_root / "class" / "scsi_generic" / name / "device",
                                      sysfs_root / "class" / "nvme" / name}) {
        std::error_code error;
        fs::path resolved = fs::canonical(candidate, error);
        if (!error)
            return resolved;
    }
    return std::nullopt;
}

// The components of a located device below the sysfs root, with the directory each names.
struct Ancestry {
    std::vector<std::string> components;
    std::vector<fs::path> directories;
};

Ancestry Ancestry_Of(const fs::path& sysfs_root, const fs::path& located) {
    std::error_code error;
    // The root is made canonical as well, so lexically_relative can match it against the canonical
    // located path even when the given root is itself a link.
    const fs::path root = fs::canonical(sysfs_root, error);
    Ancestry ancestry;
    fs::path directory = root;
    // For a located path of sysfs/devices/pci0000:00/.../ata3/host2/target2:0:0/2:0:0:0/block/sda,
    // the components run from "devices" to "sda", and directories[i] is the root joined with
    // components 0 through i.
    for (const fs::path& part : located.lexically_relative(root)) {
        directory /= part;
        ancestry.components.push_back(part.string());
        ancestry.directories.push_back(directory);
    }
    return ancestry;
}

// libata names the link of port ataN "linkN"; a parallel ATA link reports no SATA speed.
int Ata_Port_Bus(const fs::path& sysfs_root, std::string_view port_component) {
    // "ata3" gives port number "3" and so the link directory link3.
    const std::string port_number{port_component.substr(3)};
    const auto speed = Read_First_Line(sysfs_root / "class" / "ata_link" / ("link" + port_number) / "sata_spd");
    // SATA results both when sata_spd contains "Gbps" and when the attribute cannot be read; ATA
    // results only when a value is read that lacks "Gbps".
    if (speed && speed->find("Gbps") == std::string::npos)
        return BUS_ATA;
    return BUS_SATA;
}

int Classify_Bus(const fs::path& sysfs_root, const std::string& name, const Ancestry& ancestry) {
    const std::vector<std::string>& parts = ancestry.components;
    const auto any = [&](auto predicate) { return std::any_of(parts.begin(), parts.end(), predicate); };
    const auto starts = [](std::string_view prefix) {
        return [prefix](const std::string& part) { return part.starts_with(prefix); };
    };

    // Order decides: an ancestry can hold several markers at once, such as a usbN hub above a SCSI
    // host, and the first matching test wins. A loop device is picked by its own name before its
    // ancestry is looked at.
    if (name.starts_with("loop"))
        return BUS_FILE_BACKED_VIRTUAL;
    if (any([](const std::string& part) { return Is_Numbered(part, "usb"); }))
        return BUS_USB;
    if (any(starts("nvme")))
        return BUS_NVME;
    if (any(starts("end_device-")) || any(starts("expander-")))
        return BUS_SAS;
    if (any(starts("rport-")))
        return BUS_FIBRE;
    if (any([](const std::string& part) { return Is_Numbered(part, "session"); }))
        return BUS_ISCSI;
    // The first ataN component from the top decides, and the port's link attribute is read from
    // class/ata_link rather than from the ancestry.
    for (const std::string& part : parts)
        if (Is_Numbered(part, "ata"))
            return Ata_Port_Bus(sysfs_root, part);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (Is_Mmc_Card(parts[i]))
            return Read_First_Line(ancestry.directories[i] / "type") == "MMC" ? BUS_MMC : BUS_SD;
    // virtio-blk puts the disk right under the virtio device; a virtio-scsi disk sits under
    // a SCSI host below it and counts as SCSI.
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i] == "block" && Is_Numbered(parts[i - 1], "virtio"))
            return BUS_VIRTUAL;
    // The fallback for any SCSI host, target or H:C:T:L component that no earlier test claimed.
    if (any([](const std::string& part) { return Is_Scsi_Host_Or_Target(part) || Is_Scsi_Device(part); }))
        return BUS_SCSI;
    return BUS_UNKNOWN;
}

} // namespace

std::vector<Sysfs_Block_Entry> Sysfs_Block_Entries(const fs::path& sysfs_root) {
    std::vector<Sysfs_Block_Entry> entries;
    std::error_code error;
    // With the error_code overload, a missing or unreadable block directory yields an empty list
    // instead of an exception.
    for (const fs::directory_entry& item : fs::directory_iterator(sysfs_root / "block", error)) {
        Sysfs_Block_Entry entry;
        entry.name = item.path().filename().string();
        std::error_code link_error;
        // The error_code overload makes a broken or unreadable device link read as false instead
        // of throwing.
        entry.has_device_link = fs::exists(item.path() / "device", link_error);
        // Hidden only when the attribute reads exactly 1; a missing size reads as 0 sectors.
        entry.hidden = Read_Number(item.path() / "hidden") == 1u;
        entry.size_sectors = Read_Number(item.path() / "size").value_or(0);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<int> Sysfs_Bus_Type(const fs::path& sysfs_root, const std::string& name) {
    const std::optional<fs::path> located = Locate(sysfs_root, name);
    if (!located)
        return std::nullopt;
    return Classify_Bus(sysfs_root, name, Ancestry_Of(sysfs_root, *located));
}

std::optional<int> Sysfs_Scsi_Device_Type(const fs::path& sysfs_root, const std::string& name) {
    const std::optional<fs::path> located = Locate(sysfs_root, name);
    if (!located)
        return std::nullopt;
    const Ancestry ancestry = Ancestry_Of(sysfs_root, *located);
    // Walks from the deepest component upward so the nearest H:C:T:L directory is used. The i-- >
    // 0 form visits size-1 down to 0 and also handles an empty list.
    for (std::size_t i = ancestry.components.size(); i-- > 0;) {
        if (Is_Scsi_Device(ancestry.components[i])) {
            const auto type = Read_Number(ancestry.directories[i] / "type");
            if (!type)
                return std::nullopt;
            return static_cast<int>(*type);
        }
    }
    return std::nullopt;
}

std::optional<Pcie_Link> Sysfs_Pcie_Link(const fs::path& sysfs_root, const std::string& name) {
    // A namespace's `device` is its controller, or with native multipath the subsystem that
    // lists its controllers; a controller's `device` is the PCI function.
    fs::path pci = sysfs_root / "class" / "nvme" / name / "device";
    // A name without a class/nvme entry is taken as a namespace block device. Its parent's own
    // device is tried first as the PCI function; when that has no current_link_speed (the
    // subsystem case), the first nvme* entry under the parent whose device has the attribute is
    // used, in directory order.
    if (!fs::exists(sysfs_root / "class" / "nvme" / name)) {
        const fs::path parent = sysfs_root / "class" / "block" / name / "device";
        pci = parent / "device";
        std::error_code error;
        if (!fs::exists(pci / "current_link_speed", error))
            for (const fs::directory_entry& entry : fs::directory_iterator(parent, error))
                if (entry.path().filename().string().starts_with("nvme") && fs::exists(entry.path() / "device" / "current_link_speed", error)) {
                    pci = entry.path() / "device";
                    break;
                }
    }
    const std::optional<std::string> speed = Read_First_Line(pci / "current_link_speed");
    // A missing or empty current speed means no PCI link at all. When only the other attributes
    // are missing, the widths read 0 and the maximum speed reads "".
    if (!speed || speed->empty())
        return std::nullopt;
    Pcie_Link link;
    link.speed = *speed;
    link.width = static_cast<unsigned>(Read_Number(pci / "current_link_width").value_or(0));
    link.max_speed = Read_First_Line(pci / "max_link_speed").value_or("");
    link.max_width = static_cast<unsigned>(Read_Number(pci / "max_link_width").value_or(0));
    return link;
}

std::optional<std::string> Sysfs_Device_Name(const fs::path& sysfs_root, bool block_device, unsigned major,
                                              unsigned minor) {
    // For example, dev/block/8:0 is a link to the device directory, and the last component of its
    // canonical path is the kernel name, such as "sda".
    const fs::path link = sysfs_root / "dev" / (block_device ? "block" : "char") /
                          (std::to_string(major) + ":" + std::to_string(minor));
    std::error_code error;
    const fs::path resolved = fs::canonical(link, error);
    if (error)
        return std::nullopt;
    return resolved.filename().string();
}

std::vector<Partition_Entry> Sysfs_Partitions(const fs::path& sysfs_root, const fs::path& dev_root,
                                              const std::string& disk_name) {
    const std::optional<fs::path> disk = Locate(sysfs_root, disk_name);
    if (!disk)
        return {};
    std::vector<std::pair<std::uint64_t, Partition_Entry>> numbered;
    std::error_code error;
    for (const fs::directory_entry& item : fs::directory_iterator(*disk, error)) {
        std::error_code type_error;
        // Links inside the disk directory are skipped before any attribute is read. A real
        // partition directory is recognised by having readable partition, start and size numbers.
        if (item.is_symlink(type_error) || !item.is_directory(type_error))
            continue;
        const auto number = Read_Number(item.path() / "partition");
        const auto start = Read_Number(item.path() / "start");
        const auto size = Read_Number(item.path() / "size");
        if (!number || !start || !size)
            continue;
        Partition_Entry entry;
        entry.name = item.path().filename().string();
        entry.path = (dev_root / entry.name).string();
        entry.start_sector = *start;
        entry.sector_count = *size;
        numbered.emplace_back(*number, std::move(entry));
    }
    // Directory iteration has no set order, so the entries are sorted by the partition attribute
    // and then stripped of that key.
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<Partition_Entry> partitions;
    for (auto& [number, entry] : numbered)
        partitions.push_back(std::move(entry));
    return partitions;
}

} // namespace dprobe
