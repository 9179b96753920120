// The report text and JSON certificate of an erase (or a purge), written as new files of one
// name into the report folder.
#pragma once

#include "commands.h"
#include "drives/disk_record.h"
#include "erase/erase_engine.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace dprobe {

struct Written_Reports {
    QStringList files;
    QString failure;  // why they were not written; empty when they were
};

// Found out before the first write, not after an erase whose report would be lost: a folder
// (when one is given) that takes no new file is a usage error, said here, its exit code given back.
std::optional<int> Refuse_Report_Folder(Cli_Context& context, const QString& folder);

Written_Reports Write_Erase_Report_Files(const QString& folder, const DiskStrcture& disk, const Erase_Outcome& outcome);

} // namespace dprobe
