#include "commands.h"

#include "d_probe.h"
#include "drive_enumeration.h"
#include "drive_json.h"
#include "exit_codes.h"
#include "identify_data.h"
#include "new_file.h"
#include "query_disk.h"
#include "small_file.h"
#include "text_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace dprobe {

namespace {

const char* const RESTART_AS_ADMINISTRATOR = QT_TRANSLATE_NOOP("dprobe", "관리자 모드로 재시작해 주세요.");

bool Refused_For_Rights(const Device_Error& error) {
    return error.kind == Failure_Kind::Permission;
}

// Without root no drive opens; as root a refusal comes from elsewhere (a sandbox, a policy).
QString Refusal_Explanation() {
    if (::geteuid() != 0)
        return QCoreApplication::translate("dprobe", RESTART_AS_ADMINISTRATOR) +
               QCoreApplication::translate("dprobe", " (root 권한이 없으면 디스크가 열리지 않습니다)");
    return QCoreApplication::translate("dprobe", "시스템이 root에게도 디스크 접근을 거부합니다");
}

// Resolves DRIVE and makes sure it opens; says why (Fail) when it does not.
std::optional<Drive_Resolver::Resolved> Open_Drive(Cli_Context& context, const QString& drive) {
    auto resolved = context.drives.Resolve(drive.toStdString());
    if (!resolved) {
        context.Fail(EXIT_NO_DRIVE, QCoreApplication::translate("dprobe", "%1번 디스크가 없습니다 ('dprobe list' 참고)").arg(drive));
        return std::nullopt;
    }
    auto device = context.drives.Open(resolved->path, Open_Mode{});
    if (!device) {
        QString message = QCoreApplication::translate("dprobe", "%1을(를) 열 수 없습니다: %2")
                              .arg(QString::fromStdString(resolved->path), QString::fromStdString(device.error().Describe()));
        if (Refused_For_Rights(device.error()))
            message += "; " + Refusal_Explanation();
        context.Fail(EXIT_NO_DRIVE, message);
        return std::nullopt;
    }
    return resolved;
}

// A captured 512-byte block; a file of any other size or kind is refused before it is read.
Device_Result<Ata_Block> Read_Block_File(const QString& path) {
    const auto bytes = Read_Small_File(path.toStdString(), ATA_BLOCK_SIZE);
    if (!bytes)
        return bytes.error();
    if (bytes.value().size() != ATA_BLOCK_SIZE)
        return Failure(Failure_Kind::Other, QCoreApplication::translate("dprobe", "%1은(는) 512바이트 블록이 아니라 %2바이트입니다")
                                                .arg(path)
                                                .arg(bytes.value().size())
                                                .toStdString());
    Ata_Block block{};
    std::copy(bytes.value().begin(), bytes.value().end(), block.begin());
    return block;
}

std::string_view Block_Bytes(const Ata_Block& block) {
    return {reinterpret_cast<const char*>(block.data()), block.size()};
}

} // namespace

int Run_List(Cli_Context& context) {
    const Drive_Enumeration found = Enumerate_Drives(context.drives, context.inventory, context.volumes);
    if (found.Disk_Table.empty()) {
        for (const Drive_Entry& entry : context.drives.Enumerate()) {
            auto device = context.drives.Open(entry.path, Open_Mode{});
            if (!device && Refused_For_Rights(device.error()))
                return context.Fail(EXIT_NO_DRIVE, Refusal_Explanation());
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
        Print_Json(context.out, list);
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
        Print_Json(context.out, Identify_Json(queried->disk));
    else
        Print_Info(context.out, queried->disk);
    return EXIT_DONE;
}

int Run_Smart(Cli_Context& context, const QString& drive) {
    const auto resolved = Open_Drive(context, drive);
    if (!resolved)
        return EXIT_NO_DRIVE;
    D_PROBE probe(context.drives);
    if (!probe.Read_SMART(resolved->path))
        return context.Fail(EXIT_NO_SMART, QCoreApplication::translate("dprobe", "%1에서 SMART를 읽을 수 없습니다: %2")
                                               .arg(QString::fromStdString(resolved->path), QString::fromStdString(probe.Failure)));
    const SMART_Catalogue catalogue;
    if (context.json)
        Print_Json(context.out, Smart_Json(probe.SMART_List, catalogue));
    else
        Print_Smart(context.out, probe.SMART_List, catalogue);
    return EXIT_DONE;
}

int Run_Decode(Cli_Context& context, const QString& identify_file, const QString& smart_file,
               const QString& thresholds_file) {
    const auto failed = [&](const Device_Error& error) {
        return context.Fail(EXIT_FAILED, QString::fromStdString(error.Describe()));
    };
    const auto identify = Read_Block_File(identify_file);
    if (!identify)
        return failed(identify.error());
    const Ata_Block stored = Exchange_Word_Bytes(identify.value());

    std::optional<std::vector<SMART_Info_D>> rows;
    if (!smart_file.isEmpty()) {
        const auto data = Read_Block_File(smart_file);
        if (!data)
            return failed(data.error());
        std::optional<Ata_Block> thresholds;
        if (!thresholds_file.isEmpty()) {
            const auto read = Read_Block_File(thresholds_file);
            if (!read)
                return failed(read.error());
            thresholds = read.value();
        }
        rows = Parse_SMART_Rows(data.value(), thresholds ? &*thresholds : nullptr);
    }

    const SMART_Catalogue catalogue;
    if (context.json) {
        Print_Json(context.out, QJsonObject{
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
    for (const QString& name : names)
        if (QFileInfo(dir.filePath(name)).exists() || QFileInfo(dir.filePath(name)).isSymLink())
            return context.Fail(EXIT_FAILED,
                                QCoreApplication::translate("dprobe", "%1이(가) 이미 있습니다. 빈 폴더를 고르세요").arg(dir.filePath(name)));
    if (!QDir().mkpath(folder))
        return context.Fail(EXIT_FAILED, QCoreApplication::translate("dprobe", "폴더 %1을(를) 만들 수 없습니다").arg(folder));

    const DiskStrcture disk = Query_Disk(context.drives, resolved->path, resolved->number);
    D_PROBE probe(context.drives);
    probe.Read_SMART(resolved->path);

    // The three names are what 'decode' and the image drives read: a name that is taken is a
    // failure, never a file under another name.
    QJsonArray written;
    QStringList problems;
    const auto write = [&](const QString& name, const Ata_Block& block) {
        const auto path = Write_New_File(folder.toStdString(), name.toStdString(), Block_Bytes(block), If_Name_Taken::Fail);
        if (path)
            written.append(QString::fromStdString(path.value()));
        else
            problems << QString::fromStdString(path.error().Describe());
    };
    if (disk.Identify_Data != Ata_Block{})
        write(names[0], Exchange_Word_Bytes(disk.Identify_Data));
    else
        problems << QCoreApplication::translate("dprobe", "디스크가 IDENTIFY DEVICE에 응답하지 않았습니다");
    if (probe.Smart_Data && probe.Smart_Thresholds) {
        write(names[1], *probe.Smart_Data);
        write(names[2], *probe.Smart_Thresholds);
    } else {
        problems << QCoreApplication::translate("dprobe", "SMART를 읽을 수 없습니다: %1").arg(QString::fromStdString(probe.Failure));
    }

    if (context.json) {
        QJsonObject result{{"folder", folder}, {"files", written}};
        if (!problems.isEmpty())
            result["error"] = Error_Json(EXIT_FAILED, problems.join("; "));
        Print_Json(context.out, result);
    }
    for (const QString& problem : problems)
        context.err << "dprobe: " << problem << "\n";
    if (!context.json) {
        for (const QJsonValue& path : written)
            context.out << QCoreApplication::translate("dprobe", "%1에 저장했습니다").arg(path.toString()) << "\n";
        if (written.isEmpty())
            context.out << QCoreApplication::translate("dprobe", "아무것도 저장하지 못했습니다.") << "\n";
    }
    return problems.isEmpty() ? EXIT_DONE : EXIT_FAILED;
}

} // namespace dprobe
