// dprobe: the drive layer and the core on the command line, for scripts and headless machines.
#include "commands.h"
#include "dprobe_product.h"
#include "drive_resolver.h"
#include "erase_command.h"
#include "exit_codes.h"
#include "metrics_command.h"
#include "scan_command.h"
#include "selftest_command.h"
#include "image_drive.h"
#include "language.h"
#include "platform.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const USAGE_VERBS = QT_TRANSLATE_NOOP(
    "dprobe",
    "명령:\n"
    "  list                       모든 디스크: 번호, 경로, 종류, 모델, 시리얼, 크기, 버스, 파티션\n"
    "  info DRIVE                 디스크 정보, 지오메트리, 버스, IDENTIFY 지원 기능\n"
    "  smart DRIVE                SMART 속성 또는 NVMe 상태 로그, 온도, 사용시간,\n"
    "                             건강 판정, 자가 검사 로그와 오류 로그\n"
    "  selftest DRIVE --short|--extended|--conveyance|--abort [--wait]\n"
    "                             디스크의 자가 검사를 시작하거나 중지합니다; --wait는 끝까지\n"
    "                             지켜봅니다 (Ctrl-C는 디스크의 검사를 중지합니다)\n"
    "  decode --identify FILE [--smart FILE [--thresholds FILE] [--selftest-log FILE] [--error-log FILE]]\n"
    "  decode --nvme-health FILE [--nvme-error-log FILE] [--nvme-selftest-log FILE]\n"
    "                             저장된 블록과 로그 페이지를 해석합니다 (디스크 필요 없음)\n"
    "  dump DRIVE DIR             디스크가 응답한 것 (identify.bin, smart_data.bin, ...,\n"
    "                             nvme_health.bin, ...)을 DIR에 저장\n"
    "  scan DRIVE [--start S] [--end E] [--block-sectors N] [--report DIR]\n"
    "                             섹터 S..E-1의 블록마다 읽는 시간을 잽니다 (기본: 디스크 전체);\n"
    "                             N은 1, 2, 4 ... 256 (기본 128); Ctrl-C로 멈춥니다\n"
    "  erase DRIVE --quick|--full --confirm TEXT [--verify] [--report DIR]\n"
    "                             quick: 빈 파티션 테이블; full: 그다음 전체를 0으로 씁니다.\n"
    "                             TEXT는 'info'가 보여 주는 삭제 확인 문구;\n"
    "                             --verify는 전체 삭제를 다시 읽어 확인합니다; --report는 삭제\n"
    "                             보고서와 JSON 증명서를 씁니다; Ctrl-C로 멈춥니다\n"
    "  metrics [--output FILE]    모든 디스크의 상태를 Prometheus 텍스트 형식으로; FILE은 한 번에\n"
    "                             바꿔 씁니다 (node exporter의 textfile 폴더용)\n"
    "DRIVE는 'list'의 번호, 장치 경로 (/dev/sda) 또는 이미지 파일입니다.\n"
    "종료 코드: 0 완료 (scan: BAD 블록 없음), 1 실패 (scan: 디스크 분리), 2 사용법 오류,\n"
    "3 디스크가 없거나 열 수 없음, 4 SMART 없음, 5 검사에서 BAD 블록 발견,\n"
    "6 삭제 거부, 8 건강 판정 위험 (smart) 또는 자가 검사에서 결함 발견,\n"
    "130 검사, 삭제 또는 자가 검사를 멈춤.\n");

QString Usage_Verbs() { return QCoreApplication::translate("dprobe", USAGE_VERBS); }

bool Loop_Devices_Asked(const QCommandLineParser& parser, const QCommandLineOption& option) {
    const char* environment = std::getenv("DPROBE_INCLUDE_LOOP");
    return parser.isSet(option) || (environment && QByteArray(environment) == "1");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("dprobe");
    QCoreApplication::setApplicationVersion(dprobe::DPROBE_VERSION);

    QTextStream err(stderr);
    // The language comes first: the help and every message below are in it.
    const std::optional<dprobe::Language> language = dprobe::Chosen_Language(QCoreApplication::arguments());
    if (!language) {
        err << "dprobe: --lang is ko or en\n";
        return dprobe::EXIT_USAGE;
    }
    dprobe::Install_Translations(application, *language);

    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("dprobe", "D-PROBE 명령줄 디스크 진단.") + "\n\n" + Usage_Verbs());
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption json_option("json", QCoreApplication::translate("dprobe", "기계가 읽는 출력 (JSON)."));
    const QCommandLineOption demo_option("demo", QCoreApplication::translate("dprobe", "모의 디스크 네 개로 작업합니다 (root 필요 없음)."));
    const QCommandLineOption loop_option("include-loop", QCoreApplication::translate("dprobe", "루프 장치도 나열합니다 (DPROBE_INCLUDE_LOOP=1도 같음)."));
    const QCommandLineOption identify_option("identify", QCoreApplication::translate("dprobe", "저장된 IDENTIFY DEVICE 블록."), "FILE");
    const QCommandLineOption smart_option("smart", QCoreApplication::translate("dprobe", "저장된 SMART READ DATA 블록."), "FILE");
    const QCommandLineOption thresholds_option("thresholds", QCoreApplication::translate("dprobe", "저장된 SMART READ THRESHOLDS 블록."), "FILE");
    const QCommandLineOption start_option("start", QCoreApplication::translate("dprobe", "검사할 첫 섹터."), "SECTOR");
    const QCommandLineOption end_option("end", QCoreApplication::translate("dprobe", "검사할 마지막 섹터의 다음 섹터."), "SECTOR");
    const QCommandLineOption block_option("block-sectors", QCoreApplication::translate("dprobe", "한 번에 읽는 섹터 수 (1, 2, 4 ... 256)."), "N", "128");
    const QCommandLineOption report_option("report", QCoreApplication::translate("dprobe", "검사 또는 삭제 보고서를 이 폴더에 씁니다."), "DIR");
    const QCommandLineOption quick_option("quick", QCoreApplication::translate("dprobe", "삭제: 빈 파티션 테이블만."));
    const QCommandLineOption full_option("full", QCoreApplication::translate("dprobe", "삭제: 빈 파티션 테이블, 그다음 전체를 0으로."));
    const QCommandLineOption confirm_option("confirm", QCoreApplication::translate("dprobe", "삭제: 'dprobe info DRIVE'가 보여 주는 삭제 확인 문구."), "TEXT");
    const QCommandLineOption verify_option("verify", QCoreApplication::translate("dprobe", "삭제: 전체 삭제 후 디스크를 다시 읽어 확인합니다."));
    const QCommandLineOption output_option("output", QCoreApplication::translate("dprobe", "metrics: 출력하는 대신 이 파일을 한 번에 바꿔 씁니다."), "FILE");
    const QCommandLineOption lang_option("lang", QCoreApplication::translate("dprobe", "언어: ko (한국어) 또는 en (영어); 기본은 로케일."), "ko|en");
    const QCommandLineOption self_test_log_option("selftest-log", QCoreApplication::translate("dprobe", "저장된 SMART 자가 검사 로그 (06h)."), "FILE");
    const QCommandLineOption error_log_option("error-log", QCoreApplication::translate("dprobe", "저장된 SMART 요약 오류 로그 (01h)."), "FILE");
    const QCommandLineOption nvme_health_option("nvme-health", QCoreApplication::translate("dprobe", "저장된 NVMe 상태 로그 페이지 (02h)."), "FILE");
    const QCommandLineOption nvme_error_log_option("nvme-error-log", QCoreApplication::translate("dprobe", "저장된 NVMe 오류 로그 페이지 (01h)."), "FILE");
    const QCommandLineOption nvme_self_test_log_option("nvme-selftest-log", QCoreApplication::translate("dprobe", "저장된 NVMe 자가 검사 로그 (06h)."), "FILE");
    const QCommandLineOption short_option("short", QCoreApplication::translate("dprobe", "자가 검사: 짧은 검사."));
    const QCommandLineOption extended_option("extended", QCoreApplication::translate("dprobe", "자가 검사: 확장 검사."));
    const QCommandLineOption conveyance_option("conveyance", QCoreApplication::translate("dprobe", "자가 검사: 운송 검사."));
    const QCommandLineOption abort_option("abort", QCoreApplication::translate("dprobe", "자가 검사: 실행 중인 검사를 중지합니다."));
    const QCommandLineOption wait_option("wait", QCoreApplication::translate("dprobe", "자가 검사: 검사가 끝날 때까지 지켜봅니다."));
    parser.addOptions({json_option, demo_option, loop_option, identify_option, smart_option, thresholds_option,
                       start_option, end_option, block_option, report_option, quick_option, full_option,
                       confirm_option, verify_option, output_option, lang_option, self_test_log_option,
                       error_log_option, nvme_health_option, nvme_error_log_option, nvme_self_test_log_option,
                       short_option, extended_option, conveyance_option, abort_option, wait_option});
    parser.addPositionalArgument("verb", QCoreApplication::translate("dprobe", "list, info, smart, selftest, decode, dump, scan, erase 또는 metrics."),
                                 "VERB [ARGUMENTS]");

    if (!parser.parse(QCoreApplication::arguments())) {
        err << "dprobe: " << parser.errorText() << "\n" << Usage_Verbs();
        return dprobe::EXIT_USAGE;
    }
    if (parser.isSet("help"))
        parser.showHelp(dprobe::EXIT_DONE);
    if (parser.isSet("version"))
        parser.showVersion();

    const QStringList arguments = parser.positionalArguments();
    const QString verb = arguments.value(0);
    const auto usage_error = [&](const QString& message) {
        err << "dprobe: " << message << "\n" << Usage_Verbs();
        return dprobe::EXIT_USAGE;
    };
    const auto expect_arguments = [&](qsizetype count) { return arguments.size() == count; };

    QTemporaryDir demo_folder;  // holds the demo drives while the command runs
    if (parser.isSet(demo_option) && !demo_folder.isValid()) {
        err << "dprobe: " << QCoreApplication::translate("dprobe", "모의 디스크용 폴더를 만들 수 없습니다: %1").arg(demo_folder.errorString())
            << "\n";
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
            return usage_error(QCoreApplication::translate("dprobe", "섹터와 블록 크기는 정수입니다"));
        if (options.block_sectors == 0 || options.block_sectors > 256 || (options.block_sectors & (options.block_sectors - 1)))
            return usage_error(QCoreApplication::translate("dprobe", "--block-sectors는 1, 2, 4, 8, 16, 32, 64, 128 또는 256입니다"));
        options.report_folder = parser.value(report_option);
        return dprobe::Run_Scan(context, arguments[1], options);
    }
    if (verb == "erase" && expect_arguments(2)) {
        if (parser.isSet(quick_option) == parser.isSet(full_option))
            return usage_error(QCoreApplication::translate("dprobe", "erase에는 --quick 또는 --full 중 하나가 필요합니다"));
        if (!parser.isSet(confirm_option))
            return usage_error(QCoreApplication::translate("dprobe", "erase에는 'dprobe info DRIVE'가 보여 주는 삭제 확인 문구와 함께 --confirm이 필요합니다"));
        if (parser.isSet(verify_option) && parser.isSet(quick_option))
            return usage_error(QCoreApplication::translate("dprobe", "--verify는 전체 삭제를 다시 읽습니다. 빠른 삭제는 확인할 0을 쓰지 않습니다"));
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
            return usage_error(
                QCoreApplication::translate("dprobe", "selftest에는 --short, --extended, --conveyance, --abort 중 하나가 필요합니다"));
        options.wait = parser.isSet(wait_option);
        return dprobe::Run_Selftest(context, arguments[1], options);
    }
    if (verb == "decode" && expect_arguments(1)) {
        const bool nvme = parser.isSet(nvme_health_option);
        if (nvme == parser.isSet(identify_option))
            return usage_error(QCoreApplication::translate("dprobe", "decode에는 --identify FILE 또는 --nvme-health FILE 중 하나가 필요합니다"));
        for (const QCommandLineOption* option : {&smart_option, &self_test_log_option, &error_log_option})
            if (nvme && parser.isSet(*option))
                return usage_error(QCoreApplication::translate("dprobe", "--%1은(는) --identify와 함께 씁니다").arg(option->names().first()));
        for (const QCommandLineOption* option : {&nvme_error_log_option, &nvme_self_test_log_option})
            if (!nvme && parser.isSet(*option))
                return usage_error(QCoreApplication::translate("dprobe", "--%1은(는) --nvme-health와 함께 씁니다").arg(option->names().first()));
        for (const QCommandLineOption* option : {&thresholds_option, &self_test_log_option, &error_log_option})
            if (parser.isSet(*option) && !parser.isSet(smart_option))
                return usage_error(QCoreApplication::translate("dprobe", "--%1은(는) --smart와 함께 씁니다").arg(option->names().first()));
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
    if (verb == "metrics" && expect_arguments(1)) {
        if (parser.isSet(json_option))
            return usage_error(QCoreApplication::translate("dprobe", "metrics는 JSON이 아니라 Prometheus 텍스트 형식을 씁니다"));
        if (parser.isSet(output_option) && parser.value(output_option).isEmpty())
            return usage_error(QCoreApplication::translate("dprobe", "--output에는 파일 이름이 필요합니다"));
        return dprobe::Run_Metrics(context, parser.value(output_option));
    }
    if (verb.isEmpty())
        return usage_error(QCoreApplication::translate("dprobe", "명령이 없습니다"));
    return usage_error(QCoreApplication::translate("dprobe", "잘못된 명령 또는 인수: %1").arg(arguments.join(' ')));
}
