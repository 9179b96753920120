// `dprobe scan|erase|selftest DRIVE DRIVE ...`: one verb on several drives at once, each on a
// thread of its own. A drive is named by its path (a list number changes when a drive comes
// or goes); what each drive's run prints and returns is that verb's own, and the batch ends
// when every drive has ended.
#pragma once

#include "commands.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace dprobe {

// One drive's run: the verb on DRIVE (the INDEX-th of the batch) with a context of its own.
using Drive_Run = std::function<int(Cli_Context& context, const QString& drive, int index)>;

// The batch's exit code: the first of 130, 1, 2, 6, 3, 8, 5, 4, 0 that any drive has.
int Batch_Exit_Code(const std::vector<int>& exit_codes);

// Runs RUN on every drive at once. Under --json prints one value:
// {"drives": [each drive's result with its "path" and "exit_code"], "summary": {...}};
// otherwise each drive's output under its path, then the summary. Progress goes to stderr,
// one line per drive on a terminal.
int Run_Batch(Cli_Context& context, const QString& verb, const QStringList& drives, const Drive_Run& run);

} // namespace dprobe
