// The app as a whole process: --quit-after-first-frame, which the start-up benchmark relies on,
// draws the login screen once and leaves with exit code 0, and --help tells of it.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void quitsAfterFirstFrame()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        app.setProcessEnvironment(env);

        app.start(QStringLiteral(KOVALO_APP_BIN), {QStringLiteral("--help")});
        QVERIFY(app.waitForFinished(60000));
        QVERIFY(QString::fromLocal8Bit(app.readAllStandardOutput())
                    .contains(QStringLiteral("--quit-after-first-frame")));

        app.start(QStringLiteral(KOVALO_APP_BIN), {QStringLiteral("--quit-after-first-frame")});
        QVERIFY(app.waitForFinished(120000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, app.readAllStandardError().constData());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
