#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// kovalo-devserver on a port it picks itself, with a throw-away database and files folder;
// stopped when this goes away. Tests and benchmarks start the real binary through this one
// place so that every one of them launches and stops it the same way.
class DevServerProcess
{
public:
    DevServerProcess() = default;
    // Starts right away; see started().
    explicit DevServerProcess(const QStringList &extraArgs);
    ~DevServerProcess();

    DevServerProcess(const DevServerProcess &) = delete;
    DevServerProcess &operator=(const DevServerProcess &) = delete;

    // Both take effect on the next start(). Fast PIN hashing is on by default because tests
    // sign in many times; a benchmark of the real start-up turns it off.
    void setFastHash(bool on) { m_fastHash = on; }
    // The service's log goes to this process's stderr instead of being kept for log().
    void setLogForwarded(bool on) { m_logForwarded = on; }

    // Launches the binary and blocks until it prints its port (up to a minute). True when it did.
    bool start(const QStringList &extraArgs = {});
    void stop();

    [[nodiscard]] bool started() const { return m_port > 0; }
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] QString origin() const;
    [[nodiscard]] QString dbPath() const;
    [[nodiscard]] QString filesDir() const;
    [[nodiscard]] QString rootDir() const { return m_dir.path(); }

    // Everything the service wrote to stderr so far.
    QByteArray log();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_log;
    int m_port = 0;
    bool m_fastHash = true;
    bool m_logForwarded = false;
};
