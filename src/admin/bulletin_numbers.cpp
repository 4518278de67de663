/*
 * Gives the rows of a JQ_PUBMSG list their numbers in memory, in two steps. numberMessages() works
 * from the list alone; liftNewNumbers() then compares the new rows with the table and shifts them
 * together if they would collide. Both set values through the list's current row, so each holds a
 * guard on it while it walks, and neither writes to the table.
 */
#include "admin/bulletin_numbers.h"

#include "platform/db/query.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace deruriro::admin {
namespace {

qint64 numberAt(const db::RowSet& list, int row, int field) { return qint64(list.valueAt(row, field).toNumber()); }

db::Status setNumberAt(db::RowSet& list, int row, const char* field, qint64 number)
{
    list.goTo(row);
    return list.setValue(field, db::Value::integer(qint32(number)));
}

} // namespace

db::Status numberMessages(db::RowSet& list)
{
    const int pkno = list.fieldIndex("pkno");
    const int runmark = list.fieldIndex("runmark");
    const int runorder = list.fieldIndex("runorder");
    // A first pass over the whole list, because a row further down may hold the largest number.
    // With stored rows 5 and 7, a copy of 5 and a row numbered 0, the copy becomes 8 and the other
    // 9.
    qint64 largest = 0;
    QSet<qint64> stored;
    for (int row = 0; row < list.rowCount(); ++row) {
        largest = std::max(largest, numberAt(list, row, pkno));
        if (list.stateAt(row) != db::RowState::Appended)
            stored.insert(numberAt(list, row, pkno));
    }
    db::CurrentRowGuard keep(list);
    for (int row = 0; row < list.rowCount(); ++row) {
        // A copied row arrives with its source's number: it is new all the same.
        const qint64 number = numberAt(list, row, pkno);
        const bool copied = list.stateAt(row) == db::RowState::Appended && stored.contains(number);
        if (number == 0 || copied)
            if (db::Status s = setNumberAt(list, row, "pkno", ++largest); !s)
                return s;
        if (numberAt(list, row, runmark) == 0 && numberAt(list, row, runorder) != 0)
            if (db::Status s = setNumberAt(list, row, "runorder", 0); !s)
                return s;
    }
    return {};
}

db::Status liftNewNumbers(db::Database& db, db::RowSet& list)
{
    const int pkno = list.fieldIndex("pkno");
    // The maximum stands for "no new row seen", in which case the table is not read at all.
    qint64 smallestNew = std::numeric_limits<qint64>::max();
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.stateAt(row) == db::RowState::Appended)
            smallestNew = std::min(smallestNew, numberAt(list, row, pkno));
    if (smallestNew == std::numeric_limits<qint64>::max())
        return {};
    const db::Result<std::optional<std::vector<db::Value>>> top =
        db::Select(db, u"RZ"_qs, u"JQ_PUBMSG"_qs).fields({u"pkno"_qs}).orderBy(u"pkno"_qs, true).limit(1).first();
    if (!top)
        return top.error();
    const qint64 stored = *top ? qint64((**top)[0].toNumber()) : 0;
    if (stored < smallestNew)
        return {};
    // One distance for all new rows: with 8 and 10 in the list and 11 in the table the lift is 4,
    // giving 12 and 14.
    const qint64 lift = stored - smallestNew + 1;
    db::CurrentRowGuard keep(list);
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.stateAt(row) == db::RowState::Appended)
            if (db::Status s = setNumberAt(list, row, "pkno", numberAt(list, row, pkno) + lift); !s)
                return s;
    return {};
}

} // namespace deruriro::admin
