// A drive's health for people: attribute rows or the NVMe health fields, the verdict with
// its reasons, the self-test and error logs.
#pragma once

#include "health/drive_health.h"
#include "ata/smart_catalogue.h"

#include <QTextStream>

namespace dprobe {

void Print_Drive_Health(QTextStream& out, const Drive_Health& health, const SMART_Catalogue& catalogue);
void Print_Self_Tests(QTextStream& out, const std::vector<Self_Test_Entry>& entries);

} // namespace dprobe
