/*
 * Seeds an empty database with demo accounts, three groups and about a year of their money
 * movements. seedDemoData checks that no user exists, opens a Database::Transaction and runs a
 * Seeder. Seeder::run inserts every entry of people with one shared PIN hash, then calls seedGroup
 * for each entry of demoGroups. seedGroup writes the group row, its events and members, then
 * contributions, loans, fines, expenses and activity entries. Groups name their members by index
 * into people, so that array's order is part of the data. The Seeder keeps the payment codes it
 * has issued so that each one stays unique for the run.
 */
#include "demodata.h"

#include "database.h"
#include "pictures.h"
#include "pinhash.h"
#include "service.h"
#include "validation.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSet>

namespace {

// One demo account; its phone is the value that member, transaction and activity rows store to
// point back at it.
struct Person
{
    const char *phone;
    const char *fname;
    const char *lname;
};

// The first three are the documented demo logins; every demo account has the PIN 1234.
const Person people[] = {
    {"0712345678", "Wanjikũ", "Kamau"},     {"0723456789", "Achieng", "Otieno"},
    {"0734567890", "Muthoni", "Njeri"},     {"0745678901", "Akinyi", "Odhiambo"},
    {"0756789012", "Njoki", "Wambui"},      {"0767890123", "Chebet", "Kiprotich"},
    {"0778901234", "Nyambura", "Mwangi"},   {"0789012345", "Wairimu", "Gathoni"},
    {"0790123456", "Atieno", "Ouma"},       {"0701234567", "Mumbua", "Mutua"},
    {"0711223344", "Kerubo", "Nyamweya"},   {"0722334455", "Nduta", "Kariũki"},
    {"0733445566", "Jeptoo", "Rotich"},     {"0744556677", "Zawadi", "Mwende"},
    {"0755667788", "Otieno", "Okoth"},      {"0766778899", "Kiptoo", "Langat"},
    {"0777889900", "Mwangi", "Kinyanjui"},  {"0788990011", "Omondi", "Were"},
    {"0799001122", "Juma", "Hassan"},       {"0710203040", "Baraka", "Mutiso"},
    {"0720304050", "Kamau", "Njoroge"},     {"0730405060", "Wafula", "Barasa"},
    {"0740506070", "Onyango", "Ochieng"},   {"0750607080", "Ng'ang'a", "Gĩthĩnji"},
    {"0760708090", "Kiprono", "Cheruiyot"},
};

// person is an index into people; role is written to members.role as given.
struct Membership
{
    int person;
    const char *role;
};

// seedGroup takes the first member as creator and admin, the second as approver and the third as
// author of a member broadcast, so each group needs at least three members.
struct DemoGroup
{
    const char *code;
    const char *name;
    // Stored as groups.size; joinGroup refuses a new member once the member count reaches it.
    int size;
    // Kept as text and parsed with toLongLong to work out loan interest as a whole percentage.
    const char *rate;
    // loans, membership, expenses, fines, events, accessAllReports, alertToAll, selfApprove
    const char *flags[8];
    // Order matters: position 0 creates the group, and the last listed member is stored inactive.
    QList<Membership> members;
    // Events added after "General Contributions", which seedGroup always puts first.
    QStringList events;
    int contributionBase; // typical monthly contribution in KES
};

// A function-local static, so the list is built once on first use and shared afterwards.
const QList<DemoGroup> &demoGroups()
{
    // Flag strings follow the order in the DemoGroup comment; for example Boda Boda Savings has
    // loans and expenses on and every other flag off.
    static const QList<DemoGroup> groups = {
        {"48213",
         "Umoja Women Chama",
         30,
         "10",
         {"1", "1", "0", "1", "1", "0", "1", "1"},
         {{0, "1"},
          {1, "2"},
          {2, "0"},
          {3, "0"},
          {4, "0"},
          {5, "0"},
          {6, "0"},
          {7, "0"},
          {8, "0"},
          {9, "0"},
          {10, "0"},
          {11, "0"},
          {12, "0"},
          {13, "0"}},
         {QStringLiteral("December Harambee"), QStringLiteral("Land Purchase Fund")},
         2000},
        {"57390",
         "Kilimani Welfare Group",
         25,
         "0",
         {"0", "1", "1", "1", "1", "1", "1", "0"},
         {{1, "1"},
          {0, "0"},
          {3, "2"},
          {5, "0"},
          {7, "0"},
          {9, "0"},
          {11, "0"},
          {13, "0"},
          {16, "0"},
          {20, "0"}},
         {QStringLiteral("Bereavement Support")},
         1000},
        {"61724",
         "Boda Boda Savings",
         20,
         "12",
         {"1", "0", "1", "0", "0", "0", "0", "0"},
         {{14, "1"},
          {15, "2"},
          {2, "0"},
          {16, "0"},
          {17, "0"},
          {18, "0"},
          {19, "0"},
          {20, "0"},
          {21, "0"},
          {22, "0"},
          {23, "0"},
          {24, "0"}},
         {},
         1500},
    };
    return groups;
}

// Holds the connection, the directory for stored images, a seeded generator and the payment codes
// issued so far; one Seeder serves a single seeding run.
class Seeder
{
public:
    Seeder(Database &db, QString filesDir) : m_db(db), m_filesDir(std::move(filesDir)) {}

    void run()
    {
        // Groups start 372 days back; because member m joins m*3 days later, a late member's last
        // months can land after now and are cut off in seedGroup.
        const QDateTime yearAgo = QDateTime::currentDateTime().addDays(-372);
        // Every demo account has the published PIN 1234, so a salt per account would protect
        // nothing; one slow hash keeps the first start quick. Real sign-ups get their own salt.
        const QString demoPinHash = PinHash::hash(QStringLiteral("1234"));
        // member_id pads i+1 to three digits (index 0 gives KV001), and every fifth person (i = 0,
        // 5, 10, ...) is titled Treasurer.
        for (int i = 0; i < int(std::size(people)); ++i) {
            const Person &p = people[i];
            const QString fname = QString::fromUtf8(p.fname);
            const QString lname = QString::fromUtf8(p.lname);
            const QString image = Pictures::storeImage(m_filesDir, Pictures::profileFolder,
                                                       Pictures::avatar(fname, lname));
            const QString email =
                QStringLiteral("%1.%2@example.com")
                    .arg(QString::fromLatin1(p.phone).right(4), lname.toLower().left(3));
            m_db.exec("INSERT INTO users (phone, fname, lname, email, pin_hash, member_id, title, "
                      "image, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {QString::fromLatin1(p.phone), fname, lname, email, demoPinHash,
                       QStringLiteral("KV%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                       i % 5 == 0 ? QStringLiteral("Treasurer") : QStringLiteral("Member"), image,
                       stamp(yearAgo.addDays(-10))});
        }
        for (const auto &group : demoGroups())
            seedGroup(group, yearAgo);
    }

private:
    // A fixed-width, zero-padded format, so text order matches time order; the created >=
    // comparison and ORDER BY in seedGroup rely on this, and the same pattern parses the value
    // back.
    static QString stamp(const QDateTime &when)
    {
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // Builds ten characters: one of Q, R or S, then nine drawn from letters; a code already in
    // m_codes is thrown away and drawn again.
    QString paymentCode()
    {
        static const char letters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";
        for (;;) {
            QString code = QString(QLatin1Char("QRS"[m_random.bounded(3)]));
            while (code.size() < 10)
                code += QLatin1Char(letters[m_random.bounded(int(sizeof letters) - 1)]);
            if (!m_codes.contains(code)) {
                m_codes.insert(code);
                return code;
            }
        }
    }

    // Status is Approved or Waiting, and approved_by is filled only when approved; withCode false
    // leaves the receipt empty. Answers the new row id, which a fine payment stores as settles_id.
    qint64 insert(const QString &group, const QString &phone, const QString &by,
                  const QString &type, qint64 cents, const QDateTime &when, bool approved,
                  const QString &approver, const QString &loanId = {}, const QVariant &settles = {},
                  const QString &event = {}, const QString &description = {}, bool withCode = true)
    {
        m_db.exec("INSERT INTO transactions (group_code, phone, created_by, type, amount_cents, "
                  "event, description, receipt, loan_id, settles_id, status, created, approved_by) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {group, phone, by, type, cents, event, description,
                   withCode ? paymentCode() : QString(), loanId, settles,
                   approved ? QStringLiteral("Approved") : QStringLiteral("Waiting"), stamp(when),
                   approved ? approver : QString()});
        return m_db.lastInsertId();
    }

    // affected stays empty unless a caller names the member the entry is about.
    void activity(const QString &group, const QString &phone, const QString &title,
                  const QString &description, const QString &category, const QDateTime &when,
                  const QString &affected = {})
    {
        m_db.exec("INSERT INTO activity (group_code, phone, affected_phone, title, description, "
                  "category, time) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {group, phone, affected, title, description, category, stamp(when)});
    }

    // person must be a valid index into people.
    QString nameOf(int person) const
    {
        return QString::fromUtf8(people[person].fname) + QLatin1Char(' ') +
               QString::fromUtf8(people[person].lname);
    }

    void seedGroup(const DemoGroup &group, const QDateTime &start)
    {
        const QString code = QString::fromLatin1(group.code);
        const QString name = QString::fromUtf8(group.name);
        // The creator doubles as admin and the second member approves most seeded transactions.
        const QString admin = QString::fromLatin1(people[group.members.first().person].phone);
        const QString approver = QString::fromLatin1(people[group.members.at(1).person].phone);
        const QString logo =
            Pictures::storeImage(m_filesDir, Pictures::logoFolder, Pictures::logo(name));
        // Maps a flag position to its text; positions 0 to 7 are bound, in order, to the
        // loansModule through adminSelfApprove columns.
        const auto flag = [&](int i) { return QString::fromLatin1(group.flags[i]); };
        m_db.exec("INSERT INTO groups (code, name, image, created, size, creator, interest_rate, "
                  "loansModule, membeshipFee, groupExpenses, groupFines, contributionEvents, "
                  "accessAllReports, alertToAll, adminSelfApprove) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {code, name, logo, stamp(start), group.size, admin,
                   QString::fromLatin1(group.rate), flag(0), flag(1), flag(2), flag(3), flag(4),
                   flag(5), flag(6), flag(7)});
        activity(code, admin, QStringLiteral("Group Created"),
                 QStringLiteral("%1 created %2.").arg(nameOf(group.members.first().person), name),
                 QStringLiteral("Membership"), start);

        // The general event comes first with no deactivation date; each later event i is created
        // i*30 days after start and deactivates 400 days after start.
        QStringList events{QStringLiteral("General Contributions")};
        events += group.events;
        for (int i = 0; i < events.size(); ++i) {
            m_db.exec("INSERT INTO events (group_code, title, description, creator, "
                      "deactivate_date, created) VALUES (?, ?, ?, ?, ?, ?)",
                      {code, events.at(i),
                       i == 0 ? QStringLiteral("Regular contributions")
                              : QStringLiteral("Special collection"),
                       admin, i == 0 ? QString() : stamp(start.addDays(400)),
                       stamp(start.addDays(i * 30))});
        }

        // Only the first four flags steer what gets seeded; the rest are just stored on the group.
        const bool loans = flag(0) == QLatin1String("1");
        const bool membership = flag(1) == QLatin1String("1");
        const bool expenses = flag(2) == QLatin1String("1");
        const bool fines = flag(3) == QLatin1String("1");
        const QDateTime now = QDateTime::currentDateTime();

        for (int m = 0; m < group.members.size(); ++m) {
            const auto &member = group.members.at(m);
            const QString phone = QString::fromLatin1(people[member.person].phone);
            // Member m joins m*3 days and 9 hours plus m*10 minutes after start, so m = 2 joins 6
            // days and 9h20m later.
            const QDateTime joined = start.addDays(m * 3).addSecs(9 * 3600 + m * 600);
            m_db.exec("INSERT INTO members (group_code, phone, role, active, join_date) "
                      "VALUES (?, ?, ?, ?, ?)",
                      {code, phone, QString::fromLatin1(member.role),
                       m == group.members.size() - 1 ? QStringLiteral("0") : QStringLiteral("1"),
                       stamp(joined)});
            // The first member's arrival is already logged as Group Created.
            if (m > 0)
                activity(code, phone, QStringLiteral("New Member"),
                         QStringLiteral("%1 joined the group.").arg(nameOf(member.person)),
                         QStringLiteral("Membership"), joined, phone);
            // 50000 cents is KES 500, dated an hour after joining.
            if (membership)
                insert(code, phone, phone, Category::membershipFee, 50000, joined.addSecs(3600),
                       true, approver);

            // Twelve monthly contributions; the latest month is partly still waiting.
            for (int month = 0; month < 12; ++month) {
                // Skips about one month in ten so records have gaps.
                if (m_random.bounded(10) == 0)
                    continue;
                const QDateTime when = joined.addMonths(month)
                                           .addDays(m_random.bounded(5))
                                           .addSecs(m_random.bounded(8 * 3600));
                // Later months are later still, so the loop ends here instead of skipping.
                if (when > now)
                    break;
                // bounded(0, 16) excludes 16, so the base gains 0 to 1500 KES in steps of 100;
                // base 2000 with a draw of 3 gives KES 2300, that is 230000 cents.
                const qint64 cents =
                    qint64(group.contributionBase + 100 * m_random.bounded(0, 16)) * 100;
                // Months 0 to 10 are always approved; month 11 is approved two times in three.
                const bool approved = month < 11 || m_random.bounded(3) != 0;
                // Eight draws in ten pick the general event; otherwise any event, the general one
                // included, is picked at random.
                const QString event =
                    events.at(m_random.bounded(10) < 8 ? 0 : m_random.bounded(int(events.size())));
                insert(code, phone, phone, Category::contribution, cents, when, approved, approver,
                       {}, {}, event, QStringLiteral("Monthly contribution"));
            }

            // Members 1, 4, 7, 10 and 13 borrow; member 4 of group 48213 gets loan LN48213004,
            // taken 4 months and 2 days after joining, with a KES 10000 principal.
            if (loans && m % 3 == 1) {
                const QDateTime taken = joined.addMonths(2 + m % 4).addDays(2);
                const QString loanId =
                    QStringLiteral("LN%1%2").arg(code).arg(m, 3, 10, QLatin1Char('0'));
                const qint64 principal = qint64(10000 + 5000 * (m % 4)) * 100;
                insert(code, phone, phone, Category::loanRequest, principal, taken, true, admin,
                       loanId, {}, {}, QStringLiteral("School fees and stock"), false);
                activity(code, phone, QStringLiteral("Loan Approved"),
                         QStringLiteral("A loan of KES %1 for %2 was approved.")
                             .arg(Validation::formatCents(principal), nameOf(member.person)),
                         QStringLiteral("Transaction"), taken.addSecs(7200), phone);
                // Some repay in full with interest, some are still repaying.
                const int instalments = m % 2 ? 4 : 2;
                // Each instalment is a quarter of the principal, so four instalments repay it all
                // and two repay half; none is dated after now.
                for (int k = 1; k <= instalments; ++k) {
                    const QDateTime when = taken.addMonths(k);
                    if (when > now)
                        break;
                    insert(code, phone, phone, Category::loanPayment, principal / 4, when, true,
                           approver, loanId, {}, {}, QStringLiteral("Loan instalment"));
                }
                if (m % 2) {
                    // Whole-percent interest on the principal: 1500000 cents at rate 10 gives
                    // 150000 cents, dated the day after the fourth month.
                    const qint64 interest =
                        principal * QString::fromLatin1(group.rate).toLongLong() / 100;
                    insert(code, phone, phone, Category::interestPayment, interest,
                           taken.addMonths(4).addDays(1), true, approver, loanId);
                }
            }

            // Members 2, 6, 10 and 14 are fined KES 200 by the admin; only those with m % 8 == 2
            // (2 and 10) settle it six days later, linked through settles_id.
            if (fines && m % 4 == 2) {
                const QDateTime when = joined.addMonths(5);
                const qint64 fineId =
                    insert(code, phone, admin, Category::fine, 20000, when, true, approver, {}, {},
                           {}, QStringLiteral("Late contribution"), false);
                if (m % 8 == 2)
                    insert(code, phone, phone, Category::finePayment, 20000, when.addDays(6), true,
                           approver, {}, fineId, {}, QStringLiteral("Fine settled"));
            }
        }

        if (expenses) {
            // Odd months 1 to 11 get an expense of 1500 + 250*(month % 3) KES, so month 1 costs
            // 1750 and month 3 costs 1500; months 1, 5 and 9 are venue costs.
            for (int month = 1; month < 12; month += 2) {
                const QDateTime when = start.addMonths(month).addDays(14);
                insert(code, admin, admin, Category::groupExpense,
                       qint64(1500 + 250 * (month % 3)) * 100, when, true, approver, {}, {}, {},
                       month % 4 == 1 ? QStringLiteral("Meeting venue and refreshments")
                                      : QStringLiteral("Bank and M-Pesa charges"));
            }
        }

        activity(code, admin, QStringLiteral("Meeting on Saturday"),
                 QStringLiteral("Our monthly meeting is on Saturday at 2 pm. Please bring your "
                                "contribution records."),
                 QStringLiteral("Admin Broadcast"), now.addDays(-3));
        activity(code, QString::fromLatin1(people[group.members.at(2).person].phone),
                 QStringLiteral("Thank you"),
                 QStringLiteral("Asanteni sana for the support this month!"),
                 QStringLiteral("Member Broadcast"), now.addDays(-1));
        // Up to 25 of the group's newest transactions from the last 45 days, each turned into an
        // activity entry at the transaction's own time.
        const auto recent = m_db.query(
            "SELECT t.*, u.fname, u.lname FROM transactions t JOIN users u ON u.phone = t.phone "
            "WHERE t.group_code = ? AND t.created >= ? ORDER BY t.created DESC LIMIT 25",
            {code, stamp(now.addDays(-45))});
        for (const auto &row : recent) {
            const bool approved = row.value("status").toString() == QLatin1String("Approved");
            activity(code, row.value("phone").toString(),
                     approved ? QStringLiteral("Transaction Approved")
                              : QStringLiteral("New Transaction"),
                     QStringLiteral("%1 of KES %2 by %3 %4.")
                         .arg(row.value("type").toString(),
                              Validation::formatCents(row.value("amount_cents").toLongLong()),
                              row.value("fname").toString(), row.value("lname").toString()),
                     QStringLiteral("Transaction"),
                     QDateTime::fromString(row.value("created").toString(),
                                           QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     row.value("phone").toString());
        }
    }

    Database &m_db;
    QString m_filesDir;
    // A fixed seed, so each seeding starts the same draw sequence.
    QRandomGenerator m_random{20240517};
    // Payment codes issued in this run; paymentCode checks it to avoid repeats.
    QSet<QString> m_codes;
};

} // namespace

// Any existing user stops seeding. The whole run shares one transaction, so an exception rolls
// everything back, leaving the users table empty for the next attempt.
bool seedDemoData(Database &db, const QString &filesDir)
{
    if (db.scalar("SELECT COUNT(*) FROM users").toLongLong() > 0)
        return false;
    Database::Transaction transaction(db);
    Seeder(db, filesDir).run();
    transaction.commit();
    return true;
}
