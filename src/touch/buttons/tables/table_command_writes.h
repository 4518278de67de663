// The writes of the table commands, each one transaction on either road: the change of table (the
// order, the source emptied, the target given the source's state), the split (the area's key
// counter and highest line read under the transaction's lock, the children inserted, the mother
// marked, the counter written) and its undo (the mother reset, the children deleted). A command
// commits whole or leaves nothing: a failed statement shows its message (the data layer's, or the
// server's `sqlrun` text), rolls back and answers WriteFailed; a failed read inside the command
// rolls back quietly and answers ReadFailed, for the caller to say.
#pragma once
#include "core/message_service.h"
#include "core/sql_passthrough.h"
#include "platform/db/database.h"
#include "touch/buttons/tables/table_face.h"

#include <memory>
#include <vector>

namespace deruriro::touch::buttons::tables {

enum class CommandWrite { Done, ReadFailed, WriteFailed };

// The source is found by its area and number; the target is in the current area.
struct TableChange {
    QString tradeno; // the open order moved
    QString sourceArea, sourceTable;
    QString targetArea, targetTable;
};

// One row the split layout answered.
struct SplitRow {
    QString tableno; // trimmed
    TablePlace place;
    double pamt = 0; // tbpamt
};

struct SplitPlan {
    QString area;
    qint64 motherPkno = 0;
    QString motherTable; // trimmed
    // Copied to the children.
    double tbtype = 0;
    double tbcolor = 0;
    QString tbfont;
    double usetime = 0;
    std::vector<SplitRow> rows; // in the layout's order; a row of the mother's number is the mother
};

struct SplitKeys {
    qint64 counter = 0;  // the area's `imaxno` as read (K)
    double lastLine = 0; // the area's highest `line_no` (L)
    // The key of each row in the plan's order: K + i for the i-th child, the mother's own for her.
    std::vector<qint64> keys;
};

class TableCommandWrites {
public:
    virtual ~TableCommandWrites() = default;
    virtual CommandWrite change(const TableChange& change) = 0;
    virtual CommandWrite split(const SplitPlan& plan, SplitKeys& given) = 0;
    // `members` in the order read; the mother among them is reset, the others deleted.
    virtual CommandWrite undoSplit(const QString& area, qint64 motherPkno, const std::vector<qint64>& members) = 0;
};

std::unique_ptr<TableCommandWrites> localCommandWrites(db::Database& db, const QString& container,
                                                       core::MessageService& messages);
// On the server the transaction is the pass-through's manual mode on `connection` (0:
// `_xconnectionid`), which is automatic again when the command ends.
std::unique_ptr<TableCommandWrites> serverCommandWrites(core::SqlPassThrough& sql, int connection = 0);

} // namespace deruriro::touch::buttons::tables
