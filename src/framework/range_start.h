// Where the two ends of a range selector (`pchoice_x`) start: each input may take the smallest or
// the largest stored value of a field of a table, read by one one-row query.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"

#include <optional>

namespace deruriro::framework {

// `pdispvalue`: 0 the value the screen gives, 1 the smallest, 2 the largest value of the field.
enum class RangeStart { Given = 0, Smallest = 1, Largest = 2 };

// The smallest or largest value of `field` in the table `table` (of any attached container), texts
// in Big5 order as every list sorts them; nothing for an empty table or for RangeStart::Given. An
// unknown table or field is a Definition error naming it.
db::Result<std::optional<db::Value>> rangeStartValue(db::Database& db, const QString& table, const QString& field,
                                                     RangeStart start);

// The text an input shows for it: the field's display text, empty when there is no value.
db::Result<QString> rangeStartText(db::Database& db, const QString& table, const QString& field, RangeStart start,
                                   core::DateFormat format);

} // namespace deruriro::framework
