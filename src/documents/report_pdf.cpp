/*
 * Builds PDFs in memory with Qt. Report_Html turns report text into simple HTML, which a
 * QTextDocument lays out and prints through a QPdfWriter onto a QBuffer; the buffer's bytes are
 * returned. Report_Pdf lets the document paginate itself and may embed a picture as a resource
 * that the HTML refers to by URL. Customer_Document_Pdf lays the body out itself in the writer's
 * pixels, keeping a 10 mm band at the top of every page for a heading drawn with a QPainter.
 */
#include "report_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString DOCUMENT_FONT = QStringLiteral("NanumGothic");
// Key under which the picture is added as a document resource; the img tag in the HTML names the
// same URL, so the two must stay equal.
const QUrl PICTURE_URL(QStringLiteral("dprobe:picture"));

// "◆ label: value" lines become table rows, rules end a table, other lines are paragraphs.
QString Report_Html(const QString& title, const QString& text, bool with_picture) {
    QString html = QStringLiteral("<h2 align=\"center\">%1</h2>").arg(title.toHtmlEscaped());
    // in_table tracks whether a table is open, so consecutive row lines share one table and any
    // other line closes it first.
    bool in_table = false;
    const auto close_table = [&] {
        if (in_table)
            html += QStringLiteral("</table>");
        in_table = false;
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("====="))) {
            close_table();
            continue;
        }
        const qsizetype colon = trimmed.indexOf(QStringLiteral(": "));
        // Both conditions must hold: colon > 0 means a ": " exists after the first character.
        // mid(1, colon - 1) drops the leading ◆, so "◆ Model: X" gives the label "Model" and the
        // value "X". A ◆ line without ": " becomes a paragraph.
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
    // Closes a table still open when the text ends on a row line, so the HTML never ends inside a
    // table.
    close_table();
    if (with_picture)
        html += QStringLiteral("<p align=\"center\"><img src=\"%1\"></p>").arg(PICTURE_URL.toString());
    return html;
}

void Set_Up(QPdfWriter& writer, const QString& title) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("D-PROBE"));
}

} // namespace

QByteArray Report_Pdf(const QString& title, const std::string& report_text, const QImage& picture) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        Set_Up(writer, title);
        QTextDocument document;
        document.setDefaultFont(QFont(DOCUMENT_FONT, 10));
        if (!picture.isNull())
            document.addResource(QTextDocument::ImageResource, PICTURE_URL, picture.scaledToWidth(480));
        document.setHtml(Report_Html(title, QString::fromStdString(report_text), !picture.isNull()));
        document.print(&writer);
    }
    return pdf.data();
}

QByteArray Customer_Document_Pdf(const std::string& document_text, const QString& document_number) {
    const QString text = QString::fromStdString(document_text);
    // With no line break, indexOf gives -1. Then left(-1) returns the whole text as the title, and
    // mid(0) repeats the whole text as content. For "Title\nBody", title_end is 5, so the title is
    // "Title" and the content is "Body".
    const qsizetype title_end = text.indexOf(QLatin1Char('\n'));
    const QString title = text.left(title_end).trimmed();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        Set_Up(writer, title);
        // Set before the layout, because the page rectangle and heading height below are computed
        // in pixels at this resolution.
        writer.setResolution(300);
        // Laid out in the writer's own pixels, so that each page can be drawn under its heading.
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(QFont(DOCUMENT_FONT, 10));
        document.setHtml(Report_Html(title, text.mid(title_end + 1), false));
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        // At 300 dpi this is 300*10/25.4 ≈ 118 pixels, taken off each page's height for the
        // heading.
        const qreal heading = writer.resolution() * 10 / 25.4;  // 10 mm
        const QSizeF body(page.width(), page.height() - heading);
        document.setPageSize(body);
        // The page count is read after setPageSize, so it counts pages of the shortened body
        // height.
        const int pages = document.pageCount();
        QPainter painter(&writer);
        for (int index = 0; index < pages; ++index) {
            if (index > 0)
                writer.newPage();
            painter.setFont(QFont(DOCUMENT_FONT, 8));
            painter.drawText(QRectF(0, 0, body.width(), heading), Qt::AlignRight | Qt::AlignTop,
                             QCoreApplication::translate("Customer_Document", "문서 번호 %1 · %2 / %3쪽")
                                 .arg(document_number)
                                 .arg(index + 1)
                                 .arg(pages));
            painter.save();
            // Shifts page index up to the top and then down by the heading. For index 1, the
            // contents from body.height to 2*body.height land at y = heading. The clip rectangle
            // in document coordinates limits drawing to that one page. save/restore keep the next
            // heading at the origin.
            painter.translate(0, heading - index * body.height());
            document.drawContents(&painter, QRectF(0, index * body.height(), body.width(), body.height()));
            painter.restore();
        }
    }
    return pdf.data();
}
