#include "linux_inventory.h"

#include "sysfs_block.h"
#include "text/display_text.h"

#include <libudev.h>

#include <fstream>
#include <memory>
#include <optional>

namespace dprobe {

namespace fs = std::filesystem;

namespace {

struct Udev_Deleter {
    void operator()(udev* handle) const { udev_unref(handle); }
    void operator()(udev_device* device) const { udev_device_unref(device); }
};
using Udev_Handle = std::unique_ptr<udev, Udev_Deleter>;
using Udev_Device = std::unique_ptr<udev_device, Udev_Deleter>;

// A sysfs attribute without its line end; empty when absent.
std::string Read_Attribute(const fs::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Unit serial number VPD page (80h) of a SCSI device: length at byte 3, the text after byte 4.
std::string Read_Vpd_Serial(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (page.size() < 4)
        return "";
    const std::size_t length = static_cast<unsigned char>(page[3]);
    return page.substr(4, length);
}

struct Inventory_Texts {
    std::string model, serial, firmware;
};

std::optional<Inventory_Texts> From_Udev(udev* handle, const std::string& name) {
    if (!handle)
        return std::nullopt;
    Udev_Device device(udev_device_new_from_subsystem_sysname(handle, "block", name.c_str()));
    if (!device)
        return std::nullopt;
    const char* model = udev_device_get_property_value(device.get(), "ID_MODEL_ENC");
    if (!model)
        model = udev_device_get_property_value(device.get(), "ID_MODEL");
    if (!model)  // no udev database here (no udev daemon): sysfs answers instead
        return std::nullopt;
    const char* serial = udev_device_get_property_value(device.get(), "ID_SERIAL_SHORT");
    const char* firmware = udev_device_get_property_value(device.get(), "ID_REVISION");
    return Inventory_Texts{Decode_Udev_Text(model), serial ? serial : "", firmware ? firmware : ""};
}

// The serial number a USB device reports of itself (what udev's ID_SERIAL_SHORT is made of),
// from the nearest USB device above the disk; empty when the disk is not on USB.
std::string Usb_Device_Serial(const fs::path& device) {
    std::error_code error;
    for (fs::path directory = fs::canonical(device, error); !error && directory.has_relative_path();
         directory = directory.parent_path()) {
        if (fs::exists(directory / "idVendor"))
            return Read_Attribute(directory / "serial");
    }
    return "";
}

// Fixed-width fields (16 characters for SCSI models, 40 for NVMe) come padded: trimmed here.
Inventory_Texts From_Sysfs(const fs::path& sysfs_root, const std::string& name) {
    const fs::path block = sysfs_root / "block" / name;
    const fs::path device = block / "device";
    Inventory_Texts texts;
    if (fs::exists(device / "firmware_rev")) {  // an NVMe controller
        texts.model = Read_Attribute(device / "model");
        texts.serial = Read_Attribute(device / "serial");
        texts.firmware = Read_Attribute(device / "firmware_rev");
    } else if (fs::exists(device / "fwrev")) {  // an SD/MMC card
        texts.model = Read_Attribute(device / "name");
        texts.serial = Read_Attribute(device / "serial");
        texts.firmware = Read_Attribute(device / "fwrev");
    } else {  // SCSI (and ATA, USB behind it), or virtio with a serial of its own
        texts.model = Read_Attribute(device / "model");
        texts.firmware = Read_Attribute(device / "rev");
        texts.serial = fs::exists(block / "serial") ? Read_Attribute(block / "serial")
                                                    : Read_Vpd_Serial(device / "vpd_pg80");
        if (Trim_Text(texts.serial).empty())
            texts.serial = Usb_Device_Serial(device);
    }
    texts.model = Trim_Text(texts.model);
    return texts;
}

} // namespace

std::string Decode_Udev_Text(const std::string& encoded) {
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '\\' && i + 3 < encoded.size() && encoded[i + 1] == 'x') {
            const int high = Hex_Digit(encoded[i + 2]);
            const int low = Hex_Digit(encoded[i + 3]);
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                i += 3;
                continue;
            }
        }
        decoded += encoded[i];
    }
    return decoded;
}

bool Linux_Inventory::Query_WMI_Disks(std::vector<DiskStrcture>& list) {
    // udev describes the running system only: a sysfs tree elsewhere (tests) is read as it is.
    Udev_Handle handle(sysfs_root_ == "/sys" ? udev_new() : nullptr);
    for (const Drive_Entry& entry : drives_.Enumerate()) {
        const std::string name = fs::path(entry.path).filename().string();
        if (!fs::exists(sysfs_root_ / "block" / name / "device"))
            continue;  // loop devices: the system keeps no inventory of them
        const Inventory_Texts texts = From_Udev(handle.get(), name).value_or(From_Sysfs(sysfs_root_, name));
        const bool removable = Read_Attribute(sysfs_root_ / "block" / name / "removable") == "1" ||
                               Sysfs_Bus_Type(sysfs_root_, name) == BUS_USB;
        DiskStrcture record;
        record.Drive_Number = entry.number;
        record.Model = texts.model;
        record.Serial_Number = Trim_Text(texts.serial);
        record.Firmware = Trim_Text(texts.firmware);
        record.Media_Type = removable ? "Removable Media" : "Fixed hard disk media";
        list.push_back(record);
    }
    return true;
}

} // namespace dprobe
