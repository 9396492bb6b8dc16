#pragma once

#include <QString>

// Checks of what users type. None of them fails: anything not accepted gives false.
namespace Validation {

bool isEmail(const QString &text);

// An optional "+9" or "09" prefix, then 10 to 12 digits, nothing else.
bool validateMobile(const QString &text);

// A whole number: optional sign and decimal digits, or hexadecimal digits after "0x"; blanks
// around it are ignored. (The name is historical: it tests for an integer.)
bool isNotString(const QString &text);

// A whole number greater than 1.
bool isNumber(const QString &text);

// A digit first, then any digits and points ("10.", "1.2.3" pass; ".5" fails).
bool isDecimalNumber(const QString &text);

} // namespace Validation
