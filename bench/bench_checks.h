// What every benchmark does with a failure while it sets up or runs: it stops with the error's
// text, since a measure over data that did not load means nothing.
#pragma once
#include "platform/db/result.h"

#include <stdexcept>
#include <utility>

namespace deruriro::bench {

inline void check(const db::Status& s)
{
    if (!s)
        throw std::runtime_error((s.error().message + u' ' + s.error().detail).toStdString());
}

template <typename T>
T take(db::Result<T> r)
{
    if (!r)
        throw std::runtime_error((r.error().message + u' ' + r.error().detail).toStdString());
    return std::move(r).value();
}

} // namespace deruriro::bench
