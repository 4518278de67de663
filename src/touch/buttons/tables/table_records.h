// The dining-table records a table map reads and writes, on either road: the host's own `vxtable`
// (through the data layer) or the server's `zq_vxtable` (through the pass-through), with one set
// of statements for both. Every write is one conditional statement, so two terminals that read the
// same free table cannot both take it: a hold is owned only by the terminal whose update changed the
// row. A write that fails shows its message here (the server's `sqlrun` text, or the data layer's)
// and answers false.
#pragma once
#include "core/message_service.h"
#include "core/sql_passthrough.h"
#include "platform/db/database.h"
#include "touch/posdata/table_road.h"

#include <memory>
#include <optional>

namespace deruriro::touch::buttons::tables {

// What a status paint copies from a merged main table onto the tables bound to it.
struct BoundState {
    QString nowcond;
    double amount = 0; // Tamount
    int prncond = 0;
    QString intime;
    double inpeople = 0;
};

class TableWrites {
public:
    virtual ~TableWrites() = default;
    // `opmark` 1 and `opuser` = terminal where the table is not held: true when this call took it,
    // false when it was held already; nothing after the failure's message.
    virtual std::optional<bool> hold(const QString& area, const QString& table, const QString& terminal) = 0;
    // The hold of `terminal` only is given back.
    virtual bool release(const QString& area, const QString& table, const QString& terminal) = 0;
    // `paylock` from `from` to `to`, only while it still holds `from`.
    virtual bool setPayLock(const QString& area, const QString& table, int from, int to) = 0;
    // Every table of the area bound to `mainTable` takes its state, in one statement.
    virtual bool copyToBound(const QString& area, const QString& mainTable, const BoundState& state) = 0;
};

// The host's container (`vxtable` of `container`); the database outlives the writes.
std::unique_ptr<TableWrites> localTableWrites(db::Database& db, const QString& container, core::MessageService& messages);
// The server's `zq_vxtable` through `sql` on `connection` (0: `_xconnectionid`).
std::unique_ptr<TableWrites> serverTableWrites(core::SqlPassThrough& sql, int connection = 0);

// A value as `field` of `table` stores it (cut and rounded, never refused), for a statement to the
// server, which compares plain text. An undescribed field is a programming error.
db::Value storedValue(const db::TableDef& table, QStringView field, const db::Value& value);

// The reads, on the host's road.
db::Result<std::optional<posdata::FieldValues>> tableRecord(posdata::TableRoad& road, const QString& area,
                                                           const QString& table);
db::Result<std::vector<posdata::FieldValues>> boundTables(posdata::TableRoad& road, const QString& area,
                                                         const QString& mainTable);
// The merged tables of the area whose main table (`btableno`) or own number is `table`.
db::Result<std::vector<posdata::FieldValues>> mergeGroup(posdata::TableRoad& road, const QString& area,
                                                        const QString& table);
// `salesno` of the first user record of the login id; empty when there is none.
db::Result<QString> staffNumberOf(posdata::TableRoad& road, const QString& login);

} // namespace deruriro::touch::buttons::tables
