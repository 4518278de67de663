#include "punches/attendance_store.h"

#include "platform/db/query.h"

namespace deruriro::punches {
namespace {

QDate date(const db::Statement& s, int column)
{
    return s.value(column, db::FieldType::Date).toDate();
}

int whole(const db::Statement& s, int column)
{
    return int(s.integer(column));
}

// The fields listed and the table's entry order.
QString select(const char* fields, const QString& table, const char* where = nullptr)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(fields), table);
    if (where)
        sql += QStringLiteral(" WHERE ") + QLatin1String(where);
    return sql + QStringLiteral(" ORDER BY ") + QLatin1String(db::kRowIdColumn);
}

// The fields each table is read with, and the record a row of them gives.
const char* const kEmployeeFields =
    "salesno, salesname, incardno, deptno, jobno, worktype, kclock, npaytype, startdate, leftdate, leftmark, posin, "
    "hobby1";

personnel::EmployeeRecord employeeRow(const db::Statement& s)
{
    personnel::EmployeeRecord e;
    e.salesno = s.text(0);
    e.salesname = s.text(1);
    e.incardno = s.text(2);
    e.deptno = s.text(3);
    e.jobno = s.text(4);
    e.worktype = s.text(5);
    e.kclock = s.integer(6) != 0;
    e.npaytype = s.integer(7) != 0;
    e.startdate = date(s, 8);
    e.leftdate = date(s, 9);
    e.leftmark = whole(s, 10);
    e.posin = s.text(11);
    e.hobby1 = s.text(12);
    return e;
}

const char* const kShiftFields =
    "worktype, workname, sttime, endtime, addtime, outtime, chklate, lateno, chkin, chkpre, preoutno, "
    "chkout, dayout, chkadd, lasttime, worktime, lbtime, letime, eattime, chkhold, unchk, untime, unhour, "
    "ovradchk, ablate, about, letime2, setchktime, ovrreschk, ivradchk";

shifts::ShiftRecord shiftRow(const db::Statement& s)
{
    shifts::ShiftRecord r;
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

const char* const kScheduleFields =
    "tradeno, line_no, salesno, deptno, worktype, datadate, pkno, sttime2, endtime2, addtime2, outtime2, restmark";

shifts::ScheduleRow scheduleRow(const db::Statement& s)
{
    shifts::ScheduleRow r;
    r.tradeno = s.text(0);
    r.line_no = s.number(1);
    r.salesno = s.text(2);
    r.deptno = s.text(3);
    r.worktype = s.text(4);
    r.datadate = date(s, 5);
    r.pkno = whole(s, 6);
    r.sttime2 = s.text(7);
    r.endtime2 = s.text(8);
    r.addtime2 = s.text(9);
    r.outtime2 = s.text(10);
    r.restmark = whole(s, 11);
    return r;
}

const char* const kRestDateFields = "rstno, line_no, holdate, holdnote, worktype";

shifts::RestDate restDateRow(const db::Statement& s)
{
    return shifts::RestDate{s.text(0), s.number(1), date(s, 2), s.text(3), s.text(4)};
}

void noParameters(db::Statement&) {}

} // namespace

QString AttendanceStore::table(const QString& container, const char* name) const
{
    return db_.qualifiedTable(container, QLatin1String(name));
}

void AttendanceStore::fail(const db::Error& e)
{
    if (!failure_)
        failure_ = e;
}

QString AttendanceStore::readFailure() const
{
    if (!failure_)
        return {};
    const db::Error& e = *failure_;
    if (e.detail.isEmpty() || e.chinese.contains(e.detail))
        return e.chinese;
    return e.chinese + QStringLiteral(" (") + e.detail + u')';
}

template <typename Row, typename Bind, typename ReadRow>
std::vector<Row> AttendanceStore::read(const QString& sql, Bind bind, ReadRow readRow)
{
    std::vector<Row> rows;
    auto stmt = db_.prepare(sql);
    if (!stmt) {
        fail(stmt.error());
        return rows;
    }
    bind(*stmt);
    for (;;) {
        auto more = stmt->next();
        if (!more) {
            fail(more.error());
            return rows;
        }
        if (!*more)
            return rows;
        rows.push_back(readRow(*stmt));
    }
}

std::vector<personnel::EmployeeRecord> AttendanceStore::employees()
{
    return read<personnel::EmployeeRecord>(select(kEmployeeFields, table(personnel_, "SALES")), noParameters,
                                           employeeRow);
}

std::vector<shifts::ShiftRecord> AttendanceStore::shifts()
{
    return read<shifts::ShiftRecord>(select(kShiftFields, table(personnel_, "WITEM")), noParameters, shiftRow);
}

std::vector<shifts::ScheduleRow> AttendanceStore::scheduleRows()
{
    return read<shifts::ScheduleRow>(select(kScheduleFields, table(attendance_, "STITEM")), noParameters, scheduleRow);
}

std::vector<shifts::RestDate> AttendanceStore::restDates()
{
    return read<shifts::RestDate>(select(kRestDateFields, table(attendance_, "RSTITEM")), noParameters, restDateRow);
}

// Text keys compare without trailing blanks, as the columns' collation does.
std::vector<personnel::EmployeeRecord> AttendanceStore::employeesNumbered(const QString& salesno)
{
    return read<personnel::EmployeeRecord>(
        select(kEmployeeFields, table(personnel_, "SALES"), "salesno = ?"),
        [&](db::Statement& s) { s.bind(1, db::Value::character(salesno)); }, employeeRow);
}

std::vector<shifts::ScheduleRow> AttendanceStore::scheduleRowsOf(const QString& salesno)
{
    return read<shifts::ScheduleRow>(
        select(kScheduleFields, table(attendance_, "STITEM"), "salesno = ?"),
        [&](db::Statement& s) { s.bind(1, db::Value::character(salesno)); }, scheduleRow);
}

std::vector<shifts::RestDate> AttendanceStore::restDatesOn(const QDate& day)
{
    return read<shifts::RestDate>(
        select(kRestDateFields, table(attendance_, "RSTITEM"), "holdate = ?"),
        [&](db::Statement& s) { s.bind(1, db::Value::date(day)); }, restDateRow);
}

std::vector<shifts::ScheduleRow> AttendanceStore::scheduleRowsBetween(
    const QString& first, const QString& last, const std::optional<std::pair<QDate, QDate>>& period)
{
    std::vector<shifts::ScheduleRow> rows;
    db::Select select(db_, attendance_, u"STITEM"_qs);
    select.fields(QString::fromLatin1(kScheduleFields).split(u", "_qs))
        .between(u"salesno"_qs, db::Value::character(first), db::Value::character(last));
    if (period)
        select.between(u"datadate"_qs, db::Value::date(period->first), db::Value::date(period->second));
    db::Rows found = select.rows();
    for (const db::Row& r : found) {
        shifts::ScheduleRow row;
        row.tradeno = r.text(0);
        row.line_no = r.number(1);
        row.salesno = r.text(2);
        row.deptno = r.text(3);
        row.worktype = r.text(4);
        row.datadate = r.value(5).toDate();
        row.pkno = int(r.integer(6));
        row.sttime2 = r.text(7);
        row.endtime2 = r.text(8);
        row.addtime2 = r.text(9);
        row.outtime2 = r.text(10);
        row.restmark = int(r.integer(11));
        rows.push_back(std::move(row));
    }
    if (!found.ok())
        fail(found.error());
    return rows;
}

std::vector<TemporaryCard> AttendanceStore::temporaryCards()
{
    return read<TemporaryCard>(select("tpcno, salesno, incardno, busedate, eusedate", table(attendance_, "TPCITEM")),
                               [](db::Statement&) {},
                               [](const db::Statement& s) {
                                   return TemporaryCard{s.text(0), s.text(1), s.text(2), date(s, 3), date(s, 4)};
                               });
}

std::vector<StoredPunch> AttendanceStore::storedPunches(const QDate& from, const QDate& to)
{
    // Dates are stored as 'YYYYMMDD', so text order is date order.
    return read<StoredPunch>(
        select("brcno, line_no, incardno, salesno, salesname, datadate, brtime, brushad", table(attendance_, "BRCITEM"),
               "datadate >= ? AND datadate <= ?"),
        [&](db::Statement& s) { s.bind(1, db::Value::date(from)).bind(2, db::Value::date(to)); },
        [](const db::Statement& s) {
            StoredPunch p;
            p.brcno = s.text(0);
            p.line_no = s.number(1);
            p.incardno = s.text(2);
            p.salesno = s.text(3);
            p.salesname = s.text(4);
            p.datadate = date(s, 5);
            p.brtime = s.text(6);
            p.brushad = s.text(7);
            return p;
        });
}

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
