// The short value makers and the stop-on-failure of the reports' test fixtures.
#pragma once
#include "platform/db/result.h"
#include "platform/db/value.h"

#include <QDate>

#include <stdexcept>

namespace deruriro::reports::testing {

using db::Value;

inline Value C(const QString& s) { return Value::character(s); }
inline Value N(double v) { return Value::numeric(v); }
inline Value D(const QDate& d) { return Value::date(d); }
inline Value L(bool v) { return Value::logical(v); }

inline void require(const db::Status& s)
{
    if (!s)
        throw std::runtime_error((s.error().message + u' ' + s.error().detail).toStdString());
}

} // namespace deruriro::reports::testing
