/*
 * Builds a PDF in memory from a report's plain text. Report_Html turns its lines into simple HTML,
 * and Report_Pdf lays that out in a QTextDocument on A4 pages and prints it to a QPdfWriter backed
 * by a buffer. An optional picture is registered as a document resource under a fixed URL that the
 * HTML's img tag names.
 */
#include "report_pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString DOCUMENT_FONT = QStringLiteral("NanumGothic");
// The img tag and addResource must use this same URL, or the picture is not found when the
// document lays out.
const QUrl PICTURE_URL(QStringLiteral("dprobe:picture"));

// "◆ label: value" lines become table rows, rules end a table, other lines are paragraphs.
QString Report_Html(const QString& title, const QString& text, bool with_picture) {
    QString html = QStringLiteral("<h2 align=\"center\">%1</h2>").arg(title.toHtmlEscaped());
    bool in_table = false;
    const auto close_table = [&] {
        if (in_table)
            html += QStringLiteral("</table>");
        in_table = false;
    };
    // Lines are split on CRLF only, so a text joined by bare LF stays one line and becomes a
    // single paragraph.
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("====="))) {
            close_table();
            continue;
        }
        const qsizetype colon = trimmed.indexOf(QStringLiteral(": "));
        // For "◆ Model: X", colon is the index of ": "; mid(1, colon - 1) drops the mark and gives
        // "Model", and mid(colon + 2) gives "X". colon > 0 keeps a line that starts with ": " out
        // of the table.
        if (trimmed.startsWith(QStringLiteral("◆")) && colon > 0) {
            if (!in_table)
                html += QStringLiteral("<table width=\"100%\" cellpadding=\"3\" border=\"1\" cellspacing=\"0\">");
            in_table = true;
            html += QStringLiteral("<tr><td width=\"30%\"><b>%1</b></td><td>%2</td></tr>")
                        .arg(trimmed.mid(1, colon - 1).trimmed().toHtmlEscaped(), trimmed.mid(colon + 2).toHtmlEscaped());
        } else {
            close_table();
            html += QStringLiteral("<p>%1</p>").arg(trimmed.toHtmlEscaped());
        }
    }
    close_table();
    if (with_picture)
        html += QStringLiteral("<p align=\"center\"><img src=\"%1\"></p>").arg(PICTURE_URL.toString());
    return html;
}

} // namespace

QByteArray Report_Pdf(const QString& title, const std::string& report_text, const QImage& picture) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("D-PROBE"));
        QTextDocument document;
        document.setDefaultFont(QFont(DOCUMENT_FONT, 10));
        // A null picture adds no resource and no img tag; a given one is scaled to 480 pixels wide
        // with its aspect ratio kept.
        if (!picture.isNull())
            document.addResource(QTextDocument::ImageResource, PICTURE_URL, picture.scaledToWidth(480));
        document.setHtml(Report_Html(title, QString::fromStdString(report_text), !picture.isNull()));
        document.print(&writer);
    }
    return pdf.data();
}
