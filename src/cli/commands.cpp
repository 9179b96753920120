/*
 * Runs the single-drive verbs (list, info, smart, dump) and decode, which works from captured
 * files. Each verb works through the Cli_Context's resolver, inventory and volume sources.
 * Open_Drive is the common gate: it reports every failure through Fail with EXIT_NO_DRIVE, so a
 * caller only returns that code. Decode reads captures through Read_Capture_File, whose size test
 * depends on what the file should hold. Every verb picks JSON or text from context.json and sends
 * its messages to err.
 */
#include "commands.h"

#include "installed_drive_database.h"

#include "health/d_probe.h"
#include "drives/drive_enumeration.h"
#include "drive_json.h"
#include "purge_facts.h"
#include "device/drive_capture_files.h"
#include "exit_codes.h"
#include "health_json.h"
#include "health_text.h"
#include "ata/identify_data.h"
#include "new_file.h"
#include "drives/query_disk.h"
#include "small_file.h"
#include "text_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <optional>
#include <span>
#include <string_view>

namespace dprobe {

namespace {

// Only Failure_Kind::Permission earns the root explanation; any other open failure is reported as
// it stands.
bool Refused_For_Rights(const Device_Error& error) {
    return error.kind == Failure_Kind::Permission;
}

// Without root no drive opens; as root a refusal comes from elsewhere (a sandbox, a policy).
QString Refusal_Explanation(const Host_System& host) {
    if (!host.Running_As_Administrator())
        return QString::fromStdString(Restart_As_Administrator_Text()) +
               QCoreApplication::translate("dprobe", " (root 권한이 없으면 디스크가 열리지 않습니다)");
    return QCoreApplication::translate("dprobe", "시스템이 root에게도 디스크 접근을 거부합니다");
}

// Resolves DRIVE and makes sure it opens; says why (Fail) when it does not.
std::optional<Drive_Resolver::Resolved> Open_Drive(Cli_Context& context, const QString& drive) {
    // A drive that does not resolve fails with EXIT_NO_DRIVE before any open is tried.
    auto resolved = context.drives.Resolve(drive.toStdString());
    if (!resolved) {
        context.Fail(EXIT_NO_DRIVE, QCoreApplication::translate("dprobe", "%1번 디스크가 없습니다 ('dprobe list' 참고)").arg(drive));
        return std::nullopt;
    }
    // The device opened here serves only as a check and is dropped when this returns; only the
    // resolved entry goes back to the caller.
    auto device = context.drives.Open(resolved->path, Open_Mode{});
    // Not_A_Drive is tested first so its message uses the error's what text, not Describe(); both
    // cases still end with EXIT_NO_DRIVE.
    if (!device && device.error().kind == Failure_Kind::Not_A_Drive) {
        context.Fail(EXIT_NO_DRIVE, QCoreApplication::translate("dprobe", "%1은(는) 드라이브가 아닙니다 (%2)")
                                        .arg(QString::fromStdString(resolved->path), QString::fromStdString(device.error().what)));
        return std::nullopt;
    }
    if (!device) {
        QString message = QCoreApplication::translate("dprobe", "%1을(를) 열 수 없습니다: %2")
                              .arg(QString::fromStdString(resolved->path), QString::fromStdString(device.error().Describe()));
        if (Refused_For_Rights(device.error()))
            message += "; " + Refusal_Explanation(context.host);
        context.Fail(EXIT_NO_DRIVE, message);
        return std::nullopt;
    }
    return resolved;
}

// A captured block or log page of at most MOST bytes whose size SIZE_FITS accepts; a file of
// another size or kind is refused before it is read. EXPECTED names what it should hold.
template <typename Size_Fits>
Device_Result<std::vector<std::uint8_t>> Read_Capture_File(const QString& path, std::size_t most, Size_Fits size_fits,
                                                          const QString& expected) {
    const auto bytes = Read_Small_File(path.toStdString(), most);
    if (!bytes)
        return bytes.error();
    // Read_Small_File already bounds the length at MOST; this test rejects a shorter file of the
    // wrong size. Example: a 500-byte file offered as a 512-byte block fails, and the message
    // names the path, EXPECTED and 500.
    if (!size_fits(bytes.value().size()))
        return Failure(Failure_Kind::Other, QCoreApplication::translate("dprobe", "%1은(는) %2 아니라 %3바이트입니다")
                                                .arg(path, expected)
                                                .arg(bytes.value().size())
                                                .toStdString());
    return std::vector<std::uint8_t>(bytes.value().begin(), bytes.value().end());
}

// A captured 512-byte block.
Device_Result<Ata_Block> Read_Block_File(const QString& path) {
    // The limit and the fit test are both ATA_BLOCK_SIZE, so only a file of exactly one block
    // passes, and the copy below fills the whole Ata_Block.
    const auto bytes = Read_Capture_File(path, ATA_BLOCK_SIZE, [](std::size_t n) { return n == ATA_BLOCK_SIZE; },
                                         QCoreApplication::translate("dprobe", "512바이트 블록이"));
    if (!bytes)
        return bytes.error();
    Ata_Block block{};
    std::copy(bytes.value().begin(), bytes.value().end(), block.begin());
    return block;
}

std::string_view Bytes_Of(std::span<const std::uint8_t> bytes) {
    // A view without a copy: it is valid only while the bytes it views live, which holds for save
    // below since the view is used within the call.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

int Run_List(Cli_Context& context) {
    const Drive_Enumeration found = Enumerate_Drives(context.drives, context.inventory, context.volumes);
    // With nothing found, each drive is tried once. If any open is refused for rights, the user
    // gets the root explanation instead of an empty list.
    if (found.Disk_Table.empty()) {
        for (const Drive_Entry& entry : context.drives.Enumerate()) {
            auto device = context.drives.Open(entry.path, Open_Mode{});
            if (!device && Refused_For_Rights(device.error()))
                return context.Fail(EXIT_NO_DRIVE, Refusal_Explanation(context.host));
        }
    }
    QJsonArray list;
    for (const DiskStrcture& disk : found.Disk_Table) {
        const auto partitions = context.drives.Partitions(disk.Device_Path);
        // JSON collects the entries into one array printed at the end, so no disks prints []. Text
        // prints each entry as it goes, plus a message when there are none.
        if (context.json)
            list.append(List_Entry_Json(disk, partitions, context.volumes.Is_Boot_Medium(disk.Device_Path)));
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
    // The inventory's return value is not checked, so Merge_Inventory gets whatever the list
    // holds, possibly nothing.
    context.inventory.Query_WMI_Disks(inventory);
    Merge_Inventory(queried.disk, inventory);
    return queried;
}

int Run_Info(Cli_Context& context, const QString& drive) {
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;
    // Purge facts are read in both modes: JSON adds them to the identify object, and text prints
    // them after the info.
    const Purge_Facts purge = Read_Purge_Facts(context.drives, queried->disk);
    if (context.json) {
        QJsonObject json = Identify_Json(queried->disk);
        Add_Purge_Json(json, purge);
        Print_Json(context.out, json);
    } else {
        Print_Info(context.out, queried->disk);
        Print_Purge_Facts(context.out, purge);
    }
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
    // This query serves only for Model and Firmware, which look the drive up in the installed
    // database before its health is printed.
    const DiskStrcture disk = Query_Disk(context.drives, resolved->path, 0);
    Apply_Drive_Database(probe.Health, Installed_Drive_Database(), disk.Model, disk.Firmware);
    const SMART_Catalogue catalogue;
    if (context.json)
        Print_Json(context.out, Drive_Health_Json(probe.Health, catalogue));
    else
        Print_Drive_Health(context.out, probe.Health, catalogue);
    // The exit code depends only on the verdict: Bad gives EXIT_UNHEALTHY, and every other level
    // gives EXIT_DONE.
    return probe.Health.verdict.level == Health_Level::Bad ? EXIT_UNHEALTHY : EXIT_DONE;
}

int Run_Decode(Cli_Context& context, const Decode_Files& files) {
    std::optional<Device_Error> problem;  // the first capture that did not read
    // Reads the capture NAME into INTO when it is given.
    const auto read = [&](const QString& name, auto reader, auto& into) {
        // After one failed read the rest are skipped, so problem keeps the first failure. An empty
        // name leaves INTO as it was; for example, no thresholds file leaves
        // capture.smart_thresholds empty.
        if (name.isEmpty() || problem)
            return;
        auto result = reader(name);
        if (result)
            into = std::move(result.value());
        else
            problem = result.error();
    };
    const auto failed = [&](const Device_Error& error) {
        return context.Fail(EXIT_FAILED, QString::fromStdString(error.Describe()));
    };
    // Makes a reader for read that carries its own size limit, fit test and expected wording, so
    // each log kind gets its own check.
    const auto page = [](std::size_t most, auto fits, const QString& expected) {
        return [most, fits, expected](const QString& path) { return Read_Capture_File(path, most, fits, expected); };
    };
    const SMART_Catalogue catalogue;

    // When an NVMe health file is given, it alone decides the path: the ATA files, identify
    // included, are not read.
    if (!files.nvme_health.isEmpty()) {
        Nvme_Health_Capture capture;
        std::optional<std::vector<std::uint8_t>> health;
        // For example, three whole entries pass, while an empty file or one holding two and a half
        // entries does not; the limit allows up to 256 entries.
        const auto whole_entries = [](std::size_t n) { return n > 0 && n % NVME_ERROR_ENTRY_SIZE == 0; };
        read(files.nvme_health,
             page(NVME_HEALTH_LOG_SIZE, [](std::size_t n) { return n == NVME_HEALTH_LOG_SIZE; },
                  QCoreApplication::translate("dprobe", "512바이트 로그 페이지가")),
             health);
        read(files.nvme_error_log,
             page(256 * NVME_ERROR_ENTRY_SIZE, whole_entries, QCoreApplication::translate("dprobe", "64바이트 오류 항목의 배수가")),
             capture.error_log);
        read(files.nvme_self_test_log,
             page(NVME_SELF_TEST_LOG_SIZE, [](std::size_t n) { return n == NVME_SELF_TEST_LOG_SIZE; },
                  QCoreApplication::translate("dprobe", "564바이트 자가 검사 로그가")),
             capture.self_test_log);
        if (problem)
            return failed(*problem);
        // Here health is always set: nvme_health was not empty and no problem arose, so read must
        // have filled it.
        capture.health_log = std::move(*health);
        const Drive_Health decoded = *Decode_Health(capture);
        if (context.json)
            Print_Json(context.out, QJsonObject{{"identify", QJsonValue::Null}, {"smart", Drive_Health_Json(decoded, catalogue)}});
        else
            Print_Drive_Health(context.out, decoded, catalogue);
        return EXIT_DONE;
    }

    // On the ATA path identify is read in every case, so decode without it fails with EXIT_FAILED.
    const auto identify = Read_Block_File(files.identify);
    if (!identify)
        return failed(identify.error());
    // Dump writes IDENTIFY through Exchange_Word_Bytes as well, and this applies the same exchange
    // to the block read back.
    const Ata_Block stored = Exchange_Word_Bytes(identify.value());

    std::optional<Drive_Health> health;
    if (!files.smart.isEmpty()) {
        Ata_Health_Capture capture;
        std::optional<Ata_Block> data;
        read(files.smart, Read_Block_File, data);
        read(files.thresholds, Read_Block_File, capture.smart_thresholds);
        read(files.self_test_log, Read_Block_File, capture.self_test_log);
        read(files.error_log, Read_Block_File, capture.error_log);
        if (problem)
            return failed(*problem);
        // data is set here because files.smart was not empty and no read failed.
        capture.smart_data = *data;
        health = Decode_Health(capture);
        // The database entry is chosen by the model and firmware taken from the decoded identify
        // block, since there is no drive to ask.
        Apply_Drive_Database(*health, Installed_Drive_Database(), Identify_Model(stored), Identify_Firmware(stored));
    }

    if (context.json) {
        Print_Json(context.out, QJsonObject{
            {"identify", Decoded_Identify_Json(stored)},
            {"smart", health ? QJsonValue(Drive_Health_Json(*health, catalogue)) : QJsonValue(QJsonValue::Null)},
        });
        return EXIT_DONE;
    }
    Print_Decoded_Identify(context.out, stored);
    // The blank line separates the two parts only when there is a SMART part.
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
    const char* const names[] = {Files::IDENTIFY, Files::SMART_DATA, Files::SMART_THRESHOLDS, Files::SMART_STATUS,
                                 Files::SELF_TEST_LOG, Files::ERROR_LOG, Files::NVME_IDENTIFY_CONTROLLER,
                                 Files::NVME_IDENTIFY_NAMESPACE, Files::NVME_HEALTH, Files::NVME_ERROR_LOG,
                                 Files::NVME_SELF_TEST_LOG};
    // Every name is checked before the folder is made. isSymLink catches a dangling link, which
    // exists() reports as absent because it follows the link.
    for (const char* name : names)
        if (QFileInfo(dir.filePath(name)).exists() || QFileInfo(dir.filePath(name)).isSymLink())
            return context.Fail(EXIT_FAILED,
                                QCoreApplication::translate("dprobe", "%1이(가) 이미 있습니다. 빈 폴더를 고르세요").arg(dir.filePath(name)));
    // mkpath also succeeds when the folder already exists, which the check above allows as long as
    // none of the names is taken.
    if (!QDir().mkpath(folder))
        return context.Fail(EXIT_FAILED, QCoreApplication::translate("dprobe", "폴더 %1을(를) 만들 수 없습니다").arg(folder));

    const DiskStrcture disk = Query_Disk(context.drives, resolved->path, resolved->number);
    D_PROBE probe(context.drives);
    // A failed read is not reported here: it leaves health with neither nvme nor ata, and the ATA
    // branch below reports probe.Failure.
    probe.Read_SMART(resolved->path);
    const Drive_Health& health = probe.Health;

    // The names are what 'decode' and the image drives read: a name that is taken is a
    // failure, never a file under another name.
    QJsonArray written;
    QStringList problems;
    // A file that fails to write is added to problems, and the files after it are still attempted.
    const auto save = [&](const char* name, std::span<const std::uint8_t> bytes) {
        const auto path = Write_New_File(folder.toStdString(), name, Bytes_Of(bytes), If_Name_Taken::Fail);
        if (path)
            written.append(QString::fromStdString(path.value()));
        else
            problems << QString::fromStdString(path.error().Describe());
    };
    // Whether NVMe health was captured picks the branch; the NVMe branch writes no ATA IDENTIFY
    // block.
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
        // A value-initialised Ata_Block means the drive gave no identify data, and that is counted
        // as a problem rather than saved.
        if (disk.Identify_Data != Ata_Block{})
            save(Files::IDENTIFY, Exchange_Word_Bytes(disk.Identify_Data));
        else
            problems << QCoreApplication::translate("dprobe", "디스크가 IDENTIFY DEVICE에 응답하지 않았습니다");
        if (health.ata) {
            const Ata_Health_Capture& ata = *health.ata;
            save(Files::SMART_DATA, ata.smart_data);
            if (ata.smart_thresholds)
                save(Files::SMART_THRESHOLDS, *ata.smart_thresholds);
            if (ata.smart_status != Smart_Status::Unknown) {
                // The status is saved as its key text, not binary, and an Unknown status writes no
                // file.
                const std::string_view status = Smart_Status_Key(ata.smart_status);
                save(Files::SMART_STATUS, std::span(reinterpret_cast<const std::uint8_t*>(status.data()), status.size()));
            }
            if (ata.self_test_log)
                save(Files::SELF_TEST_LOG, *ata.self_test_log);
            if (ata.error_log)
                save(Files::ERROR_LOG, *ata.error_log);
        } else {
            problems << QCoreApplication::translate("dprobe", "SMART를 읽을 수 없습니다: %1").arg(QString::fromStdString(probe.Failure));
        }
    }

    // Under JSON, stdout holds the folder, the files written, and any problems joined by "; ";
    // stderr gets each problem in both modes.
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
    // Any problem fails the dump even when some files were saved. For example, identify saved but
    // SMART unreadable gives EXIT_FAILED with one file listed.
    return problems.isEmpty() ? EXIT_DONE : EXIT_FAILED;
}

} // namespace dprobe
