// dprobe: the drive layer and the core on the command line, for scripts and headless machines.
#include "commands.h"
#include "drive_resolver.h"
#include "erase_command.h"
#include "exit_codes.h"
#include "scan_command.h"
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
    "  smart DRIVE                SMART attributes, temperature and power-on time\n"
    "  decode --identify FILE [--smart FILE [--thresholds FILE]]\n"
    "                             decode captured 512-byte blocks, no drive needed\n"
    "  dump DRIVE DIR             save identify.bin, smart_data.bin, smart_thresholds.bin in DIR\n"
    "  scan DRIVE [--start S] [--end E] [--block-sectors N] [--timeout SECONDS] [--report DIR]\n"
    "       [--export FILE.csv]\n"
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
    "6 the erase was refused, 130 the scan or erase was stopped.\n";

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
    const QCommandLineOption demo_option("demo", "Work on three simulated drives (no root needed).");
    const QCommandLineOption loop_option("include-loop", "List loop devices too (also DPROBE_INCLUDE_LOOP=1).");
    const QCommandLineOption identify_option("identify", "Captured IDENTIFY DEVICE block.", "FILE");
    const QCommandLineOption smart_option("smart", "Captured SMART READ DATA block.", "FILE");
    const QCommandLineOption thresholds_option("thresholds", "Captured SMART READ THRESHOLDS block.", "FILE");
    const QCommandLineOption start_option("start", "First sector to scan.", "SECTOR");
    const QCommandLineOption end_option("end", "Sector after the last one to scan.", "SECTOR");
    const QCommandLineOption block_option("block-sectors", "Sectors per read (1, 2, 4 ... 256).", "N", "128");
    const QCommandLineOption report_option("report", "Write the scan or erase report into this folder.", "DIR");
    const QCommandLineOption timeout_option(
        "timeout", "Seconds one read may take where the drive takes SCSI commands (1 to 600).", "SECONDS", "10");
    const QCommandLineOption export_option("export", "Write the BAD and slow blocks into this new CSV file.", "FILE");
    const QCommandLineOption quick_option("quick", "Erase: an empty partition table only.");
    const QCommandLineOption full_option("full", "Erase: an empty partition table, then zeros everywhere.");
    const QCommandLineOption confirm_option("confirm", "Erase: the text 'dprobe info DRIVE' shows as the erase confirmation.", "TEXT");
    const QCommandLineOption verify_option("verify", "Erase: read the drive back after a full erase.");
    parser.addOptions({json_option, demo_option, loop_option, identify_option, smart_option, thresholds_option,
                       start_option, end_option, block_option, report_option, timeout_option, export_option, quick_option, full_option,
                       confirm_option, verify_option});
    parser.addPositionalArgument("verb", "list, info, smart, decode, dump, scan or erase.", "VERB [ARGUMENTS]");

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
        const uint timeout = parser.value(timeout_option).toUInt(&number);
        if (!number || timeout < 1 || timeout > 600)
            return usage_error("--timeout is a whole number of seconds from 1 to 600");
        options.read_timeout_ms = timeout * 1000;
        options.export_file = parser.value(export_option);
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
    if (verb == "decode" && expect_arguments(1)) {
        if (!parser.isSet(identify_option))
            return usage_error("decode needs --identify FILE");
        if (parser.isSet(thresholds_option) && !parser.isSet(smart_option))
            return usage_error("--thresholds goes with --smart");
        return dprobe::Run_Decode(context, parser.value(identify_option), parser.value(smart_option),
                                  parser.value(thresholds_option));
    }
    if (verb.isEmpty())
        return usage_error("no verb given");
    return usage_error("wrong verb or arguments: " + arguments.join(' '));
}
