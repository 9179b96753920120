// The JSON of a drive's health: the NVMe health log under smartctl's key names, the
// verdict, the self-test and error logs. Keys are a public interface: add, never rename.
#pragma once

#include "health/drive_health.h"
#include "ata/smart_catalogue.h"

#include <QJsonObject>

namespace dprobe {

// The `smart` object: attribute rows (none for NVMe), temperature, power-on hours,
// `nvme_health` for an NVMe drive, `health`, `self_tests` and `error_log`.
QJsonObject Drive_Health_Json(const Drive_Health& health, const SMART_Catalogue& catalogue);
QJsonObject Health_Verdict_Json(const Health_Verdict& verdict);

} // namespace dprobe
