#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What one report document shows; filled from the database, rendered without it.
struct ReportDocument
{
    QString groupName;
    QString title;
    QString description;
    QStringList filters; // one line per applied filter, e.g. "Member: Jane Doe"
    QString generatedFor;
    QStringList columns;
    QList<QStringList> rows;
    QList<QPair<QString, QString>> totals; // label, amount text
};

// Renders the document as a PDF (A4, as many pages as the table needs). Uses Qt's text layout,
// so call it on the GUI thread.
QByteArray renderReportPdf(const ReportDocument &document);
