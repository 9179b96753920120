#include "commands.h"

#include "d_probe.h"
#include "drive_enumeration.h"
#include "drive_json.h"
#include "drive_capture_files.h"
#include "exit_codes.h"
#include "health_json.h"
#include "health_text.h"
#include "identify_data.h"
#include "query_disk.h"
#include "text_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <optional>
#include <span>
#include <unistd.h>

namespace dprobe {

namespace {

const char* const RESTART_AS_ADMINISTRATOR = QT_TRANSLATE_NOOP("dprobe", "관리자 모드로 재시작해 주세요.");

bool Refused_For_Rights(const Device_Error& error) {
    return error.kind == Failure_Kind::Permission;
}

// Without root no drive opens; as root a refusal comes from elsewhere (a sandbox, a policy).
void Explain_Refusal(Cli_Context& context) {
    if (::geteuid() != 0)
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", RESTART_AS_ADMINISTRATOR)
                    << QCoreApplication::translate("dprobe", " (root 권한이 없으면 디스크가 열리지 않습니다)") << "\n";
    else
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "시스템이 root에게도 디스크 접근을 거부합니다") << "\n";
}

void Print_Json(Cli_Context& context, const QJsonValue& value) {
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    context.out << document.toJson(QJsonDocument::Indented);
}

void Explain_Open_Failure(Cli_Context& context, const std::string& path, const Device_Error& error) {
    context.err << "dprobe: " << QCoreApplication::translate("dprobe", "%1을(를) 열 수 없습니다: %2")
                                     .arg(QString::fromStdString(path), QString::fromStdString(error.Describe()))
                << "\n";
    if (Refused_For_Rights(error))
        Explain_Refusal(context);
}

// Resolves DRIVE and makes sure it opens, saying why when it does not.
std::optional<Drive_Resolver::Resolved> Open_Drive(Cli_Context& context, const QString& drive) {
    auto resolved = context.drives.Resolve(drive.toStdString());
    if (!resolved) {
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "%1번 디스크가 없습니다 ('dprobe list' 참고)").arg(drive)
                    << "\n";
        return std::nullopt;
    }
    auto device = context.drives.Open(resolved->path, Open_Mode{});
    if (!device) {
        Explain_Open_Failure(context, resolved->path, device.error());
        return std::nullopt;
    }
    return resolved;
}

// The whole file when it holds at most MOST bytes and SIZE_FITS accepts its size.
template <typename Size_Fits>
std::optional<std::vector<std::uint8_t>> Read_Capture_File(Cli_Context& context, const QString& path, qint64 most,
                                                          Size_Fits size_fits, const QString& expected) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "%1을(를) 읽을 수 없습니다: %2").arg(path, file.errorString())
                    << "\n";
        return std::nullopt;
    }
    const QByteArray bytes = file.read(most + 1);
    if (bytes.size() > most || !size_fits(bytes.size())) {
        const QString size = bytes.size() > most ? QCoreApplication::translate("dprobe", "그보다 많은 ")
                                                 : QString::number(bytes.size());
        context.err << "dprobe: "
                    << QCoreApplication::translate("dprobe", "%1은(는) %2 아니라 %3바이트입니다").arg(path, expected, size)
                    << "\n";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::optional<Ata_Block> Read_Block_File(Cli_Context& context, const QString& path) {
    const auto bytes = Read_Capture_File(context, path, ATA_BLOCK_SIZE, [](qint64 n) { return n == qint64(ATA_BLOCK_SIZE); },
                                         QCoreApplication::translate("dprobe", "512바이트 블록이"));
    if (!bytes)
        return std::nullopt;
    Ata_Block block{};
    std::copy(bytes->begin(), bytes->end(), block.begin());
    return block;
}

bool Write_Capture_File(Cli_Context& context, const QString& path, std::span<const std::uint8_t> bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size()) &&
        file.commit())
        return true;
    context.err << "dprobe: " << QCoreApplication::translate("dprobe", "%1을(를) 쓸 수 없습니다: %2").arg(path, file.errorString())
                << "\n";
    return false;
}

// An optional capture: absent when NAME is empty, an error (empty outer) when it does not read.
template <typename Reader>
bool Read_Optional(const QString& name, Reader read, auto& into) {
    if (name.isEmpty())
        return true;
    into = read(name);
    return into.has_value();
}

} // namespace

int Run_List(Cli_Context& context) {
    const Drive_Enumeration found = Enumerate_Drives(context.drives, context.inventory, context.volumes);
    if (found.Disk_Table.empty()) {
        for (const Drive_Entry& entry : context.drives.Enumerate()) {
            auto device = context.drives.Open(entry.path, Open_Mode{});
            if (!device && Refused_For_Rights(device.error())) {
                Explain_Refusal(context);
                return EXIT_NO_DRIVE;
            }
        }
    }
    QJsonArray list;
    for (const DiskStrcture& disk : found.Disk_Table) {
        const auto partitions = context.drives.Partitions(disk.Device_Path);
        if (context.json)
            list.append(List_Entry_Json(disk, partitions));
        else
            Print_List_Entry(context.out, disk, partitions);
    }
    if (context.json)
        Print_Json(context, list);
    else if (found.Disk_Table.empty())
        context.out << QCoreApplication::translate("dprobe", "디스크를 찾지 못했습니다.") << "\n";
    return EXIT_DONE;
}

std::optional<Queried_Drive> Query_Drive(Cli_Context& context, const QString& drive) {
    const auto resolved = Open_Drive(context, drive);
    if (!resolved)
        return std::nullopt;
    Queried_Drive queried{*resolved, Query_Disk(context.drives, resolved->path, resolved->number)};
    std::vector<DiskStrcture> inventory;
    context.inventory.Query_WMI_Disks(inventory);
    Merge_Inventory(queried.disk, inventory);
    return queried;
}

int Run_Info(Cli_Context& context, const QString& drive) {
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    if (context.json)
        Print_Json(context, Identify_Json(queried->disk));
    else
        Print_Info(context.out, queried->disk);
    return EXIT_DONE;
}

int Run_Smart(Cli_Context& context, const QString& drive) {
    const auto resolved = Open_Drive(context, drive);
    if (!resolved)
        return EXIT_NO_DRIVE;
    D_PROBE probe(context.drives);
    if (!probe.Read_SMART(resolved->path)) {
        context.err << "dprobe: "
                    << QCoreApplication::translate("dprobe", "%1에서 SMART를 읽을 수 없습니다: %2")
                           .arg(QString::fromStdString(resolved->path), QString::fromStdString(probe.Failure))
                    << "\n";
        return EXIT_NO_SMART;
    }
    const SMART_Catalogue catalogue;
    if (context.json)
        Print_Json(context, Drive_Health_Json(probe.Health, catalogue));
    else
        Print_Drive_Health(context.out, probe.Health, catalogue);
    return probe.Health.verdict.level == Health_Level::Bad ? EXIT_UNHEALTHY : EXIT_DONE;
}

int Run_Decode(Cli_Context& context, const Decode_Files& files) {
    const auto block = [&](const QString& path) { return Read_Block_File(context, path); };
    const auto page = [&](qint64 most, auto fits, const QString& expected) {
        return [&context, most, fits, expected](const QString& path) {
            return Read_Capture_File(context, path, most, fits, expected);
        };
    };
    const SMART_Catalogue catalogue;

    if (!files.nvme_health.isEmpty()) {
        Nvme_Health_Capture capture;
        std::optional<std::vector<std::uint8_t>> health;
        const auto whole_entries = [](qint64 n) { return n > 0 && n % qint64(NVME_ERROR_ENTRY_SIZE) == 0; };
        if (!Read_Optional(files.nvme_health,
                           page(NVME_HEALTH_LOG_SIZE, [](qint64 n) { return n == 512; }, QCoreApplication::translate("dprobe", "512바이트 로그 페이지가")), health) ||
            !Read_Optional(files.nvme_error_log,
                           page(256 * NVME_ERROR_ENTRY_SIZE, whole_entries, QCoreApplication::translate("dprobe", "64바이트 오류 항목의 배수가")),
                           capture.error_log) ||
            !Read_Optional(files.nvme_self_test_log,
                           page(NVME_SELF_TEST_LOG_SIZE, [](qint64 n) { return n == NVME_SELF_TEST_LOG_SIZE; },
                                QCoreApplication::translate("dprobe", "564바이트 자가 검사 로그가")),
                           capture.self_test_log))
            return EXIT_FAILED;
        capture.health_log = std::move(*health);
        const Drive_Health decoded = *Decode_Health(capture);
        if (context.json)
            Print_Json(context, QJsonObject{{"identify", QJsonValue::Null}, {"smart", Drive_Health_Json(decoded, catalogue)}});
        else
            Print_Drive_Health(context.out, decoded, catalogue);
        return EXIT_DONE;
    }

    const auto identify = Read_Block_File(context, files.identify);
    if (!identify)
        return EXIT_FAILED;
    const Ata_Block stored = Exchange_Word_Bytes(*identify);

    std::optional<Drive_Health> health;
    if (!files.smart.isEmpty()) {
        Ata_Health_Capture capture;
        std::optional<Ata_Block> data;
        if (!Read_Optional(files.smart, block, data) || !Read_Optional(files.thresholds, block, capture.smart_thresholds) ||
            !Read_Optional(files.self_test_log, block, capture.self_test_log) ||
            !Read_Optional(files.error_log, block, capture.error_log))
            return EXIT_FAILED;
        capture.smart_data = *data;
        health = Decode_Health(capture);
    }

    if (context.json) {
        Print_Json(context, QJsonObject{
            {"identify", Decoded_Identify_Json(stored)},
            {"smart", health ? QJsonValue(Drive_Health_Json(*health, catalogue)) : QJsonValue(QJsonValue::Null)},
        });
        return EXIT_DONE;
    }
    Print_Decoded_Identify(context.out, stored);
    if (health) {
        context.out << "\n";
        Print_Drive_Health(context.out, *health, catalogue);
    }
    return EXIT_DONE;
}

int Run_Dump(Cli_Context& context, const QString& drive, const QString& folder) {
    const auto resolved = Open_Drive(context, drive);
    if (!resolved)
        return EXIT_NO_DRIVE;
    using Files = Drive_Capture_Files;
    const QDir dir(folder);
    for (const char* name : {Files::IDENTIFY, Files::SMART_DATA, Files::SMART_THRESHOLDS, Files::SMART_STATUS,
                             Files::SELF_TEST_LOG, Files::ERROR_LOG, Files::NVME_IDENTIFY_CONTROLLER,
                             Files::NVME_IDENTIFY_NAMESPACE, Files::NVME_HEALTH, Files::NVME_ERROR_LOG,
                             Files::NVME_SELF_TEST_LOG}) {
        if (dir.exists(name)) {
            context.err << "dprobe: "
                        << QCoreApplication::translate("dprobe", "%1이(가) 이미 있습니다. 빈 폴더를 고르세요").arg(dir.filePath(name))
                        << "\n";
            return EXIT_FAILED;
        }
    }
    if (!QDir().mkpath(folder)) {
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "폴더 %1을(를) 만들 수 없습니다").arg(folder) << "\n";
        return EXIT_FAILED;
    }

    const DiskStrcture disk = Query_Disk(context.drives, resolved->path, resolved->number);
    D_PROBE probe(context.drives);
    probe.Read_SMART(resolved->path);
    const Drive_Health& health = probe.Health;

    bool complete = true;
    const auto save = [&](const char* name, std::span<const std::uint8_t> bytes) {
        complete &= Write_Capture_File(context, dir.filePath(name), bytes);
    };
    if (health.nvme) {
        const Nvme_Health_Capture& nvme = *health.nvme;
        save(Files::NVME_HEALTH, nvme.health_log);
        if (nvme.identify_controller)
            save(Files::NVME_IDENTIFY_CONTROLLER, *nvme.identify_controller);
        if (nvme.identify_namespace)
            save(Files::NVME_IDENTIFY_NAMESPACE, *nvme.identify_namespace);
        if (nvme.error_log)
            save(Files::NVME_ERROR_LOG, *nvme.error_log);
        if (nvme.self_test_log)
            save(Files::NVME_SELF_TEST_LOG, *nvme.self_test_log);
    } else {
        const Ata_Block no_answer{};
        if (disk.Identify_Data != no_answer) {
            const Ata_Block identify = Exchange_Word_Bytes(disk.Identify_Data);
            save(Files::IDENTIFY, identify);
        } else {
            context.err << "dprobe: " << QCoreApplication::translate("dprobe", "디스크가 IDENTIFY DEVICE에 응답하지 않았습니다") << "\n";
            complete = false;
        }
        if (health.ata && health.ata->smart_thresholds) {
            const Ata_Health_Capture& ata = *health.ata;
            save(Files::SMART_DATA, ata.smart_data);
            save(Files::SMART_THRESHOLDS, *ata.smart_thresholds);
            if (ata.smart_status != Smart_Status::Unknown) {
                const std::string status = Smart_Status_Key(ata.smart_status);
                save(Files::SMART_STATUS, std::span(reinterpret_cast<const std::uint8_t*>(status.data()), status.size()));
            }
            if (ata.self_test_log)
                save(Files::SELF_TEST_LOG, *ata.self_test_log);
            if (ata.error_log)
                save(Files::ERROR_LOG, *ata.error_log);
        } else {
            context.err << "dprobe: "
                        << QCoreApplication::translate("dprobe", "SMART를 읽을 수 없습니다: %1").arg(QString::fromStdString(probe.Failure))
                        << "\n";
            complete = false;
        }
    }
    if (!context.json)
        context.out << (complete ? QCoreApplication::translate("dprobe", "%1에 저장했습니다")
                                 : QCoreApplication::translate("dprobe", "디스크가 응답한 것을 %1에 저장했습니다"))
                              .arg(folder)
                    << "\n";
    return complete ? EXIT_DONE : EXIT_FAILED;
}

} // namespace dprobe
