/*
 * Expands one leave request into full-day grid rows and supplies the employee, shift times and
 * calendar that the request needs. The expansion works only on its arguments; the three lookups
 * read the database through an AttendanceStore made for the call. Nothing here writes to the
 * database.
 */
#include "absence/continuous_leave.h"

#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

QString translated(const char* source) { return QCoreApplication::translate("absence::continuous_leave", source); }

const char* const kBadRange = QT_TRANSLATE_NOOP("absence::continuous_leave", "啟始日與終止日輸入有誤,請檢查");
const char* const kNoShift = QT_TRANSLATE_NOOP("absence::continuous_leave", "班別未輸入,請檢查");

} // namespace

ContinuousLeave continuousLeaveRows(const ContinuousLeaveRequest& request, const shifts::ShiftCalendar& calendar,
                                    const LeaveHoursOptions& hours)
{
    ContinuousLeave out;
    // A range of one day is valid, as only `to` before `from` is refused.
    if (!request.from.isValid() || !request.to.isValid() || request.to < request.from) {
        out.refusal = core::Message{core::MessageKind::Information, translated(kBadRange)};
        return out;
    }
    const QString shift = text::trimRight(request.worktype);
    if (text::trimBlanks(shift).isEmpty()) {
        out.refusal = core::Message{core::MessageKind::Information, translated(kNoShift)};
        return out;
    }
    // Every row is one whole day of the same shift, so the hours are worked out once before the
    // loop.
    const double dayHours = leaveHours(1, hours, calendar.shift(shift));
    // Both ends are included: from the 3rd to the 7th with the 5th and 6th as rest dates gives
    // rows for the 3rd, 4th and 7th. A range of rest dates alone gives no rows and no refusal.
    for (QDate day = request.from; day <= request.to; day = day.addDays(1)) {
        if (calendar.isCalendarRestDay(day, shift))
            continue;
        LeaveBatchRow row;
        row.tradedate = day;
        row.salesno = request.salesno;
        row.deptno = request.deptno;
        row.srtype = request.srtype;
        row.worktype = request.worktype;
        row.sttime = request.sttime;
        row.endtime = request.endtime;
        row.sender = request.sender;
        row.srnote = request.srnote;
        row.srday = 1;
        row.srhour = dayHours;
        out.rows.push_back(std::move(row));
    }
    return out;
}

ContinuousLeaveEmployee continuousLeaveEmployee(db::Database& db, const QString& salesno)
{
    ContinuousLeaveEmployee out;
    punches::AttendanceStore store(db);
    // When several records carry the number, the first one is taken.
    const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(text::trimRight(salesno));
    if (found.empty())
        return out;
    out.found = true;
    out.salesname = found.front().salesname;
    out.worktype = text::trimRight(found.front().worktype);
    return out;
}

std::pair<QString, QString> continuousLeaveShiftTimes(db::Database& db, const QString& worktype)
{
    const QString code = text::trimRight(worktype);
    if (text::trimBlanks(code).isEmpty())
        return {};
    punches::AttendanceStore store(db);
    // Only the shift list is filled, because the lookup by code needs neither rest dates nor
    // schedules.
    const shifts::ShiftCalendar shifts(store.shifts(), {}, {}, {});
    const shifts::ShiftRecord* shift = shifts.shift(code);
    return shift ? std::pair{shift->sttime, shift->endtime} : std::pair<QString, QString>{};
}

// Unlike the calendar built for the shift times, this one also loads the rest dates, which
// continuousLeaveRows() needs to skip days.
shifts::ShiftCalendar continuousLeaveCalendar(db::Database& db)
{
    punches::AttendanceStore store(db);
    return shifts::ShiftCalendar(store.shifts(), {}, store.restDates(), {});
}

} // namespace deruriro::absence
