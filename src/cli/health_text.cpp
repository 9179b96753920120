/*
 * Prints a drive's health for a person in a fixed order. First come the NVMe health fields or the
 * SMART attribute table, then the verdict with its reasons, then the self-test log when it was
 * read, then the error log. Every caption is translated in the "dprobe" context, so the language
 * chosen in main applies. Numbers from the drive are filled in with QString::arg.
 */
#include "health_text.h"

#include "cli_output.h"

#include "health/nvme_health_fields.h"
#include "nvme/nvme_status.h"
#include "text_output.h"
#include "text/ui_text.h"

#include <QCoreApplication>
#include <QString>

namespace dprobe {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The hex is zero-padded to DIGITS and then uppercased: Hex(5, 2) gives "05" and Hex(171, 2) gives
// "AB".
QString Hex(unsigned value, int digits) { return QString("%1").arg(value, digits, 16, QChar('0')).toUpper(); }

void Print_Nvme_Fields(QTextStream& out, const Nvme_Health_Log& log) {
    for (const Nvme_Health_Field& field : Nvme_Health_Fields(log))
        out << Pad_To_Columns(Q(field.name), -28) << "  " << Q(field.value) << "\n";
}

void Print_Verdict(QTextStream& out, const Health_Verdict& verdict) {
    out << "\n"
        << QCoreApplication::translate("dprobe", "종합 판정:  %1 (SMART 상태: %2)")
               .arg(Q(Health_Level_Text(verdict.level)), Q(Smart_Status_Text(verdict.smart_status)))
        << "\n";
    for (const Health_Reason& reason : verdict.reasons)
        out << "  - [" << Q(Health_Level_Text(reason.level)) << "] " << Q(Health_Reason_Text(reason)) << "\n";
    if (!verdict.basis_note.empty())
        out << "  " << Q(Basis_Note_Text(verdict)) << "\n";
}

void Print_Error_Log(QTextStream& out, const Drive_Health& health) {
    if (health.ata_errors) {
        // As in the JSON, the ATA log wins when both logs are present.
        out << "\n" << QCoreApplication::translate("dprobe", "오류 로그:  %1건").arg(health.ata_errors->count) << "\n";
        for (const Ata_Error_Entry& entry : health.ata_errors->entries)
            out << QCoreApplication::translate("dprobe", "  #%1  %2 시간  명령 %3  ER %4  ST %5  LBA %6\n")
                       .arg(entry.number).arg(entry.lifetime_hours).arg(Hex(entry.command, 2))
                       .arg(Hex(entry.error, 2)).arg(Hex(entry.status, 2)).arg(entry.lba);
    } else if (health.nvme_errors) {
        // The NVMe count is a 128-bit counter, so it is printed from its decimal text.
        out << "\n" << QCoreApplication::translate("dprobe", "오류 로그:  %1건").arg(Q(health.nvme_log->error_log_entries.Decimal())) << "\n";
        for (const Nvme_Error_Entry& entry : *health.nvme_errors)
            out << QCoreApplication::translate("dprobe", "  #%1  SQ %2  CID %3  상태: %4  LBA %5  NSID %6\n")
                       .arg(entry.error_count).arg(entry.submission_queue).arg(entry.command_id)
                       .arg(Q(Nvme_Status_Text(entry.status))).arg(entry.lba).arg(entry.nsid);
    }
}

} // namespace

void Print_Self_Tests(QTextStream& out, const std::vector<Self_Test_Entry>& entries) {
    // The heading counts the entries that were read, not any total the drive keeps.
    out << "\n" << QCoreApplication::translate("dprobe", "자가 검사 기록:  %1건").arg(entries.size()) << "\n";
    for (const Self_Test_Entry& entry : entries)
        out << QCoreApplication::translate("dprobe", "  #%1  %2  %3  남음 %4%  %5 시간  %6\n")
                   .arg(entry.number)
                   .arg(Q(Ui_Text("Self_Test", Self_Test_Kind_Korean(entry.kind))), Q(Ui_Text("Self_Test", entry.status_korean)))
                   .arg(entry.remaining_percent)
                   .arg(entry.lifetime_hours)
                   .arg(entry.first_error_lba ? QCoreApplication::translate("dprobe", "첫 오류 LBA %1").arg(*entry.first_error_lba) : QString("-"));
}

void Print_Drive_Health(QTextStream& out, const Drive_Health& health, const SMART_Catalogue& catalogue) {
    if (health.nvme_log)
        Print_Nvme_Fields(out, *health.nvme_log);
    else
        Print_Smart(out, health.rows, health.settings, catalogue);
    Print_Verdict(out, health.verdict);
    // The self-test section appears only when the log was read. Print_Error_Log prints nothing
    // when neither error log is present.
    if (health.self_tests)
        Print_Self_Tests(out, *health.self_tests);
    Print_Error_Log(out, health);
}

} // namespace dprobe
