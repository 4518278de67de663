#include "shell/bulletin.h"

namespace deruriro::shell {
namespace {

QString table(db::Database& db) { return db.qualifiedTable(u"RZ"_qs, u"JQ_PUBMSG"_qs); }

} // namespace

db::Result<std::vector<BoardLine>> boardLines(db::Database& db, core::DateFormat format)
{
    auto stmt = db.prepare(u"SELECT pkno, pubdate, pubrem FROM "_qs + table(db) + u" WHERE pubmark = 1 ORDER BY pubdate DESC LIMIT ?"_qs);
    if (!stmt)
        return stmt.error();
    stmt->bindInteger(1, kBoardLines);
    std::vector<BoardLine> lines;
    for (;;) {
        const db::Result<bool> row = stmt->next();
        if (!row)
            return row.error();
        if (!*row)
            break;
        const QDate date = stmt->value(1, db::FieldType::Date).toDate();
        lines.push_back({stmt->integer(0), core::formatDate(date, format) + u' ' + stmt->text(2)});
    }
    return lines;
}

db::Result<QString> detailText(db::Database& db, qint64 pkno)
{
    auto stmt = db.prepare(u"SELECT pubmemo FROM "_qs + table(db) + u" WHERE pkno = ? ORDER BY pubdate DESC LIMIT 1"_qs);
    if (!stmt)
        return stmt.error();
    stmt->bindInteger(1, pkno);
    const db::Result<bool> row = stmt->next();
    if (!row)
        return row.error();
    return *row ? stmt->text(0) : QString();
}

db::Result<std::optional<QString>> tickerText(db::Database& db, int order)
{
    auto stmt = db.prepare(u"SELECT pubrem FROM "_qs + table(db) + u" WHERE runorder = ? AND runmark = 1 LIMIT 1"_qs);
    if (!stmt)
        return stmt.error();
    stmt->bindInteger(1, order);
    const db::Result<bool> row = stmt->next();
    if (!row)
        return row.error();
    if (!*row)
        return std::optional<QString>();
    return std::optional<QString>(stmt->text(0));
}

} // namespace deruriro::shell
