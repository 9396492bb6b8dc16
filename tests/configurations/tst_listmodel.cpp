/*
 * Tests a typed list model that is built from a schema of named roles, search fields and sort
 * keys. Each test builds a fresh model from entrySchema(), loads the five groups() records, then
 * searches, sorts or reloads it. The tests check the visible rows through shownNames() and also
 * check counts, signals and persistent indexes. Searching always selects from the full loaded
 * list. A chosen order carries into later searches until setRecords() clears both the search and
 * the order.
 */
#include "listmodeltyped.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One record: two texts that searches match and name sorts use, and a number for numeric sorting.
struct Entry
{
    QString name;
    QString code;
    double amount = 0;
};

using EntryModel = ListModel<Entry>;

// The roles are declared in the order name, code, amount, so roleNames() holds exactly three
// entries and Qt::DisplayRole has none. Searches look in the name and the code, and the model can
// be sorted by name as text or by amount as a number.
EntryModel::Schema entrySchema()
{
    EntryModel::Schema schema;
    schema.roles = {
        {"name", [](const Entry &e) { return QVariant(e.name); }},
        {"code", [](const Entry &e) { return QVariant(e.code); }},
        {"amount", [](const Entry &e) { return QVariant(e.amount); }},
    };
    schema.searchFields = {[](const Entry &e) { return e.name; },
                           [](const Entry &e) { return e.code; }};
    schema.sortKeys = {
        EntryModel::SortKey::byText(QStringLiteral("name"), [](const Entry &e) { return e.name; }),
        EntryModel::SortKey::byNumber(QStringLiteral("amount"),
                                      [](const Entry &e) { return e.amount; }),
    };
    return schema;
}

// In the service's order. Names differ in case only to show character-code order.
QList<Entry> groups()
{
    // The amounts include a tie, 10 for both "mama mboga" and "Bidii", so the tests can check that
    // sorting keeps tied rows in their present order. The negative amount must sort below 9.
    return {
        {QStringLiteral("ABC SAVERS"), QStringLiteral("10001"), 9},
        {QStringLiteral("mama mboga"), QStringLiteral("20ABC"), 10},
        {QStringLiteral("Zawadi"), QStringLiteral("30003"), 250.5},
        {QStringLiteral("abc welfare"), QStringLiteral("40004"), -3},
        {QStringLiteral("Bidii"), QStringLiteral("50005"), 10},
    };
}

// Reads the name role of every visible row in row order, so tests compare what a view would show
// rather than the stored records.
QStringList shownNames(const EntryModel &model)
{
    QStringList names;
    const int nameRole = model.roleNames().key("name");
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.data(model.index(row), nameRole).toString());
    return names;
}

} // namespace

class TestListModel : public QObject
{
    Q_OBJECT
private slots:
    void staysConsistentThroughLoadSearchSortReload()
    {
        EntryModel model(entrySchema());
        // The tester watches every signal and structural change the model makes and fails the test
        // on any inconsistency. It is declared after the model, so it is destroyed first and never
        // outlives the model it watches.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(groups());
        // A view's persistent index follows its record when the order changes.
        const QPersistentModelIndex mama(model.index(1));
        QVERIFY(model.sortBy(QStringLiteral("name")));
        // Sorted by name, "mama mboga" moves from row 1 to row 4, the last row, because 'm' has
        // the highest character code of the five first letters.
        QCOMPARE(mama.row(), 4);
        QCOMPARE(mama.data(model.roleNames().key("name")).toString(), QStringLiteral("mama mboga"));
        model.search(QStringLiteral("a"));
        QVERIFY(model.sortBy(QStringLiteral("amount"), true));
        model.search(QStringLiteral("zzz"));
        QVERIFY(model.sortBy(QStringLiteral("name")));
        model.search({});
        // mid(1, 2) loads only "mama mboga" and "Zawadi". The next line loads nothing, so the
        // tester sees a shrink followed by an empty reload.
        model.setRecords(groups().mid(1, 2));
        model.setRecords({});
        model.search(QStringLiteral("x"));
        QVERIFY(model.sortBy(QStringLiteral("name"), true));
        QCOMPARE(model.rowCount(), 0);
    }

    void rolesByName()
    {
        EntryModel model(entrySchema());
        model.setRecords(groups());
        const auto roles = model.roleNames();
        QCOMPARE(roles.size(), 3);
        const QModelIndex second = model.index(1);
        QCOMPARE(model.data(second, roles.key("code")).toString(), QStringLiteral("20ABC"));
        QCOMPARE(model.data(second, roles.key("amount")).toDouble(), 10.0);
        // Only the schema's roles answer. A role the schema lacks returns an invalid QVariant
        // rather than an empty string.
        QVERIFY(!model.data(second, Qt::DisplayRole).isValid());
        QCOMPARE(model.recordAt(1)->name, QStringLiteral("mama mboga"));
        // There are five records, so rows 5 and -1 are both out of range and return nullptr
        // instead of a record.
        QCOMPARE(model.recordAt(5), nullptr);
        QCOMPARE(model.recordAt(-1), nullptr);
    }

    void viewsReadRolesByNameAndTheCount()
    {
        EntryModel model(entrySchema());
        model.setRecords(groups());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport QtQml.Models\nInstantiator {\n"
                          "  required property var entries\n"
                          "  property int shown: entries.count\n"
                          "  model: entries\n"
                          "  delegate: QtObject { property string label: name + ' ' + code }\n"
                          "}\n",
                          QUrl());
        // The view is owned by the unique_ptr and declared after the engine and the component, so
        // it is destroyed before them.
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("entries"), QVariant::fromValue(&model)}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        model.search(QStringLiteral("abc"));
        // "abc" matches three records: two by name, in any case, and "mama mboga" by its code
        // "20ABC". The QML count property follows the filtered row count.
        QCOMPARE(view->property("shown").toInt(), 3);
        QObject *second = nullptr;
        QMetaObject::invokeMethod(view.get(), "objectAt", Q_RETURN_ARG(QObject *, second),
                                  Q_ARG(int, 1));
        QVERIFY(second);
        QCOMPARE(second->property("label").toString(), QStringLiteral("mama mboga 20ABC"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Each row gives the search text and the names expected, in the service's order.
        QTest::newRow("empty keeps everyone")
            << "" << QStringList{"ABC SAVERS", "mama mboga", "Zawadi", "abc welfare", "Bidii"};
        QTest::newRow("lower case finds names and codes of any case")
            << "abc" << QStringList{"ABC SAVERS", "mama mboga", "abc welfare"};
        QTest::newRow("upper case too")
            << "ABC" << QStringList{"ABC SAVERS", "mama mboga", "abc welfare"};
        QTest::newRow("inside a name") << "WAD" << QStringList{"Zawadi"};
        QTest::newRow("code only") << "0005" << QStringList{"Bidii"};
        // "Bidii" ends in i and its code begins with 5, so this row passes only if each field is
        // matched on its own and never joined to the next.
        QTest::newRow("across a name and a code matches nothing") << "i5" << QStringList{};
        QTest::newRow("across the end of one record and the next matches nothing")
            << "10001mama" << QStringList{};
        // The search text holds a NUL character between "i" and "5". It must not match the
        // boundary between the name and the code of "Bidii".
        QTest::newRow("a control character matches only itself")
            << QStringLiteral("i\u00005") << QStringList{};
        QTest::newRow("nothing") << "xyz" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        EntryModel model(entrySchema());
        model.setRecords(groups());
        QSignalSpy counted(&model, &RecordListModel::countChanged);
        model.search(text);
        QCOMPARE(shownNames(model), expected);
        QCOMPARE(model.count(), expected.size());
        // countChanged fires only when the visible count changes. An empty text keeps all five
        // rows, so no signal is expected in that case.
        QCOMPARE(counted.isEmpty(), expected.size() == groups().size());
        QCOMPARE(model.searchText(), text);
    }

    void searchSelectsFromTheFullList()
    {
        EntryModel model(entrySchema());
        model.setRecords(groups());
        // "zawadi" first narrows the list to one row. The following "abc" still finds three rows,
        // which shows it searches the full list and not the previous result.
        model.search(QStringLiteral("zawadi"));
        model.search(QStringLiteral("abc"));
        QCOMPARE(shownNames(model), (QStringList{"ABC SAVERS", "mama mboga", "abc welfare"}));
    }

    void order_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("expected");
        // Case-sensitive character-code order puts every capital before any lower-case letter. A,
        // B and Z are 65, 66 and 90, then a is 97 and m is 109.
        QTest::newRow("names by character code, upper case first")
            << "name" << false
            << QStringList{"ABC SAVERS", "Bidii", "Zawadi", "abc welfare", "mama mboga"};
        QTest::newRow("names descending")
            << "name" << true
            << QStringList{"mama mboga", "abc welfare", "Zawadi", "Bidii", "ABC SAVERS"};
        // 9 before 10, as numbers; equal amounts keep their present order.
        QTest::newRow("amounts as numbers")
            << "amount" << false
            << QStringList{"abc welfare", "ABC SAVERS", "mama mboga", "Bidii", "Zawadi"};
        // Descending by amount gives 250.5, then 10, 10, 9 and -3. The two amounts of 10 keep
        // their loaded order, "mama mboga" before "Bidii", rather than being reversed.
        QTest::newRow("amounts descending, ties in present order")
            << "amount" << true
            << QStringList{"Zawadi", "mama mboga", "Bidii", "ABC SAVERS", "abc welfare"};
    }
    void order()
    {
        QFETCH(QString, key);
        QFETCH(bool, descending);
        QFETCH(QStringList, expected);
        EntryModel model(entrySchema());
        model.setRecords(groups());
        QSignalSpy ordered(&model, &RecordListModel::orderChanged);
        QVERIFY(model.sortBy(key, descending));
        QCOMPARE(shownNames(model), expected);
        QCOMPARE(model.sortKey(), key);
        QCOMPARE(model.sortDescending(), descending);
        // A successful sort emits orderChanged exactly once.
        QCOMPARE(ordered.size(), 1);
    }

    // Texts that share long beginnings, differ only in length, or leave the Latin-1 range; the
    // Latin-1 texts alone, whose keys are packed a byte per character; and many of those.
    void textOrderIsCharacterCodeOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("descending");
        const QStringList latin1 = {
            QStringLiteral("SAVINGS GROUP OF NAIROBI B"), QStringLiteral("SAVINGS GROUP OF NAIROBI A"),
            QStringLiteral("SAVINGS"),                    QStringLiteral("SAVINGS GROUP OF NAIROBI"),
            QStringLiteral("Savings"),                    QString(),
            QStringLiteral("\u00c9lan"),                  QStringLiteral("\u00e9a"),
            QStringLiteral("z\u00ff"),                    QStringLiteral("z\u00ff\u00ff"),
            QStringLiteral("SAVINGS GROUP OF NAIROBI A"), QString(QChar(0)) + QStringLiteral("x"),
            QString(QChar(0)),
        };
        const QStringList wide = latin1 + QStringList{QStringLiteral("z\U0001F600"),
                                                      QStringLiteral("z\uFFFF"),
                                                      QStringLiteral("SAVINGS GROUP \u0100")};
        // Enough names that the keys are sorted byte by byte, from a small alphabet so that
        // many share their first eight characters (or all of them) and every position varies.
        QStringList many;
        // A fixed seed makes the 3,000 names the same on every run. The unsigned arithmetic wraps
        // modulo 2^32, and bits from 16 upward are used for the length (1 to 14) and for each
        // character.
        quint32 seed = 7;
        for (int i = 0; i < 3000; ++i) {
            QString name;
            seed = seed * 1103515245u + 12345u;
            const int length = 1 + int((seed >> 16) % 14);
            for (int c = 0; c < length; ++c) {
                seed = seed * 1103515245u + 12345u;
                name += QLatin1Char("aAb "[(seed >> 16) % 4]);
            }
            many.append(name);
        }
        for (const bool descending : {false, true}) {
            const char *order = descending ? "descending" : "ascending";
            QTest::addRow("Latin-1, %s", order) << latin1 << descending;
            QTest::addRow("beyond Latin-1, %s", order) << wide << descending;
            QTest::addRow("3,000 names sharing beginnings, %s", order) << many << descending;
        }
    }
    void textOrderIsCharacterCodeOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, descending);
        QList<Entry> entries;
        for (const QString &name : names)
            entries.append({name, {}, 0});
        EntryModel model(entrySchema());
        model.setRecords(entries);
        QVERIFY(model.sortBy(QStringLiteral("name"), descending));

        QStringList expected = names;
        // The expected order comes from QString::compare. A stable sort keeps equal names, such as
        // the repeated "SAVINGS GROUP OF NAIROBI A", in their loaded order. An empty string sorts
        // before "\0", and "\0" sorts before "\0x".
        std::stable_sort(expected.begin(), expected.end(),
                         [descending](const QString &a, const QString &b) {
                             const int order = QString::compare(a, b, Qt::CaseSensitive);
                             return descending ? order > 0 : order < 0;
                         });
        QCOMPARE(shownNames(model), expected);
    }

    void unknownKeyChangesNothing()
    {
        EntryModel model(entrySchema());
        model.setRecords(groups());
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        // An unknown key returns false and emits no layoutChanged. The row order and the empty
        // sortKey() stay as loaded.
        QVERIFY(!model.sortBy(QStringLiteral("Group Name")));
        QCOMPARE(shownNames(model).first(), QStringLiteral("ABC SAVERS"));
        QCOMPARE(model.sortKey(), QString());
        QVERIFY(layout.isEmpty());
    }

    void orderIsCarriedIntoLaterSearches()
    {
        EntryModel model(entrySchema());
        model.setRecords(groups());
        model.search(QStringLiteral("a"));
        QVERIFY(model.sortBy(QStringLiteral("name"), true));
        // After searching "a", "Bidii" drops out because neither "Bidii" nor "50005" contains an
        // a. The four rows left are then sorted by name, descending.
        QCOMPARE(shownNames(model),
                 (QStringList{"mama mboga", "abc welfare", "Zawadi", "ABC SAVERS"}));
        model.search(QStringLiteral("e"));
        // "e" keeps "abc welfare" and "ABC SAVERS", matched case-insensitively. They stay in the
        // descending order chosen earlier.
        QCOMPARE(shownNames(model), (QStringList{"abc welfare", "ABC SAVERS"}));
        model.search({});
        // Clearing the search brings "Bidii" back in its descending-name place, between "Zawadi"
        // and "ABC SAVERS".
        QCOMPARE(shownNames(model),
                 (QStringList{"mama mboga", "abc welfare", "Zawadi", "Bidii", "ABC SAVERS"}));
    }

    void loadClearsSearchAndOrder()
    {
        EntryModel model(entrySchema());
        model.setRecords(groups());
        QVERIFY(model.sortBy(QStringLiteral("name")));
        model.search(QStringLiteral("abc"));
        QSignalSpy searchCleared(&model, &RecordListModel::searchTextChanged);
        QSignalSpy orderCleared(&model, &RecordListModel::orderChanged);
        QSignalSpy counted(&model, &RecordListModel::countChanged);

        model.setRecords(groups());

        QCOMPARE(model.searchText(), QString());
        QCOMPARE(model.sortKey(), QString());
        QCOMPARE(searchCleared.size(), 1);
        QCOMPARE(orderCleared.size(), 1);
        // Reloading emits each of the three signals exactly once. The count goes from 3 filtered
        // rows to 5.
        QCOMPARE(counted.size(), 1);
        QCOMPARE(shownNames(model),
                 (QStringList{"ABC SAVERS", "mama mboga", "Zawadi", "abc welfare", "Bidii"}));
        QCOMPARE(model.totalCount(), 5);
        // The order of the previous load is gone, not only its label.
        model.search(QStringLiteral("abc"));
        // After the reload, "abc" returns rows in the service's order, not by name. Only resetting
        // the order itself, not just the sortKey label, gives this result.
        QCOMPARE(shownNames(model), (QStringList{"ABC SAVERS", "mama mboga", "abc welfare"}));
    }

    void reloadWithOtherRecordsForgetsPreviousKeys()
    {
        EntryModel model(entrySchema());
        model.setRecords(groups());
        QVERIFY(model.sortBy(QStringLiteral("name")));
        model.setRecords({{QStringLiteral("b"), {}, 0}, {QStringLiteral("a"), {}, 0}});
        QVERIFY(model.sortBy(QStringLiteral("name")));
        // Sorting after a reload must compute keys from the new records. Keys kept from the
        // earlier five-record load would give a wrong or out-of-range order.
        QCOMPARE(shownNames(model), (QStringList{"a", "b"}));
    }

    void emptyList()
    {
        EntryModel model(entrySchema());
        QCOMPARE(model.count(), 0);
        model.setRecords({});
        model.search(QStringLiteral("abc"));
        QVERIFY(model.sortBy(QStringLiteral("amount")));
        QCOMPARE(model.count(), 0);
        // With no rows, recordIndexAt(0) returns -1 and data on an invalid index returns an
        // invalid QVariant.
        QCOMPARE(model.recordIndexAt(0), -1);
        QVERIFY(!model.data(model.index(0), Qt::UserRole).isValid());
    }
};

QTEST_GUILESS_MAIN(TestListModel)
#include "tst_listmodel.moc"
