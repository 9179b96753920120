/*
 * Fills D_PROBE's public fields from one drive. Each Read_SMART overload finds or opens the
 * device; success passes through Read_From and every failure through Fail, so the fields describe
 * the latest attempt. Read_From stores the decoded health and, for ATA drives, the raw SMART
 * blocks. Fail clears all of them and keeps the error number and its description.
 */
#include "health/d_probe.h"
#include "drives/read_disk_identity.h"

namespace dprobe {

bool D_PROBE::Read_SMART(std::int32_t drive_number) {
    // Enumerates the drives anew on each call and reads the first entry carrying that number.
    for (const Drive_Entry& entry : system_.Enumerate())
        if (entry.number == drive_number)
            return Read_SMART(entry.path);
    return Fail(dprobe::Failure(Failure_Kind::Not_Found, "no drive number " + std::to_string(drive_number)));
}

bool D_PROBE::Read_SMART(const std::string& path) {
    auto device = system_.Open(path, Open_Mode{});
    if (!device)
        return Fail(device.error());
    // Cleared before reading so that a success leaves no errno from an earlier failure. A failure
    // in Read_From sets it again through Fail.
    Last_Error = 0;
    return Read_From(*device.value());
}

bool D_PROBE::Read_SMART(const std::string& path, const Disk_Identity& chosen) {
    auto device = system_.Open(path, Open_Mode{});
    if (!device)
        return Fail(device.error());
    // The identity is read on the same opened handle that then reads SMART, so the check and the
    // data come from one device.
    if (!Same_Disk(chosen, Read_Disk_Identity(*device.value())))
        return Fail(dprobe::Failure(Failure_Kind::Gone, "another disk now stands behind " + path));
    Last_Error = 0;
    return Read_From(*device.value());
}

// An NVMe drive has no attribute rows and succeeds with its health log alone.
bool D_PROBE::Read_From(Drive_Device& device) {
    auto health = Read_Drive_Health(device);
    if (!health)
        return Fail(health.error());
    Health = std::move(health.value());
    SMART_List = Health.rows;
    if (Health.ata) {
        Smart_Data = Health.ata->smart_data;
        Smart_Thresholds = Health.ata->smart_thresholds;
        // An ATA read reports one data block's size. An NVMe read reports the length of its health
        // log.
        Bytes_Returned = ATA_BLOCK_SIZE;
    } else {
        Smart_Data.reset();
        Smart_Thresholds.reset();
        Bytes_Returned = static_cast<std::uint32_t>(Health.nvme->health_log.size());
    }
    Failure.clear();
    return true;
}

bool D_PROBE::Fail(const Device_Error& error) {
    Last_Error = static_cast<std::uint32_t>(error.error_number);
    Bytes_Returned = 0;
    SMART_List.clear();
    Smart_Data.reset();
    Smart_Thresholds.reset();
    Health = Drive_Health{};
    Failure = error.Describe();
    return false;
}

} // namespace dprobe
