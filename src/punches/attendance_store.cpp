/*
 * Turns database rows into the plain records that an import run or an edited line works with. The
 * vector reads build a Select over one table and hand it to read() together with a row reader. Row
 * readers take columns by position, so a field list and its reader must change together. A failed
 * query does not stop the caller: the reads share failure_, which keeps the first error, and
 * return whatever was read, so readFailure() has to be asked before a result is relied on.
 */
#include "punches/attendance_store.h"

#include "platform/db/query.h"

namespace deruriro::punches {
namespace {

QDate date(const db::Row& r, int column)
{
    return r.value(column, db::FieldType::Date).toDate();
}

int whole(const db::Row& r, int column)
{
    return int(r.integer(column));
}

// The fields each table is read with, and the record a row of them gives.
const QStringList kEmployeeFields{"salesno", "salesname", "incardno",  "deptno",   "jobno",    "worktype", "kclock",
                                  "npaytype", "startdate", "leftdate", "leftmark", "posin", "hobby1"};

// Columns are taken by their position in kEmployeeFields: kclock is the seventh name and so column
// 6. A name added in the middle of that list shifts every later index here.
personnel::EmployeeRecord employeeRow(const db::Row& r)
{
    personnel::EmployeeRecord e;
    e.salesno = r.text(0);
    e.salesname = r.text(1);
    e.incardno = r.text(2);
    e.deptno = r.text(3);
    e.jobno = r.text(4);
    e.worktype = r.text(5);
    // Stored as numbers; anything but 0 reads as true.
    e.kclock = r.integer(6) != 0;
    e.npaytype = r.integer(7) != 0;
    e.startdate = date(r, 8);
    e.leftdate = date(r, 9);
    e.leftmark = whole(r, 10);
    e.posin = r.text(11);
    e.hobby1 = r.text(12);
    return e;
}

const QStringList kShiftFields{"worktype", "workname", "sttime",   "endtime",    "addtime",   "outtime",
                               "chklate",  "lateno",   "chkin",    "chkpre",     "preoutno",  "chkout",
                               "dayout",   "chkadd",   "lasttime", "worktime",   "lbtime",    "letime",
                               "eattime",  "chkhold",  "unchk",    "untime",     "unhour",    "ovradchk",
                               "ablate",   "about",    "letime2",  "setchktime", "ovrreschk", "ivradchk"};

shifts::ShiftRecord shiftRow(const db::Row& s)
{
    shifts::ShiftRecord r;
    // The counter steps once per statement, so these statements must stand in the order of
    // kShiftFields, 30 names for columns 0 to 29. Swapping two lines, or adding a name without its
    // line at the same place, puts values into the wrong members, and where both are read as the
    // same kind nothing reports it.
    int c = 0;
    r.worktype = s.text(c++);
    r.workname = s.text(c++);
    r.sttime = s.text(c++);
    r.endtime = s.text(c++);
    r.addtime = s.text(c++);
    r.outtime = s.text(c++);
    r.chklate = whole(s, c++);
    r.lateno = whole(s, c++);
    r.chkin = whole(s, c++);
    r.chkpre = whole(s, c++);
    r.preoutno = whole(s, c++);
    r.chkout = whole(s, c++);
    r.dayout = whole(s, c++);
    r.chkadd = whole(s, c++);
    r.lasttime = s.text(c++);
    r.worktime = s.number(c++);
    r.lbtime = s.text(c++);
    r.letime = s.text(c++);
    r.eattime = s.number(c++);
    r.chkhold = whole(s, c++);
    r.unchk = whole(s, c++);
    r.untime = s.text(c++);
    r.unhour = s.number(c++);
    r.ovradchk = whole(s, c++);
    r.ablate = whole(s, c++);
    r.about = whole(s, c++);
    r.letime2 = s.text(c++);
    r.setchktime = whole(s, c++);
    r.ovrreschk = whole(s, c++);
    r.ivradchk = whole(s, c++);
    return r;
}

// Bound to the list inside scheduleRowFields(), which is built on the first call, so it is ready
// however early this reference is initialised. The store and outside readers thus share one list.
const QStringList& kScheduleFields = scheduleRowFields();

// Leaves rowId at its default; scheduleRowWithId() adds it for queries made with row ids.
shifts::ScheduleRow scheduleRow(const db::Row& r)
{
    shifts::ScheduleRow s;
    s.tradeno = r.text(0);
    s.line_no = r.number(1);
    s.salesno = r.text(2);
    s.deptno = r.text(3);
    s.worktype = r.text(4);
    s.datadate = date(r, 5);
    s.pkno = whole(r, 6);
    s.sttime2 = r.text(7);
    s.endtime2 = r.text(8);
    s.addtime2 = r.text(9);
    s.outtime2 = r.text(10);
    s.restmark = whole(r, 11);
    return s;
}

const QStringList kRestDateFields{"rstno", "line_no", "holdate", "holdnote", "worktype"};

// The braces fill RestDate by position, so its member order, kRestDateFields and these indexes
// have to agree.
shifts::RestDate restDateRow(const db::Row& r)
{
    return shifts::RestDate{r.text(0), r.number(1), date(r, 2), r.text(3), r.text(4)};
}

} // namespace

const QStringList& scheduleRowFields()
{
    // scheduleRow() reads these names by index 0 to 11, so a query whose rows go to
    // scheduleRowWithId() must list them unchanged and in this order.
    static const QStringList fields{"tradeno",  "line_no", "salesno", "deptno",   "worktype",  "datadate",
                                    "pkno",     "sttime2", "endtime2", "addtime2", "outtime2", "restmark"};
    return fields;
}

// The row must come from a query that asked for row ids, as both scheduleRowsOf() reads do with
// withRowId().
shifts::ScheduleRow scheduleRowWithId(const db::Row& r)
{
    shifts::ScheduleRow s = scheduleRow(r);
    s.rowId = r.rowId();
    return s;
}

db::Select AttendanceStore::select(const QString& container, const char* table, const QStringList& fields) const
{
    db::Select s(db_, container, QLatin1String(table));
    s.fields(fields);
    return s;
}

void AttendanceStore::fail(const db::Error& e)
{
    // Later errors are dropped and nothing in this class clears the first, so a failure stays
    // visible through reads that succeed after it.
    if (!failure_)
        failure_ = e;
}

QString AttendanceStore::readFailure() const
{
    if (!failure_)
        return {};
    const db::Error& e = *failure_;
    // The detail is added only where the message lacks it: message "Busy" with detail "file 3"
    // gives "Busy (file 3)", while "Busy: file 3" with the same detail stays as it is. An empty
    // detail adds no brackets.
    if (e.detail.isEmpty() || e.message.contains(e.detail))
        return e.message;
    return e.message + u" ("_qs + e.detail + u')';
}

template <typename Record, typename ReadRow>
std::vector<Record> AttendanceStore::read(const db::Select& select, ReadRow readRow)
{
    std::vector<Record> records;
    db::Rows rows = select.rows();
    for (const db::Row& row : rows)
        records.push_back(readRow(row));
    // Asked after the loop, since fetching can break off part-way. The records read up to then are
    // still returned, so a short or empty vector alone does not tell a failure from a table with
    // few rows.
    if (!rows.ok())
        fail(rows.error());
    return records;
}

std::vector<personnel::EmployeeRecord> AttendanceStore::employees()
{
    return read<personnel::EmployeeRecord>(select(personnel_, "SALES", kEmployeeFields), employeeRow);
}

std::vector<shifts::ShiftRecord> AttendanceStore::shifts()
{
    return read<shifts::ShiftRecord>(select(personnel_, "WITEM", kShiftFields), shiftRow);
}

std::vector<shifts::ScheduleRow> AttendanceStore::scheduleRows()
{
    return read<shifts::ScheduleRow>(select(attendance_, "STITEM", kScheduleFields), scheduleRow);
}

std::vector<shifts::RestDate> AttendanceStore::restDates()
{
    return read<shifts::RestDate>(select(attendance_, "RSTITEM", kRestDateFields), restDateRow);
}

std::vector<personnel::EmployeeRecord> AttendanceStore::employeesNumbered(const QString& salesno)
{
    return read<personnel::EmployeeRecord>(
        select(personnel_, "SALES", kEmployeeFields).equals(u"salesno"_qs, db::Value::character(salesno)), employeeRow);
}

std::vector<shifts::ScheduleRow> AttendanceStore::scheduleRowsOf(const QString& salesno)
{
    return read<shifts::ScheduleRow>(
        select(attendance_, "STITEM", kScheduleFields).withRowId().equals(u"salesno"_qs, db::Value::character(salesno)),
        scheduleRowWithId);
}

std::vector<shifts::ScheduleRow> AttendanceStore::scheduleRowsOf(const QString& salesno, const QDate& day)
{
    return read<shifts::ScheduleRow>(select(attendance_, "STITEM", kScheduleFields)
                                         .withRowId()
                                         .equals(u"salesno"_qs, db::Value::character(salesno))
                                         .equals(u"datadate"_qs, db::Value::date(day)),
                                     scheduleRowWithId);
}

std::vector<shifts::RestDate> AttendanceStore::restDatesOn(const QDate& day)
{
    return read<shifts::RestDate>(
        select(attendance_, "RSTITEM", kRestDateFields).equals(u"holdate"_qs, db::Value::date(day)), restDateRow);
}

std::vector<shifts::ScheduleRow> AttendanceStore::scheduleRowsBetween(
    const QString& first, const QString& last, const std::optional<std::pair<QDate, QDate>>& period)
{
    // The Select is named because the date condition joins it only when a period is given; without
    // one, rows of every date come back. The rows are read with scheduleRow, so they carry no row
    // id and cannot serve a change that goes by id.
    db::Select rows = select(attendance_, "STITEM", kScheduleFields);
    rows.between(u"salesno"_qs, db::Value::character(first), db::Value::character(last));
    if (period)
        rows.between(u"datadate"_qs, db::Value::date(period->first), db::Value::date(period->second));
    return read<shifts::ScheduleRow>(rows, scheduleRow);
}

std::vector<personnel::EmployeeRecord> AttendanceStore::employeesWithCard(const QString& card)
{
    return read<personnel::EmployeeRecord>(
        select(personnel_, "SALES", kEmployeeFields).equals(u"incardno"_qs, db::Value::character(card)), employeeRow);
}

std::vector<TemporaryCard> AttendanceStore::temporaryCardsOf(const QString& card)
{
    // The five names stand in the order in which the braces below fill TemporaryCard.
    // temporaryCards() repeats both the list and the reader, so the two reads change together.
    return read<TemporaryCard>(select(attendance_, "TPCITEM", {"tpcno", "salesno", "incardno", "busedate", "eusedate"})
                                   .equals(u"incardno"_qs, db::Value::character(card)),
                               [](const db::Row& r) {
                                   return TemporaryCard{r.text(0), r.text(1), r.text(2), date(r, 3), date(r, 4)};
                               });
}

std::vector<TemporaryCard> AttendanceStore::temporaryCards()
{
    return read<TemporaryCard>(select(attendance_, "TPCITEM", {"tpcno", "salesno", "incardno", "busedate", "eusedate"}),
                               [](const db::Row& r) {
                                   return TemporaryCard{r.text(0), r.text(1), r.text(2), date(r, 3), date(r, 4)};
                               });
}

std::vector<StoredPunch> AttendanceStore::storedPunches(const QDate& from, const QDate& to)
{
    return read<StoredPunch>(
        select(attendance_, "BRCITEM",
               {"brcno", "line_no", "incardno", "salesno", "salesname", "datadate", "brtime", "brushad"})
            .between(u"datadate"_qs, db::Value::date(from), db::Value::date(to)),
        [](const db::Row& r) {
            // Indexes 0 to 7 follow the eight names listed in the select above.
            StoredPunch p;
            p.brcno = r.text(0);
            p.line_no = r.number(1);
            p.incardno = r.text(2);
            p.salesno = r.text(3);
            p.salesname = r.text(4);
            p.datadate = date(r, 5);
            p.brtime = r.text(6);
            p.brushad = r.text(7);
            return p;
        });
}

// An empty result has two meanings: no batch is stored under this name, or the look-up failed.
// Only the second records an error, so a caller that takes empty as "not imported yet" has to ask
// readFailure() as well.
std::optional<BatchHeader> AttendanceStore::batchImportedAs(const QString& key)
{
    auto found = findImportedBatch(db_, key, attendance_);
    if (!found) {
        fail(found.error());
        return std::nullopt;
    }
    return *found;
}

} // namespace deruriro::punches
