// `dprobe erase`: the quick or full erase of one drive, confirmed on the command line.
#pragma once

#include "commands.h"
#include "erase/erase_refusal.h"
#include "erase/erase_verify.h"

#include <QString>

namespace dprobe {

struct Erase_Command_Options {
    bool quick = false;
    QString confirmation;  // must be the drive's serial number (or its model when it has none)
    bool verify = false;   // read the drive back after a full erase
    QString report_folder; // where the erase report and its JSON certificate go; empty: none
};

int Run_Erase(Cli_Context& context, const QString& drive, const Erase_Command_Options& options);

// The window's refusal message on one line, with what the check found.
QString Erase_Refusal_Line(const Erase_Refusal& refusal);
// What a read-back counted, in one line.
QString Verification_Text(const Erase_Verification& verification);

} // namespace dprobe
