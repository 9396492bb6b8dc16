/*
 * Turns a ReportDocument into HTML and prints it into a landscape A4 PDF held in memory. html
 * builds the headings, the filter lines, a bordered transaction table and a totals table, and
 * HTML-escapes every text taken from the document. renderReportPdf lays that HTML out with
 * QTextDocument and prints it through a QPdfWriter that writes into a byte buffer.
 */
#include "reportpdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// A cell; one word (a date, a code, an amount) is never broken across lines, longer texts wrap
// between their words.
QString cell(const QString &text, bool alignRight = false)
{
    // A value counts as one word when it has no space after trimming, for example a receipt code
    // or an amount.
    const bool oneWord = !text.trimmed().contains(QLatin1Char(' '));
    return QStringLiteral("<td%1%2>%3</td>")
        .arg(alignRight ? QStringLiteral(" align=\"right\"") : QString(),
             oneWord ? QStringLiteral(" style=\"white-space: nowrap;\"") : QString(),
             text.toHtmlEscaped());
}

// Text as HTML, its line breaks kept.
QString lines(const QString &text)
{
    // The text is escaped before the newlines are replaced, so the inserted <br/> tags are not
    // escaped themselves.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

QString html(const ReportDocument &document)
{
    QString out;
    out += QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 9pt;\">");
    out += QStringLiteral("<h2 style=\"color:#1b5e20\">%1</h2>")
               .arg(document.groupName.toHtmlEscaped());
    out += QStringLiteral("<h3>%1</h3>").arg(lines(document.title));
    if (!document.description.trimmed().isEmpty())
        out += QStringLiteral("<p><i>%1</i></p>").arg(lines(document.description));
    out += QStringLiteral("<p>");
    for (const QString &line : document.filters)
        out += line.toHtmlEscaped() + QStringLiteral("<br/>");
    out += QStringLiteral("Prepared for %1 on %2</p>")
               .arg(document.generatedFor.toHtmlEscaped(),
                    QDateTime::currentDateTime().toString(QStringLiteral("d MMMM yyyy, HH:mm")));

    out += QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
        "style=\"border-collapse: collapse;\"><thead><tr style=\"background-color:#e8f5e9\">");
    for (const QString &column : document.columns)
        out += QStringLiteral("<th>%1</th>").arg(column.toHtmlEscaped());
    out += QStringLiteral("</tr></thead><tbody>");
    if (document.rows.isEmpty()) {
        // An empty report still shows its table, with a single message cell spanning every column.
        out += QStringLiteral("<tr><td colspan=\"%1\">No transactions match this report.</td></tr>")
                   .arg(document.columns.size());
    }
    for (const QStringList &row : document.rows) {
        out += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < row.size(); ++i)
            out += cell(row.at(i), i == row.size() - 1);
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</tbody></table>");

    out += QStringLiteral("<h3>Totals</h3><table cellpadding=\"3\">");
    for (const auto &[label, amount] : document.totals)
        out += QStringLiteral("<tr>%1%2</tr>").arg(cell(label), cell(amount, true));
    out += QStringLiteral("</table></body></html>");
    return out;
}

} // namespace

QByteArray renderReportPdf(const ReportDocument &document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(document.groupName + QStringLiteral(" - ") + document.title);
        writer.setCreator(QStringLiteral("kovalo-devserver"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Ledger tables have up to eight columns: landscape keeps dates, codes and names whole.
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

        QTextDocument text;
        text.setDocumentMargin(0);
        text.setHtml(html(document));
        text.print(&writer);
    }
    buffer.close();
    return bytes;
}
