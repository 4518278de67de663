// Recording one punch of the software time clock as a line of the day's raw punch document. The
// document is the one whose line of the punch date bears the highest line number (of those, the line
// stored last), chosen again inside the write transaction, so two terminals punching at once never
// share a line number; a first punch of the day takes a new number from the punch-document counter.
#pragma once
#include "core/messages.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

namespace deruriro::modules {

struct ClockPunch {
    QString card;      // as entered, at most ten characters
    QString salesno;
    QString salesname;
    QDate date;        // the date box's date
    QString time;      // "HHMM"
};

struct PunchRecorded {
    bool stored = false;
    QString brcno;    // the document the line went to (or was meant for)
    double lineNo = 0;
};

// Stores the punch; a failed write leaves neither header nor line and shows "存檔不成功,請重來!",
// while a number already taken stays used. `prefix` is the punch documents' prefix character.
PunchRecorded recordClockPunch(db::Database& db, core::MessageService& messages, const ClockPunch& punch,
                               QChar prefix);

// The document that holds the date's highest-numbered line; blank when none does.
db::Result<QString> documentOfDay(db::Database& db, const QDate& date);

// The failure text of a save.
QString punchNotStoredText();

} // namespace deruriro::modules
