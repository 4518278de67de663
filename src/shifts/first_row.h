// The first row of a table, in entry order, whose key field holds a value: the name beside a code on
// a screen, the source of a copy. One prepared statement; the value is brought to the key field
// first (cut to its Big5 width, as it would be stored) and trailing blanks do not count, so a
// lookup never loads the table. The Database outlives the lookup.
#pragma once
#include "platform/db/database.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace deruriro::shifts {

class FirstRow {
public:
    // A Definition error when the table or one of the fields is not described.
    static db::Result<FirstRow> prepare(db::Database& db, const QString& container, const QString& table,
                                        const QString& keyField, const QStringList& fields);

    // The asked fields of that row, in the order asked; nothing when no row holds the key.
    db::Result<std::optional<std::vector<db::Value>>> find(const QString& key);

private:
    FirstRow(db::FieldDef key, std::vector<db::FieldDef> fields, db::Statement statement)
        : key_(std::move(key)), fields_(std::move(fields)), statement_(std::move(statement))
    {
    }

    db::FieldDef key_;
    std::vector<db::FieldDef> fields_;
    db::Statement statement_;
};

// The one text field of the first row holding the key; blank when there is none.
db::Result<QString> firstText(db::Database& db, const QString& container, const QString& table,
                              const QString& keyField, const QString& key, const QString& field);

} // namespace deruriro::shifts
