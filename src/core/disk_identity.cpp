/*
 * Gathers the instance, size, model and serial of the disk behind an open handle, and compares two
 * such identities field by field.
 */
#include "disk_identity.h"

#include "identify_data.h"
#include "query_disk.h"

namespace dprobe {

Disk_Identity Make_Disk_Identity(Drive_Device& device, std::uint64_t size_bytes, const Ata_Block* identify) {
    Disk_Identity identity;
    if (auto instance = device.Disk_Instance())
        identity.instance = instance.value();
    identity.size_bytes = size_bytes;
    if (identify) {
        // The model and serial helpers read the block with each word's two bytes exchanged, as the
        // stored IDENTIFY keeps it.
        const Ata_Block stored = Exchange_Word_Bytes(*identify);
        identity.model = Identify_Model(stored);
        identity.serial = Identify_Serial(stored);
    }
    return identity;
}

Disk_Identity Read_Disk_Identity(Drive_Device& device) {
    auto geometry = device.Geometry();
    auto identify = device.Ata_Pio_In(IDENTIFY_DEVICE);
    // An IDENTIFY that fails, or whose block does not count as answered, leaves model and serial
    // empty; a missing geometry gives size 0.
    const bool answered = identify && Identify_Block_Answered(identify.value());
    return Make_Disk_Identity(device, geometry ? geometry.value().size_bytes : 0,
                              answered ? &identify.value() : nullptr);
}

bool Same_Disk(const Disk_Identity& chosen, const Disk_Identity& now) {
    return chosen.instance == now.instance && chosen.model == now.model && chosen.serial == now.serial &&
           chosen.size_bytes == now.size_bytes;
}

} // namespace dprobe
