// What `dprobe info` says of purging a drive: the methods it offers, whether its security
// state is frozen, and the state of its most recent sanitize (a running one with its progress).
#pragma once

#include "device/drive_device.h"
#include "drives/disk_record.h"
#include "erase/purge_plan.h"

#include <QJsonObject>
#include <QTextStream>
#include <optional>
#include <vector>

namespace dprobe {

struct Purge_Facts {
    std::vector<Purge_Method> methods;
    std::optional<bool> frozen;  // empty: unknown
    std::optional<Nvme_Sanitize_Status> sanitize;
};

Purge_Facts Read_Purge_Facts(Drive_System& drives, const DiskStrcture& disk);
// `purge_methods`, `frozen` and `sanitize` (null when the drive keeps no sanitize log).
void Add_Purge_Json(QJsonObject& json, const Purge_Facts& facts);
void Print_Purge_Facts(QTextStream& out, const Purge_Facts& facts);

} // namespace dprobe
