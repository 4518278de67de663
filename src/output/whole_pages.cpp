/*
 * Counts the rows of a work table and fills its last page by inserting rows of typed empty values,
 * all in one transaction that is committed only after the last insert succeeds.
 */
#include "output/whole_pages.h"

#include "platform/db/query.h"

namespace deruriro::output {

db::Result<int> workTableRows(db::Database& db, const QString& table)
{
    const db::Result<qint64> count = db::Select(db, db.workContainer(), table).count();
    if (!count)
        return count.error();
    return int(*count);
}

db::Status padToWholePages(db::Database& db, const QString& table, int pageRows,
                           const std::optional<std::pair<QString, db::Value>>& firstBlank)
{
    const db::Result<int> count = workTableRows(db, table);
    if (!count)
        return count.error();
    const int rest = *count % pageRows;
    if (*count == 0 || rest == 0)
        return {};
    auto insert = db.prepareInsert(db.workContainer(), table);
    if (!insert)
        return insert.error();
    std::vector<db::Value> blank;
    // Stays -1 when the table has no field of the given name; the first added row is then as blank
    // as the others.
    int marked = -1;
    for (const db::FieldDef& f : insert->fields()) {
        if (firstBlank && f.name.compare(firstBlank->first, Qt::CaseInsensitive) == 0)
            marked = int(blank.size());
        blank.push_back(db::Value::empty(f.type));
    }
    std::vector<db::Value> first = blank;
    if (marked >= 0)
        first[size_t(marked)] = firstBlank->second;
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    // With 45 rows and 20 to a page, rest is 5 and i runs from 5 to 19, so 15 rows bring the table
    // to 60.
    for (int i = rest; i < pageRows; ++i)
        if (auto r = insert->insert(*tx, i == rest ? first : blank); !r)
            return r.error();
    return tx->commit();
}

} // namespace deruriro::output
