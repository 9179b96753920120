// The report text and JSON certificate of an erase (or a purge), written as new files of one
// name into the report folder.
#pragma once

#include "drives/disk_record.h"
#include "erase/erase_engine.h"

#include <QString>
#include <QStringList>

namespace dprobe {

struct Written_Reports {
    QStringList files;
    QString failure;  // why they were not written; empty when they were
};

Written_Reports Write_Erase_Report_Files(const QString& folder, const DiskStrcture& disk, const Erase_Outcome& outcome);

} // namespace dprobe
