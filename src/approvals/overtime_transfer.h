// The continuous overtime transfer: a saved continuous-overtime application carried into the
// attendance lines. Each of its lines becomes one attendance line (punch state 4, its hours the
// day's overtime) of one new attendance document, in place of every attendance line the employee
// has on that day, whatever document holds it; the application keeps the document's number.
//
// The new lines are built from what is stored before anything is deleted. The number is taken first
// (no number is taken inside a transaction); then one transaction under the table lock appends the
// document and its lines, deletes the days' old lines and writes the application's number, so a
// failure leaves every table as it was and only the number is used up.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "platform/db/database.h"
#include "platform/db/row_set.h"
#include "punches/attendance_batch.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace deruriro::core {
class Settings;
}

namespace deruriro::approvals {

struct TransferOptions {
    bool browsing = false;      // the screen browses: the application shown is as stored
    bool mayTransfer = false;   // the user's `_xtransadd` is 1
    bool serialBatches = false; // 1:255 '0': attendance documents are numbered from the counter
    QChar batchPrefix = u' ';   // 1:256
};
TransferOptions transferOptionsFrom(const core::Settings& settings, bool browsing);

struct TransferServices {
    db::Database& db;
    core::MessageService& messages;
    const core::Clock& clock;         // the document's date is the clock's day
    punches::TakeNumber takeNumber;   // the attendance document's number (dayseqno)
};

// -- the lines, as data

// An overtime line as stored.
struct StoredOvertimeLine {
    double lineNo = 0;
    QDate tradedate;
    QString worktype;
    QString sttime;
    QString endtime;
    double srday = 0;
    QString srnote;
};

// What a new line takes over from the first attendance line stored for its employee and day.
struct ExistingDay {
    QString sttime;
    int holdchk = 0;
    int lateno = 0;
    int leftno = 0;
    std::array<double, 15> pnote{};
};

// A line takes over its day's values when it is line 1 or its note, without surrounding blanks,
// begins with "@".
bool takesOver(const StoredOvertimeLine& line);

// The attendance line of one overtime line under `tradeno`: the existing day's in-time (when taken
// over and not blank), rest flag, minutes and first fifteen notes, else the line's own start and
// zeros; nothing of the day when `existing` is empty.
punches::AttendanceLine continuousLine(const StoredOvertimeLine& line, const QString& tradeno, const QString& salesno,
                                       const QString& incardno, const QString& deptno,
                                       const std::optional<ExistingDay>& existing);

// -- the run

enum class TransferOutcome {
    Refused,     // a guard said why; nothing changed
    Declined,    // the question of a second transfer was not answered Yes
    Failed,      // said; nothing stored (a number taken is used up)
    Transferred, // stored; the screen shows it and then says so
};

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Refused;
    QString tradeno; // the new attendance document
};

// The application's header as shown, which is as stored while the screen browses.
struct TransferHeader {
    qint64 rowId = 0; // its row in OVERWORK
    QString srno;
    QString salesno;
    QString deptno;
    int longmark = 0;
    QString tradeno;
};
// The current row of a view over OVERWORK; a blank header (row id 0) without one.
TransferHeader transferHeaderOf(const db::RowSet& header);

// The transfer of the application, its lines read as stored: the guards in their order with their
// messages, the question of a second transfer, and the failure message.
TransferResult transferContinuousOvertime(TransferServices& services, const TransferOptions& options,
                                          const TransferHeader& header);

} // namespace deruriro::approvals
