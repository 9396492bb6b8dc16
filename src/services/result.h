#pragma once

#include <QString>

#include <utility>
#include <variant>

// Why a request produced no usable answer. Screens branch on the kind; the message is
// for people (snackbars, dialogs) and never carries a PIN or a request body.
struct Failure
{
    enum class Kind {
        HttpStatus,       // an answer arrived with a status other than 200
        SessionEnded,     // 401 to a request sent in a session: the service no longer knows it
        Network,          // refused, reset, host not found, truncated
        Tls,              // certificate or handshake refused
        Timeout,          // the transfer time limit ran out
        TooSlow,          // the answer kept coming, but too slowly to finish in time
        BadBody,          // the body is not what the endpoint answers (not JSON, wrong shape)
        TooLarge,         // the body is larger than the transport accepts
        InsecureRedirect, // a redirect that would leave HTTPS or the service
        UnsafeAddress,    // plain HTTP to a host that is not this device: nothing is sent
        LocalFile,        // a file to send (a picture) could not be read on the device
    };

    Kind kind = Kind::Network;
    int httpStatus = 0;
    QString message;
    // For developers (logs, tests): what exactly went wrong. Never shown to people, who could
    // do nothing with "element 3: \"amount\" is missing".
    QString detail;

    // A 200 answer whose body could not be read: a list, a record or a command's answer alike.
    // People get one sentence whatever was being read; what and why go to detail.
    static Failure badBody(const QString &what, const QString &why)
    {
        return Failure{Kind::BadBody, 0, badBodyMessage(), what + QStringLiteral(": ") + why};
    }
    static QString badBodyMessage()
    {
        return QStringLiteral("The service's answer could not be read.");
    }
};

// Either a value or a Failure.
template <typename T> class Result
{
public:
    Result(T value) : m_data(std::move(value)) {}           // NOLINT(google-explicit-constructor)
    Result(Failure failure) : m_data(std::move(failure)) {} // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(m_data); }
    [[nodiscard]] const T &value() const & { return std::get<T>(m_data); }
    [[nodiscard]] T &&value() && { return std::get<T>(std::move(m_data)); }
    [[nodiscard]] const Failure &failure() const { return std::get<Failure>(m_data); }

private:
    std::variant<T, Failure> m_data;
};
