#include "testtls.h"

#include "webservice.h"

#include <QFile>
#include <QSslKey>

namespace {

// An absolute path from the build: __FILE__ is relative when ccache rewrites paths
// (CCACHE_BASEDIR), and ctest runs the tests from another folder.
QString dataDir()
{
    return QStringLiteral(KOVALO_TEST_DATA_DIR);
}

QByteArray fixture(const char *name)
{
    QFile file(dataDir() + QStringLiteral("/tls/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing TLS fixture %s", name);
    return file.readAll();
}

} // namespace

namespace TestTls {

QSslConfiguration serverConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(fixture("server.pem"), QSsl::Pem));
    configuration.setPrivateKey(QSslKey(fixture("server.key"), QSsl::Rsa, QSsl::Pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QList<QSslCertificate> caCertificates()
{
    return QSslCertificate::fromData(fixture("ca.pem"), QSsl::Pem);
}

void trustTestCa()
{
    QSslConfiguration configuration = Webservice::sslConfiguration();
    configuration.addCaCertificates(caCertificates());
    Webservice::setSslConfiguration(configuration);
}

} // namespace TestTls
