/*
 * Gives image drives an inventory and volumes. Read_Image_Inventory turns the IMAGE.inventory
 * sidecar into key=value pairs, Query_WMI_Disks builds one record for each enumerated image that
 * has such pairs, and Mbr_Partitions reads the four primary entries of sector 0. The sidecar is
 * read again on every query.
 */
#include "image_inventory.h"

#include "small_file.h"
#include "text/display_text.h"

#include <sstream>

namespace dprobe {

std::string Inventory_Sidecar(const std::string& image) { return image + ".inventory"; }

std::map<std::string, std::string> Read_Image_Inventory(const std::string& image) {
    std::map<std::string, std::string> values;
    // A few lines of text; anything else (no file, a FIFO, a huge file) gives no values.
    const auto text = Read_Small_File(Inventory_Sidecar(image), 64 * 1024);
    // A failed read parses as empty text, so the map comes back empty.
    std::istringstream lines(text ? text.value() : std::string());
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        // An empty line has no '=', so line[0] is only read on non-empty lines. The value is
        // everything after the first '=', and a repeated key keeps its last value.
        if (equals != std::string::npos && line[0] != '#')
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::vector<Partition_Entry> Mbr_Partitions(const unsigned char* sector0, const std::string& name,
                                            const std::string& path_prefix) {
    std::vector<Partition_Entry> partitions;
    // Without 55AA at bytes 510-511, the sector is taken as holding no MBR.
    if (sector0[510] != 0x55 || sector0[511] != 0xAA)
        return partitions;
    for (int i = 0; i < 4; ++i) {
        // Entries are 16 bytes each from offset 446. Byte 4 is the type, and bytes 8-11 and 12-15
        // are the first sector and the sector count, both little-endian.
        const unsigned char* entry = sector0 + 446 + 16 * i;
        const unsigned type = entry[4];
        auto little_endian = [](const unsigned char* p) {
            return std::uint64_t(p[0]) | std::uint64_t(p[1]) << 8 | std::uint64_t(p[2]) << 16 | std::uint64_t(p[3]) << 24;
        };
        const std::uint64_t start = little_endian(entry + 8);
        const std::uint64_t count = little_endian(entry + 12);
        // Names follow the slot, not the count of kept entries: if only slot 3 is used, the
        // partition is NAMEp3.
        if (type == 0 || type == 0xEE || count == 0)
            continue;
        const std::string suffix = "p" + std::to_string(i + 1);
        partitions.push_back({name + suffix, path_prefix + suffix, start, count});
    }
    return partitions;
}

bool Image_Inventory::Query_WMI_Disks(std::vector<DiskStrcture>& list) {
    for (const Drive_Entry& entry : drives_.Enumerate()) {
        const auto values = Read_Image_Inventory(entry.path);
        if (values.empty())
            continue;
        auto value = [&](const char* key) {
            const auto found = values.find(key);
            return found == values.end() ? std::string() : found->second;
        };
        DiskStrcture record;
        record.Drive_Number = entry.number;
        record.Model = value("model");
        record.Serial_Number = Trim_Text(value("serial"));
        record.Firmware = Trim_Text(value("firmware"));
        record.Media_Type = Trim_Text(value("media"));
        list.push_back(record);
    }
    return true;
}

} // namespace dprobe
