// The roster's cell detail window as rules: what it shows for one employee-day of the loaded month
// (the first detail row, the shift's or the row's own times by 2:42, the rest tick from the rest-day
// calendar or the row by 2:43, the day's leave note of that shift) and what its store does to the
// detail rows. It reads the database and never writes it.
#pragma once
#include "modules/roster.h"

namespace deruriro::modules {

struct CellTimes {
    QString start, end, overtimeIn, overtimeOut;
    friend bool operator==(const CellTimes&, const CellTimes&) = default;
};

struct CellDetail {
    QDate date;
    QString salesno;
    QString salesname;
    QString worktype;
    CellTimes times;
    bool timesEditable = false; // 2:42 '1'
    bool rest = false;
    bool restEditable = false; // 2:43 '1'
    QString leaveNote;         // srtype "：" sttime "-" endtime of the day's first line of that shift
};

// What the window shows on opening.
db::Result<CellDetail> openCellDetail(db::Database& db, const Roster& roster, const QString& salesno, const QDate& date);

// The shift's times (WITEM's first row of the code); all empty for an empty or unknown code. Leaving
// the shift input puts them into the four time inputs.
db::Result<CellTimes> shiftTimes(db::Database& db, const QString& worktype);

struct CellDetailInput {
    QString worktype;
    CellTimes times;
    bool rest = false;
};

enum class CellStore { Unchanged, Changed, Removed, Added };

// The store: an empty code removes the employee-day's first row; a code writes it into that row
// (with its own times under 2:42 '1' and its rest flag under 2:43 '1'), or adds a row without a
// document number in the employee's present department. An empty code on a day without a row
// changes nothing.
db::Result<CellStore> storeCellDetail(db::Database& db, Roster& roster, const QString& salesno, const QDate& date,
                                      const CellDetailInput& input);

} // namespace deruriro::modules
