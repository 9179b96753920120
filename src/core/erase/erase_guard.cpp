#include "erase/erase_guard.h"

#include "drives/drive_enumeration.h"
#include "text/display_text.h"
#include "drives/read_disk_identity.h"

namespace dprobe {

namespace {

constexpr std::uint64_t SECTOR_BYTES = 512;

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace

bool Is_System_Disk(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions,
                    Volume_Information_Source& volumes) {
    return Holds_Operating_System(disk, partitions) || volumes.Holds_Running_System(disk.Device_Path);
}

std::string Erase_Confirmation_Text(const DiskStrcture& disk) {
    const std::string serial = Trim_Text(disk.Serial_Number);
    if (!serial.empty())
        return serial;
    const std::string model = Trim_Text(Shown_Model(disk));
    const std::string sectors = std::to_string(disk.Total_Sector);
    return model.empty() ? sectors : model + " " + sectors;
}

std::optional<Erase_Refusal> Check_Erase_Request(Drive_System& drives, Volume_Information_Source& volumes,
                                                 const DiskStrcture& chosen,
                                                 const std::vector<PartitionInfo>& chosen_volumes,
                                                 const std::string* typed_confirmation) {
    if (typed_confirmation && *typed_confirmation != Erase_Confirmation_Text(chosen))
        return Erase_Refusal{Erase_Refusal_Kind::Not_Confirmed, {}};
    if (Is_System_Disk(chosen, chosen_volumes, volumes))
        return Erase_Refusal{Erase_Refusal_Kind::System_Disk, {}};
    // Copied to memory the stick is neither mounted nor held: only this rule keeps it.
    if (volumes.Is_Boot_Medium(chosen.Device_Path))
        return Erase_Refusal{Erase_Refusal_Kind::Boot_Medium, {}};
    // The same exclusive read-write open the erase makes: the system refuses a drive it holds.
    auto opened = drives.Open(chosen.Device_Path, Open_Mode{.write = true, .direct = false, .exclusive = true});
    if (!opened)
        return Erase_Refusal{opened.error().kind == Failure_Kind::Busy ? Erase_Refusal_Kind::In_Use
                                                                        : Erase_Refusal_Kind::Missing,
                             opened.error().Describe()};
    return Check_Erase_Handle(*opened.value(), chosen.Identity);
}

std::optional<Erase_Refusal> Check_Erase_Handle(Drive_Device& device, const Disk_Identity& chosen) {
    // A backend that cannot tell (or has no disk administration at all) answers "not
    // supported": its node is a whole drive, and nothing it knows of is built on it. Any
    // other failure refuses.
    auto administration = device.Administration();
    Disk_Administration none;
    Disk_Administration& disk = administration ? *administration.value() : none;
    auto whole = disk.Whole_Drive();
    if (!whole && whole.error().kind != Failure_Kind::Not_Supported)
        return Erase_Refusal{Erase_Refusal_Kind::Missing, whole.error().Describe()};
    if (whole && !whole.value().empty())
        return Erase_Refusal{Erase_Refusal_Kind::Not_Whole_Drive, whole.value()};

    const Disk_Identity now = Read_Disk_Identity(device);
    if (!Same_Disk(chosen, now))
        return Erase_Refusal{Erase_Refusal_Kind::Drive_Changed, {}};

    auto users = disk.Users();
    if (!users && users.error().kind != Failure_Kind::Not_Supported)
        return Erase_Refusal{Erase_Refusal_Kind::In_Use, users.error().Describe()};
    if (users && !users.value().empty())
        return Erase_Refusal{Erase_Refusal_Kind::In_Use, Joined(users.value())};

    if (now.size_bytes == 0)
        return Erase_Refusal{Erase_Refusal_Kind::Empty_Drive, {}};
    if (now.size_bytes % SECTOR_BYTES != 0)
        return Erase_Refusal{Erase_Refusal_Kind::Partial_Sector, std::to_string(now.size_bytes) + " bytes"};
    return std::nullopt;
}

} // namespace dprobe
