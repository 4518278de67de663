/*
 * Collects what is shown for one employee on one date and applies the edited values to the
 * roster's detail rows in memory. Opening and storing both find their row through
 * Roster::firstDetailRow, so the row displayed is also the row changed. The roster's settings
 * decide in both whether times and rest flag belong to that row or come from elsewhere. Storing
 * does not touch the cell text; Roster::redrawCell has to follow for the grid to show the change.
 */
#include "modules/roster_cell_detail.h"

#include "platform/db/query.h"
#include "punches/attendance_store.h"
#include "shifts/shift_lookup.h"

namespace deruriro::modules {
namespace {

const QString kVk = u"VK"_qs;
const QString kRz = u"RZ"_qs;

// Reads SALES afresh for the displayed name and for a new row's department, rather than using the
// department the roster remembered at its last load.
db::Result<QString> employeeField(db::Database& db, const QString& salesno, const QString& field)
{
    db::Result<db::Value> v
        = db::firstValue(db, kRz, u"SALES"_qs, u"salesno"_qs, db::Value::character(salesno.trimmed()), field);
    if (!v)
        return v.error();
    return v->toText().trimmed();
}

} // namespace

db::Result<CellTimes> shiftTimes(db::Database& db, const QString& worktype)
{
    const QString code = worktype.trimmed();
    if (code.isEmpty())
        return CellTimes{};
    auto read = db::KeyedRead::prepare(db, kRz, u"WITEM"_qs, u"worktype"_qs,
                                       {u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"outtime"_qs});
    if (!read)
        return read.error();
    auto found = read->find(db::Value::character(code));
    if (!found)
        return found.error();
    // Two levels are unwrapped: the outer result tells whether the read worked, the inner one
    // whether a row was found. An unknown code is therefore not an error.
    if (!*found)
        return CellTimes{};
    const std::vector<db::Value>& v = **found;
    // The positions follow the field list given to prepare above, so both must change together.
    return CellTimes{v[0].toText(), v[1].toText(), v[2].toText(), v[3].toText()};
}

db::Result<CellDetail> openCellDetail(db::Database& db, const Roster& roster, const QString& salesno, const QDate& date)
{
    const RosterSettings& settings = roster.settings();
    CellDetail d;
    d.date = date;
    d.salesno = salesno.trimmed();
    db::Result<QString> name = employeeField(db, d.salesno, u"salesname"_qs);
    if (!name)
        return name.error();
    d.salesname = *name;

    const int row = roster.firstDetailRow(d.salesno, date);
    // Points into the roster's own vector, so it holds only while no detail row is added or
    // removed. A null pointer stands for a day without a row.
    const shifts::ScheduleRow* stored = row < 0 ? nullptr : &roster.detail()[row];
    // The shift must be settled first, as the times, the calendar rest day and the leave line
    // below all depend on it.
    d.worktype = stored ? stored->worktype.trimmed() : QString();

    d.timesEditable = settings.timesFromSchedule;
    if (d.timesEditable) {
        // Without a row the times stay empty here; the shift's standard times are not used as a
        // substitute.
        if (stored)
            d.times = {stored->sttime2, stored->endtime2, stored->addtime2, stored->outtime2};
    } else {
        db::Result<CellTimes> times = shiftTimes(db, d.worktype);
        if (!times)
            return times.error();
        d.times = *times;
    }

    d.restEditable = settings.restMarksShown;
    if (d.restEditable) {
        d.rest = stored && stored->restmark == 1;
    } else {
        punches::AttendanceStore store(db);
        shifts::ShiftCalendar calendar({}, {}, store.restDatesOn(date), {});
        // restDatesOn hands back its dates without an error, so the store has to be asked for a
        // failure before the calendar's answer is used.
        if (store.failure())
            return *store.failure();
        d.rest = calendar.isCalendarRestDay(date, d.worktype);
    }

    // The shift is part of the match, so leave entered for another shift that day does not appear.
    // For an empty day the search is for an empty worktype.
    auto leave = db::Select(db, kVk, u"SRITEM"_qs)
                     .fields({u"srtype"_qs, u"sttime"_qs, u"endtime"_qs})
                     .equals(u"salesno"_qs, db::Value::character(d.salesno))
                     .equals(u"tradedate"_qs, db::Value::date(date))
                     .equals(u"worktype"_qs, db::Value::character(d.worktype))
                     .first();
    if (!leave)
        return leave.error();
    if (*leave) {
        const std::vector<db::Value>& v = **leave;
        // With srtype "X", sttime "0800" and endtime "1200" the note reads "X：0800-1200". Without
        // a leave line it stays empty.
        d.leaveNote = v[0].toText().trimmed() + u'：' + v[1].toText().trimmed() + u'-' + v[2].toText().trimmed();
    }
    return d;
}

db::Result<CellStore> storeCellDetail(db::Database& db, Roster& roster, const QString& salesno, const QDate& date,
                                      const CellDetailInput& input)
{
    const RosterSettings& settings = roster.settings();
    const QString code = input.worktype.trimmed();
    std::vector<shifts::ScheduleRow>& detail = roster.detail();
    const int row = roster.firstDetailRow(salesno, date);
    if (row >= 0) {
        if (code.isEmpty()) {
            // Only the first row goes. If the day has a second one, that becomes the first and is
            // what the next redraw shows.
            detail.erase(detail.begin() + row);
            return CellStore::Removed;
        }
        // The row is edited in place and keeps its tradeno and deptno. Times and rest flag are
        // overwritten only when the settings give them to the row; otherwise they stay as they
        // were, even under a new shift.
        shifts::ScheduleRow& r = detail[row];
        r.worktype = code;
        if (settings.timesFromSchedule) {
            r.sttime2 = input.times.start;
            r.endtime2 = input.times.end;
            r.addtime2 = input.times.overtimeIn;
            r.outtime2 = input.times.overtimeOut;
        }
        if (settings.restMarksShown)
            r.restmark = input.rest ? 1 : 0;
        return CellStore::Changed;
    }
    if (code.isEmpty())
        return CellStore::Unchanged;
    // The department is read before the new row is built, so a failed read leaves the detail rows
    // unchanged.
    db::Result<QString> dept = employeeField(db, salesno, u"deptno"_qs);
    if (!dept)
        return dept.error();
    shifts::ScheduleRow r;
    r.salesno = salesno.trimmed();
    r.datadate = date;
    r.worktype = code;
    r.deptno = *dept;
    if (settings.timesFromSchedule) {
        r.sttime2 = input.times.start;
        r.endtime2 = input.times.end;
        r.addtime2 = input.times.overtimeIn;
        r.outtime2 = input.times.overtimeOut;
    }
    if (settings.restMarksShown)
        r.restmark = input.rest ? 1 : 0;
    // Appending is enough to make this the day's first row, because the search above found no
    // other for the date.
    detail.push_back(std::move(r));
    return CellStore::Added;
}

} // namespace deruriro::modules
