// The verbs of `dprobe`. Each returns an Exit_Code; results go to `out`, messages to `err`.
#pragma once

#include "drive_inventory.h"
#include "drive_resolver.h"
#include "volume_information.h"

#include <QString>
#include <QTextStream>

namespace dprobe {

struct Cli_Context {
    Drive_Resolver& drives;
    Drive_Inventory& inventory;
    Volume_Information_Source& volumes;
    QTextStream& out;
    QTextStream& err;
    bool json = false;
};

int Run_List(Cli_Context& context);
int Run_Info(Cli_Context& context, const QString& drive);
int Run_Smart(Cli_Context& context, const QString& drive);
int Run_Decode(Cli_Context& context, const QString& identify_file, const QString& smart_file,
               const QString& thresholds_file);
int Run_Dump(Cli_Context& context, const QString& drive, const QString& folder);

} // namespace dprobe
