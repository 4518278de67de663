/*
 * Fills a work table in one transaction and, for lists, opens it in the caller's session; the
 * table is created before that transaction begins, so a failed fill or commit has to drop it
 * separately.
 */
#include "personnel/work_tables.h"

namespace deruriro::personnel {

db::Status fillWorkTable(db::Database& db, const db::TableDef& table, const WorkTableFill& fill)
{
    const QString work = db.workContainer();
    if (db::Status s = db.createTable(work, table); !s)
        return s.error();
    db::Result<db::RowInserter> insert = db.prepareInsert(work, table.name);
    if (!insert)
        return insert.error();
    db::Result<db::Transaction> tx = db.begin();
    if (!tx)
        return tx.error();
    if (db::Status s = fill(*insert, *tx); !s) {
        // The rollback takes back only the rows. The drop's own result is ignored so that the
        // caller gets the error that stopped the fill.
        tx->rollback();
        (void)db.dropTable(work, table.name);
        return s.error();
    }
    if (db::Status s = tx->commit(); !s) {
        (void)db.dropTable(work, table.name);
        return s.error();
    }
    return {};
}

db::Result<db::RowSet*> makeWorkTable(db::DataSession& session, const db::TableDef& table, const WorkTableFill& fill)
{
    session.close(table.name);
    if (db::Status s = fillWorkTable(session.database(), table, fill); !s)
        return s.error();
    return session.openTable(session.database().workContainer(), table.name, db::Buffering::Row);
}

} // namespace deruriro::personnel
