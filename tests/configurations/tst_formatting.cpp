/*
 * Tests the date, currency, validation, loan-ID and month-name helpers. The Formatting and
 * Validation free functions are checked directly, and the same results are expected through the
 * Format singleton that QML uses. Relative date texts come from DateFormatter and are measured
 * against fixed times built with at(), so the expected strings do not depend on when the tests
 * run. Several helpers return std::optional, and their Format counterparts return an empty string
 * where the optional is empty.
 */
#include "dateformatter.h"
#include "formatsingleton.h"
#include "formatting.h"
#include "validation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <optional>

// Imports the static Kovalo plugin, which provides the Format singleton used by
// viewsReachTheHelpersThroughFormat.
Q_IMPORT_QML_PLUGIN(KovaloPlugin)

using namespace Formatting;
using namespace Validation;

// Registers std::optional<QString> as a metatype so it can be used as a test column type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QDateTime at(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0)
{
    // QDateTime built from a date and a time is in local time, matching what the parser is
    // expected to produce.
    return {QDate(year, month, day), QTime(hour, minute, second, msec)};
}

// Wednesday 14 July 2021, 10:00.
QDateTime wednesdayMorning()
{
    return at(2021, 7, 14, 10, 0);
}

} // namespace

class TestFormatting : public QObject
{
    Q_OBJECT
private slots:
    void readsServiceDateTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: does not read

        // Only the exact "yyyy-MM-dd HH:mm:ss" form reads. Each row below breaks one part of it
        // and expects no value.
        QTest::newRow("service form") << "2021-07-14 18:40:05" << at(2021, 7, 14, 18, 40, 5);
        QTest::newRow("midnight") << "2021-01-01 00:00:00" << at(2021, 1, 1, 0, 0);
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("date only") << "2021-07-14" << QDateTime();
        // Every field must have its full digit count; single-digit fields are rejected.
        QTest::newRow("one-digit fields") << "2021-7-4 9:05:03" << QDateTime();
        QTest::newRow("ISO T") << "2021-07-14T18:40:05" << QDateTime();
        QTest::newRow("trailing text") << "2021-07-14 18:40:05Z" << QDateTime();
        QTest::newRow("trailing line break") << "2021-07-14 18:40:05\n" << QDateTime();
        QTest::newRow("month 13") << "2021-13-01 10:00:00" << QDateTime();
        // Calendar-invalid dates and hour 24 are rejected, not rolled over into the next month or
        // day.
        QTest::newRow("30 February") << "2021-02-30 10:00:00" << QDateTime();
        QTest::newRow("hour 24") << "2021-07-14 24:00:00" << QDateTime();
    }
    void readsServiceDateTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const auto read = myDateFormartted(text);
        // The function must return a value exactly when the expected date is valid.
        QCOMPARE(read.has_value(), expected.isValid());
        if (read) {
            QCOMPARE(*read, expected);
            // A parsed value must also carry local time, not UTC or an offset.
            QCOMPARE(read->timeSpec(), Qt::LocalTime);
        }
    }

    void writesDisplayDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("expected");

        // Display form: abbreviated weekday, then two-digit day, abbreviated month and two-digit
        // year; the time is dropped.
        QTest::newRow("Monday") << "2021-07-05 17:08:00"
                                << std::optional<QString>(QStringLiteral("Mon, 05-Jul-21"));
        QTest::newRow("September short name")
            << "2021-09-30 23:59:59" << std::optional<QString>(QStringLiteral("Thu, 30-Sep-21"));
        QTest::newRow("empty") << "" << std::optional<QString>();
        QTest::newRow("not a date") << "yesterday" << std::optional<QString>();
    }
    void writesDisplayDates()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(myFormattedDate(text), expected);
        // The Format variant returns an empty string wherever the free function returns no value.
        QCOMPARE(Format::myFormattedDate(text), expected.value_or(QString()));
    }

    void verboseDateTimes_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");

        // All rows are measured from Wednesday 10:00 unless a row supplies its own now.
        const QDateTime now = wednesdayMorning();
        // 30 seconds ago counts as "Just now". So does exactly 60 seconds ago, and so does a time
        // in the future, such as tomorrow.
        QTest::newRow("30 seconds ago") << at(2021, 7, 14, 9, 59, 30) << now << "Just now";
        QTest::newRow("exactly a minute ago") << at(2021, 7, 14, 9, 59) << now << "Just now";
        // 61 seconds ago moves to the time-only form.
        QTest::newRow("a minute and a second ago")
            << at(2021, 7, 14, 9, 58, 59) << now << "9:58 AM";
        QTest::newRow("tomorrow") << at(2021, 7, 15, 9, 0) << now << "Just now";
        QTest::newRow("earlier today") << at(2021, 7, 14, 8, 15) << now << "8:15 AM";
        // The 12-hour clock shows 00:05 as 12:05 AM.
        QTest::newRow("just after midnight") << at(2021, 7, 14, 0, 5) << now << "12:05 AM";
        // The expected text has two blanks after "Yesterday,". The verboseDateOfServiceText row
        // expects the same spacing.
        QTest::newRow("yesterday evening")
            << at(2021, 7, 13, 18, 40) << now << "Yesterday,  6:40 PM";
        QTest::newRow("three days ago") << at(2021, 7, 11, 9, 0) << now << "Sunday, 9:00 AM";
        // 10:00:01 on 10 July is 3 days 23:59:59 before now, so it still gets the weekday name.
        // Exactly 4 × 86400 seconds switches to the full date with time.
        QTest::newRow("just under four whole days")
            << at(2021, 7, 10, 10, 0, 1) << now << "Saturday, 10:00 AM";
        QTest::newRow("four whole days")
            << at(2021, 7, 10, 10, 0) << now << "Sat, 10-Jul-21, 10:00 AM";
        QTest::newRow("twelve days ago")
            << at(2021, 7, 2, 12, 0) << now << "Fri, 02-Jul-21, 12:00 PM";
        QTest::newRow("same day last month")
            << at(2021, 6, 13, 18, 40) << now << "Sun, 13-Jun-21, 6:40 PM";
        // A previous day across a month boundary, and across a year boundary, is expected to show
        // the weekday and not "Yesterday".
        QTest::newRow("last day of previous month, seen on the first")
            << at(2021, 7, 31, 18, 0) << at(2021, 8, 1, 9, 0) << "Saturday, 6:00 PM";
        QTest::newRow("31 December, seen on 1 January")
            << at(2021, 12, 31, 22, 30) << at(2022, 1, 1, 8, 0) << "Friday, 10:30 PM";
    }
    void verboseDateTimes()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        QCOMPARE(DateFormatter::getVerboseDateTimeRepresentation(dateTime, now), expected);
    }

    void verboseDateOfServiceText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The text is parsed and then verbalised. 13 July 18:40, seen from Wednesday 14 July,
        // gives the "Yesterday" form.
        QTest::newRow("reads") << "2021-07-13 18:40:00"
                               << "Yesterday,  6:40 PM";
        QTest::newRow("empty shows nothing") << ""
                                             << "";
        // Text in any other layout gives an empty string, not an error.
        QTest::newRow("unreadable shows nothing") << "13/07/2021 18:40"
                                                  << "";
    }
    void verboseDateOfServiceText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(verboseDate(text, wednesdayMorning()), expected);
    }

    void verboseDateWithoutNowUsesTheClock()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // The one-argument overload reads the clock itself. 10 seconds ago must give "Just now"
        // whenever the test runs.
        QCOMPARE(DateFormatter::getVerboseDateTimeRepresentation(now.addSecs(-10)),
                 QStringLiteral("Just now"));
        // 30 days back falls in the full-date form, which does not depend on now, so the moment
        // between the two calls cannot change the result.
        QCOMPARE(Format::verboseDate(now.addDays(-30).toString(u"yyyy-MM-dd HH:mm:ss")),
                 verboseDate(now.addDays(-30).toString(u"yyyy-MM-dd HH:mm:ss"), now));
    }

    void currency_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // Expected format: KES code, comma grouping, two decimals, and the minus sign before the
        // code.
        QTest::newRow("zero") << 0.0 << "KES 0.00";
        QTest::newRow("million") << 1000000.0 << "KES 1,000,000.00";
        QTest::newRow("one decimal") << 1234.5 << "KES 1,234.50";
        QTest::newRow("negative") << -5.0 << "-KES 5.00";
        QTest::newRow("negative with grouping") << -1234567.891 << "-KES 1,234,567.89";
        QTest::newRow("rounds up") << 0.999 << "KES 1.00";
        // Negative zero, and values that round to zero, show no minus sign.
        QTest::newRow("negative zero") << -0.0 << "KES 0.00";
        QTest::newRow("negative rounding to zero") << -0.001 << "KES 0.00";
        QTest::newRow("below a thousand") << 999.0 << "KES 999.00";
    }
    void currency()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(forCurrency(amount), expected);
        QCOMPARE(Format::forCurrency(amount), expected);
    }

    void currencyIgnoresTheDeviceLocale()
    {
        // Saves the current default locale so it can be restored afterwards.
        const QLocale saved;
        // German formatting uses a point for grouping and a comma for decimals. The expected text
        // must still use the fixed format.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = forCurrency(1234.5);
        // Restored before the comparison, because a failing QCOMPARE returns early and would
        // otherwise leave German as the default locale for later tests.
        QLocale::setDefault(saved);
        QCOMPARE(shown, QStringLiteral("KES 1,234.50"));
    }

    void viewsReachTheHelpersThroughFormat()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // Each property binds to one Format call, so reading it back shows the singleton reaches
        // the same helper.
        component.setData("import QtQml\nimport Kovalo\nQtObject {\n"
                          "  property string money: Format.forCurrency(-1234.5)\n"
                          "  property string date: Format.myFormattedDate('2021-07-05 17:08:00')\n"
                          "  property string unreadable: Format.verboseDate('not a date')\n"
                          "}\n",
                          QUrl());
        // Declared after the engine, so the object is destroyed before the engine.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("money").toString(), QStringLiteral("-KES 1,234.50"));
        QCOMPARE(object->property("date").toString(), QStringLiteral("Mon, 05-Jul-21"));
        // Unreadable text gives an empty string through the singleton.
        QCOMPARE(object->property("unreadable").toString(), QString());
    }

    void emails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The rows expect: a top label of at least two letters and no digits, dotted local parts
        // without a leading or doubled point, quoted local parts, and a bracketed address of
        // exactly four numeric groups.
        QTest::newRow("one-letter local, two-letter top label") << "a@b.co" << true;
        QTest::newRow("one-letter top label") << "a@b.c" << false;
        QTest::newRow("dotted local, bracketed numeric domain") << "jane.doe@[10.0.0.1]" << true;
        QTest::newRow("two points in a row") << "jane..doe@mail.com" << false;
        QTest::newRow("leading point") << ".jane@mail.com" << false;
        QTest::newRow("quoted local part") << "\"jane doe\"@mail.com" << true;
        QTest::newRow("hyphenated labels") << "x@my-mail.co.ke" << true;
        QTest::newRow("no domain label") << "x@.com" << false;
        QTest::newRow("no at") << "jane.mail.com" << false;
        QTest::newRow("two ats") << "a@b@c.com" << false;
        QTest::newRow("blank in local part") << "ja ne@mail.com" << false;
        QTest::newRow("non-breaking space in local part") << "ja\u00a0ne@mail.com" << false;
        QTest::newRow("digit in top label") << "a@b.c0m" << false;
        QTest::newRow("five numeric groups") << "a@[1.2.3.4.5]" << false;
        // The whole string must match; a trailing line break is not ignored.
        QTest::newRow("trailing line break") << "a@b.co\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void emails()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isEmail(text), valid);
    }

    void mobiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Accepted: ten digits starting 07, twelve starting 254, or "+9" or "09" followed by ten
        // digits. "+254" with nine digits is rejected.
        QTest::newRow("ten digits from 07") << "0712345678" << true;
        QTest::newRow("twelve digits from 254") << "254712345678" << true;
        QTest::newRow("nine digits") << "071234567" << false;
        QTest::newRow("thirteen digits") << "2547123456789" << false;
        QTest::newRow("+254 and nine digits") << "+254712345678" << false;
        QTest::newRow("+9 and ten digits") << "+90712345678" << true;
        QTest::newRow("09 and ten digits") << "090712345678" << true;
        QTest::newRow("blank inside") << "0712 345678" << false;
        QTest::newRow("trailing line break") << "0712345678\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void mobiles()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(validateMobile(text), valid);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isWhole");
        QTest::addColumn<bool>("greaterThanOne");
        // isNotString is expected to be true exactly for whole-number text, and isNumber only for
        // whole numbers above one. Signs, surrounding blanks and a 0x prefix are accepted.
        QTest::newRow("2") << "2" << true << true;
        QTest::newRow("1") << "1" << true << false;
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("-5") << "-5" << true << false;
        QTest::newRow("+7") << "+7" << true << true;
        QTest::newRow("blanks around") << "  12 " << true << true;
        QTest::newRow("hexadecimal") << "0x1F" << true << true;
        QTest::newRow("12.5") << "12.5" << false << false;
        QTest::newRow("abc") << "abc" << false << false;
        QTest::newRow("blank inside") << "1 2" << false << false;
        QTest::newRow("sign only") << "-" << false << false;
        QTest::newRow("empty") << "" << false << false;
        // Twenty nines exceed the largest signed 64-bit value (about 9.22e18), so the text is not
        // treated as a whole number.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << false << false;
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isWhole);
        QFETCH(bool, greaterThanOne);
        QCOMPARE(isNotString(text), isWhole);
        QCOMPARE(isNumber(text), greaterThanOne);
    }

    void decimalNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // A run of digits is required first; later points are not limited, so "10." and "1.2.3"
        // pass. A leading point, a sign or a percent sign fails.
        QTest::newRow("10") << "10" << true;
        QTest::newRow("10.5") << "10.5" << true;
        QTest::newRow("trailing point") << "10." << true;
        QTest::newRow("1.2.3") << "1.2.3" << true;
        QTest::newRow(".5") << ".5" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("10%") << "10%" << false;
        QTest::newRow("trailing line break") << "10\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void decimalNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isDecimalNumber(text), valid);
    }

    void loanIds_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<std::optional<QString>>("expected");
        // Expected IDs are the two initials with their case kept, a dash, the month number and the
        // milliseconds. July with 45 ms gives "745", and December with 0 ms gives "120".
        QTest::newRow("Jane Doe in July") << "Jane"
                                          << "Doe" << at(2021, 7, 14, 10, 14, 3, 45)
                                          << std::optional<QString>(QStringLiteral("JD-745"));
        QTest::newRow("December, whole second") << "amos"
                                                << "Kip" << at(2021, 12, 1, 8, 0, 0, 0)
                                                << std::optional<QString>(QStringLiteral("aK-120"));
        // An empty first or second name yields no ID.
        QTest::newRow("empty first") << ""
                                     << "Doe" << wednesdayMorning() << std::optional<QString>();
        QTest::newRow("empty second") << "Jane"
                                      << "" << wednesdayMorning() << std::optional<QString>();
    }
    void loanIds()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QDateTime, now);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(getLoanID(first, second, now), expected);
    }

    void monthNames_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("expected");
        QTest::newRow("January") << 1 << "JANUARY";
        QTest::newRow("June") << 6 << "JUNE";
        QTest::newRow("September") << 9 << "SEPTEMBER";
        QTest::newRow("December") << 12 << "DECEMBER";
    }
    void monthNames()
    {
        QFETCH(int, month);
        QFETCH(QString, expected);
        // Only the month matters; the day and time are fixed. Names are expected in English
        // capitals.
        QCOMPARE(getCurrentMonth(at(2021, month, 15, 12, 0)), expected);
    }
};

// QTEST_GUILESS_MAIN is enough here: no windows are made, and the QML engine runs without a GUI
// application object.
QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
