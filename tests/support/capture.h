#pragma once

#include "result.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

// Catches what an asynchronous call hands its callback, for tests:
//
//   Capture<CommandAnswer> answer;
//   Endpoints::send(Endpoints::joinGroup(phone, code), &context, answer.callback());
//   QVERIFY(answer.wait());
//   QCOMPARE(answer.value().message, ...);
//
// The callback stays valid after the Capture is gone.
template <typename T> class Capture
{
public:
    std::function<void(Result<T>)> callback() const
    {
        return [state = m_state](Result<T> result) {
            ++state->calls;
            state->result.emplace(std::move(result));
        };
    }

    // Runs the event loop until the callback ran (true) or the time is up.
    bool wait(int timeoutMs = 5000) const
    {
        return QTest::qWaitFor([state = m_state] { return state->calls > 0; }, timeoutMs);
    }

    [[nodiscard]] int calls() const { return m_state->calls; }
    [[nodiscard]] bool ok() const { return m_state->result && m_state->result->ok(); }
    [[nodiscard]] const T &value() const { return m_state->result->value(); }
    [[nodiscard]] const Failure &failure() const { return m_state->result->failure(); }

private:
    struct State
    {
        int calls = 0;
        std::optional<Result<T>> result;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
