// dprobe: the drive layer and the core on the command line, for scripts and headless machines.
#include "batch_command.h"
#include "cli_output.h"
#include "commands.h"
#include "report/dprobe_product.h"
#include "document_command.h"
#include "drive_resolver.h"
#include "erase_command.h"
#include "purge_command.h"
#include "exit_codes.h"
#include "metrics_command.h"
#include "scan_command.h"
#include "selftest_command.h"
#include "image_drive.h"
#include "language.h"
#include "platform.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// Looks up text marked with QT_TRANSLATE_NOOP in the "dprobe" context. It works only after main
// has installed the translations.
QString Translated(const char* text) { return QCoreApplication::translate("dprobe", text); }

// A verb: its arguments, the options it takes and what it does. Options not listed are refused.
struct Verb {
    QString name;
    // The positional arguments the verb requires. main refuses fewer, and refuses more unless
    // several_drives is set.
    QStringList arguments;
    // The options the verb accepts besides COMMON_OPTIONS. main refuses any other option before
    // the verb runs, and Verb_Help lists only these.
    QStringList options;
    const char* summary;  // translated when shown
    bool several_drives = false;  // DRIVE may be followed by more drives, all worked on at once
};

// Taken by every verb: the language of the texts.
const QStringList COMMON_OPTIONS{"help", "lang"};
// The options shared by the verbs that open drives. decode and metrics list their own instead.
const QStringList DRIVE_OPTIONS{"json", "demo", "include-loop"};

// This table drives the help, the option checks and the argument counts. Run_Verb dispatches by
// name and sends any name it does not match to Run_Decode, so a new verb needs both an entry here
// and a branch there.
const std::vector<Verb> VERBS{
    {"list", {}, DRIVE_OPTIONS, QT_TRANSLATE_NOOP("dprobe", "모든 디스크: 번호, 경로, 종류, 모델, 시리얼, 크기, 버스, 파티션")},
    {"info", {"DRIVE"}, DRIVE_OPTIONS, QT_TRANSLATE_NOOP("dprobe", "디스크 정보, 지오메트리, 버스, IDENTIFY 지원 기능")},
    {"smart", {"DRIVE"}, DRIVE_OPTIONS,
     QT_TRANSLATE_NOOP("dprobe", "SMART 속성 또는 NVMe 상태 로그, 온도, 사용시간,\n"
                                 "건강 판정, 자가 검사 로그와 오류 로그")},
    {"selftest", {"DRIVE"}, DRIVE_OPTIONS + QStringList{"short", "extended", "conveyance", "abort", "wait"},
     QT_TRANSLATE_NOOP("dprobe", "디스크의 자가 검사를 시작하거나 중지합니다:\n"
                                 "--short|--extended|--conveyance|--abort [--wait];\n"
                                 "--wait는 끝까지 지켜봅니다 (Ctrl-C는 디스크의 검사를 중지합니다)"),
     true},
    {"decode", {}, {"json", "identify", "smart", "thresholds", "selftest-log", "error-log", "nvme-health",
                    "nvme-error-log", "nvme-selftest-log"},
     QT_TRANSLATE_NOOP("dprobe", "저장된 블록과 로그 페이지를 해석합니다 (디스크 필요 없음):\n"
                                 "--identify FILE [--smart FILE [--thresholds FILE] [--selftest-log FILE]\n"
                                 "[--error-log FILE]] 또는 --nvme-health FILE [--nvme-error-log FILE]\n"
                                 "[--nvme-selftest-log FILE]")},
    {"dump", {"DRIVE", "DIR"}, DRIVE_OPTIONS,
     QT_TRANSLATE_NOOP("dprobe", "디스크가 응답한 것 (identify.bin, smart_data.bin, ...,\n"
                                 "nvme_health.bin, ...)을 DIR에 저장")},
    {"scan", {"DRIVE"}, DRIVE_OPTIONS + QStringList{"start", "end", "block-sectors", "timeout", "report", "export"},
     QT_TRANSLATE_NOOP("dprobe", "섹터 S..E-1의 블록마다 읽는 시간을 잽니다 (기본: 디스크 전체);\n"
                                 "BAD 블록은 섹터 단위로 다시 읽습니다; Ctrl-C로 멈춥니다"),
     true},
    {"erase", {"DRIVE"},
     DRIVE_OPTIONS + QStringList{"quick", "full", "purge", "method", "all-namespaces", "confirm", "verify", "verify-sample", "report"},
     QT_TRANSLATE_NOOP("dprobe", "quick: 빈 파티션 테이블; full: 그다음 전체를 0으로 씁니다;\n"
                                 "Ctrl-C로 멈춥니다. TEXT는 'dprobe info DRIVE'가 보여 주는 삭제 확인 문구;\n"
                                 "--report DIR은 삭제 보고서와 JSON 증명서를 씁니다;\n"
                                 "--purge [--method M] [--all-namespaces]: 드라이브 자신의 완전 삭제 명령 (NVMe Format,\n"
                                 "Sanitize); 시작되면 멈출 수 없고 Ctrl-C는 지켜보기만 멈춥니다"),
     true},
    {"document", {"DRIVE"}, DRIVE_OPTIONS + QStringList{"report", "scan", "operator", "customer", "asset"},
     QT_TRANSLATE_NOOP("dprobe", "고객에게 줄 디스크 진단 문서 (PDF, JSON, 텍스트)를 --report DIR에 씁니다:\n"
                                 "신원, 건강 판정과 이유, 온도, 사용시간, 자가 검사 로그;\n"
                                 "--scan은 먼저 디스크 전체를 검사해 결과를 넣습니다")},
    {"metrics", {}, {"demo", "include-loop", "output"},
     QT_TRANSLATE_NOOP("dprobe", "모든 디스크의 상태를 Prometheus 텍스트 형식으로 (JSON 아님);\n"
                                 "--output FILE은 한 번에 바꿔 씁니다 (node exporter의 textfile 폴더용)")},
};

// Shown at the end of both the general help and each verb's help.
const char* const GENERAL_NOTES = QT_TRANSLATE_NOOP(
    "dprobe",
    "DRIVE는 'list'의 번호, 장치 경로 (/dev/sda) 또는 이미지 파일입니다.\n"
    "scan, erase, selftest는 여러 DRIVE를 한꺼번에 다룹니다 (경로로만; --json은 디스크마다의 결과와 요약;\n"
    "종료 코드는 130, 1, 2, 6, 3, 8, 5, 4, 0 가운데 어느 디스크에든 있는 첫 번째).\n"
    "'dprobe VERB --help'는 명령의 옵션을 보여 줍니다.\n"
    "종료 코드: 0 완료 (scan: BAD 블록 없음), 1 실패 (scan: 디스크 분리나 무응답, 거부된 읽기 요청),\n"
    "2 사용법 오류 (scan: 디스크의 논리 섹터에 맞지 않는 범위나 블록 크기도),\n"
    "3 디스크가 없거나 열 수 없거나 드라이브가 아님, 4 SMART 없음, 5 검사에서 BAD 블록 발견 (scan, document --scan),\n"
    "6 삭제 거부, 8 건강 판정 위험 (smart, document) 또는 자가 검사에서 결함 발견,\n"
    "130 검사, 삭제 또는 자가 검사를 멈춤 (Ctrl-C, SIGTERM, SIGHUP).\n");

const Verb* Find_Verb(const QString& name) {
    const auto verb = std::find_if(VERBS.begin(), VERBS.end(), [&](const Verb& v) { return v.name == name; });
    // Gives null for an unknown name, and for an empty one.
    return verb == VERBS.end() ? nullptr : &*verb;
}

QString Synopsis(const Verb& verb) {
    // The empty parts leave double spaces, which replace() narrows. For dump, "dprobe dump DRIVE
    // DIR  [OPTIONS]" becomes "dprobe dump DRIVE DIR [OPTIONS]". For scan the result is "dprobe
    // scan DRIVE [DRIVE ...] [OPTIONS]".
    return QStringList{"dprobe", verb.name, verb.arguments.join(' '), verb.several_drives ? "[DRIVE ...]" : "", "[OPTIONS]"}
        .join(' ')
        .replace("  ", " ");
}

QString Summary(const Verb& verb, const QString& continuation_indent) {
    // Continuation lines get the given indent so they sit under the first line. General help
    // passes 12 spaces: 2 before the name, 8 for the name and 2 after it.
    return Translated(verb.summary).replace("\n", "\n" + continuation_indent);
}

QString General_Help() {
    QString text = QCoreApplication::translate("dprobe", "D-PROBE 명령줄 디스크 진단.") + "\n\n" + QCoreApplication::translate("dprobe", "사용법:") +
                   " dprobe VERB [ARGUMENTS] [OPTIONS]\n\n" + QCoreApplication::translate("dprobe", "명령:") + "\n";
    for (const Verb& verb : VERBS)
        text += QString("  %1  %2\n").arg(verb.name, -8).arg(Summary(verb, QString(12, ' ')));
    return text + "\n" + Translated(GENERAL_NOTES);
}

QString Verb_Help(const Verb& verb, const QList<QCommandLineOption>& options) {
    QString text = QCoreApplication::translate("dprobe", "사용법:") + " " + Synopsis(verb) + "\n" + Summary(verb, "") + "\n\n" +
                   QCoreApplication::translate("dprobe", "옵션:") + "\n";
    for (const QCommandLineOption& option : options) {
        // names().last() is the long name: for help, whose names are "h" and "help", it gives
        // "help". The version option is not in OPTIONS, so it is never listed here.
        const QString name = option.names().last();
        if (!verb.options.contains(name) && !COMMON_OPTIONS.contains(name))
            continue;
        const QString shown = "--" + name + (option.valueName().isEmpty() ? "" : " " + option.valueName());
        text += QString("  %1  %2\n").arg(shown, -22).arg(option.description());
    }
    return text + "\n" + Translated(GENERAL_NOTES);
}

bool Loop_Devices_Asked(const QCommandLineParser& parser) {
    const char* environment = std::getenv("DPROBE_INCLUDE_LOOP");
    // Only the exact value "1" of DPROBE_INCLUDE_LOOP counts; any other value is ignored.
    return parser.isSet("include-loop") || (environment && QByteArray(environment) == "1");
}

// A sector number or count; thousands may be separated by commas.
std::optional<quint64> Whole_Number(const QString& text) {
    bool number = false;
    // Commas are removed anywhere, not only between thousands. "1,000,000" reads as 1000000, and
    // "1,0" reads as 10. An empty, negative or non-decimal text gives nullopt.
    const quint64 value = QString(text).remove(',').toULongLong(&number);
    return number ? std::optional<quint64>(value) : std::nullopt;
}

// Holds references to main's parser and context, so it must not outlive them.
struct Command_Line {
    QCommandLineParser& parser;
    QStringList arguments;  // after the verb
    dprobe::Cli_Context& context;
    const Verb& verb;

    int Usage_Error(const QString& message) const {
        // Prefixes the message with the verb through Usage_Message and reports it with EXIT_USAGE
        // through the context.
        return context.Fail(dprobe::EXIT_USAGE, dprobe::Usage_Message(verb.name, message));
    }
    // RUN on the one drive named, or on every drive at once.
    int For_Each_Drive(const dprobe::Drive_Run& run) const {
        // One drive runs directly at index 0. Several go through Run_Batch, and the index RUN
        // receives is the drive's position, which erase uses to pick that drive's confirmation.
        if (arguments.size() == 1)
            return run(context, arguments[0], 0);
        return dprobe::Run_Batch(context, verb.name, arguments, run);
    }
};

int Run_Scan(const Command_Line& line) {
    dprobe::Scan_Command_Options options;
    // An unset bound keeps the default of Scan_Command_Options. A set one must parse, or the
    // command is refused.
    for (auto [name, target] : {std::pair{"start", &options.start_sector}, std::pair{"end", &options.end_sector}}) {
        if (!line.parser.isSet(name))
            continue;
        *target = Whole_Number(line.parser.value(name));
        if (!*target)
            return line.Usage_Error(QCoreApplication::translate("dprobe", "--%1은 섹터 번호입니다 ('%2'는 아닙니다)").arg(name, line.parser.value(name)));
    }
    const auto block = Whole_Number(line.parser.value("block-sectors"));
    // x & (x − 1) is zero only for a power of two. 128 & 127 = 0 is accepted, while 96 & 95 = 64
    // is refused. The value defaults to 128 when the option is not given.
    if (!block || *block == 0 || *block > 256 || (*block & (*block - 1)))
        return line.Usage_Error(QCoreApplication::translate("dprobe", "--block-sectors는 1, 2, 4, 8, 16, 32, 64, 128 또는 256입니다"));
    options.block_sectors = *block;
    options.report_folder = line.parser.value("report");
    const auto timeout = Whole_Number(line.parser.value("timeout"));
    if (!timeout || *timeout < 1 || *timeout > 600)
        return line.Usage_Error(QCoreApplication::translate("dprobe", "--timeout은 1에서 600까지의 정수(초)입니다"));
    // Seconds become milliseconds; at most 600 × 1000 = 600000.
    options.read_timeout_ms = static_cast<unsigned>(*timeout * 1000);
    if (line.parser.isSet("export") && line.parser.value("export").isEmpty())
        return line.Usage_Error(QCoreApplication::translate("dprobe", "--export에는 파일 이름이 필요합니다"));
    options.export_file = line.parser.value("export");
    // There is one export file name, so it is allowed only with one drive.
    if (!options.export_file.isEmpty() && line.arguments.size() > 1)
        return line.Usage_Error(QCoreApplication::translate("dprobe", "--export는 디스크 하나를 검사할 때만 씁니다"));
    // OPTIONS is captured by reference: For_Each_Drive calls the lambda before this function
    // returns, so the local is still alive.
    return line.For_Each_Drive([&options](dprobe::Cli_Context& context, const QString& drive, int) {
        return dprobe::Run_Scan(context, drive, options);
    });
}

// `erase --purge`: the drive's own command, with its method and read-back.
int Run_Purge(const Command_Line& line, const QStringList& confirmations) {
    dprobe::Purge_Command_Options options;
    if (line.parser.isSet("method")) {
        // Purge_Method_Of_Key gives no value for an unknown key. Leaving --method unset keeps the
        // default of the options.
        options.method = dprobe::Purge_Method_Of_Key(line.parser.value("method").toStdString());
        if (!options.method)
            return line.Usage_Error(QCoreApplication::translate("dprobe", "--method는 crypto, block, overwrite, format, security-erase 중 하나입니다"));
    }
    if (line.parser.isSet("verify") && line.parser.isSet("verify-sample"))
        return line.Usage_Error(QCoreApplication::translate("dprobe", "--verify와 --verify-sample 중 하나만 씁니다"));
    options.all_namespaces = line.parser.isSet("all-namespaces");
    options.verify = line.parser.isSet("verify")          ? dprobe::Purge_Verify::Whole
                     : line.parser.isSet("verify-sample") ? dprobe::Purge_Verify::Sample
                                                          : dprobe::Purge_Verify::None;
    options.report_folder = line.parser.value("report");
    return line.For_Each_Drive([&](dprobe::Cli_Context& context, const QString& drive, int index) {
        // Each drive gets a copy, so setting its confirmation leaves the shared options untouched.
        dprobe::Purge_Command_Options own = options;
        own.confirmation = confirmations[index];
        return dprobe::Run_Purge(context, drive, own);
    });
}

int Run_Erase(const Command_Line& line) {
    const bool quick = line.parser.isSet("quick");
    const bool purge = line.parser.isSet("purge");
    // Exactly one of the three modes: none, or two together, is a usage error.
    if (int(quick) + int(line.parser.isSet("full")) + int(purge) != 1)
        return line.Usage_Error(QCoreApplication::translate("dprobe", "erase에는 --quick, --full, --purge 중 하나가 필요합니다"));
    // Only purge takes these. --verify is also taken by full but refused with quick, which is
    // checked below.
    for (const char* option : {"method", "all-namespaces", "verify-sample"})
        if (!purge && line.parser.isSet(option))
            return line.Usage_Error(QCoreApplication::translate("dprobe", "--%1은(는) --purge와 함께 씁니다").arg(option));
    if (!line.parser.isSet("confirm"))
        return line.Usage_Error(
            QCoreApplication::translate("dprobe", "erase에는 'dprobe info DRIVE'가 보여 주는 삭제 확인 문구와 함께 --confirm이 필요합니다"));
    if (line.parser.isSet("verify") && quick)
        return line.Usage_Error(QCoreApplication::translate("dprobe", "--verify는 전체 삭제를 다시 읽습니다. 빠른 삭제는 확인할 0을 쓰지 않습니다"));
    // One confirmation per drive, in the drives' order: each erase names its own drive.
    const QStringList confirmations = line.parser.values("confirm");
    // Checked before dispatch, so erase and purge both get one text per drive. Two drives with one
    // --confirm are refused with "2" and "1" in the message.
    if (confirmations.size() != line.arguments.size())
        return line.Usage_Error(QCoreApplication::translate("dprobe", "디스크가 %1개이면 --confirm도 디스크 순서대로 %1개가 필요합니다 (%2개 있음)")
                                    .arg(line.arguments.size())
                                    .arg(confirmations.size()));
    if (purge)
        return Run_Purge(line, confirmations);
    return line.For_Each_Drive([&](dprobe::Cli_Context& context, const QString& drive, int index) {
        return dprobe::Run_Erase(context, drive,
                                 {quick, confirmations[index], line.parser.isSet("verify"), line.parser.value("report")});
    });
}

int Run_Decode(const Command_Line& line) {
    const QCommandLineParser& parser = line.parser;
    const bool nvme = parser.isSet("nvme-health");
    // Equal values mean both options were given or neither was, and either case is refused.
    if (nvme == parser.isSet("identify"))
        return line.Usage_Error(QCoreApplication::translate("dprobe", "decode에는 --identify FILE 또는 --nvme-health FILE 중 하나가 필요합니다"));
    // The ATA-only logs are refused with --nvme-health, and the NVMe logs are refused without it.
    for (const char* option : {"smart", "selftest-log", "error-log"})
        if (nvme && parser.isSet(option))
            return line.Usage_Error(QCoreApplication::translate("dprobe", "--%1은(는) --identify와 함께 씁니다").arg(option));
    for (const char* option : {"nvme-error-log", "nvme-selftest-log"})
        if (!nvme && parser.isSet(option))
            return line.Usage_Error(QCoreApplication::translate("dprobe", "--%1은(는) --nvme-health와 함께 씁니다").arg(option));
    // These three are read together with a SMART data block, so each needs --smart.
    for (const char* option : {"thresholds", "selftest-log", "error-log"})
        if (parser.isSet(option) && !parser.isSet("smart"))
            return line.Usage_Error(QCoreApplication::translate("dprobe", "--%1은(는) --smart와 함께 씁니다").arg(option));
    dprobe::Decode_Files files;
    // value() of an unset option is an empty string, so the files not given reach Run_Decode as
    // empty paths.
    files.identify = parser.value("identify");
    files.smart = parser.value("smart");
    files.thresholds = parser.value("thresholds");
    files.self_test_log = parser.value("selftest-log");
    files.error_log = parser.value("error-log");
    files.nvme_health = parser.value("nvme-health");
    files.nvme_error_log = parser.value("nvme-error-log");
    files.nvme_self_test_log = parser.value("nvme-selftest-log");
    return dprobe::Run_Decode(line.context, files);
}

int Run_Selftest(const Command_Line& line) {
    const std::pair<const char*, dprobe::Self_Test_Subcommand> tests[] = {
        {"short", dprobe::SELF_TEST_SHORT}, {"extended", dprobe::SELF_TEST_EXTENDED},
        {"conveyance", dprobe::SELF_TEST_CONVEYANCE}, {"abort", dprobe::SELF_TEST_ABORT}};
    dprobe::Selftest_Command_Options options;
    // The tests are counted, so two of them (--short --abort, say) are refused rather than the
    // last one winning.
    int chosen = 0;
    for (const auto& [option, test] : tests)
        if (line.parser.isSet(option)) {
            options.test = test;
            ++chosen;
        }
    if (chosen != 1)
        return line.Usage_Error(QCoreApplication::translate("dprobe", "selftest에는 --short, --extended, --conveyance, --abort 중 하나가 필요합니다"));
    options.wait = line.parser.isSet("wait");
    return line.For_Each_Drive([&options](dprobe::Cli_Context& context, const QString& drive, int) {
        return dprobe::Run_Selftest(context, drive, options);
    });
}

int Run_Metrics(const Command_Line& line) {
    // A given but empty --output is refused. An unset one reaches Run_Metrics as an empty string.
    if (line.parser.isSet("output") && line.parser.value("output").isEmpty())
        return line.Usage_Error(QCoreApplication::translate("dprobe", "--output에는 파일 이름이 필요합니다"));
    return dprobe::Run_Metrics(line.context, line.parser.value("output"));
}

int Run_Document(const Command_Line& line) {
    dprobe::Document_Command_Options options;
    options.report_folder = line.parser.value("report");
    options.scan = line.parser.isSet("scan");
    options.parties = {line.parser.value("operator").toStdString(), line.parser.value("customer").toStdString(),
                       line.parser.value("asset").toStdString()};
    // document takes one drive, so main has already refused any extra argument.
    return dprobe::Run_Document(line.context, line.arguments[0], options);
}

int Run_Verb(const Command_Line& line) {
    const QString& verb = line.verb.name;
    // Names are tried in turn. Anything not matched falls through to decode, the one verb of VERBS
    // left.
    if (verb == "list")
        return dprobe::Run_List(line.context);
    if (verb == "info")
        return dprobe::Run_Info(line.context, line.arguments[0]);
    if (verb == "smart")
        return dprobe::Run_Smart(line.context, line.arguments[0]);
    if (verb == "selftest")
        return Run_Selftest(line);
    if (verb == "dump")
        return dprobe::Run_Dump(line.context, line.arguments[0], line.arguments[1]);
    if (verb == "scan")
        return Run_Scan(line);
    if (verb == "erase")
        return Run_Erase(line);
    if (verb == "metrics")
        return Run_Metrics(line);
    if (verb == "document")
        return Run_Document(line);
    return Run_Decode(line);
}

// The document's PDF lays its text out in fonts, which takes a GUI application; it draws on no
// screen, so none is needed.
std::unique_ptr<QCoreApplication> Make_Application(int& argc, char** argv) {
    // Raw argv is scanned before parsing, so any argument equal to "document" chooses the GUI
    // application, even one given as another option's value.
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "document") {
            // Set before QGuiApplication is constructed, since the platform plugin is chosen as
            // the application starts.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    // The application must exist before arguments() and translate() are used. The unique_ptr keeps
    // it alive until main returns.
    const std::unique_ptr<QCoreApplication> made = Make_Application(argc, argv);
    QCoreApplication& application = *made;
    QCoreApplication::setApplicationName("dprobe");
    QCoreApplication::setApplicationVersion(dprobe::DPROBE_VERSION);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Read from the raw arguments before parsing, so even a parse failure or a bad --lang is
    // reported as JSON when --json was given.
    const bool json = QCoreApplication::arguments().contains("--json");

    // The language comes first: the help and every message below are in it.
    const std::optional<dprobe::Language> language = dprobe::Chosen_Language(QCoreApplication::arguments());
    // No translation is installed yet, so this message is in fixed English.
    if (!language)
        return dprobe::Finish_Output(out, err, dprobe::Print_Failure(out, err, json, dprobe::EXIT_USAGE,
                                                                     "--lang is ko or en"));
    // Installed before the options below are built, so their descriptions are in the chosen
    // language.
    dprobe::Install_Translations(application, *language);

    QCommandLineParser parser;
    // Built here rather than inside OPTIONS because main checks for help by this object, and
    // Verb_Help sees it through the list.
    const QCommandLineOption help_option({"h", "help"}, QCoreApplication::translate("dprobe", "도움말을 보여 줍니다 (명령 뒤에서는 그 명령의 도움말)."));
    const QCommandLineOption version_option({"v", "version"}, QCoreApplication::translate("dprobe", "버전을 보여 줍니다."));
    // One list serves every verb. Verb_Help filters it by the verb's options, and the duplicate
    // check keys each option by its first name.
    const QList<QCommandLineOption> options{
        QCommandLineOption("json", QCoreApplication::translate("dprobe", "기계가 읽는 출력 (JSON).")),
        QCommandLineOption("demo", QCoreApplication::translate("dprobe", "모의 디스크 네 개로 작업합니다 (root 필요 없음).")),
        QCommandLineOption("include-loop", QCoreApplication::translate("dprobe", "루프 장치도 나열합니다 (DPROBE_INCLUDE_LOOP=1도 같음).")),
        QCommandLineOption("identify", QCoreApplication::translate("dprobe", "저장된 IDENTIFY DEVICE 블록."), "FILE"),
        QCommandLineOption("smart", QCoreApplication::translate("dprobe", "저장된 SMART READ DATA 블록."), "FILE"),
        QCommandLineOption("thresholds", QCoreApplication::translate("dprobe", "저장된 SMART READ THRESHOLDS 블록."), "FILE"),
        QCommandLineOption("start", QCoreApplication::translate("dprobe", "검사할 첫 섹터."), "S"),
        QCommandLineOption("end", QCoreApplication::translate("dprobe", "검사할 마지막 섹터의 다음 섹터."), "E"),
        QCommandLineOption("block-sectors", QCoreApplication::translate("dprobe", "한 번에 읽는 섹터 수 (1, 2, 4 ... 256)."), "N", "128"),
        QCommandLineOption("report", QCoreApplication::translate("dprobe", "검사 또는 삭제 보고서, 문서를 이 폴더에 씁니다."), "DIR"),
        QCommandLineOption("timeout", QCoreApplication::translate("dprobe", "SCSI 명령을 받는 디스크에서 한 번의 읽기에 허용하는 초 (1 ~ 600)."),
                           "SECONDS", "10"),
        QCommandLineOption("export", QCoreApplication::translate("dprobe", "BAD 블록과 느린 블록을 이 새 CSV 파일에 씁니다."), "FILE"),
        QCommandLineOption("quick", QCoreApplication::translate("dprobe", "삭제: 빈 파티션 테이블만.")),
        QCommandLineOption("full", QCoreApplication::translate("dprobe", "삭제: 빈 파티션 테이블, 그다음 전체를 0으로.")),
        QCommandLineOption("confirm", QCoreApplication::translate("dprobe", "삭제: 'dprobe info DRIVE'가 보여 주는 삭제 확인 문구;\n"
                                                                          "디스크가 여럿이면 디스크마다 하나씩, 같은 순서로 되풀이합니다."), "TEXT"),
        QCommandLineOption("verify", QCoreApplication::translate("dprobe", "삭제: 전체 삭제나 완전 삭제 후 디스크 전체를 다시 읽어 확인합니다.")),
        QCommandLineOption("purge", QCoreApplication::translate("dprobe", "삭제: 드라이브 자신의 완전 삭제 명령 (Purge).")),
        QCommandLineOption("method", QCoreApplication::translate("dprobe", "완전 삭제 방법; 없으면 드라이브가 제공하는 첫 방법."),
                           "crypto|block|overwrite|format|security-erase"),
        QCommandLineOption("all-namespaces", QCoreApplication::translate("dprobe", "완전 삭제: Format이 컨트롤러의 모든 네임스페이스에 닿게 합니다.")),
        QCommandLineOption("verify-sample", QCoreApplication::translate("dprobe", "완전 삭제 후 디스크의 10 % 이상을 무작위 구간으로 읽어 확인합니다.")),
        QCommandLineOption("output", QCoreApplication::translate("dprobe", "metrics: 출력하는 대신 이 파일을 한 번에 바꿔 씁니다."), "FILE"),
        QCommandLineOption("selftest-log", QCoreApplication::translate("dprobe", "저장된 SMART 자가 검사 로그 (06h)."), "FILE"),
        QCommandLineOption("error-log", QCoreApplication::translate("dprobe", "저장된 SMART 요약 오류 로그 (01h)."), "FILE"),
        QCommandLineOption("nvme-health", QCoreApplication::translate("dprobe", "저장된 NVMe 상태 로그 페이지 (02h)."), "FILE"),
        QCommandLineOption("nvme-error-log", QCoreApplication::translate("dprobe", "저장된 NVMe 오류 로그 페이지 (01h)."), "FILE"),
        QCommandLineOption("nvme-selftest-log", QCoreApplication::translate("dprobe", "저장된 NVMe 자가 검사 로그 (06h)."), "FILE"),
        QCommandLineOption("short", QCoreApplication::translate("dprobe", "자가 검사: 짧은 검사.")),
        QCommandLineOption("extended", QCoreApplication::translate("dprobe", "자가 검사: 확장 검사.")),
        QCommandLineOption("conveyance", QCoreApplication::translate("dprobe", "자가 검사: 운송 검사.")),
        QCommandLineOption("abort", QCoreApplication::translate("dprobe", "자가 검사: 실행 중인 검사를 중지합니다.")),
        QCommandLineOption("wait", QCoreApplication::translate("dprobe", "자가 검사: 검사가 끝날 때까지 지켜봅니다.")),
        QCommandLineOption("scan", QCoreApplication::translate("dprobe", "문서: 먼저 디스크 전체를 검사합니다.")),
        QCommandLineOption("operator", QCoreApplication::translate("dprobe", "문서: 작업자 이름."), "NAME"),
        QCommandLineOption("customer", QCoreApplication::translate("dprobe", "문서: 고객 이름."), "NAME"),
        QCommandLineOption("asset", QCoreApplication::translate("dprobe", "문서: 자산 번호."), "TAG"),
        QCommandLineOption("lang", QCoreApplication::translate("dprobe", "언어: ko (한국어) 또는 en (영어); 기본은 로케일."), "ko|en"),
        help_option,
    };
    parser.addOptions(options);
    // Added outside OPTIONS, so Verb_Help never lists the version option and the duplicate check
    // never looks at it.
    parser.addOption(version_option);

    const auto early_usage_error = [&](const QString& message) {
        return dprobe::Finish_Output(out, err, dprobe::Print_Failure(out, err, json, dprobe::EXIT_USAGE,
                                                                     QCoreApplication::translate("dprobe", "%1 ('dprobe --help' 참고)").arg(message)));
    };
    // parse() rather than process(): an unknown option or a missing value returns false with
    // errorText instead of ending the process.
    if (!parser.parse(QCoreApplication::arguments()))
        return early_usage_error(parser.errorText());

    QStringList arguments = parser.positionalArguments();
    const QString verb_name = arguments.value(0);
    const Verb* verb = Find_Verb(verb_name);
    // --version counts only without a verb. With a verb, it reaches the option check below and is
    // refused, since no verb lists it.
    if (parser.isSet(version_option) && verb_name.isEmpty()) {
        out << "dprobe " << dprobe::DPROBE_VERSION << "\n";
        return dprobe::Finish_Output(out, err, dprobe::EXIT_DONE);
    }
    const QString unknown_verb = QCoreApplication::translate("dprobe", "잘못된 명령 또는 인수: %1").arg(verb_name);
    // Help is answered before the option checks, so options that the verb would refuse do not stop
    // its help. Help with an unknown verb is a usage error.
    if (parser.isSet(help_option)) {
        if (!verb && !verb_name.isEmpty())
            return early_usage_error(unknown_verb);
        out << (verb ? Verb_Help(*verb, options) : General_Help());
        return dprobe::Finish_Output(out, err, dprobe::EXIT_DONE);
    }
    if (!verb)
        return early_usage_error(verb_name.isEmpty() ? QCoreApplication::translate("dprobe", "명령이 없습니다") : unknown_verb);
    arguments.removeFirst();

    const auto verb_usage_error = [&](const QString& message) {
        return dprobe::Finish_Output(out, err, dprobe::Print_Failure(out, err, json, dprobe::EXIT_USAGE,
                                                                     dprobe::Usage_Message(verb->name, message)));
    };
    // optionNames() gives the names as typed, so "-h" appears as "h" and is let through
    // explicitly, while "-v" with a verb is refused.
    for (const QString& option : parser.optionNames())
        if (!verb->options.contains(option) && !COMMON_OPTIONS.contains(option) && option != "h")
            return verb_usage_error(QCoreApplication::translate("dprobe", "%1 옵션은 받지 않습니다").arg((option.size() == 1 ? "-" : "--") + option));
    // A value given twice is a mistake, not "the last one wins"; --confirm repeats on purpose
    // (one text per drive, as its help says).
    for (const QCommandLineOption& option : options) {
        const QString name = option.names().constFirst();
        // optionNames() lists a name once for each time it was given. Only valued options are
        // counted, so a repeated flag such as --json is accepted.
        if (!option.valueName().isEmpty() && name != "confirm" && parser.optionNames().count(name) > 1)
            return verb_usage_error(QCoreApplication::translate("dprobe", "--%1 옵션은 한 번만 줄 수 있습니다").arg(name));
    }
    // The message names the missing arguments: dump with only a drive says DIR is missing.
    if (arguments.size() < verb->arguments.size())
        return verb_usage_error(QCoreApplication::translate("dprobe", "%1이(가) 빠졌습니다").arg(verb->arguments.mid(arguments.size()).join(", ")));
    // The message quotes only the first argument too many.
    if (arguments.size() > verb->arguments.size() && !verb->several_drives)
        return verb_usage_error(QCoreApplication::translate("dprobe", "필요 없는 인수: '%1'").arg(arguments[verb->arguments.size()]));

    // QTemporaryDir removes the folder when main returns, after the command has finished with the
    // demo drives.
    std::optional<QTemporaryDir> demo_folder;  // holds the demo drives while the command runs
    // emplace() creates the folder, and isValid() is false when that failed.
    if (parser.isSet("demo") && !demo_folder.emplace().isValid())
        return dprobe::Finish_Output(
            out, err,
            dprobe::Print_Failure(out, err, json, dprobe::EXIT_FAILED,
                                  QCoreApplication::translate("dprobe", "모의 디스크용 폴더를 만들 수 없습니다: %1").arg(demo_folder->errorString())));
    dprobe::Platform_Options platform_options{.include_loop = Loop_Devices_Asked(parser), .demo_folder = std::nullopt};
    if (demo_folder)
        platform_options.demo_folder = demo_folder->path().toStdString();
    // The resolver and the context hold references into PLATFORM, which is declared before them in
    // the same scope and so outlives them.
    const dprobe::Platform platform = dprobe::Make_Platform(platform_options);
    dprobe::Drive_Resolver drives(*platform.drives, *platform.image_files);
    dprobe::Cli_Context context{drives, *platform.inventory, *platform.volumes, *platform.host, out, err, json};
    // Every return of main goes through Finish_Output with the exit code, here the verb's own.
    return dprobe::Finish_Output(out, err, Run_Verb(Command_Line{parser, arguments, context, *verb}));
}
