/*
 * Gives out document numbers, a prefix character and five digits, from a counter row that holds
 * the last number given. A request is first resolved to real tables and fields, then either peeked
 * at or taken. Both ways share the same search for the next numbers, which starts after the
 * counter, may be lifted above the stored documents and may pass over numbers in use. A take holds
 * a table lock from reading the counter to committing its new value, and starts over when the
 * database is busy. A peek reserves nothing, so a later take may give another number.
 */
#include "core/document_number.h"

#include "core/messages.h"
#include "core/table_access.h"
#include "core/utilities.h"
#include "platform/db/key_probe.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace deruriro::core {
namespace {

db::Error refusal(const QString& message, const QString& detail, db::ErrorKind kind = db::ErrorKind::Definition)
{
    return {kind, message, detail};
}

// Ignores letter case and blanks around `name`. The pointer returned points into `table`, so it is
// good only as long as that definition lives.
const db::FieldDef* fieldOf(const db::TableDef& table, const QString& name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}


// A document table's key field, looked for in the counter's database first; an empty table name
// when the counter names none.
struct DocumentField {
    QString container;
    QString table;
    QString key;
};

// The request after its names were found in the database. `document` and `lift` keep an empty
// table name when unused, and `nextNumbers` tests just that.
struct Counter {
    QString container;
    const db::TableDef* table = nullptr;
    const db::FieldDef* field = nullptr;
    DocumentField document; // whose numbers are skipped when in use
    DocumentField lift;     // whose numbers lift the counter
};

// The first container that has the table decides: when the key field is missing there, the search
// fails without trying the other container.
bool findDocumentField(db::Database& db, const QString& counterContainer, const QString& table, const QString& field,
                       DocumentField& found)
{
    const QString other = counterContainer == u"VK" ? u"RZ"_qs : u"VK"_qs;
    for (const QString& container : {counterContainer, other}) {
        if (const db::TableDef* doc = db.table(container, table.trimmed())) {
            const db::FieldDef* f = fieldOf(*doc, field);
            if (!f)
                return false;
            // Takes the names as the definitions spell them, not as the request typed them.
            found = {container, doc->name, f->name};
            return true;
        }
    }
    return false;
}

// The counter table's name fixes its container, `seqno1` in VK and `seqno` in RZ; another name is
// refused. Nothing is read from the rows yet, so a wrong name fails before any lock is taken.
db::Result<Counter> resolve(db::Database& db, const CounterRequest& r)
{
    Counter c;
    const QString table = r.table.trimmed();
    if (table.compare(u"seqno1", Qt::CaseInsensitive) == 0)
        c.container = u"VK"_qs;
    else if (table.compare(u"seqno", Qt::CaseInsensitive) == 0)
        c.container = u"RZ"_qs;
    else
        return refusal(QCoreApplication::translate("core::document_number", "找不到序號檔(%1)").arg(table),
                       table);
    c.table = db.table(c.container, table);
    if (!c.table)
        return refusal(QCoreApplication::translate("core::document_number", "找不到序號檔(%1)").arg(table),
                       c.container + u'.' + table);
    c.field = fieldOf(*c.table, r.field);
    if (!c.field || c.field->type != db::FieldType::Character)
        return refusal(QCoreApplication::translate("core::document_number", "序號檔沒有欄位(%1)").arg(r.field.trimmed()), r.field);

    // The document names count only for counter fields listed in `skipsUsedNumbers`. For another
    // counter they are ignored without an error, even when they name no existing table.
    if (skipsUsedNumbers(r.field) && !r.documentTable.trimmed().isEmpty() && !r.documentKey.trimmed().isEmpty()
        && !findDocumentField(db, c.container, r.documentTable, r.documentKey, c.document))
        return refusal(QCoreApplication::translate("core::document_number", "找不到單據檔(%1.%2)").arg(r.documentTable.trimmed(), r.documentKey.trimmed()),
                       r.documentTable);
    if (!r.liftKey.trimmed().isEmpty()
        && !findDocumentField(db, c.container, r.liftTable, r.liftKey, c.lift))
        return refusal(QCoreApplication::translate("core::document_number", "找不到單據檔(%1.%2)").arg(r.liftTable.trimmed(), r.liftKey.trimmed()),
                       r.liftTable);
    return c;
}

// The row's id is kept with its value so that the take updates the very row it read.
struct StoredCounter {
    qint64 rowId = 0;
    QString value;
};

// Under a lock the row is also held against every other writer until the lock goes.
db::Result<std::optional<StoredCounter>> readCounter(db::Database& db, const Counter& c, bool locked)
{
    db::Select select(db, c.container, c.table->name);
    // The counter is a single row; if the table held more, just the first one returned would be
    // used.
    select.fields({c.field->name}).withRowId().limit(1);
    if (locked)
        select.forUpdate();
    std::optional<StoredCounter> stored;
    db::Rows rows = select.rows();
    for (const db::Row& row : rows) {
        stored = StoredCounter{row.rowId(), row.value(0).toText()};
        break;
    }
    // A failed read also ends the loop, so an empty result means "no row" only after this test.
    if (!rows.ok())
        return rows.error();
    return stored;
}

// The counter row, added blank when the table has none; inside the caller's lock.
db::Result<StoredCounter> counterRow(db::Database& db, db::Transaction& tx, const Counter& c)
{
    // Read again under the lock even when the caller has just found no row, since another
    // workstation may have added it in between.
    auto stored = readCounter(db, c, true);
    if (!stored)
        return stored.error();
    if (*stored)
        return **stored;
    auto insert = db.prepareInsert(c.container, c.table->name, {c.field->name});
    if (!insert)
        return insert.error();
    const std::vector<db::Value> blank{db::Value::character({})};
    auto rowId = insert->insert(tx, blank);
    if (!rowId)
        return rowId.error();
    return StoredCounter{*rowId, QString()};
}

// The numbers of this prefix from `first` to 99999 that the documents already bear: one read,
// however many numbers the take gives.
db::Result<QSet<int>> borneNumbers(db::Database& db, const DocumentField& document, QChar prefix, int first)
{
    QSet<int> borne;
    db::Rows rows = db::Select(db, document.container, document.table)
                        .fields({document.key})
                        .between(document.key, db::Value::character(documentNumber(prefix, first)),
                                 db::Value::character(documentNumber(prefix, kLastDocumentNumber)))
                        .rows();
    for (const db::Row& row : rows) {
        // Trailing blanks do not count, as a probe for the number would take it; the prefix may be a blank.
        const QString number = text::trimRight(row.value(0).toText());
        // The text range can also admit keys of another form. Between A00012 and A99999 lies
        // A0012X, for example, which must not count as a number.
        if (number.size() != 6 || number.at(0) != prefix)
            continue;
        bool digits = true;
        for (qsizetype i = 1; i < 6; ++i)
            digits = digits && number.at(i) >= u'0' && number.at(i) <= u'9';
        if (digits)
            borne.insert(number.mid(1).toInt());
    }
    if (!rows.ok())
        return rows.error();
    return borne;
}

// With A00041 stored the search starts at 42. If the highest lifting document is A00057 it starts
// at 58 instead. Without lifting, and with 42 and 43 in use, a count of 2 gives A00044 and A00045.
// The numbers come in ascending order but need not be consecutive.
db::Result<std::vector<QString>> nextNumbers(db::Database& db, const Counter& c, QChar prefix, const QString& stored,
                                             int count)
{
    const auto pastLimit = [&] {
        return refusal(QCoreApplication::translate("core::document_number", "單據號碼已達%1,無法再取號(%2)").arg(kLastDocumentNumber).arg(c.field->name),
                       c.field->name, db::ErrorKind::BadValue);
    };
    int candidate = counterNumber(stored) + 1;
    if (!c.lift.table.isEmpty()) {
        // One read of the documents' numbers (one row per document); the form is tested on the
        // trimmed number, so a number stored with a leading blank counts too.
        int highest = -1;
        // Reads the whole table, not a range, because a number with a leading blank would sort
        // outside the prefix's range.
        db::Rows borne = db::Select(db, c.lift.container, c.lift.table).fields({c.lift.key}).rows();
        for (const db::Row& row : borne)
            highest = std::max(highest, liftableNumber(row.value(0).toText(), prefix));
        if (!borne.ok())
            return borne.error();
        // Documents can only raise the start, never lower it; with none of this prefix `highest`
        // stays -1 and changes nothing.
        if (candidate <= highest)
            candidate = highest + 1;
    }
    QSet<int> used;
    // Past the limit there is nothing to look up, and the loop below refuses at its first step.
    if (!c.document.table.isEmpty() && candidate <= kLastDocumentNumber) {
        auto borne = borneNumbers(db, c.document, prefix, candidate);
        if (!borne)
            return borne.error();
        used = std::move(*borne);
    }
    std::vector<QString> numbers;
    numbers.reserve(size_t(count));
    for (; int(numbers.size()) < count; ++candidate) {
        // Tested before each number is added, so a block that does not fit is refused whole, not
        // given in part. 99999 itself can still be given.
        if (candidate > kLastDocumentNumber)
            return pastLimit();
        if (!used.contains(candidate))
            numbers.push_back(documentNumber(prefix, candidate));
    }
    return numbers;
}

db::Result<std::vector<QString>> peek(db::Database& db, MessageService& messages, const Counter& c, QChar prefix,
                                      int count)
{
    auto stored = readCounter(db, c, false);
    if (!stored)
        return stored.error();
    // The row is made on first use; inside a caller's transaction the peek reads the blank counter
    // it would find and leaves the making to the take.
    if (!*stored && !db.inTransaction()) {
        // Making the row is a write, so even a peek needs the lock this one time.
        auto lock = takeLock(db, messages, LockKind::Table);
        if (!lock)
            return lock.error();
        auto row = counterRow(db, lock->transaction(), c);
        if (!row)
            return row.error();
        // Committed before the search, so the new row stays even when the search then fails.
        if (db::Status s = lock->unlock(); !s)
            return s.error();
        return nextNumbers(db, c, prefix, row->value, count);
    }
    return nextNumbers(db, c, prefix, *stored ? (*stored)->value : QString(), count);
}

db::Result<std::vector<QString>> take(db::Database& db, MessageService& messages, const Counter& c, QChar prefix,
                                      int count)
{
    // The take commits a transaction of its own and may repeat it, which cannot be done as part of
    // a caller's.
    if (db.inTransaction())
        return refusal(QCoreApplication::translate("core::document_number", "存檔交易進行中,不能取單據號碼"),
                       u"getbotno inside an open transaction"_qs, db::ErrorKind::Engine);
    // Ends with numbers or with an error other than Busy. There is no limit on the tries; each
    // busy one shows the lock message first.
    for (;;) {
        auto lock = takeLock(db, messages, LockKind::Table);
        if (!lock)
            return lock.error();
        // Wrapped in a function so that each early return inside arrives at the one test for Busy
        // below.
        auto attempt = [&]() -> db::Result<std::vector<QString>> {
            auto row = counterRow(db, lock->transaction(), c);
            if (!row)
                return row.error();
            // Refused whole before the counter is written: the lock's end rolls the new row back too.
            auto numbers = nextNumbers(db, c, prefix, row->value, count);
            if (!numbers)
                return numbers;
            // Stores the last number of the block with its prefix. After A00044 and A00045 the
            // counter holds A00045, and the next search starts at 46.
            auto stored = db::Update(db, c.container, c.table->name)
                              .set(c.field->name, db::Value::character(numbers->back()))
                              .row(row->rowId)
                              .run(lock->transaction());
            if (!stored)
                return stored.error();
            // The numbers are handed out only after the commit succeeds; otherwise another take
            // could read the old counter and give them again.
            if (db::Status s = lock->unlock(); !s)
                return s.error();
            return numbers;
        }();
        // Busy at any step (the commit may wait for readers) means the lock was not really held:
        // the transaction is gone, so the whole take is tried again.
        if (attempt || attempt.error().kind != db::ErrorKind::Busy)
            return attempt;
        msgbox(messages, lockMessage(LockKind::Table));
    }
}

} // namespace

// Decides by the counter's field, not by the request, whether numbers in use are passed over. The
// counter fields of the kinds flagged `passesOverUsed` have to be in this list.
bool skipsUsedNumbers(const QString& counterField)
{
    const QString f = counterField.trimmed();
    return f.compare(u"dinoseqno", Qt::CaseInsensitive) == 0 || f.compare(u"srnoseqno", Qt::CaseInsensitive) == 0
           || f.compare(u"overseqno", Qt::CaseInsensitive) == 0 || f.compare(u"wkdayseqno", Qt::CaseInsensitive) == 0;
}

// Gives the five digits as a number, or -1 when the text is not this prefix and exactly five
// digits. With prefix A, " A00057" gives 57, while A0057 and B00057 give -1. Five digits stay far
// below the range of int.
int liftableNumber(QStringView number, QChar prefix)
{
    const QString n = text::trimBlanks(number);
    if (n.size() != 6 || n.at(0) != prefix)
        return -1;
    int value = 0;
    for (qsizetype i = 1; i < 6; ++i) {
        if (n.at(i) < u'0' || n.at(i) > u'9')
            return -1;
        value = value * 10 + (n.at(i).unicode() - u'0');
    }
    return value;
}

// Reads five places from the second on, so A00041 gives 41. The stored prefix is not looked at:
// after a change of prefix the count goes on from the same number.
int counterNumber(const QString& stored)
{
    return int(leadingNumber(text::midByWidth(stored, 2, 5)));
}

// Prefix A and 42 give A00042. The padding does not cut, so a number above 99999 would make a
// longer text; callers have to keep to the limit.
QString documentNumber(QChar prefix, int number)
{
    return prefix + QString::number(number).rightJustified(5, u'0');
}

db::Result<std::vector<QString>> getbotnoBlock(db::Database& db, MessageService& messages,
                                               const CounterRequest& request)
{
    if (request.mode != u'0' && request.mode != u'1')
        return refusal(QCoreApplication::translate("core::document_number", "取號方式不正確(%1)").arg(request.mode), QString(request.mode),
                       db::ErrorKind::BadValue);
    // A negative count is a mistake in the calling code, not something a user can cause or mend,
    // so it throws where other refusals return an error.
    if (request.count < 0)
        throw std::logic_error("getbotnoBlock: a negative count");
    auto counter = resolve(db, request);
    if (!counter)
        return counter.error();
    // Tested after resolving, so a request for no numbers still reports a wrong counter or
    // document name. Past this point the count is at least 1, which `take` relies on when it
    // stores the last number.
    if (request.count == 0)
        return std::vector<QString>();
    if (request.mode == u'0')
        return peek(db, messages, *counter, request.prefix, request.count);
    return take(db, messages, *counter, request.prefix, request.count);
}

db::Result<QString> getbotno(db::Database& db, MessageService& messages, const CounterRequest& request)
{
    // Insisting on exactly one keeps `front()` below valid, as a count of 0 would give an empty
    // list.
    if (request.count != 1)
        throw std::logic_error("getbotno gives one number; a block is getbotnoBlock's");
    auto numbers = getbotnoBlock(db, messages, request);
    if (!numbers)
        return numbers.error();
    return numbers->front();
}

db::Result<NewNumberCheck> checkNewDocumentNumber(db::Database& db, const QString& container, const QString& table,
                                                  const QString& keyField, const QString& number)
{
    // Answered before the database is touched, so a blank number is reported as blank even when
    // the table names are wrong.
    if (text::trimBlanks(number).isEmpty())
        return NewNumberCheck::Blank;
    const db::TableDef* doc = db.table(container, table);
    const db::FieldDef* key = doc ? fieldOf(*doc, keyField) : nullptr;
    if (!key)
        return refusal(QCoreApplication::translate("core::document_number", "找不到單據檔(%1.%2)").arg(table, keyField), container + u'.' + table);
    // Brought to the field as the save would store it, trailing blanks not counting.
    auto used = db::KeyProbe::prepare(db, container, doc->name, key->name);
    if (!used)
        return used.error();
    // This holds for the moment of the probe only; no lock is taken here, so the number can still
    // be used by another save afterwards.
    auto found = used->exists(db::Value::character(number));
    if (!found)
        return found.error();
    return *found ? NewNumberCheck::InUse : NewNumberCheck::Free;
}

Message blankNumberMessage()
{
    return {MessageKind::Information, QCoreApplication::translate("core::document_number", "單號不可空白,請輸入單號")};
}

} // namespace deruriro::core
