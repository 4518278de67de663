// The batch mail to employees (`mailsales`): the grid's work table (every field of SALES, the tick
// `sendmark` and the department's name), the query that fills it, the refill of a row whose number
// was typed, the select-all rule, and the send: one message per ticked row with a number and an
// address, through the program's one SMTP transport, the same subject and text to each. A mail the
// server refuses is never reported as sent: the others go on and one warning names whom the mail
// did not reach and why. Nothing is written to the databases.
#pragma once
#include "core/message_service.h"
#include "platform/db/database.h"
#include "platform/db/row_set.h"
#include "platform/mail/mail_transport.h"

#include <QString>

#include <optional>
#include <vector>

namespace deruriro::modules {

inline constexpr auto kBatchMailScreen = "mailsales";
inline constexpr int kBatchMailSubjectWidth = 150;

// The work table's fields: those of SALES as described, then `sendmark` N(1) and `deptname` C(20).
db::Result<std::vector<db::FieldDef>> batchMailFields(db::Database& db);

struct BatchMailFilter {
    QString salesFrom, salesTo;
    QString deptFrom, deptTo;
    QString postcode;     // blank: any; else `areacode` equal to it, trailing blanks aside
    QString addressPiece; // blank: any; else `add2` holding it, literally and case-sensitive
};

// Replaces the grid's rows by the employees of the filter (by their own department, leavers
// included), ordered by number, each unticked with its department's name. The number of rows.
db::Result<int> queryBatchMail(db::Database& db, db::RowSet& grid, const BatchMailFilter& filter);

// The current row of the grid takes the name, telephone, fax, mailing address and e-mail of the
// first SALES row of its number; false when none holds it (the row is left as it is).
db::Result<bool> refillFromEmployee(db::Database& db, db::RowSet& grid);

// "全選/全不選": every row's tick the opposite of the first row's; nothing on an empty grid.
void toggleAllTicks(db::RowSet& grid);

// The text as the mail carries it: each line break as CR LF.
QString mailBody(const QString& typed);

struct BatchMailOutcome {
    int sent = 0;
    QStringList notReached; // "number name: reason"
};

// "E-Mail": drops from the grid every row without a number or an address, or unticked; "傳送資料未建立!"
// when none remains; otherwise sends to each remaining row in grid order with the status line
// before each, then "通知郵件傳送完成!" and the current folder, or the warning naming whom the
// mail did not reach (with no server set, every row, and nothing is tried). The rows sent stay
// ticked.
BatchMailOutcome sendBatchMail(db::RowSet& grid, const QString& subject, const QString& text,
                               const mail::SmtpServer& server, core::MessageService& messages,
                               mail::SmtpTransport& transport);

} // namespace deruriro::modules
