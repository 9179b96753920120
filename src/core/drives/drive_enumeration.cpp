/*
 * Builds the drive list: each drive the system enumerates is probed, and only those that open are
 * kept, given inventory names where they lack their own, and have their volumes collected. The
 * rest turns that table into the text a front end shows: which volumes belong to a disk, whether
 * one holds the running system, and the caption of its button.
 */
#include "drives/drive_enumeration.h"

#include "text/display_text.h"
#include "drives/query_disk.h"
#include "text/ui_text.h"
#include "text/digit_groups.h"

#include <algorithm>
#include <cctype>

namespace dprobe {

std::vector<PartitionInfo> Drive_Volumes(Drive_System& drives, Volume_Information_Source& volumes,
                                         const DiskStrcture& disk) {
    std::vector<PartitionInfo> list;
    // Every volume takes the disk's number, so the later helpers match volumes to disks by
    // Drive_Number.
    auto add = [&](const std::string& name, const std::string& path) {
        PartitionInfo info;
        info.Disk_Number = disk.Drive_Number;
        info.Drive_Letter = name;
        info.Volume_Path = path;
        info.OS_Drive = volumes.Holds_Running_System(path) ? 1 : 0;
        list.push_back(info);
    };
    for (const Partition_Entry& partition : drives.Partitions(disk.Device_Path))
        add(partition.name, partition.path);
    // A disk that carries a file system itself, without a partition table, is its own volume.
    if (list.empty() && volumes.Volume_Information(disk.Device_Path)) {
        // The volume is named after the path's last part: "/dev/sdb" gives "sdb", and a path
        // without a slash is used whole.
        const std::size_t slash = disk.Device_Path.find_last_of('/');
        add(slash == std::string::npos ? disk.Device_Path : disk.Device_Path.substr(slash + 1), disk.Device_Path);
    }
    return list;
}

void Merge_Inventory(DiskStrcture& disk, const std::vector<DiskStrcture>& inventory) {
    // A disk whose IDENTIFY succeeded counts as named already, so it keeps its own model, serial
    // and firmware.
    bool named = !disk.Identify_Failure;
    for (const DiskStrcture& record : inventory) {
        if (record.Drive_Number != disk.Drive_Number)
            continue;
        // Media type is taken from each matching record in turn, so the last match wins; the names
        // come from the first match only.
        disk.Media_Type = record.Media_Type;
        if (!named) {
            disk.Serial_Number = record.Serial_Number;
            disk.Model = record.Model;
            disk.Firmware = record.Firmware;
            named = true;
        }
    }
}

Drive_Enumeration Enumerate_Drives(Drive_System& drives, Drive_Inventory& inventory,
                                   Volume_Information_Source& volumes) {
    std::vector<DiskStrcture> inventory_list;
    // The inventory is read once, before any drive is probed, and shared by all of them.
    inventory.Query_WMI_Disks(inventory_list);

    Drive_Enumeration result;
    for (const Drive_Entry& entry : drives.Enumerate()) {
        DiskStrcture disk = Query_Disk(drives, entry.path, entry.number);
        // A drive that did not open adds neither a row nor volumes.
        if (disk.Opened != 1)
            continue;
        Merge_Inventory(disk, inventory_list);
        for (PartitionInfo& volume : Drive_Volumes(drives, volumes, disk))
            result.Partition_List.push_back(std::move(volume));
        result.Disk_Table.push_back(std::move(disk));
    }
    return result;
}

bool Holds_Operating_System(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions) {
    return std::any_of(partitions.begin(), partitions.end(), [&](const PartitionInfo& p) {
        // Volumes without a name are skipped, as in Partition_Text.
        return !p.Drive_Letter.empty() && p.Disk_Number == disk.Drive_Number && p.OS_Drive == 1;
    });
}

std::string Partition_Text(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions) {
    std::string text;
    for (const PartitionInfo& partition : partitions)
        if (!partition.Drive_Letter.empty() && partition.Disk_Number == disk.Drive_Number)
            text += partition.Drive_Letter + " ";
    return text;
}

std::string Disk_Button_Caption(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions) {
    const std::string volumes = Partition_Text(disk, partitions);
    std::string caption;
    switch (Disk_Kind(disk)) {
    case Drive_Kind::USB: caption = "Type : USB\r\n"; break;
    // An SSD without volumes ends its first line with a carriage return alone.
    case Drive_Kind::SSD: caption = volumes.empty() ? "Type : SSD\r" : "Type : SSD\r\n"; break;
    case Drive_Kind::HDD: caption = "Type : HDD\r\n"; break;
    }
    caption += Ui_Text("Drive_List", "모델명 : ") + Displayable_Text(Shown_Model(disk));
    caption += "\r\nLBA : " + Group_Sectors(disk.Total_Sector);
    caption += "  (" + Capacity_Text(disk.Total_Sector) + ")";
    // The volume text keeps its trailing blank, so a disk holding sda1 ends with "Partition : sda1
    // ".
    caption += "\r\nPartition : " + (volumes.empty() ? std::string("N/A") : volumes);
    return caption;
}

std::string Restart_As_Administrator_Text() { return Ui_Text("Drive_List", "관리자 모드로 재시작해 주세요."); }

} // namespace dprobe
