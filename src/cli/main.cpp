// dprobe: the drive layer and the core on the command line, for scripts and headless machines.
#include "cli_output.h"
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
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// A verb: its arguments, the options it takes and what it does. Options not listed are refused.
struct Verb {
    QString name;
    QStringList arguments;
    QStringList options;
    QString summary;
};

const QStringList DRIVE_OPTIONS{"json", "demo", "include-loop"};

const std::vector<Verb> VERBS{
    {"list", {}, DRIVE_OPTIONS, "every drive: number, path, kind, model, serial, size, bus, partitions"},
    {"info", {"DRIVE"}, DRIVE_OPTIONS, "identity, geometry, bus and the IDENTIFY features"},
    {"smart", {"DRIVE"}, DRIVE_OPTIONS, "SMART attributes, temperature and power-on time"},
    {"decode", {}, {"json", "identify", "smart", "thresholds"},
     "decode captured 512-byte blocks, no drive needed (--identify FILE [--smart FILE [--thresholds FILE]])"},
    {"dump", {"DRIVE", "DIR"}, DRIVE_OPTIONS, "save identify.bin, smart_data.bin, smart_thresholds.bin in DIR"},
    {"scan", {"DRIVE"}, DRIVE_OPTIONS + QStringList{"start", "end", "block-sectors", "report"},
     "time every block of sectors S..E-1 (default: the whole drive); Ctrl-C stops"},
    {"erase", {"DRIVE"}, DRIVE_OPTIONS + QStringList{"quick", "full", "confirm", "verify", "report"},
     "quick: an empty partition table; full: then zeros everywhere; Ctrl-C stops.\n"
     "TEXT is the erase confirmation 'dprobe info DRIVE' shows; --report DIR writes the erase\n"
     "report and a JSON certificate"},
};

const char* const GENERAL_NOTES =
    "DRIVE is a number from 'list', a device path (/dev/sda) or an image file.\n"
    "'dprobe VERB --help' shows a verb's options.\n"
    "Exit codes: 0 done (scan: no BAD block), 1 failed (scan: the drive went away), 2 usage,\n"
    "3 no such drive or it cannot be opened, 4 no SMART, 5 the scan found BAD blocks,\n"
    "6 the erase was refused, 130 the scan or erase was stopped (Ctrl-C, SIGTERM, SIGHUP).\n";

const Verb* Find_Verb(const QString& name) {
    const auto verb = std::find_if(VERBS.begin(), VERBS.end(), [&](const Verb& v) { return v.name == name; });
    return verb == VERBS.end() ? nullptr : &*verb;
}

QString Synopsis(const Verb& verb) {
    return QStringList{"dprobe", verb.name, verb.arguments.join(' '), "[OPTIONS]"}.join(' ').replace("  ", " ");
}

QString General_Help() {
    QString text = "D-PROBE disk diagnosis on the command line.\n\nUsage: dprobe VERB [ARGUMENTS] [OPTIONS]\n\nVerbs:\n";
    for (const Verb& verb : VERBS)
        text += QString("  %1  %2\n").arg(verb.name, -7).arg(QString(verb.summary).replace("\n", "\n           "));
    return text + "\n" + GENERAL_NOTES;
}

QString Verb_Help(const Verb& verb, const QList<QCommandLineOption>& options) {
    QString text = "Usage: " + Synopsis(verb) + "\n" + verb.summary + "\n\nOptions:\n";
    for (const QCommandLineOption& option : options) {
        if (!verb.options.contains(option.names().first()))
            continue;
        const QString name = "--" + option.names().first() + (option.valueName().isEmpty() ? "" : " " + option.valueName());
        text += QString("  %1  %2\n").arg(name, -22).arg(option.description());
    }
    return text + "  --help                  this text\n\n" + GENERAL_NOTES;
}

bool Loop_Devices_Asked(const QCommandLineParser& parser) {
    const char* environment = std::getenv("DPROBE_INCLUDE_LOOP");
    return parser.isSet("include-loop") || (environment && QByteArray(environment) == "1");
}

// A sector number or count; thousands may be separated by commas.
std::optional<quint64> Whole_Number(const QString& text) {
    bool number = false;
    const quint64 value = QString(text).remove(',').toULongLong(&number);
    return number ? std::optional<quint64>(value) : std::nullopt;
}

struct Command_Line {
    QCommandLineParser& parser;
    QStringList arguments;  // after the verb
    dprobe::Cli_Context& context;
    const Verb& verb;

    int Usage_Error(const QString& message) const {
        return context.Fail(dprobe::EXIT_USAGE, dprobe::Usage_Message(verb.name, message));
    }
};

int Run_Scan(const Command_Line& line) {
    dprobe::Scan_Command_Options options;
    for (auto [name, target] : {std::pair{"start", &options.start_sector}, std::pair{"end", &options.end_sector}}) {
        if (!line.parser.isSet(name))
            continue;
        *target = Whole_Number(line.parser.value(name));
        if (!*target)
            return line.Usage_Error(QString("--%1 is a sector number, not '%2'").arg(name, line.parser.value(name)));
    }
    const auto block = Whole_Number(line.parser.value("block-sectors"));
    if (!block || *block == 0 || *block > 256 || (*block & (*block - 1)))
        return line.Usage_Error("--block-sectors is 1, 2, 4, 8, 16, 32, 64, 128 or 256");
    options.block_sectors = *block;
    options.report_folder = line.parser.value("report");
    return dprobe::Run_Scan(line.context, line.arguments[0], options);
}

int Run_Erase(const Command_Line& line) {
    const bool quick = line.parser.isSet("quick");
    if (quick == line.parser.isSet("full"))
        return line.Usage_Error("give either --quick or --full");
    if (!line.parser.isSet("confirm"))
        return line.Usage_Error("--confirm TEXT is required: the erase confirmation 'dprobe info DRIVE' shows");
    if (line.parser.isSet("verify") && quick)
        return line.Usage_Error("--verify reads back a full erase; a quick erase writes no zeros to check");
    return dprobe::Run_Erase(line.context, line.arguments[0],
                             {quick, line.parser.value("confirm"), line.parser.isSet("verify"),
                              line.parser.value("report")});
}

int Run_Decode(const Command_Line& line) {
    if (!line.parser.isSet("identify"))
        return line.Usage_Error("--identify FILE is required");
    if (line.parser.isSet("thresholds") && !line.parser.isSet("smart"))
        return line.Usage_Error("--thresholds goes with --smart");
    return dprobe::Run_Decode(line.context, line.parser.value("identify"), line.parser.value("smart"),
                              line.parser.value("thresholds"));
}

int Run_Verb(const Command_Line& line) {
    const QString& verb = line.verb.name;
    if (verb == "list")
        return dprobe::Run_List(line.context);
    if (verb == "info")
        return dprobe::Run_Info(line.context, line.arguments[0]);
    if (verb == "smart")
        return dprobe::Run_Smart(line.context, line.arguments[0]);
    if (verb == "dump")
        return dprobe::Run_Dump(line.context, line.arguments[0], line.arguments[1]);
    if (verb == "scan")
        return Run_Scan(line);
    if (verb == "erase")
        return Run_Erase(line);
    return Run_Decode(line);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("dprobe");
    QCoreApplication::setApplicationVersion(PROJECT_VERSION);

    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    const QCommandLineOption help_option({"h", "help"}, "Show the help, or a verb's help after the verb.");
    const QCommandLineOption version_option({"v", "version"}, "Show the version.");
    const QList<QCommandLineOption> options{
        QCommandLineOption("json", "Machine-readable output (failures too: {\"error\": {\"code\", \"message\"}})."),
        QCommandLineOption("demo", "Work on three simulated drives (no root needed)."),
        QCommandLineOption("include-loop", "List loop devices too (also DPROBE_INCLUDE_LOOP=1)."),
        QCommandLineOption("identify", "Captured IDENTIFY DEVICE block.", "FILE"),
        QCommandLineOption("smart", "Captured SMART READ DATA block.", "FILE"),
        QCommandLineOption("thresholds", "Captured SMART READ THRESHOLDS block.", "FILE"),
        QCommandLineOption("start", "First sector to scan.", "S"),
        QCommandLineOption("end", "Sector after the last one to scan.", "E"),
        QCommandLineOption("block-sectors", "Sectors per read: 1, 2, 4 ... 256 (default 128).", "N", "128"),
        QCommandLineOption("report", "Write the scan or erase report into this folder.", "DIR"),
        QCommandLineOption("quick", "An empty partition table only."),
        QCommandLineOption("full", "An empty partition table, then zeros everywhere."),
        QCommandLineOption("confirm", "The text 'dprobe info DRIVE' shows as the erase confirmation.", "TEXT"),
        QCommandLineOption("verify", "Read the drive back after a full erase."),
    };
    parser.addOptions(options);
    parser.addOption(help_option);
    parser.addOption(version_option);

    const bool json = QCoreApplication::arguments().contains("--json");
    const auto early_usage_error = [&](const QString& message) {
        return dprobe::Finish_Output(out, err, dprobe::Print_Failure(out, err, json, dprobe::EXIT_USAGE,
                                                             message + " (see 'dprobe --help')"));
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return early_usage_error(parser.errorText());

    QStringList arguments = parser.positionalArguments();
    const QString verb_name = arguments.value(0);
    const Verb* verb = Find_Verb(verb_name);
    if (parser.isSet(version_option) && verb_name.isEmpty()) {
        out << "dprobe " << PROJECT_VERSION << "\n";
        return dprobe::Finish_Output(out, err, dprobe::EXIT_DONE);
    }
    if (parser.isSet(help_option)) {
        if (!verb && !verb_name.isEmpty())
            return early_usage_error("no verb '" + verb_name + "'");
        out << (verb ? Verb_Help(*verb, options) : General_Help());
        return dprobe::Finish_Output(out, err, dprobe::EXIT_DONE);
    }
    if (!verb)
        return early_usage_error(verb_name.isEmpty() ? QString("no verb given") : "no verb '" + verb_name + "'");
    arguments.removeFirst();

    const auto verb_usage_error = [&](const QString& message) {
        return dprobe::Finish_Output(out, err, dprobe::Print_Failure(out, err, json, dprobe::EXIT_USAGE,
                                                                     dprobe::Usage_Message(verb->name, message)));
    };
    for (const QString& option : parser.optionNames())
        if (!verb->options.contains(option) && option != "help")
            return verb_usage_error("takes no " + QString(option.size() == 1 ? "-" : "--") + option + " option");
    if (arguments.size() < verb->arguments.size())
        return verb_usage_error(verb->arguments.mid(arguments.size()).join(" and ") + " missing");
    if (arguments.size() > verb->arguments.size())
        return verb_usage_error("unexpected argument '" + arguments[verb->arguments.size()] + "'");

    std::optional<QTemporaryDir> demo_folder;  // holds the demo drives while the command runs
    if (parser.isSet("demo") && !demo_folder.emplace().isValid())
        return dprobe::Finish_Output(out, err, dprobe::Print_Failure(out, err, json, dprobe::EXIT_FAILED,
                                                             "cannot create a folder for the demo drives: " +
                                                                 demo_folder->errorString()));
    dprobe::Platform platform = demo_folder ? dprobe::Make_Demo_Platform(demo_folder->path().toStdString())
                                            : dprobe::Make_Linux_Platform(Loop_Devices_Asked(parser));
    dprobe::Image_Drive_System images;
    dprobe::Drive_Resolver drives(*platform.drives, images);
    dprobe::Cli_Context context{drives, *platform.inventory, *platform.volumes, out, err, json};
    return dprobe::Finish_Output(out, err, Run_Verb(Command_Line{parser, arguments, context, *verb}));
}
