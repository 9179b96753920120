// `dprobe scan`: the surface scan engine on a terminal.
#pragma once

#include "commands.h"

#include <QString>
#include <optional>

namespace dprobe {

struct Scan_Command_Options {
    std::optional<quint64> start_sector;
    std::optional<quint64> end_sector;  // exclusive
    quint64 block_sectors = 128;
    QString report_folder;              // empty: no report file
    std::uint32_t read_timeout_ms = 10'000;
    QString export_file;                // empty: no CSV of the BAD and slow blocks
};

int Run_Scan(Cli_Context& context, const QString& drive, const Scan_Command_Options& options);

} // namespace dprobe
