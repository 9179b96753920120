/*
 * Reads a drive's SMART attribute table into this object's fields. A drive number or path leads to
 * an opened device, which must accept ATA commands and answer SMART READ DATA and then SMART READ
 * THRESHOLDS. Every failing step goes through Fail, which empties the list and both stored blocks
 * and records the error, so the fields hold either one full read or one failure, never a mix.
 */
#include "d_probe.h"

namespace dprobe {

// The first enumerated entry with this number is read; if no entry matches, the result is a
// Not_Found failure.
bool D_PROBE::Read_SMART(std::int32_t drive_number) {
    for (const Drive_Entry& entry : system_.Enumerate())
        if (entry.number == drive_number)
            return Read_SMART(entry.path);
    return Fail(dprobe::Failure(Failure_Kind::Not_Found, "no drive number " + std::to_string(drive_number)));
}

bool D_PROBE::Read_SMART(const std::string& path) {
    auto device = system_.Open(path, Open_Mode{});
    if (!device)
        return Fail(device.error());
    Last_Error = 0;
    return Read_From(*device.value());
}

bool D_PROBE::Read_SMART(const std::string& path, const Disk_Identity& chosen) {
    auto device = system_.Open(path, Open_Mode{});
    if (!device)
        return Fail(device.error());
    // Stops the read if the path now leads to a different disk from the one chosen earlier.
    if (!Same_Disk(chosen, Read_Disk_Identity(*device.value())))
        return Fail(dprobe::Failure(Failure_Kind::Gone, "another disk now stands behind " + path));
    Last_Error = 0;
    return Read_From(*device.value());
}

bool D_PROBE::Read_From(Drive_Device& device) {
    auto capable = device.Accepts_Ata_Commands();
    if (!capable)
        return Fail(capable.error());
    if (!capable.value())
        return Fail(dprobe::Failure(Failure_Kind::Not_Supported, "the device carries no ATA commands"));

    auto data = device.Ata_Pio_In(SMART_READ_DATA);
    if (!data)
        return Fail(data.error());
    Bytes_Returned = ATA_BLOCK_SIZE;

    auto thresholds = device.Ata_Pio_In(SMART_READ_THRESHOLDS);
    if (!thresholds)
        return Fail(thresholds.error());
    Bytes_Returned = ATA_BLOCK_SIZE;

    // The blocks are stored only after parsing yields at least one row.
    SMART_List = Parse_SMART_Rows(data.value(), &thresholds.value());
    if (SMART_List.empty())
        return Fail(dprobe::Failure(Failure_Kind::Not_Supported, "the drive reports no SMART attributes"));
    Smart_Data = data.value();
    Smart_Thresholds = thresholds.value();
    Failure.clear();
    return true;
}

bool D_PROBE::Fail(const Device_Error& error) {
    Last_Error = static_cast<std::uint32_t>(error.error_number);
    Bytes_Returned = 0;
    SMART_List.clear();
    Smart_Data.reset();
    Smart_Thresholds.reset();
    Failure = error.Describe();
    return false;
}

} // namespace dprobe
