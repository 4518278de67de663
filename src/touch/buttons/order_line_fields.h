// Reading and writing the current row of the host's order views by field name, as the restaurant
// buttons do it: an empty number reads as 0, and a text goes in as a memo where the field is one.
#pragma once
#include "platform/db/row_set.h"

#include <QString>

namespace deruriro::touch::buttons {

inline double num(const db::RowSet& rows, const char* field)
{
    const db::Value& v = rows.value(QString::fromLatin1(field));
    return v.isEmpty() ? 0 : v.toNumber();
}
inline QString txt(const db::RowSet& rows, const char* field) { return rows.value(QString::fromLatin1(field)).toText(); }
inline void put(db::RowSet& rows, const char* field, double v)
{
    (void)rows.setValue(QString::fromLatin1(field), db::Value::numeric(v));
}
inline void put(db::RowSet& rows, const char* field, const QString& v)
{
    const QString name = QString::fromLatin1(field);
    const int at = rows.fieldIndex(name);
    const bool memo = at >= 0 && rows.fields()[size_t(at)].field.type == db::FieldType::Memo;
    (void)rows.setValue(name, memo ? db::Value::memo(v) : db::Value::character(v));
}

} // namespace deruriro::touch::buttons
