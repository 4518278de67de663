// Small readers over a parsed catalogue, shared by the catalogue tests of both containers.
#pragma once
#include "platform/db/schema_def.h"

#include <QStringList>
#include <stdexcept>

namespace deruriro::schema::testing {

// Throws when the name is unknown, so a catalogue test fails with that name in the message instead
// of reading through a null pointer.
inline const db::TableDef& tableOf(const db::ContainerDef& c, const QString& name)
{
    const db::TableDef* t = c.table(name);
    if (!t)
        throw std::logic_error("no table " + name.toStdString());
    return *t;
}

inline const db::ViewDef& viewOf(const db::ContainerDef& c, const QString& name)
{
    const db::ViewDef* v = c.view(name);
    if (!v)
        throw std::logic_error("no view " + name.toStdString());
    return *v;
}

inline QStringList fieldNames(const db::TableDef& t)
{
    QStringList names;
    for (const db::FieldDef& f : t.fields)
        names << f.name;
    return names;
}

inline QStringList columnNames(const db::ViewDef& v)
{
    QStringList names;
    for (const auto& c : v.columns)
        names << c.name;
    return names;
}

// Names come in the order of the view's columns, not in the order a key line lists them; a view
// with no key column gives an empty list.
inline QStringList keyNames(const db::ViewDef& v)
{
    QStringList names;
    for (const auto& c : v.columns)
        if (c.key)
            names << c.name;
    return names;
}

// Only a descending term carries a word, so `order tradeno desc, line_no` reads back as "tradeno
// desc, line_no", and a view without an order gives an empty string.
inline QString orderText(const db::ViewDef& v)
{
    QStringList terms;
    for (const auto& t : v.order)
        terms << (t.descending ? t.field + u" desc"_qs : t.field);
    return terms.join(u", ");
}

} // namespace deruriro::schema::testing
