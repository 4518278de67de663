/*
 * Each read builds a query on the one table and turns its rows into display text. A database error
 * is handed back as the result, so an empty answer means only that no row matched.
 */
#include "shell/bulletin.h"

#include "platform/db/query.h"

namespace deruriro::shell {
namespace {

db::Select messages(db::Database& db) { return db::Select(db, u"RZ"_qs, u"JQ_PUBMSG"_qs); }

} // namespace

db::Result<std::vector<BoardLine>> boardLines(db::Database& db, core::DateFormat format)
{
    // Sorting descending by date before the limit is what makes the kept rows the newest.
    std::vector<BoardLine> lines;
    db::Rows rows = messages(db)
                        .fields({u"pkno"_qs, u"pubdate"_qs, u"pubrem"_qs})
                        .equals(u"pubmark"_qs, db::Value::integer(1))
                        .orderBy(u"pubdate"_qs, true)
                        .limit(kBoardLines)
                        .rows();
    for (const db::Row& row : rows)
        lines.push_back(
            {row.value(0).toInteger(), core::formatDate(row.value(1).toDate(), format) + u' ' + row.value(2).toText()});
    // Iteration can end early on a read error, so the check follows the loop and discards lines
    // already collected.
    if (!rows.ok())
        return rows.error();
    return lines;
}

db::Result<QString> detailText(db::Database& db, qint64 pkno)
{
    const db::Result<std::optional<std::vector<db::Value>>> row =
        messages(db)
            .fields({u"pubmemo"_qs})
            .equals(u"pkno"_qs, db::Value::integer(qint32(pkno)))
            .orderBy(u"pubdate"_qs, true)
            .first();
    if (!row)
        return row.error();
    // A missing row and a blank `pubmemo` both come back as empty text.
    return *row ? (**row)[0].toText() : QString();
}

db::Result<std::optional<QString>> tickerText(db::Database& db, int order)
{
    const db::Result<std::optional<std::vector<db::Value>>> row =
        messages(db)
            .fields({u"pubrem"_qs})
            .equals(u"runorder"_qs, db::Value::integer(order))
            .equals(u"runmark"_qs, db::Value::integer(1))
            .first();
    if (!row)
        return row.error();
    // The typed empty optional is a successful result without a message, distinct from an error.
    if (!*row)
        return std::optional<QString>();
    return std::optional<QString>((**row)[0].toText());
}

} // namespace deruriro::shell
