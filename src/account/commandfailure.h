#pragma once

#include "result.h"

#include <QString>

// What the account screens tell the user when a command got no usable answer. The service's
// own messages come from its answers; these cover the cases where there is none.
namespace CommandFailure {

// A snackbar text for a command that ended without an answer the screen can use: no
// connection, a refused certificate, the time limit, or a body that is not the expected JSON.
QString noAnswerText(const Failure &failure);

// The failure dialog's text for an answer with a status other than 200.
QString errorCodeText(int httpStatus);

// The failure's own text without its closing full stop, for sentences that go on after it.
QString inSentence(const Failure &failure);

} // namespace CommandFailure
