/*
 * Works out the text one end of a range starts with, either by a query or from a table already
 * held open. Both ways pass their key through keyOrBlank, so a blank key gives the same single
 * blank as a held table without rows. Errors go back to the caller as results.
 */
#include "output/range_selector_start.h"

#include "core/field_text.h"
#include "core/mark_catalogue.h"
#include "framework/range_start.h"
#include "platform/db/errors.h"
#include "platform/text/big5_width.h"

namespace deruriro::output {
namespace {

QString keyOrBlank(const QString& text) { return text::trimBlanks(text).isEmpty() ? kBlankKey.toString() : text; }

} // namespace

db::Result<std::optional<QString>> lookupRangeStart(db::Database& db, const core::Settings& settings,
                                                    const db::DataSession* openTables, const QString& table,
                                                    const QString& keyField, int pdispvalue, core::DateFormat format)
{
    const auto start = framework::RangeStart(pdispvalue);
    if (start != framework::RangeStart::Smallest && start != framework::RangeStart::Largest)
        return std::optional<QString>();
    const db::RowSet* held = openTables ? openTables->find(table.trimmed()) : nullptr;
    // A table that is not held goes to the query whatever the setting says, so `held` is never
    // null below this block.
    if (settings.isOn(core::Mark::LookupsByQuery) || !held) {
        const db::Result<QString> text = framework::rangeStartText(db, table, keyField, start, format);
        if (!text)
            return text.error();
        return std::optional<QString>(keyOrBlank(*text));
    }
    const int field = held->fieldIndex(keyField.trimmed());
    if (field < 0)
        return db::errors::definition(u"%1 has no field %2"_qs.arg(table, keyField));
    // This must come before the row is chosen: with no rows, the largest end would ask for row -1.
    if (held->rowCount() == 0)
        return std::optional<QString>(kBlankKey.toString());
    // Read by position: moving the screen's own row would move whatever it shows of that table.
    const int row = start == framework::RangeStart::Smallest ? 0 : held->rowCount() - 1;
    const db::Value& key = held->valueAt(row, field);
    return std::optional<QString>(keyOrBlank(core::displayText(held->fields()[size_t(field)].field, key, format)));
}

} // namespace deruriro::output
