// Who punches at the software clock: the card resolved over the few rows holding it (the employee's
// own card first, then a temporary card not yet past its last day of use), and the shift the clock
// shows for that employee and date.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QString>

namespace deruriro::core {
class Settings;
}

namespace deruriro::modules {

struct ClockCardHolder {
    QString salesno; // blank: the card maps to nobody
    QString salesname;
};

// The card as entered: its first ten characters; blank for an entry of blanks only.
QString clockCardOf(const QString& entry);

db::Result<ClockCardHolder> resolveClockCard(db::Database& db, const QString& card, const QDate& date);

// The shift shown: with several shifts (1:257 '0') the last stored row of the date, otherwise the
// row with the latest date; blank without one.
db::Result<QString> clockShiftOf(db::Database& db, const QString& salesno, const QDate& date, bool multiShift);

// 1:257 as the clock's display reads it.
bool clockShowsSeveralShifts(const core::Settings& settings);

} // namespace deruriro::modules
