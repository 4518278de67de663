// The area records of the lighter table map (`vxarearec`, on a server `vx_vxtable`): one record per
// area, each table's state in columns named by its key. A key becomes column names only through
// areaColumns, which takes a whole number within the range the definition declares and names that
// the definition holds, so no other text ever enters a statement as a name; values stay parameters.
// A change of table is one transaction on either road: the order, the source's columns and the
// target's commit together or not at all.
#pragma once
#include "core/message_service.h"
#include "core/sql_passthrough.h"
#include "platform/db/database.h"
#include "touch/posdata/table_road.h"

#include <memory>
#include <optional>

namespace deruriro::touch::buttons::tables {

inline const QString kAreaRecords = u"vxarearec"_qs;

// The columns of table n in its area's record.
struct AreaColumns {
    qint64 table = 0;
    QString seated;  // ttime n
    QString diners;  // tmqty n
    QString amount;  // tamo n
    QString colour;  // tabcolor n
};
// The highest key whose four columns the definition holds, counting from 1.
qint64 areaColumnCount();
// Nothing for a key outside 1 .. areaColumnCount().
std::optional<AreaColumns> areaColumns(qint64 table);

// What a table holds in its area's record.
struct AreaTableState {
    QString seated; // '' nobody seated
    double diners = 0;
    double amount = 0;
    double colour = 0;
};
AreaTableState areaTableState(const posdata::FieldValues& areaRecord, const AreaColumns& columns);

// The first area record of `area`.
db::Result<std::optional<posdata::FieldValues>> areaRecord(posdata::TableRoad& road, const QString& area);
// `tradeno` of the first open order standing on `table`; empty when none does.
db::Result<QString> openOrderOn(posdata::TableRoad& road, const QString& table);

// A change of table: the order `tradeNumber` moves to `targetTable`, and the seating time, diners
// and amount of `source` in the records of `sourceArea` move to `target` in those of `targetArea`
// (the source's emptied; the colours stay). A missing source record moves an empty state.
struct AreaMove {
    QString tradeNumber;
    QString targetTable;
    QString sourceArea;
    AreaColumns source;
    QString targetArea;
    AreaColumns target;
};

class AreaWrites {
public:
    virtual ~AreaWrites() = default;
    // The whole move or nothing; false after the failure's message.
    virtual bool changeTable(const AreaMove& move) = 0;
};

// The host's container; the database outlives the writes.
std::unique_ptr<AreaWrites> localAreaWrites(db::Database& db, const QString& container, core::MessageService& messages);
// The server's tables through `sql` on `connection` (0: `_xconnectionid`), in its manual mode.
std::unique_ptr<AreaWrites> serverAreaWrites(core::SqlPassThrough& sql, int connection = 0);

} // namespace deruriro::touch::buttons::tables
