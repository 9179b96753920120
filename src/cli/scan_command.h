// `dprobe scan`: the surface scan engine on a terminal.
#pragma once

#include "commands.h"
#include "scan/scan_engine.h"

#include <QString>
#include <optional>
#include <utility>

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

// Reads the whole drive in blocks of the default size, progress on stderr (Ctrl-C stops it);
// no report file. The caller looks at open_error and Scan_Failure.
Scan_Outcome Scan_Whole_Drive(Cli_Context& context, const Queried_Drive& drive);
// The exit code and message of a scan that stopped or failed part way; none when it ran through.
std::optional<std::pair<int, QString>> Scan_Failure(const Scan_Outcome& outcome);

} // namespace dprobe
