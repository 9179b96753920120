/*
 * Runs the document verb: it checks the report folder, queries the drive, reads SMART, can scan
 * the whole drive, then builds one Customer_Document and writes it as JSON, text and PDF in a
 * single Write_New_Files call. The JSON is serialized first, and its SHA-256 goes into the text
 * and so into the PDF, which ties the human copies to the machine copy. Each check that can refuse
 * runs before the slow scan, and no file is written unless the PDF was produced. Once the files
 * exist, the exit code reports the worst thing the drive showed.
 */
#include "document_command.h"

#include "exit_codes.h"
#include "installed_drive_database.h"
#include "new_file.h"
#include "report_pdf.h"
#include "report/dprobe_product.h"
#include "scan_command.h"

#include "health/d_probe.h"
#include "work/clocks.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>

namespace dprobe {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The worst of what the document found, as `smart` and `scan` would exit on it.
int Finding_Exit_Code(const Customer_Document& document) {
    // Order matters here: a Bad health verdict wins over bad blocks, so a drive with both exits
    // EXIT_UNHEALTHY. A missing health or scan part counts as nothing found.
    if (document.health && document.health->verdict.level == Health_Level::Bad)
        return EXIT_UNHEALTHY;
    if (document.scan && document.scan->counts[BAD_CLASS])
        return EXIT_BAD_BLOCKS;
    return EXIT_DONE;
}

} // namespace

int Run_Document(Cli_Context& context, const QString& drive, const Document_Command_Options& options) {
    if (options.report_folder.isEmpty())
        return context.Fail(EXIT_USAGE, Usage_Message("document", QCoreApplication::translate("dprobe", "document에는 --report DIR이 필요합니다")));
    // Found out now, not after a whole-drive scan: the folder must take a file.
    if (const auto folder = Check_Folder_Takes_New_Files(options.report_folder.toStdString()); !folder)
        return context.Fail(EXIT_USAGE, Usage_Message("document", QCoreApplication::translate("dprobe", "%1에 보고서를 쓸 수 없습니다: %2")
                                                                      .arg(options.report_folder, Q(folder.error().Describe()))));
    const auto queried = Query_Drive(context, drive);
    if (!queried)
        return EXIT_NO_DRIVE;

    Customer_Document document;
    document.parties = options.parties;
    document.program_version = DPROBE_VERSION;
    document.disk = queried->disk;
    D_PROBE probe(context.drives);
    // A failed SMART read does not stop the document: the probe's Failure is stored instead of a
    // health section. The drive database is applied only to a health that was read.
    if (probe.Read_SMART(queried->where.path)) {
        document.health = probe.Health;
        Apply_Drive_Database(*document.health, Installed_Drive_Database(), queried->disk.Model, queried->disk.Firmware);
    } else {
        document.health_failure = probe.Failure;
    }
    if (options.scan) {
        Scan_Outcome scan = Scan_Whole_Drive(context, *queried);
        if (!scan.open_error.empty())
            return context.Fail(EXIT_NO_DRIVE, QCoreApplication::translate("dprobe", "%1을(를) 읽을 수 없습니다: %2")
                                                   .arg(Q(queried->where.path), Q(scan.open_error)));
        // A document claims a whole-drive scan only when one ran through.
        if (const auto failure = Scan_Failure(scan))
            return context.Fail(failure->first, failure->second + QCoreApplication::translate("dprobe", "; 문서를 만들지 않았습니다"));
        document.scan = std::move(scan);
    }
    document.created = Local_Wall_Clock().Now();
    // offsetFromUtc is in seconds, and integer division gives minutes, e.g. 32400 s becomes 540.
    document.utc_offset_minutes = QDateTime::currentDateTime().offsetFromUtc() / 60;
    // The number combines the creation time with a 32-bit value from the system random generator.
    document.document_number = Document_Number(document.created, QRandomGenerator::system()->generate());

    const std::string json = Customer_Document_Json(document);
    // The hash covers exactly the JSON bytes written below, as 64 lowercase hex characters. The
    // text is built after it so that it can quote it.
    const std::string sha256 = QCryptographicHash::hash(QByteArray::fromStdString(json), QCryptographicHash::Sha256).toHex().toStdString();
    const std::string text = Customer_Document_Text(document, sha256);
    const std::string stem = Customer_Document_File_Stem(document);
    const QByteArray pdf = Customer_Document_Pdf(text, Q(document.document_number));
    // An empty PDF fails the command before Write_New_Files is called, so this failure writes none
    // of the three files.
    if (pdf.isEmpty())
        return context.Fail(EXIT_FAILED, QCoreApplication::translate("dprobe", "문서를 쓰지 못했습니다: %1").arg("PDF"));
    const auto written = Write_New_Files(options.report_folder.toStdString(),
                                         {{stem + ".json", json},
                                          {stem + ".txt", text},
                                          {stem + ".pdf", std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))}});
    if (!written)
        return context.Fail(EXIT_FAILED, QCoreApplication::translate("dprobe", "문서를 쓰지 못했습니다: %1").arg(Q(written.error().Describe())));

    // The paths are used by position, in the order json, txt, pdf in which the files were passed.
    const std::vector<std::string>& paths = written.value();
    if (context.json) {
        Print_Json(context.out, QJsonObject{
            {"document_number", Q(document.document_number)},
            {"json", Q(paths[0])},
            {"text", Q(paths[1])},
            {"pdf", Q(paths[2])},
            {"sha256", Q(sha256)},
            {"verdict", document.health ? QJsonValue(Health_Level_Key(document.health->verdict.level)) : QJsonValue(QJsonValue::Null)},
            {"bad_blocks", document.scan ? QJsonValue(Json_Unsigned(document.scan->counts[BAD_CLASS])) : QJsonValue(QJsonValue::Null)},
        });
    } else {
        context.out << QCoreApplication::translate("dprobe", "문서 번호: %1").arg(Q(document.document_number)) << "\n";
        for (const std::string& path : paths)
            context.out << QCoreApplication::translate("dprobe", "%1에 저장했습니다").arg(Q(path)) << "\n";
        context.out << QCoreApplication::translate("dprobe", "JSON 문서의 SHA-256: %1").arg(Q(sha256)) << "\n";
    }
    // Reaching this point means the files were written; the exit code now only tells what the
    // document found.
    return Finding_Exit_Code(document);
}

} // namespace dprobe
