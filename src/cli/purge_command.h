// `dprobe erase --purge`: the drive's own format or sanitize command on one drive (and every
// namespace it reaches), confirmed on the command line, followed and read back.
#pragma once

#include "commands.h"
#include "erase/purge_engine.h"

#include <QString>
#include <optional>

namespace dprobe {

struct Purge_Command_Options {
    std::optional<Purge_Method> method;  // empty: the first the drive offers
    bool all_namespaces = false;         // a Format of every namespace of the controller
    QString confirmation;                // as for an erase: the drive's serial number
    Purge_Verify verify = Purge_Verify::None;
    QString report_folder;               // where the report and its JSON certificate go; empty: none
};

int Run_Purge(Cli_Context& context, const QString& drive, const Purge_Command_Options& options);

} // namespace dprobe
