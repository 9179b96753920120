/*
 * Exposes a device's optional channels as results. Each accessor turns a null channel from the
 * device's Offered_ hooks into a Not_Supported failure that names the channel. The free helpers
 * below chain that lookup with one call on the channel and pass either failure straight through.
 */
#include "device/drive_device.h"

namespace dprobe {

namespace {

template <typename Channel>
Device_Result<Channel*> Offered(Channel* channel, const char* what) {
    if (!channel)
        return Unsupported(what);
    return channel;
}

} // namespace

Device_Result<Block_Io*> Drive_Device::Blocks() { return Offered(Offered_Block_Io(), "block I/O"); }
Device_Result<Ata_Channel*> Drive_Device::Ata() { return Offered(Offered_Ata_Channel(), "ATA commands"); }
Device_Result<Nvme_Admin_Channel*> Drive_Device::Nvme_Admin() {
    return Offered(Offered_Nvme_Admin_Channel(), "NVMe commands");
}
Device_Result<Disk_Administration*> Drive_Device::Administration() {
    return Offered(Offered_Disk_Administration(), "disk administration");
}

Device_Result<Drive_Geometry> Geometry_Of(Drive_Device& device) {
    auto blocks = device.Blocks();
    if (!blocks)
        return blocks.error();
    return blocks.value()->Geometry();
}

Device_Result<int> Bus_Type_Of(Drive_Device& device) {
    auto administration = device.Administration();
    if (!administration)
        return administration.error();
    return administration.value()->Bus_Type();
}

// Forwards to the channel overload, which also rejects answers that are not exactly one block.
Device_Result<Ata_Block> Ata_Pio_In(Drive_Device& device, const Ata_Registers& registers) {
    auto ata = device.Ata();
    if (!ata)
        return ata.error();
    return Ata_Pio_In(*ata.value(), registers);
}

} // namespace dprobe
