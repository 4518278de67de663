// How a Value travels through an engine's statement: the one mapping of every field type to its
// stored form (D as 'YYYYMMDD' or '', T as 'YYYYMMDDhhmmss' or '', L as 0/1). Data layer use only.
#pragma once
#include "platform/db/engine.h"
#include "platform/db/value.h"

namespace deruriro::db {

void bindValue(StatementImpl& stmt, int index, const Value& value);

// A stored text that is no valid date or time reads as blank; NULL reads as the empty value.
Value readValue(const StatementImpl& stmt, int column, FieldType type);
// readValue into a value already held: a text that reads as the value holds stays as it is, so a
// re-read of unchanged rows makes no new strings.
void readValueInto(const StatementImpl& stmt, int column, FieldType type, Value& held);

} // namespace deruriro::db
