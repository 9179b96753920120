/*
 * Decides whether an erase may start on a drive and, when it may not, returns a typed
 * Erase_Refusal. Check_Erase_Request first runs the checks that need only the probed records: the
 * typed confirmation, the system disk and the boot medium. It then opens the drive exclusively for
 * writing and hands that handle to Check_Erase_Handle, which compares the live drive with the one
 * that was chosen. Check_Erase_Handle can also be called on its own, on a handle opened elsewhere.
 * The first failing check wins, so the order of checks decides which refusal the operator sees.
 */
#include "erase/erase_guard.h"

#include "drives/drive_enumeration.h"
#include "text/display_text.h"
#include "drives/read_disk_identity.h"

namespace dprobe {

namespace {

// Drive sizes must be whole multiples of this: 1000 bytes leaves 488 over and is refused as
// Partial_Sector.
constexpr std::uint64_t SECTOR_BYTES = 512;

// Joins the items with commas: {"a", "b"} gives "a, b", and no items give an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Keeps, in their order, the handles whose writing flag equals `writing`: true picks the writers,
// which refuse an erase, and false picks the readers, which are only named.
std::vector<Process_Handle> Handles_Of(const std::vector<Process_Handle>& handles, bool writing) {
    std::vector<Process_Handle> chosen;
    for (const Process_Handle& handle : handles)
        if (handle.writing == writing)
            chosen.push_back(handle);
    return chosen;
}

} // namespace

std::string Process_List_Text(const std::vector<Process_Handle>& processes) {
    std::vector<std::string> names;
    for (const Process_Handle& process : processes)
        names.push_back("PID " + std::to_string(process.pid) + " " + Displayable_Text(process.command));
    return Joined(names);
}

// Any failure on the way (the open, the administration or the handle list) gives an empty list,
// since readers never block an erase.
std::vector<Process_Handle> Erase_Readers(Drive_System& drives, const std::string& path) {
    auto opened = drives.Open(path, Open_Mode{});
    if (!opened)
        return {};
    auto administration = opened.value()->Administration();
    if (!administration)
        return {};
    const auto handles = administration.value()->Open_Handles();
    return handles ? Handles_Of(handles.value(), false) : std::vector<Process_Handle>{};
}

bool Is_System_Disk(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions,
                    Volume_Information_Source& volumes) {
    return Holds_Operating_System(disk, partitions) || volumes.Holds_Running_System(disk.Device_Path);
}

// The serial is trimmed first, so a serial of only spaces counts as none. A model "M" with 2000
// sectors gives "M 2000"; with no model it gives just "2000".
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
    // A null pointer skips this comparison. When a confirmation is given it must match exactly,
    // with no trimming or case folding of the typed text.
    if (typed_confirmation && *typed_confirmation != Erase_Confirmation_Text(chosen))
        return Erase_Refusal{Erase_Refusal_Kind::Not_Confirmed, {}};
    if (Is_System_Disk(chosen, chosen_volumes, volumes))
        return Erase_Refusal{Erase_Refusal_Kind::System_Disk, {}};
    // Copied to memory the stick is neither mounted nor held: only this rule keeps it.
    if (volumes.Is_Boot_Medium(chosen.Device_Path))
        return Erase_Refusal{Erase_Refusal_Kind::Boot_Medium, {}};
    // The same exclusive read-write open the erase makes: the system refuses a drive it holds.
    auto opened = drives.Open(chosen.Device_Path, Open_Mode{.write = true, .direct = false, .exclusive = true});
    if (!opened) {
        // Busy maps to In_Use, Permission to No_Permission, and every other failure to Missing;
        // the system's own description travels as the detail.
        const Failure_Kind kind = opened.error().kind;
        return Erase_Refusal{kind == Failure_Kind::Busy         ? Erase_Refusal_Kind::In_Use
                             : kind == Failure_Kind::Permission ? Erase_Refusal_Kind::No_Permission
                                                                : Erase_Refusal_Kind::Missing,
                             opened.error().Describe()};
    }
    // The probed identity goes along so that the handle check notices when another disk now stands
    // behind the same path.
    return Check_Erase_Handle(*opened.value(), chosen.Identity);
}

std::optional<Erase_Refusal> Check_Erase_Handle(Drive_Device& device, const Disk_Identity& chosen) {
    // A backend that cannot tell (or has no disk administration at all) answers "not
    // supported": its node is a whole drive, and nothing it knows of is built on it. Any
    // other failure refuses.
    auto administration = device.Administration();
    // Used when Administration() fails, so every later query on the disk goes to this
    // default-built object instead.
    Disk_Administration none;
    Disk_Administration& disk = administration ? *administration.value() : none;
    auto whole = disk.Whole_Drive();
    if (!whole && whole.error().kind != Failure_Kind::Not_Supported)
        return Erase_Refusal{Erase_Refusal_Kind::Missing, whole.error().Describe()};
    // A non-empty answer is carried as the refusal's detail.
    if (whole && !whole.value().empty())
        return Erase_Refusal{Erase_Refusal_Kind::Not_Whole_Drive, whole.value()};

    // Read from the open handle itself, not from the probe, so a drive swapped since it was chosen
    // is caught here.
    const Disk_Identity now = Read_Disk_Identity(device);
    if (!Same_Disk(chosen, now))
        return Erase_Refusal{Erase_Refusal_Kind::Drive_Changed, {}};

    auto users = disk.Users();
    if (!users && users.error().kind != Failure_Kind::Not_Supported)
        return Erase_Refusal{Erase_Refusal_Kind::In_Use, users.error().Describe()};
    if (users && !users.value().empty())
        return Erase_Refusal{Erase_Refusal_Kind::In_Use, Joined(users.value())};
    // A process that writes to the drive would write over the zeros, or lose its own data
    // unseen; one that only reads it is named to the operator, not refused.
    auto handles = disk.Open_Handles();
    if (!handles && handles.error().kind != Failure_Kind::Not_Supported)
        return Erase_Refusal{Erase_Refusal_Kind::Held_For_Writing, handles.error().Describe()};
    // With no handle list (not supported) the writer list is empty and this check passes.
    if (const auto writers = handles ? Handles_Of(handles.value(), true) : std::vector<Process_Handle>{}; !writers.empty())
        return Erase_Refusal{Erase_Refusal_Kind::Held_For_Writing, Process_List_Text(writers)};

    auto read_only = disk.Write_Protected();
    if (!read_only && read_only.error().kind != Failure_Kind::Not_Supported)
        return Erase_Refusal{Erase_Refusal_Kind::Write_Protected, read_only.error().Describe()};
    if (read_only && read_only.value())
        return Erase_Refusal{Erase_Refusal_Kind::Write_Protected, {}};

    // Checked last, on the identity just read from the handle rather than the probed one.
    if (now.size_bytes == 0)
        return Erase_Refusal{Erase_Refusal_Kind::Empty_Drive, {}};
    if (now.size_bytes % SECTOR_BYTES != 0)
        return Erase_Refusal{Erase_Refusal_Kind::Partial_Sector, std::to_string(now.size_bytes) + " bytes"};
    return std::nullopt;
}

} // namespace dprobe
