// Document numbers: one prefix character and five digits from a one-row counter table (`SEQNO1` of
// VK, `SEQNO` of RZ) whose counter fields hold the last number issued. A take runs in its own short
// write transaction, so takes on every workstation are serialised and never issue one number twice;
// a peek writes nothing but the counter row on first use. Numbers never wrap past 99999: a block
// of numbers that would pass it is refused whole.
#pragma once
#include "core/messages.h"
#include "platform/db/database.h"

#include <QString>

#include <vector>

namespace deruriro::core {

inline constexpr int kLastDocumentNumber = 99999;

struct CounterRequest {
    QString table;         // "seqno1" (VK) or "seqno" (RZ), any case
    QString field;         // the counter field: setseqno, dayseqno, dinoseqno, srnoseqno, ...
    QChar prefix = u' ';   // a blank prefix gives a number that begins with a blank
    QChar mode = u'0';     // '0' peek, '1' take
    QString documentTable; // with documentKey: numbers already borne there are skipped (dinoseqno,
    QString documentKey;   // srnoseqno and overseqno only; ignored for every other counter)
    // With liftKey: the number is lifted above the highest number of this prefix that the field
    // already bears (trimmed exactly six characters, the prefix, then five digits), so numbers typed
    // by hand above the counter are never issued again. A take reads it under the counter's lock
    // and stores the lifted number in the counter, so two workstations never reach one number.
    QString liftTable = {};
    QString liftKey = {};
    // How many numbers one take gives (getbotnoBlock): consecutive but for the skipped ones, the
    // counter storing the last.
    int count = 1;
};

// The counters whose numbers are checked against their documents: the leave, shift-change and
// overtime numbers, and the payroll transfer's, so that a counter set back never gives a number
// again that a transfer already wrote.
bool skipsUsedNumbers(const QString& counterField);

// The five digits of a number that has the lift's form (the prefix, five digits, nothing more once
// trimmed); -1 for any other text.
int liftableNumber(QStringView number, QChar prefix);

// The numeric part of a stored counter: characters 2 to 6 read as a number, blank as 0.
int counterNumber(const QString& stored);

// The prefix and the number as five digits.
QString documentNumber(QChar prefix, int number);

// `getbotno`: the next number of the counter. A take while this connection has a transaction open
// is refused (a number is never taken inside a save); a counter lock held by another workstation
// is waited for with "S目前檔案被鎖定,請重試" and retried. Past 99999, an unknown table or field, or
// a mode other than '0' and '1' is refused with a message in the system's words.
// `count` must be 1 here (std::logic_error otherwise).
db::Result<QString> getbotno(db::Database& db, MessageService& messages, const CounterRequest& request);
// `count` numbers under one counter lock, in one short write transaction (a take), or the numbers a
// take would give (a peek). When the last of them would pass 99999 the whole block is refused and
// nothing is written. A count of 0 gives none and touches nothing.
db::Result<std::vector<QString>> getbotnoBlock(db::Database& db, MessageService& messages,
                                               const CounterRequest& request);
// The save-time check of a new document's number, for every document screen that numbers its
// documents: a blank number is refused (its lines would be stored under a blank key and shown in
// every new document), and so is a number that `keyField` of `table` (in `container`) already holds
// - typed here, or saved meanwhile by another workstation after the number box checked it.
enum class NewNumberCheck { Free, Blank, InUse };
db::Result<NewNumberCheck> checkNewDocumentNumber(db::Database& db, const QString& container, const QString& table,
                                                  const QString& keyField, const QString& number);

// What the screens say of a blank number: the words the schedule screens use.
Message blankNumberMessage();

} // namespace deruriro::core
