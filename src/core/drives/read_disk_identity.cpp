/*
 * Builds the Disk_Identity that erase checks compare against. Make_Disk_Identity packs size, model
 * and serial with the instance taken from the disk's administration. Read_Disk_Identity asks the
 * drive afresh in the probe's order: ATA IDENTIFY first, then Identify Controller through
 * Nvme_Controller_Of, otherwise empty texts.
 */
#include "drives/read_disk_identity.h"

#include "ata/identify_data.h"
#include "nvme/nvme_admin_commands.h"
#include "nvme/nvme_identify.h"

namespace dprobe {

Disk_Identity Make_Disk_Identity(Drive_Device& device, std::uint64_t size_bytes, std::string model, std::string serial) {
    Disk_Identity identity;
    // Either step failing leaves the instance at its default rather than failing the identity.
    if (auto administration = device.Administration())
        if (auto instance = administration.value()->Disk_Instance())
            identity.instance = instance.value();
    identity.size_bytes = size_bytes;
    identity.model = std::move(model);
    identity.serial = std::move(serial);
    return identity;
}

Disk_Identity Read_Disk_Identity(Drive_Device& device) {
    auto geometry = Geometry_Of(device);
    // No geometry gives a size of 0.
    const std::uint64_t size_bytes = geometry ? geometry.value().size_bytes : 0;
    auto identify = Ata_Pio_In(device, IDENTIFY_DEVICE);
    if (identify && Identify_Block_Answered(identify.value())) {
        const Ata_Block stored = Exchange_Word_Bytes(identify.value());
        return Make_Disk_Identity(device, size_bytes, Identify_Model(stored), Identify_Serial(stored));
    }
    if (auto controller = Nvme_Controller_Of(device)) {
        const Nvme_Controller_Identity named = Parse_Nvme_Identify_Controller(*controller);
        return Make_Disk_Identity(device, size_bytes, named.model, named.serial);
    }
    return Make_Disk_Identity(device, size_bytes, "", "");
}

std::optional<Nvme_Identify_Data> Nvme_Controller_Of(Drive_Device& device) {
    const auto bus = Bus_Type_Of(device);
    auto nvme = device.Nvme_Admin();
    // Both the NVMe bus type and a working admin channel are required, and either missing gives
    // nothing.
    if (!bus || bus.value() != BUS_NVME || !nvme)
        return std::nullopt;
    auto controller = Nvme_Identify(*nvme.value(), Nvme_Identify_Target::Controller);
    return controller ? std::optional<Nvme_Identify_Data>(controller.value()) : std::nullopt;
}

} // namespace dprobe
