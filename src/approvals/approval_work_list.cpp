/*
 * Helpers around an approval screen's grid: two work on the row set the caller passes in, and two
 * read the database. A document's line table is built by picking the source table from the
 * document kind, opening an ordered query and copying its rows one at a time in the transaction
 * that the work table builder hands over. Failures travel back as a status or result, and no
 * message is shown from here.
 */
#include "approvals/approval_work_list.h"

#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::approvals {
namespace {

const QString kAttendance = u"VK"_qs;

struct LineSource {
    QString table;
    QString key;
};

LineSource linesOf(DocumentKind kind)
{
    // Any kind other than OutsideWork falls through to SRITEM, so a kind with a line table of its
    // own needs a case here.
    if (kind == DocumentKind::OutsideWork)
        return {u"OUTSITEM"_qs, u"outsno"_qs};
    return {u"SRITEM"_qs, u"srno"_qs};
}

} // namespace

bool holdsEarlierLoad(const KindDescriptor& kind, const db::RowSet& workList)
{
    // A list without the key field gives a negative index, which is tested before valueAt uses it.
    const int key = workList.fieldIndex(kind.key);
    return workList.rowCount() > 0 && key >= 0 && !text::trimBlanks(workList.valueAt(0, key).toText()).isEmpty();
}

db::Status setEveryTick(db::RowSet& workList, bool ticked)
{
    const int tick = workList.fieldIndex(u"chkmk");
    // goTo moves the current row in the loop, so the position is kept here and restored at the
    // end; a negative one becomes row 0.
    const int current = workList.position();
    for (int p = 0; p < workList.rowCount(); ++p) {
        workList.goTo(p);
        if (db::Status s = workList.setValue(tick, db::Value::integer(ticked ? 1 : 0)); !s)
            return s;
    }
    if (workList.rowCount() > 0)
        workList.goTo(current < 0 ? 0 : current);
    return {};
}

db::Status fillDocumentLines(db::Database& db, const QString& table, DocumentKind kind, const db::Value& number)
{
    const LineSource source = linesOf(kind);
    const db::TableDef* lines = db.table(kAttendance, source.table);
    if (!lines)
        return db::Error{db::ErrorKind::Definition,
                         QCoreApplication::translate("approvals::approval_work_list", "找不到檔案(%1)").arg(source.table),
                         source.table};
    db::Rows rows = db::Select(db, kAttendance, source.table).equals(source.key, number).orderBy(u"line_no"_qs).rows();
    return personnel::fillWorkTable(db, db::TableDef{table, lines->fields, {}},
                                    [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                                        for (const db::Row& row : rows)
                                            if (const db::Result<qint64> r = insert.insert(tx, row.values()); !r)
                                                return r.error();
                                        // A read that breaks off ends the loop just as the last
                                        // row does; only the status tells them apart, and without
                                        // it a partial table would pass as complete.
                                        return rows.status();
                                    });
}

db::Result<QString> currentDepartment(db::Database& db, const QString& salesno)
{
    db::Result<db::Value> found =
        db::firstValue(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, db::Value::character(salesno), u"deptno"_qs);
    if (!found)
        return found.error();
    return text::trimRight(found->toText());
}

} // namespace deruriro::approvals
