// dprobe: the drive layer and the core on the command line, for scripts and headless machines.
#include "commands.h"
#include "drive_resolver.h"
#include "erase_command.h"
#include "exit_codes.h"
#include "scan_command.h"
#include "selftest_command.h"
#include "image_drive.h"
#include "platform.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const USAGE_VERBS =
    "Verbs:\n"
    "  list                       every drive: number, path, kind, model, serial, size, bus, partitions\n"
    "  info DRIVE                 identity, geometry, bus and the IDENTIFY features\n"
    "  smart DRIVE                SMART attributes or the NVMe health log, temperature, power-on\n"
    "                             time, the health verdict, the self-test and error logs\n"
    "  selftest DRIVE --short|--extended|--conveyance|--abort [--wait]\n"
    "                             start or abort the drive's own self-test; --wait follows it to\n"
    "                             the end (Ctrl-C aborts the test on the drive)\n"
    "  decode --identify FILE [--smart FILE [--thresholds FILE] [--selftest-log FILE] [--error-log FILE]]\n"
    "  decode --nvme-health FILE [--nvme-error-log FILE] [--nvme-selftest-log FILE]\n"
    "                             decode captured blocks and log pages, no drive needed\n"
    "  dump DRIVE DIR             save what the drive answers (identify.bin, smart_data.bin, ...,\n"
    "                             nvme_health.bin, ...) in DIR\n"
    "  scan DRIVE [--start S] [--end E] [--block-sectors N] [--report DIR]\n"
    "                             time every block of sectors S..E-1 (default: the whole drive);\n"
    "                             N is 1, 2, 4 ... 256 (default 128); Ctrl-C stops\n"
    "  erase DRIVE --quick|--full --confirm TEXT [--verify] [--report DIR]\n"
    "                             quick: an empty partition table; full: then zeros everywhere.\n"
    "                             TEXT is the drive's serial number as 'info' shows it (its model\n"
    "                             when it has none); --verify reads a full erase back; --report\n"
    "                             writes the erase report and a JSON certificate; Ctrl-C stops\n"
    "DRIVE is a number from 'list', a device path (/dev/sda) or an image file.\n"
    "Exit codes: 0 done (scan: no BAD block), 1 failed (scan: the drive went away), 2 usage,\n"
    "3 no such drive or it cannot be opened, 4 no SMART, 5 the scan found BAD blocks,\n"
    "6 the erase was refused, 8 the health verdict is bad (smart) or the self-test found a fault,\n"
    "130 the scan, erase or self-test was stopped.\n";

bool Loop_Devices_Asked(const QCommandLineParser& parser, const QCommandLineOption& option) {
    const char* environment = std::getenv("DPROBE_INCLUDE_LOOP");
    return parser.isSet(option) || (environment && QByteArray(environment) == "1");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("dprobe");
    QCoreApplication::setApplicationVersion(PROJECT_VERSION);

    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription("D-PROBE disk diagnosis on the command line.\n\n" + QString(USAGE_VERBS));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption json_option("json", "Machine-readable output.");
    const QCommandLineOption demo_option("demo", "Work on four simulated drives (no root needed).");
    const QCommandLineOption loop_option("include-loop", "List loop devices too (also DPROBE_INCLUDE_LOOP=1).");
    const QCommandLineOption identify_option("identify", "Captured IDENTIFY DEVICE block.", "FILE");
    const QCommandLineOption smart_option("smart", "Captured SMART READ DATA block.", "FILE");
    const QCommandLineOption thresholds_option("thresholds", "Captured SMART READ THRESHOLDS block.", "FILE");
    const QCommandLineOption start_option("start", "First sector to scan.", "SECTOR");
    const QCommandLineOption end_option("end", "Sector after the last one to scan.", "SECTOR");
    const QCommandLineOption block_option("block-sectors", "Sectors per read (1, 2, 4 ... 256).", "N", "128");
    const QCommandLineOption report_option("report", "Write the scan or erase report into this folder.", "DIR");
    const QCommandLineOption quick_option("quick", "Erase: an empty partition table only.");
    const QCommandLineOption full_option("full", "Erase: an empty partition table, then zeros everywhere.");
    const QCommandLineOption confirm_option("confirm", "Erase: the text 'dprobe info DRIVE' shows as the erase confirmation.", "TEXT");
    const QCommandLineOption verify_option("verify", "Erase: read the drive back after a full erase.");
    const QCommandLineOption self_test_log_option("selftest-log", "Captured SMART self-test log (06h).", "FILE");
    const QCommandLineOption error_log_option("error-log", "Captured SMART summary error log (01h).", "FILE");
    const QCommandLineOption nvme_health_option("nvme-health", "Captured NVMe health log page (02h).", "FILE");
    const QCommandLineOption nvme_error_log_option("nvme-error-log", "Captured NVMe error log page (01h).", "FILE");
    const QCommandLineOption nvme_self_test_log_option("nvme-selftest-log", "Captured NVMe self-test log (06h).", "FILE");
    const QCommandLineOption short_option("short", "Self-test: the short test.");
    const QCommandLineOption extended_option("extended", "Self-test: the extended test.");
    const QCommandLineOption conveyance_option("conveyance", "Self-test: the conveyance test.");
    const QCommandLineOption abort_option("abort", "Self-test: abort the running test.");
    const QCommandLineOption wait_option("wait", "Self-test: follow the test to its end.");
    parser.addOptions({json_option, demo_option, loop_option, identify_option, smart_option, thresholds_option,
                       start_option, end_option, block_option, report_option, quick_option, full_option,
                       confirm_option, verify_option, self_test_log_option, error_log_option, nvme_health_option,
                       nvme_error_log_option, nvme_self_test_log_option, short_option, extended_option,
                       conveyance_option, abort_option, wait_option});
    parser.addPositionalArgument("verb", "list, info, smart, selftest, decode, dump, scan or erase.", "VERB [ARGUMENTS]");

    if (!parser.parse(QCoreApplication::arguments())) {
        err << "dprobe: " << parser.errorText() << "\n" << USAGE_VERBS;
        return dprobe::EXIT_USAGE;
    }
    if (parser.isSet("help"))
        parser.showHelp(dprobe::EXIT_DONE);
    if (parser.isSet("version"))
        parser.showVersion();

    const QStringList arguments = parser.positionalArguments();
    const QString verb = arguments.value(0);
    const auto usage_error = [&](const QString& message) {
        err << "dprobe: " << message << "\n" << USAGE_VERBS;
        return dprobe::EXIT_USAGE;
    };
    const auto expect_arguments = [&](qsizetype count) { return arguments.size() == count; };

    QTemporaryDir demo_folder;  // holds the demo drives while the command runs
    if (parser.isSet(demo_option) && !demo_folder.isValid()) {
        err << "dprobe: cannot create a folder for the demo drives: " << demo_folder.errorString() << "\n";
        return dprobe::EXIT_FAILED;
    }
    dprobe::Platform platform = parser.isSet(demo_option)
                                    ? dprobe::Make_Demo_Platform(demo_folder.path().toStdString())
                                    : dprobe::Make_Linux_Platform(Loop_Devices_Asked(parser, loop_option));
    dprobe::Image_Drive_System images;
    dprobe::Drive_Resolver drives(*platform.drives, images);
    dprobe::Cli_Context context{drives, *platform.inventory, *platform.volumes, out, err, parser.isSet(json_option)};

    if (verb == "list" && expect_arguments(1))
        return dprobe::Run_List(context);
    if (verb == "info" && expect_arguments(2))
        return dprobe::Run_Info(context, arguments[1]);
    if (verb == "smart" && expect_arguments(2))
        return dprobe::Run_Smart(context, arguments[1]);
    if (verb == "dump" && expect_arguments(3))
        return dprobe::Run_Dump(context, arguments[1], arguments[2]);
    if (verb == "scan" && expect_arguments(2)) {
        dprobe::Scan_Command_Options options;
        bool valid = true;
        auto sector = [&](const QCommandLineOption& option) -> std::optional<quint64> {
            if (!parser.isSet(option))
                return std::nullopt;
            bool number = false;
            const quint64 value = parser.value(option).remove(',').toULongLong(&number);
            valid &= number;
            return value;
        };
        options.start_sector = sector(start_option);
        options.end_sector = sector(end_option);
        bool number = false;
        options.block_sectors = parser.value(block_option).toULongLong(&number);
        if (!valid || !number)
            return usage_error("sectors and block sizes are whole numbers");
        if (options.block_sectors == 0 || options.block_sectors > 256 || (options.block_sectors & (options.block_sectors - 1)))
            return usage_error("--block-sectors is 1, 2, 4, 8, 16, 32, 64, 128 or 256");
        options.report_folder = parser.value(report_option);
        return dprobe::Run_Scan(context, arguments[1], options);
    }
    if (verb == "erase" && expect_arguments(2)) {
        if (parser.isSet(quick_option) == parser.isSet(full_option))
            return usage_error("erase needs either --quick or --full");
        if (!parser.isSet(confirm_option))
            return usage_error("erase needs --confirm with the erase confirmation 'dprobe info DRIVE' shows");
        if (parser.isSet(verify_option) && parser.isSet(quick_option))
            return usage_error("--verify reads back a full erase; a quick erase writes no zeros to check");
        const dprobe::Erase_Command_Options options{parser.isSet(quick_option), parser.value(confirm_option),
                                                    parser.isSet(verify_option), parser.value(report_option)};
        return dprobe::Run_Erase(context, arguments[1], options);
    }
    if (verb == "selftest" && expect_arguments(2)) {
        const std::pair<const QCommandLineOption*, dprobe::Self_Test_Subcommand> tests[] = {
            {&short_option, dprobe::SELF_TEST_SHORT}, {&extended_option, dprobe::SELF_TEST_EXTENDED},
            {&conveyance_option, dprobe::SELF_TEST_CONVEYANCE}, {&abort_option, dprobe::SELF_TEST_ABORT}};
        dprobe::Selftest_Command_Options options;
        int chosen = 0;
        for (const auto& [option, test] : tests)
            if (parser.isSet(*option)) {
                options.test = test;
                ++chosen;
            }
        if (chosen != 1)
            return usage_error("selftest needs one of --short, --extended, --conveyance or --abort");
        options.wait = parser.isSet(wait_option);
        return dprobe::Run_Selftest(context, arguments[1], options);
    }
    if (verb == "decode" && expect_arguments(1)) {
        const bool nvme = parser.isSet(nvme_health_option);
        if (nvme == parser.isSet(identify_option))
            return usage_error("decode needs either --identify FILE or --nvme-health FILE");
        for (const QCommandLineOption* option : {&smart_option, &self_test_log_option, &error_log_option})
            if (nvme && parser.isSet(*option))
                return usage_error("--" + option->names().first() + " goes with --identify");
        for (const QCommandLineOption* option : {&nvme_error_log_option, &nvme_self_test_log_option})
            if (!nvme && parser.isSet(*option))
                return usage_error("--" + option->names().first() + " goes with --nvme-health");
        for (const QCommandLineOption* option : {&thresholds_option, &self_test_log_option, &error_log_option})
            if (parser.isSet(*option) && !parser.isSet(smart_option))
                return usage_error("--" + option->names().first() + " goes with --smart");
        dprobe::Decode_Files files;
        files.identify = parser.value(identify_option);
        files.smart = parser.value(smart_option);
        files.thresholds = parser.value(thresholds_option);
        files.self_test_log = parser.value(self_test_log_option);
        files.error_log = parser.value(error_log_option);
        files.nvme_health = parser.value(nvme_health_option);
        files.nvme_error_log = parser.value(nvme_error_log_option);
        files.nvme_self_test_log = parser.value(nvme_self_test_log_option);
        return dprobe::Run_Decode(context, files);
    }
    if (verb.isEmpty())
        return usage_error("no verb given");
    return usage_error("wrong verb or arguments: " + arguments.join(' '));
}
