#pragma once

// What the end-to-end journeys share: the devserver on an ephemeral loopback port, the
// application's root window loaded as main.cpp loads it, and the sign-up and log-in steps.
// With KOVALO_SCREENSHOT_DIR set, every screen a journey saves lands there as a PNG.
// Each tests/e2e/tst_*.cpp includes this once and Q_IMPORT_QML_PLUGIN(KovaloPlugin).

#include "appfonts.h"
#include "devserverprocess.h"
#include "formatting.h"
#include "myhttpoverrides.h"
#include "navigator.h"
#include "serviceaddress.h"
#include "session.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <memory>


namespace Journey {

// kovalo-devserver with a throw-away database whose log shows up in the test's output.
class DevServer : public DevServerProcess
{
public:
    explicit DevServer(const QStringList &extraArgs = {})
    {
        setLogForwarded(true);
        // The journeys log in far more often in a minute than a person would.
        QStringList args = extraArgs;
        if (!args.contains(QStringLiteral("--attempts-per-minute")))
            args << QStringLiteral("--attempts-per-minute") << QStringLiteral("100000");
        start(args);
    }

    // The answer of a GET as JSON, read apart from the client's own network layer, in a session
    // of its own (the demo administrator's unless another phone is given).
    QJsonDocument getJson(const QString &pathWithQuery,
                          const QString &asPhone = QStringLiteral("0712345678"))
    {
        QNetworkAccessManager network;
        const auto finished = [](QNetworkReply *reply) {
            return QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000);
        };
        QNetworkRequest login(QUrl(origin() + QStringLiteral("/kovaloapi/login.php")));
        login.setHeader(QNetworkRequest::ContentTypeHeader,
                        QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply *loggedIn = network.post(
            login, "phone=" + QUrl::toPercentEncoding(asPhone) + "&password=1234&key=");
        if (!finished(loggedIn))
            return {};
        const QByteArray token =
            QJsonDocument::fromJson(loggedIn->readAll()).object().value("token").toString().toUtf8();
        loggedIn->deleteLater();
        QNetworkRequest request(QUrl(origin() + QStringLiteral("/kovaloapi/") + pathWithQuery));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        QNetworkReply *reply = network.get(request);
        if (!finished(reply))
            return {};
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        reply->deleteLater();
        return document;
    }
};

inline QObject *findNamed(QObject *root, const QString &name, bool visibleOnly)
{
    if (root->objectName() == name) {
        auto *item = qobject_cast<QQuickItem *>(root);
        if (!visibleOnly || !item || item->isVisible())
            return root;
    }
    for (QObject *child : root->children()) {
        if (QObject *found = findNamed(child, name, visibleOnly))
            return found;
    }
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = findNamed(child, name, visibleOnly))
                return found;
        }
    }
    return nullptr;
}

inline void collectNamed(QObject *root, const QString &name, QList<QObject *> &found)
{
    if (root->objectName() == name && !found.contains(root))
        found.append(root);
    for (QObject *child : root->children())
        collectNamed(child, name, found);
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems())
            collectNamed(child, name, found);
    }
}

// The application's root window, loaded as main.cpp loads it.
class App
{
public:
    App()
    {
        m_engine.setNetworkAccessManagerFactory(&m_overrides);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.load(QUrl(QStringLiteral("qrc:/Kovalo/Main.qml")));
        if (!m_engine.rootObjects().isEmpty())
            m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    }

    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    // The window is shown, at the login screen.
    [[nodiscard]] bool opened() const
    {
        return m_window && QTest::qWaitForWindowExposed(m_window)
               && waitForScreen(QStringLiteral("LoginSignUpScreen"));
    }

    // The shown object of that name (items hidden by the navigation stack are skipped).
    [[nodiscard]] QObject *find(const QString &name) const
    {
        return findNamed(m_window, name, true);
    }
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        return qobject_cast<QQuickItem *>(find(name));
    }
    [[nodiscard]] QQuickItem *itemIn(QQuickItem *parent, const QString &name) const
    {
        return qobject_cast<QQuickItem *>(findNamed(parent, name, true));
    }

    bool waitFor(const QString &name, int timeoutMs = 10000) const
    {
        return QTest::qWaitFor([&] { return find(name) != nullptr; }, timeoutMs);
    }

    // The topmost screen of the navigation stack.
    [[nodiscard]] QString currentScreen() const
    {
        QObject *navigator = findNamed(m_window, QStringLiteral("navigator"), false);
        auto *current =
            navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
        return current ? current->objectName() : QString();
    }

    bool waitForScreen(const QString &name, int timeoutMs = 10000) const
    {
        const bool shown = QTest::qWaitFor([&] { return currentScreen() == name; }, timeoutMs);
        // Let a push transition end before acting on the screen.
        QObject *navigator = findNamed(m_window, QStringLiteral("navigator"), false);
        return shown &&
               QTest::qWaitFor([navigator] { return !navigator->property("busy").toBool(); }, 5000);
    }

    // Scrolls the flickables around target until it is inside their view.
    static void bringIntoView(QQuickItem *target)
    {
        for (QQuickItem *up = target->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            QQuickItem *content = up->property("contentItem").value<QQuickItem *>();
            const QRectF box =
                target->mapRectToItem(content, QRectF(0, 0, target->width(), target->height()));
            const qreal top = up->property("contentY").toReal();
            if (box.top() < top)
                up->setProperty("contentY", box.top());
            else if (box.bottom() > top + up->height())
                up->setProperty("contentY", box.bottom() - up->height());
        }
    }

    // A closing loading dialog stays modal until its exit transition ends and takes the taps
    // meant for the screen below.
    bool waitForLoadingDialogsClosed() const
    {
        return QTest::qWaitFor(
            [this] {
                QList<QObject *> dialogs;
                collectNamed(m_window, QStringLiteral("loadingDialog"), dialogs);
                return std::none_of(dialogs.cbegin(), dialogs.cend(), [](const QObject *dialog) {
                    return dialog->property("visible").toBool();
                });
            },
            10000);
    }

    bool click(QQuickItem *target) const
    {
        if (!target || !waitForLoadingDialogsClosed())
            return false;
        bringIntoView(target);
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    bool click(const QString &name) const { return click(item(name)); }

    // Types into the field as a keyboard would.
    bool type(const QString &name, const QString &text) const
    {
        QQuickItem *field = item(name);
        if (!field)
            return false;
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
        return true;
    }

    [[nodiscard]] QString text(QQuickItem *item) const
    {
        return item ? item->property("text").toString() : QString();
    }
    [[nodiscard]] QString text(const QString &name) const { return text(item(name)); }

    void screenshot(const QString &screen) const
    {
        const QString dir = qEnvironmentVariable("KOVALO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QTest::qWait(400); // pictures and transitions settle
        const QString path = QDir(dir).filePath(screen + QStringLiteral(".png"));
        if (!m_window->grabWindow().save(path))
            qWarning("could not save %s", qPrintable(path));
    }

private:
    MyHttpOverrides m_overrides;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

// The devserver's arguments for the demo groups and members.
inline QStringList demoData()
{
    return {QStringLiteral("--seed"), QStringLiteral("demo")};
}

// The devserver runs and the client talks to it.
[[nodiscard]] inline bool useServer(const DevServer &server)
{
    return server.started() && ServiceAddress::setOrigin(server.origin());
}

// Once per journey file: preferences of their own, and the app's fonts, so that the saved
// screens look like the app.
inline void startJourneys(const char *name)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KovaloTests"));
    QCoreApplication::setApplicationName(QLatin1String(name));
    AppFonts::registerFonts();
}

// Before each journey: nobody logged in, no group open, nothing remembered.
inline void startJourney()
{
    QSettings().clear();
    Session::instance().reset();
}

inline QString amountText(double amount)
{
    return Formatting::forCurrency(amount);
}

inline double number(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString().toDouble();
}

inline void signUp(App &app, const QString &fname, const QString &lname, const QString &phone,
                   const QString &pin)
{
    QVERIFY(app.click(QStringLiteral("signupTab")));
    QVERIFY(app.waitFor(QStringLiteral("signUpForm")));
    QVERIFY(app.type(QStringLiteral("firstNameField"), fname));
    QVERIFY(app.type(QStringLiteral("secondNameField"), lname));
    QVERIFY(
        app.type(QStringLiteral("emailField"), fname.toLower() + QStringLiteral("@example.com")));
    QVERIFY(app.type(QStringLiteral("signUpPhoneField"), phone));
    QVERIFY(app.type(QStringLiteral("signUpPinField"), pin));
    QVERIFY(app.type(QStringLiteral("confirmPinField"), pin));
    app.screenshot(QStringLiteral("01-signup"));
    QVERIFY(app.click(QStringLiteral("signupButton")));
    QVERIFY(app.waitFor(QStringLiteral("resultOk")));
    QCOMPARE(app.item(QStringLiteral("resultIcon"))->property("name").toString(),
             QStringLiteral("check_circle"));
    QVERIFY(app.click(QStringLiteral("resultOk")));
    QTRY_VERIFY(app.find(QStringLiteral("resultOk")) == nullptr);
}

// Logs in through the login screen; it then shows the group list.
inline void logIn(App &app, const QString &phone, const QString &pin)
{
    QVERIFY(app.click(QStringLiteral("loginTab")));
    QVERIFY(app.waitFor(QStringLiteral("loginForm")));
    QVERIFY(app.type(QStringLiteral("phoneField"), phone));
    QVERIFY(app.type(QStringLiteral("pinField"), pin));
    app.screenshot(QStringLiteral("00-login"));
    QVERIFY(app.click(QStringLiteral("loginButton")));
}

} // namespace Journey
