#pragma once

// A running kovalo-devserver with a small synchronous client for it and direct read access to
// its database.
//
// The client logs in for the tests: get(), post() and upload() carry the token of the user the
// request names in its first naming field (actor, approver, createdby, creator, groupCreator,
// userPhone, phone; every demo and test account has the PIN 1234), and a request that names
// nobody acts as the user named last or set with actAs(). getWith(), postWith() and
// uploadWith() send exactly the token given ("" for none), for tests about who may call what.

#include "devserverprocess.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <memory>
#include <utility>

struct RawAnswer
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;

    QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
    QJsonArray array() const { return QJsonDocument::fromJson(body).array(); }
    int code() const
    {
        const auto value = object().value(QStringLiteral("code"));
        return value.isDouble() ? value.toInt() : -1;
    }
    QString message() const { return object().value(QStringLiteral("message")).toString(); }
};

using Fields = QList<std::pair<QString, QString>>;

class DevServer : public DevServerProcess
{
public:
    // Tests log in far more often than a person: the per-address limit is raised unless a test
    // sets its own.
    explicit DevServer(const QStringList &extraArgs = {}) : DevServerProcess(withLimits(extraArgs))
    {
    }

    static QStringList withLimits(QStringList args)
    {
        if (!args.contains(QStringLiteral("--attempts-per-minute")))
            args << QStringLiteral("--attempts-per-minute") << QStringLiteral("100000");
        return args;
    }

    // Logs phone in and answers the session token ("" when refused); later requests naming
    // phone carry it.
    QString login(const QString &phone, const QString &pin = QStringLiteral("1234"))
    {
        const auto answer = postWith(QString(), QStringLiteral("login.php"),
                                     {{"phone", phone}, {"password", pin}, {"key", ""}});
        const QString token = answer.object().value(QStringLiteral("token")).toString();
        if (answer.code() == 1 && !token.isEmpty())
            m_tokens.insert(phone, token);
        return answer.code() == 1 ? token : QString();
    }

    // The token of phone's session, logging in with the PIN 1234 when there is none yet.
    QString tokenFor(const QString &phone)
    {
        if (phone.isEmpty())
            return {};
        if (!m_tokens.contains(phone))
            login(phone);
        return m_tokens.value(phone);
    }

    // Drops the kept token of phone (after its sessions were ended).
    void forget(const QString &phone) { m_tokens.remove(phone); }

    // The user that requests naming nobody act as.
    void actAs(const QString &phone) { m_actingAs = phone; }

    ~DevServer() { QSqlDatabase::removeDatabase(m_connection); }

    QUrl url(const QString &path, const Fields &query = {}) const
    {
        QUrl url(origin() + QStringLiteral("/kovaloapi/") + path);
        if (!query.isEmpty()) {
            QUrlQuery q;
            for (const auto &[name, value] : query)
                q.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
            url.setQuery(q);
        }
        return url;
    }

    RawAnswer get(const QString &path, const Fields &query = {})
    {
        return retried(query, [&](const QString &token) { return getWith(token, path, query); });
    }

    RawAnswer post(const QString &path, const Fields &fields, const Fields &query = {})
    {
        // Logging in, signing up and PIN resets go without a session.
        static const QStringList publicPaths{QStringLiteral("login.php"),
                                             QStringLiteral("create_account.php"),
                                             QStringLiteral("passwordrecover.php")};
        if (publicPaths.contains(path))
            return postWith(QString(), path, fields, query);
        return retried(fields + query, [&](const QString &token) {
            return postWith(token, path, fields, query);
        });
    }

    RawAnswer upload(const QString &path, const QByteArray &bytes, const QString &fileName,
                     const Fields &fields)
    {
        return retried(fields, [&](const QString &token) {
            return uploadWith(token, path, bytes, fileName, fields);
        });
    }

    RawAnswer getWith(const QString &token, const QString &path, const Fields &query = {})
    {
        return getUrlWith(token, url(path, query));
    }

    // A GET of an address made elsewhere (e.g. by the client's endpoint catalogue).
    RawAnswer getUrlWith(const QString &token, const QUrl &address)
    {
        return wait(m_network.get(authorised(QNetworkRequest(address), token)));
    }

    RawAnswer postWith(const QString &token, const QString &path, const Fields &fields,
                       const Fields &query = {})
    {
        QNetworkRequest request = authorised(QNetworkRequest(url(path, query)), token);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        QByteArray body;
        for (const auto &[name, value] : fields) {
            if (!body.isEmpty())
                body += '&';
            body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
        }
        return wait(m_network.post(request, body));
    }

    RawAnswer uploadWith(const QString &token, const QString &path, const QByteArray &bytes,
                         const QString &fileName, const Fields &fields)
    {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"image\"; filename=\"%1\"").arg(fileName));
        file.setBody(bytes);
        multi->append(file);
        for (const auto &[name, value] : fields) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(value.toUtf8());
            multi->append(part);
        }
        QNetworkReply *reply =
            m_network.post(authorised(QNetworkRequest(url(path)), token), multi);
        multi->setParent(reply);
        return wait(reply);
    }

    // A digest of every row of every table: equal digests mean nothing was written.
    QByteArray snapshot()
    {
        auto db = database();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &table : db.tables()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            hash.addData(table.toUtf8());
            while (query.next()) {
                const auto record = query.record();
                for (int i = 0; i < record.count(); ++i)
                    hash.addData(query.value(i).toString().toUtf8() + '\x1f');
            }
        }
        return hash.result();
    }

    QSqlDatabase database()
    {
        if (!QSqlDatabase::contains(m_connection)) {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            db.setDatabaseName(dbPath());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            db.open();
        }
        return QSqlDatabase::database(m_connection);
    }

    // Creates an account (PIN 1234) and answers its phone.
    QString signUp(const QString &phone, const QString &fname, const QString &lname)
    {
        const auto answer = post(QStringLiteral("create_account.php"),
                                 {{"fname", fname},
                                  {"lname", lname},
                                  {"phone", phone},
                                  {"email", phone + QStringLiteral("@example.com")},
                                  {"password", "1234"},
                                  {"key", ""},
                                  {"memberID", ""}});
        QTest::qVerify(answer.code() == 1, "sign-up", qPrintable(answer.message()), __FILE__,
                       __LINE__);
        return phone;
    }

    // An 8×8 PNG picture for uploads.
    static QByteArray smallPng()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }

    // A phone number no account of this run has used yet.
    QString freshPhone() { return QStringLiteral("07%1").arg(10000000 + ++m_phones); }

    // A group with an administrator, a manager ("2") and an ordinary member, PIN 1234 each.
    struct Team
    {
        QString code, admin, manager, member;
    };
    Team team()
    {
        Team t;
        t.admin = signUp(freshPhone(), QStringLiteral("Wanjikũ"), QStringLiteral("Kamau"));
        t.manager = signUp(freshPhone(), QStringLiteral("Achieng"), QStringLiteral("Otieno"));
        t.member = signUp(freshPhone(), QStringLiteral("Muthoni"), QStringLiteral("Njeri"));
        t.code = createGroup(t.admin, QStringLiteral("Umoja %1").arg(m_phones));
        for (const QString &p : {t.manager, t.member})
            post(QStringLiteral("joingroup.php"), {{"phone", p}, {"groupCode", t.code}});
        post(QStringLiteral("toorfromadmin.php"),
             {{"phone", t.manager}, {"groupCode", t.code}, {"role", "2"}, {"actor", t.admin}});
        return t;
    }

    // Records a transaction of owner, by owner, in the group; answers its t_id ("" when
    // refused).
    QString record(const QString &code, const QString &owner, const QString &type,
                   const QString &amount, const QString &loanId = {})
    {
        const auto answer = post(QStringLiteral("createloantransaction.php"),
                                 {{"for", owner},
                                  {"createdby", owner},
                                  {"amount", amount},
                                  {"type", type},
                                  {"contributionEvent", ""},
                                  {"description", "test"},
                                  {"othernumber", owner},
                                  {"code", ""},
                                  {"loanid", loanId},
                                  {"groupCode", code},
                                  {"guarantor", " "},
                                  {"guarantor_approval", "0"},
                                  {"guaranteed_amount", "0"}});
        if (answer.code() != 1)
            return {};
        // The newest transaction of the owner is the one just recorded.
        const auto pending = get(QStringLiteral("alltransactions.php"),
                                 {{"groupCode", code}, {"phone", owner}, {"scope", "personal"}});
        return pending.array().first().toObject().value(QStringLiteral("t_id")).toString();
    }

    // Creates a group owned by admin and answers its five-digit code.
    QString createGroup(const QString &admin, const QString &name)
    {
        const auto answer =
            post(QStringLiteral("creategroup.php"),
                 {{"groupCreator", admin}, {"groupName", name}, {"groupSize", "20"}});
        const auto match =
            QRegularExpression(QStringLiteral("\\b(\\d{5})\\b")).match(answer.message());
        return answer.code() == 1 && match.hasMatch() ? match.captured(1) : QString();
    }

private:
    static QNetworkRequest authorised(QNetworkRequest request, const QString &token)
    {
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return request;
    }

    // The token of the user the fields name, who then acts for requests naming nobody; the
    // acting user's when they name nobody or an account that cannot log in.
    QString tokenNamedBy(const Fields &fields)
    {
        for (const char *name :
             {"actor", "approver", "createdby", "creator", "groupCreator", "userPhone", "phone"}) {
            for (const auto &[field, value] : fields) {
                if (field != QLatin1String(name) || value.trimmed().isEmpty())
                    continue;
                const QString token = tokenFor(value.trimmed());
                if (token.isEmpty())
                    return tokenFor(m_actingAs);
                m_actingAs = value.trimmed();
                return token;
            }
        }
        return m_actingAs.isEmpty() ? QString() : tokenFor(m_actingAs);
    }

    // Sends with the token of the user the fields name; a kept token that the service no longer
    // knows (after a restart or a PIN reset) is replaced by a new login once.
    template <typename Send> RawAnswer retried(const Fields &fields, Send send)
    {
        const QString token = tokenNamedBy(fields);
        RawAnswer answer = send(token);
        if (answer.status == 401 && !token.isEmpty()) {
            const QString phone = m_tokens.key(token);
            m_tokens.remove(phone);
            const QString fresh = tokenFor(phone);
            if (!fresh.isEmpty())
                answer = send(fresh);
        }
        return answer;
    }

    RawAnswer wait(QNetworkReply *reply)
    {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        RawAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        reply->deleteLater();
        return answer;
    }

    QNetworkAccessManager m_network;
    QHash<QString, QString> m_tokens;
    int m_phones = 0;
    QString m_actingAs;
    QString m_connection = QUuid::createUuid().toString();
};
