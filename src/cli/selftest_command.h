// `dprobe selftest`: starts or aborts a drive's own SMART self-test and, with --wait,
// follows it to the end (Ctrl-C aborts the test on the drive).
#pragma once

#include "commands.h"
#include "ata/self_test_log.h"

namespace dprobe {

struct Selftest_Command_Options {
    Self_Test_Subcommand test = SELF_TEST_SHORT;
    bool wait = false;
};

int Run_Selftest(Cli_Context& context, const QString& drive, const Selftest_Command_Options& options);

} // namespace dprobe
