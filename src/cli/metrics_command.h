// dprobe metrics: every drive's health in the Prometheus text format.
#pragma once

#include "commands.h"

namespace dprobe {

// To standard output, or into `output_file`, replaced atomically. A drive that cannot be
// read is listed with its error metric; the verb fails only when the file cannot be written.
int Run_Metrics(Cli_Context& context, const QString& output_file);

} // namespace dprobe
