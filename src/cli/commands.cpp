#include "commands.h"

#include "d_probe.h"
#include "drive_enumeration.h"
#include "drive_json.h"
#include "exit_codes.h"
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

std::optional<Ata_Block> Read_Block_File(Cli_Context& context, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "%1을(를) 읽을 수 없습니다: %2").arg(path, file.errorString())
                    << "\n";
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != static_cast<qsizetype>(ATA_BLOCK_SIZE)) {
        context.err << "dprobe: "
                    << QCoreApplication::translate("dprobe", "%1은(는) 512바이트 블록이 아니라 %2바이트입니다").arg(path).arg(bytes.size())
                    << "\n";
        return std::nullopt;
    }
    Ata_Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

bool Write_Block_File(Cli_Context& context, const QString& path, const Ata_Block& block) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(block.data()), block.size()) == qint64(block.size()) &&
        file.commit())
        return true;
    context.err << "dprobe: " << QCoreApplication::translate("dprobe", "%1을(를) 쓸 수 없습니다: %2").arg(path, file.errorString())
                << "\n";
    return false;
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
        Print_Json(context, Smart_Json(probe.SMART_List, catalogue));
    else
        Print_Smart(context.out, probe.SMART_List, catalogue);
    return EXIT_DONE;
}

int Run_Decode(Cli_Context& context, const QString& identify_file, const QString& smart_file,
               const QString& thresholds_file) {
    const auto identify = Read_Block_File(context, identify_file);
    if (!identify)
        return EXIT_FAILED;
    const Ata_Block stored = Exchange_Word_Bytes(*identify);

    std::optional<std::vector<SMART_Info_D>> rows;
    if (!smart_file.isEmpty()) {
        const auto data = Read_Block_File(context, smart_file);
        if (!data)
            return EXIT_FAILED;
        std::optional<Ata_Block> thresholds;
        if (!thresholds_file.isEmpty() && !(thresholds = Read_Block_File(context, thresholds_file)))
            return EXIT_FAILED;
        rows = Parse_SMART_Rows(*data, thresholds ? &*thresholds : nullptr);
    }

    const SMART_Catalogue catalogue;
    if (context.json) {
        Print_Json(context, QJsonObject{
            {"identify", Decoded_Identify_Json(stored)},
            {"smart", rows ? QJsonValue(Smart_Json(*rows, catalogue)) : QJsonValue(QJsonValue::Null)},
        });
        return EXIT_DONE;
    }
    Print_Decoded_Identify(context.out, stored);
    if (rows) {
        context.out << "\n";
        Print_Smart(context.out, *rows, catalogue);
    }
    return EXIT_DONE;
}

int Run_Dump(Cli_Context& context, const QString& drive, const QString& folder) {
    const auto resolved = Open_Drive(context, drive);
    if (!resolved)
        return EXIT_NO_DRIVE;
    const QDir dir(folder);
    const QStringList names{"identify.bin", "smart_data.bin", "smart_thresholds.bin"};
    for (const QString& name : names) {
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

    bool complete = true;
    const Ata_Block no_answer{};
    if (disk.Identify_Data != no_answer) {
        complete &= Write_Block_File(context, dir.filePath(names[0]), Exchange_Word_Bytes(disk.Identify_Data));
    } else {
        context.err << "dprobe: " << QCoreApplication::translate("dprobe", "디스크가 IDENTIFY DEVICE에 응답하지 않았습니다") << "\n";
        complete = false;
    }
    if (probe.Smart_Data && probe.Smart_Thresholds) {
        complete &= Write_Block_File(context, dir.filePath(names[1]), *probe.Smart_Data);
        complete &= Write_Block_File(context, dir.filePath(names[2]), *probe.Smart_Thresholds);
    } else {
        context.err << "dprobe: "
                    << QCoreApplication::translate("dprobe", "SMART를 읽을 수 없습니다: %1").arg(QString::fromStdString(probe.Failure))
                    << "\n";
        complete = false;
    }
    if (!context.json)
        context.out << (complete ? QCoreApplication::translate("dprobe", "%1에 저장했습니다")
                                 : QCoreApplication::translate("dprobe", "디스크가 응답한 것을 %1에 저장했습니다"))
                              .arg(folder)
                    << "\n";
    return complete ? EXIT_DONE : EXIT_FAILED;
}

} // namespace dprobe
