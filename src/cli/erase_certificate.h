// The JSON certificate of an erase: the erase report's facts for machines. Keys are a public
// interface: add, never rename.
#pragma once

#include "report/erase_report.h"

#include <QJsonObject>

namespace dprobe {

QJsonObject Verification_Json(const Erase_Verification& verification);
QJsonObject Erase_Certificate(const Erase_Record& record);

} // namespace dprobe
