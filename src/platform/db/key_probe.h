// Whether a table holds a row whose key field equals a value, asked by one prepared one-row query,
// so that validating an input never loads the table. The value is brought to the field first (a
// text cut to the field's Big5 width at a character boundary, as it would be stored) and text
// equality ignores trailing blanks, as everywhere in the data layer. The statement is prepared once
// and holds no lock between calls. The Database outlives the probe.
#pragma once
#include "platform/db/database.h"

namespace deruriro::db {

class KeyProbe {
public:
    // A probe on one field of a described table; a Definition error when either is unknown.
    static Result<KeyProbe> prepare(Database& db, const QString& container, const QString& table,
                                    const QString& field);

    // A value the field cannot hold (another kind, a number past its width) is a BadValue error.
    Result<bool> exists(const Value& value);
    const FieldDef& field() const { return field_; }

private:
    KeyProbe(FieldDef field, Statement statement) : field_(std::move(field)), statement_(std::move(statement)) {}

    FieldDef field_;
    Statement statement_;
};

} // namespace deruriro::db
