// Leave entered after the fact in one free grid (`SRITEM_LV`, opened holding no stored row): the
// cells of a grid row, the batch number, and the save that makes every kept row a leave document of
// its own, one header and one line, all of one save under one batch number. The documents are the
// leave document's own (header from its lines, lines stamped by their header), numbered by the
// leave kind one row at a time, each take in its own short transaction; the headers and lines are
// then written in one transaction, so either all of them are stored or none.
#pragma once
#include "absence/leave_types.h"
#include "absence/shift_day_fraction.h"
#include "absence/time_cell_hooks.h"
#include "core/messages.h"
#include "platform/db/row_set.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <span>

namespace deruriro::core {
class MessageService;
class Settings;
} // namespace deruriro::core

namespace deruriro::absence {

struct LeaveBatchOptions {
    FractionOptions fraction; // 1:273, 1:274, 2:11
    LeaveHoursOptions hours;  // 3:43, 1:330, 1:274
    bool hoursShown = true;   // 3:43 other than '0'
};
LeaveBatchOptions leaveBatchOptionsFrom(const core::Settings& settings);

// The batch number: the working date in the Western calendar and the time, "yyyyMMddhhmmss". The
// date is the working date, not the clock's: a run started the day before keeps its day.
QString leaveBatchNumber(const QDate& workingDate, const QTime& now);

// One grid row as the continuous leave makes it.
struct LeaveBatchRow {
    QDate tradedate;
    QString salesno, deptno, srtype, worktype, sttime, endtime, sender, srnote;
    double srday = 0;
    double srhour = 0;
};

// The cells of the grid rows, by shown position. A rule writes a field only when its value changes.
class LeaveBatchCells {
public:
    LeaveBatchCells(db::Database& db, db::RowSet& grid, LeaveBatchOptions options);

    const LeaveBatchOptions& options() const { return options_; }

    // The date cell entered on a row without a date: the date of the row above (none on the first).
    void dateEntered(int row);
    // The shift cell left: a blank start or end takes the shift's own; an unknown shift fills nothing.
    void shiftLeft(int row);
    // A time cell left (its value already in the row): the days from the times against the row's
    // shift; a malformed time only warns. The hours stay as they are.
    core::Message timeLeft(int row, TimeCell cell);
    // The days cell left, changed or not: the hours from the days with the row's shift.
    void daysLeft(int row);

    // Appends the rows at the end of the grid, in their order.
    void append(std::span<const LeaveBatchRow> rows);

private:
    QString text(int row, const char* field) const;
    void set(int row, const char* field, const db::Value& value);

    db::Database& db_;
    db::RowSet& grid_;
    LeaveBatchOptions options_;
};

struct LeaveBatchSaved {
    bool saved = false;
    core::Message message;      // what the screen shows, success included
    QStringList numbers;        // the numbers taken, in grid order (spent even when the write failed)
};

// The save of every shown row of the grid. Rows without a date or an employee are dropped, as the
// leave document drops its dateless lines; no row left says so; with typed leave numbering, or a
// kept row without a leave type, nothing is taken or written. On success the grid is emptied; on a
// failure it keeps its rows and nothing is stored.
LeaveBatchSaved saveLeaveBatch(db::Database& db, core::MessageService& messages, const core::Settings& settings,
                               db::RowSet& grid, const QString& batchNumber, const QDate& workingDate);

} // namespace deruriro::absence
