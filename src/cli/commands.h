// The verbs of `dprobe`. Each returns an Exit_Code; results go to `out`, messages to `err`.
#pragma once

#include "cli_output.h"
#include "drives/disk_record.h"
#include "drives/drive_inventory.h"
#include "drive_resolver.h"
#include "drives/volume_information.h"
#include "platform.h"

#include <QString>
#include <QTextStream>
#include <optional>

namespace dprobe {

struct Cli_Context {
    Drive_Resolver& drives;
    Drive_Inventory& inventory;
    Volume_Information_Source& volumes;
    const Host_System& host;
    QTextStream& out;
    QTextStream& err;
    bool json = false;

    // Says why the verb failed (on stdout too under --json) and returns exit_code.
    int Fail(int exit_code, const QString& message) { return Print_Failure(out, err, json, exit_code, message); }
};

// A drive a verb works on: where it is and what it is, the system's inventory merged in.
struct Queried_Drive {
    Drive_Resolver::Resolved where;
    DiskStrcture disk;
};
// Empty, after saying why (Fail with EXIT_NO_DRIVE), when there is no such drive or it does not open.
std::optional<Queried_Drive> Query_Drive(Cli_Context& context, const QString& drive);

int Run_List(Cli_Context& context);
int Run_Info(Cli_Context& context, const QString& drive);
int Run_Smart(Cli_Context& context, const QString& drive);
// Captured files to decode; empty names are absent. ATA: identify (needed), smart,
// thresholds, self-test and error logs; NVMe: the health log (needed) and its logs.
struct Decode_Files {
    QString identify, smart, thresholds, self_test_log, error_log;
    QString nvme_health, nvme_error_log, nvme_self_test_log;
};
int Run_Decode(Cli_Context& context, const Decode_Files& files);
int Run_Dump(Cli_Context& context, const QString& drive, const QString& folder);

} // namespace dprobe
