// The JSON shapes of the verbs' --json output. Keys are a public interface: add, never rename.
#pragma once

#include "drives/disk_record.h"
#include "device/drive_device.h"
#include "ata/smart_attributes.h"
#include "ata/smart_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <vector>

namespace dprobe {

// Identity and features of a queried drive.
QJsonObject Identify_Json(const DiskStrcture& disk);
// The same from a captured IDENTIFY block alone (stored order): device-only keys are null.
QJsonObject Decoded_Identify_Json(const Ata_Block& stored);
// The attribute rows, temperature and power-on hours; `settings` are the drive database's.
QJsonObject Smart_Json(const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings, const SMART_Catalogue& catalogue);
// BOOT_MEDIUM: the live system was started from this drive (it is never erased).
QJsonObject List_Entry_Json(const DiskStrcture& disk, const std::vector<Partition_Entry>& partitions, bool boot_medium);

} // namespace dprobe
