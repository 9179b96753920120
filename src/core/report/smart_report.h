// The text of the SMART report: the drive's identity, its attribute rows (tab-aligned) and
// what they add up to: the verdict with its reasons, temperature, hours and self-test log.
#pragma once

#include "drives/disk_record.h"
#include "ata/smart_attributes.h"
#include "ata/smart_catalogue.h"
#include "health/drive_health.h"
#include "text/time_format.h"

#include <string>
#include <vector>

namespace dprobe {

// "Ok" while the attribute passes (see Attribute_Failed), "Failed" otherwise.
const char* SMART_Status_Text(const SMART_Info_D& row);

// The rows are the health's own (an NVMe drive has none); the database names them where it can.
std::string Build_SMART_Report(const DiskStrcture& disk, const Drive_Health& health, const SMART_Catalogue& catalogue);

// "<product> YYYY-MM-DD_hh_mm_ss_<model>_SMART_Report.txt", the model made safe for a file name.
std::string SMART_Report_File_Name(const Civil_Date_Time& now, const std::string& model);

} // namespace dprobe
