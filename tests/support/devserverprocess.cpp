/*
 * Runs the devserver binary with port 0 and its database and files folder inside a temporary
 * directory, then reads its standard output until a line of digits names the port it bound. A
 * nonzero m_port is the only sign of a successful start, and origin() and port() mean something
 * only after that. The service's stderr is either gathered into m_log, as it arrives and again in
 * log(), or forwarded to this process. stop() ends the process and clears the port, so a later
 * start() can launch it again.
 */
#include "devserverprocess.h"

#include <QRegularExpression>

#ifndef KOVALO_DEVSERVER_BIN
#define KOVALO_DEVSERVER_BIN "kovalo-devserver" // from PATH when the build has no devserver
#endif

namespace {
constexpr int kStartLimitMs = 60000;
constexpr int kPollMs = 100;
constexpr int kStopLimitMs = 5000;
} // namespace

DevServerProcess::DevServerProcess(const QStringList &extraArgs)
{
    start(extraArgs);
}

DevServerProcess::~DevServerProcess()
{
    stop();
}

bool DevServerProcess::start(const QStringList &extraArgs)
{
    // A second start() while the process still runs launches nothing and just reports whether the
    // first one found its port.
    if (m_process.state() != QProcess::NotRunning)
        return started();
    // Cleared first so a start that fails or times out leaves started() false.
    m_port = 0;
    if (!m_dir.isValid()) {
        m_log += "no temporary folder: " + m_dir.errorString().toUtf8() + '\n';
        return false;
    }

    QStringList args{QStringLiteral("--port"),  QStringLiteral("0"),
                     QStringLiteral("--db"),    dbPath(),
                     QStringLiteral("--files"), filesDir()};
    if (m_fastHash)
        args << QStringLiteral("--fast-hash");
    m_process.setProgram(QStringLiteral(KOVALO_DEVSERVER_BIN));
    m_process.setArguments(args + extraArgs);
    m_process.setProcessChannelMode(m_logForwarded ? QProcess::ForwardedErrorChannel
                                                   : QProcess::SeparateChannels);
    if (!m_logForwarded) {
        // UniqueConnection keeps repeated start() calls from adding the slot again, which would
        // append every stderr chunk more than once.
        QObject::connect(
            &m_process, &QProcess::readyReadStandardError, &m_process,
            [this] { m_log += m_process.readAllStandardError(); }, Qt::UniqueConnection);
    }
    m_process.start();

    // The service prints the port it bound on a line of its own once it accepts connections.
    static const QRegularExpression portLine(QStringLiteral("^([0-9]+)$"),
                                             QRegularExpression::MultilineOption);
    // Output piles up across reads so that a port line arriving in pieces still matches once its
    // end has come in.
    QByteArray out;
    // Each pass waits up to 100 ms, so the 60000 ms limit allows at most 600 passes. A process
    // that has ended and has nothing left to read ends the loop early.
    for (int waited = 0; waited < kStartLimitMs && m_port == 0; waited += kPollMs) {
        if (!m_process.waitForReadyRead(kPollMs) && m_process.state() == QProcess::NotRunning)
            break;
        out += m_process.readAllStandardOutput();
        const auto match = portLine.match(QString::fromUtf8(out));
        if (match.hasMatch())
            m_port = match.captured(1).toInt();
    }
    // Only a binary that could not be run gets a message here; a process that ran and exited
    // leaves its reason in its own stderr.
    if (m_port == 0 && m_process.error() == QProcess::FailedToStart)
        m_log +=
            "could not run " KOVALO_DEVSERVER_BIN ": " + m_process.errorString().toUtf8() + '\n';
    return started();
}

void DevServerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // terminate() asks the process to quit. After 5 s it is killed, and the second wait
        // collects the killed process.
        if (!m_process.waitForFinished(kStopLimitMs))
            m_process.kill();
        m_process.waitForFinished(kStopLimitMs);
    }
    m_port = 0;
}

QString DevServerProcess::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString DevServerProcess::dbPath() const
{
    return m_dir.filePath(QStringLiteral("devserver.sqlite"));
}

QString DevServerProcess::filesDir() const
{
    return m_dir.filePath(QStringLiteral("files"));
}

QByteArray DevServerProcess::log()
{
    // Picks up stderr that arrived after the last readyRead was handled.
    if (!m_logForwarded)
        m_log += m_process.readAllStandardError();
    return m_log;
}
