/*
 * Reads the attendance, leave, outside-work and overtime rows of a period into plain structs. Each
 * read builds its query on the same period and employee condition, copies the rows by column
 * position and reports an error to the store, which remembers the first one. Leave and
 * outside-work lines then get their approval from a second read, over the document headers. A list
 * may come back partial, so the caller has to look at the failure after its reads.
 */
#include "punches/period_lines.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::punches {
namespace {

// Must equal the size of the pnote array: the field list names this many note columns, while
// dayLine reads as many as the array holds.
constexpr int kNoteCount = 20;

// The period, and the employees when the scope names them, of a table's date field.
db::Select scoped(db::Database& db, const QString& container, const char* table, const char* dateField,
                  const PeriodScope& scope)
{
    db::Select select(db, container, QLatin1String(table));
    select.between(QLatin1String(dateField), db::Value::date(scope.from), db::Value::date(scope.to));
    if (scope.employees)
        select.between(u"salesno"_qs, db::Value::character(scope.employees->first),
                       db::Value::character(scope.employees->second));
    return select;
}

// The order is a contract with dayLine, which reads by position. There are 18 fields before the
// notes, so pnote1 is column 18, pnote20 column 37 and nochk column 38. A field added here needs
// its read at the same place there.
QStringList dayLineFields()
{
    QStringList fields{u"tradeno"_qs, u"datadate"_qs, u"salesno"_qs, u"incardno"_qs, u"line_no"_qs, u"deptno"_qs,
                       u"worktype"_qs, u"holdchk"_qs, u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"outtime"_qs,
                       u"addno"_qs, u"lateno"_qs, u"leftno"_qs, u"rem"_qs, u"clsmark"_qs, u"rintime"_qs};
    for (int n = 1; n <= kNoteCount; ++n)
        fields << u"pnote%1"_qs.arg(n);
    fields << u"nochk"_qs;
    return fields;
}

PeriodLine dayLine(const db::Row& r)
{
    PeriodLine l;
    // Every read takes the next column, so these statements must not be reordered or dropped
    // without changing dayLineFields as well.
    int c = 0;
    l.tradeno = r.text(c++);
    l.datadate = r.value(c++).toDate();
    l.salesno = r.text(c++);
    l.incardno = r.text(c++);
    l.line_no = r.number(c++);
    l.deptno = r.text(c++);
    l.worktype = r.text(c++);
    l.holdchk = int(r.integer(c++));
    l.sttime = r.text(c++);
    l.endtime = r.text(c++);
    l.addtime = r.text(c++);
    l.outtime = r.text(c++);
    l.addno = r.number(c++);
    l.lateno = int(r.integer(c++));
    l.leftno = int(r.integer(c++));
    l.rem = r.text(c++);
    l.clsmark = int(r.integer(c++));
    l.rintime = r.text(c++);
    for (double& note : l.pnote)
        note = r.number(c++);
    l.nochk = int(r.integer(c++));
    // Filled because dayLines asks for row ids; its sort depends on it.
    l.rowId = r.rowId();
    return l;
}

} // namespace

QString readFailureText(const db::Error& e)
{
    // The detail is added only when the message lacks it: "Read failed" with detail "locked" gives
    // "Read failed (locked)", while "Read failed: locked" stays as it is.
    if (e.detail.isEmpty() || e.message.contains(e.detail))
        return e.message;
    return e.message + u" ("_qs + e.detail + u')';
}

void PeriodStore::fail(const db::Error& e)
{
    // A later error does not replace the first. Nothing resets it either, so a store reports the
    // same failure for as long as it lives.
    if (!failure_)
        failure_ = e;
}

QString PeriodStore::readFailure() const { return failure_ ? readFailureText(*failure_) : QString(); }

// Reads all headers of the table, with no condition on the period, so that the lines can be
// answered from one hash instead of a query each.
QHash<QString, bool> PeriodStore::approvals(const char* headers, const char* key)
{
    QHash<QString, bool> approved;
    db::Rows rows = db::Select(db_, attendance_, QLatin1String(headers)).fields({QLatin1String(key), u"chkmk"_qs}).rows();
    for (const db::Row& r : rows) {
        const QString number = text::trimRight(r.text(0));
        // Keeps the first header when a number is stored twice: with chkmk 0 and then 1 under one
        // number, the number counts as not approved.
        if (!approved.contains(number))
            approved.insert(number, r.number(1) == 1);
    }
    if (!rows.ok())
        fail(rows.error());
    return approved;
}

std::vector<PeriodLine> PeriodStore::dayLines(const PeriodScope& scope)
{
    std::vector<PeriodLine> lines;
    // The lines come as the date index gives them and are put in entry order here, which costs far
    // less than the engine's sort of a month of wide rows.
    db::Rows rows =
        scoped(db_, attendance_, "DAYITEM", "datadate", scope).fields(dayLineFields()).withRowId().unordered().rows();
    for (const db::Row& r : rows)
        lines.push_back(dayLine(r));
    if (!rows.ok())
        fail(rows.error());
    // The query was left unordered, so this sort alone gives the entry order.
    std::sort(lines.begin(), lines.end(), [](const PeriodLine& a, const PeriodLine& b) { return a.rowId < b.rowId; });
    return lines;
}

std::vector<LeaveLine> PeriodStore::leaveLines(const PeriodScope& scope)
{
    std::vector<LeaveLine> lines;
    db::Rows rows = scoped(db_, attendance_, "SRITEM", "tradedate", scope)
                        .fields({u"srno"_qs, u"line_no"_qs, u"salesno"_qs, u"tradedate"_qs, u"worktype"_qs,
                                 u"sttime"_qs, u"endtime"_qs, u"srday"_qs, u"srnote"_qs, u"srtype"_qs, u"clsmark"_qs})
                        .withRowId()
                        .rows();
    for (const db::Row& r : rows) {
        LeaveLine l;
        l.rowId = r.rowId();
        // The positions follow the field list of the query above; change both together.
        l.srno = r.text(0);
        l.line_no = r.number(1);
        l.salesno = r.text(2);
        l.tradedate = r.value(3).toDate();
        l.worktype = r.text(4);
        l.sttime = r.text(5);
        l.endtime = r.text(6);
        l.srday = r.number(7);
        l.srnote = r.text(8);
        l.srtype = r.text(9);
        l.clsmark = int(r.integer(10));
        lines.push_back(std::move(l));
    }
    // The lines read so far go back with approved still false, and the headers are not read.
    if (!rows.ok()) {
        fail(rows.error());
        return lines;
    }
    const QHash<QString, bool> approved = approvals("SREST", "srno");
    // A line whose number has no header counts as not approved. Both sides are trimmed on the
    // right, so padding does not hinder the match.
    for (LeaveLine& l : lines)
        l.approved = approved.value(text::trimRight(l.srno), false);
    return lines;
}

std::vector<OutsideLine> PeriodStore::outsideLines(const PeriodScope& scope)
{
    std::vector<OutsideLine> lines;
    db::Rows rows = scoped(db_, attendance_, "OUTSITEM", "outdate", scope)
                        .fields({u"outsno"_qs, u"line_no"_qs, u"salesno"_qs, u"outdate"_qs, u"sttime"_qs,
                                 u"endtime"_qs, u"srday"_qs, u"srnote"_qs, u"worktype"_qs})
                        .rows();
    // The values follow the member order of OutsideLine, not the column order: srday is column 6
    // but the fourth member, and false holds the place of approved until the headers are read.
    // Moving a member in the struct would shift the values.
    for (const db::Row& r : rows)
        lines.push_back({r.text(0), r.text(2), r.value(3).toDate(), r.number(6), false, r.number(1), r.text(4), r.text(5),
                         r.text(7), r.text(8)});
    if (!rows.ok()) {
        fail(rows.error());
        return lines;
    }
    const QHash<QString, bool> approved = approvals("OUTSIDE", "outsno");
    for (OutsideLine& l : lines)
        l.approved = approved.value(text::trimRight(l.outsno), false);
    return lines;
}

std::vector<OvertimeLine> PeriodStore::approvedOvertimeLines(const PeriodScope& scope)
{
    std::vector<OvertimeLine> lines;
    // Approval is a condition on the line's own chkmk here, so no header table is read.
    db::Rows rows = scoped(db_, attendance_, "OVERITEM", "tradedate", scope)
                        .equals(u"chkmk"_qs, db::Value::numeric(1))
                        .fields({u"srno"_qs, u"salesno"_qs, u"tradedate"_qs, u"srday"_qs})
                        .rows();
    for (const db::Row& r : rows)
        lines.push_back({r.text(0), r.text(1), r.value(2).toDate(), r.number(3)});
    if (!rows.ok())
        fail(rows.error());
    return lines;
}

} // namespace deruriro::punches
