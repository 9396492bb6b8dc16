#pragma once

#include <QString>

#include <optional>

// Options and modules travel as the texts "1" (on) and "0" (off). Only the text "1" means on;
// a JSON number 1 arrives as the text "1" and so counts as on too.
inline bool isOn(const QString &value)
{
    return value.size() == 1 && value.front() == u'1';
}

inline bool isOn(const std::optional<QString> &value)
{
    return value.has_value() && isOn(*value);
}
