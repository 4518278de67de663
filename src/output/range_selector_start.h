// Where the two ends of the range selector with lookups (`pchoice_w`) start, so that an untouched
// range covers every row of the lookup table: each end (`pdispvalue` 1 the first, 2 the last key)
// takes the smallest or largest key by one query when setting 1:61 is '1'; otherwise the first or
// last row of the lookup table as the screen holds it open, in the order it holds it.
#pragma once
#include "core/date_format.h"
#include "core/settings.h"
#include "platform/db/data_session.h"

#include <optional>

namespace deruriro::output {

// What an end starts with when there is no key: one blank.
inline constexpr QStringView kBlankKey = u" ";

// The text an end starts with: the key's display text, or one blank when the table has no row;
// nothing for `pdispvalue` 0 (the end starts empty). `openTables` holds the tables the screen has
// open, by name; a lookup table it does not hold is read in its key order (the order of its tag on
// the key), which is the query's answer. The row the held table stands on does not move. A table or
// key field that does not exist is a Definition error naming it.
db::Result<std::optional<QString>> lookupRangeStart(db::Database& db, const core::Settings& settings,
                                                    const db::DataSession* openTables, const QString& table,
                                                    const QString& keyField, int pdispvalue, core::DateFormat format);

} // namespace deruriro::output
