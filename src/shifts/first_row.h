// The one text field of the first row holding a key (blank when there is none), as the screens that
// show a name beside a code read it; the keyed read itself is the data layer's (`db::KeyedRead`).
#pragma once
#include "platform/db/query.h"

namespace deruriro::shifts {

inline db::Result<QString> firstText(db::Database& db, const QString& container, const QString& table,
                                     const QString& keyField, const QString& key, const QString& field)
{
    const db::Result<db::Value> value =
        db::firstValue(db, container, table, keyField, db::Value::character(key), field);
    if (!value)
        return value.error();
    return value->toText();
}

} // namespace deruriro::shifts
