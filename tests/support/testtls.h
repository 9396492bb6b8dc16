#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

// The loopback TLS fixtures of tests/data/tls.
namespace TestTls {

// For ScriptedServer(tls): the server certificate for 127.0.0.1 and its key.
QSslConfiguration serverConfiguration();
// The test CA that signed it.
QList<QSslCertificate> caCertificates();
// Makes the transport trust the test CA in addition to the system's (undo with
// Webservice::resetSettings()).
void trustTestCa();

} // namespace TestTls
