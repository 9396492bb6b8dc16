#pragma once

// A running kovalo-devserver with a small synchronous client for it and direct read access to
// its database.

#include "devserverprocess.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QHttpMultiPart>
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
    explicit DevServer(const QStringList &extraArgs = {}) : DevServerProcess(extraArgs) {}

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
        return wait(m_network.get(QNetworkRequest(url(path, query))));
    }

    RawAnswer post(const QString &path, const Fields &fields, const Fields &query = {})
    {
        QNetworkRequest request(url(path, query));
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

    RawAnswer upload(const QString &path, const QByteArray &bytes, const QString &fileName,
                     const Fields &fields)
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
        QNetworkReply *reply = m_network.post(QNetworkRequest(url(path)), multi);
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
    QString m_connection = QUuid::createUuid().toString();
};
