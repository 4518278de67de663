/*
 * Fills in and recalculates the lines of a leave document while they are edited, and puts them in
 * order for the save. The cell rules read one grid row, look up a shift or schedule row where they
 * need one, and write through `set`; the header and line row sets are held by reference, so the
 * caller must keep them alive. Days come from the times in `timeLeft` and hours from the days in
 * `daysLeft`; `prepareSave` repeats the hours step while it numbers and stamps the lines, then
 * totals them. Writing a row, or testing whether its hours follow, moves the line view's current
 * row.
 */
#include "absence/leave_lines.h"

#include "absence/options_from_settings.h"
#include "core/leave_document.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/options_from_settings.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace deruriro::absence {

LeaveDocumentOptions leaveDocumentOptionsFrom(const core::Settings& settings)
{
    LeaveDocumentOptions o;
    o.fraction = fractionOptionsFrom(settings);
    o.hours = leaveHoursOptionsFrom(settings);
    o.schedule = punches::scheduleOptionsFrom(settings);
    o.hoursShown = settings.character(core::Mark::LeaveHoursBasis) != u'0';
    o.timesFromSchedule = settings.character(core::Mark::TimesFromSchedule) != u'0';
    return o;
}

std::optional<core::Message> leaveTypeRefusal(const QString& srtype)
{
    if (text::trimBlanks(srtype).isEmpty())
        return core::Message{core::MessageKind::Information,
                             QCoreApplication::translate("absence::leave_lines", "假別未輸入請檢查")};
    return std::nullopt;
}

LeaveLines::LeaveLines(db::Database& db, db::RowSet& header, db::RowSet& lines, LeaveDocumentOptions options)
    : db_(db), header_(header), lines_(lines), options_(std::move(options))
{
}

QString LeaveLines::text(int row, const char* field) const
{
    return lines_.valueAt(row, lines_.fieldIndex(field)).toText();
}

double LeaveLines::number(int row, const char* field) const
{
    return lines_.valueAt(row, lines_.fieldIndex(field)).toNumber();
}

QDate LeaveLines::date(int row, const char* field) const
{
    return lines_.valueAt(row, lines_.fieldIndex(field)).toDate();
}

// An equal value returns before `goTo`, so neither the field nor the current row changes;
// otherwise the current row is left on `row`.
void LeaveLines::set(int row, const char* field, const db::Value& value)
{
    if (lines_.valueAt(row, lines_.fieldIndex(field)) == value)
        return;
    lines_.goTo(row);
    (void)lines_.setValue(field, value);
}

// Holds no schedule rows, so it serves only lookups by shift code; anything that depends on an
// employee's day needs `calendarOf`.
shifts::ShiftCalendar LeaveLines::shiftsOnly()
{
    punches::AttendanceStore store(db_);
    return shifts::ShiftCalendar(store.shifts(), {}, {}, options_.schedule);
}

shifts::ShiftCalendar LeaveLines::calendarOf(const QString& salesno)
{
    punches::AttendanceStore store(db_);
    return shifts::ShiftCalendar(store.shifts(), store.scheduleRowsOf(text::trimRight(salesno)), {}, options_.schedule);
}

// Grid positions count from 0, so the line at position 2 gets number 3. The number is provisional:
// `prepareSave` numbers the kept lines again by date.
void LeaveLines::lineNumberEntered(int row, bool editing)
{
    if (editing && row >= 0 && row < lines_.rowCount() && number(row, "line_no") == 0)
        set(row, "line_no", db::Value::numeric(row + 1));
}

void LeaveLines::dateEntered(int row, bool editing, const QDate& today)
{
    if (editing && row >= 0 && row < lines_.rowCount() && !date(row, "tradedate").isValid())
        set(row, "tradedate", db::Value::date(today));
}

void LeaveLines::dateLeft(int row, bool editing)
{
    if (!editing || row < 0 || row >= lines_.rowCount())
        return;
    const QString salesno = header_.value("salesno").toText();
    const QDate day = date(row, "tradedate");
    if (!day.isValid() || text::trimBlanks(salesno).isEmpty() || !text::trimBlanks(text(row, "worktype")).isEmpty())
        return;
    // The owner of the schedule lookup answers by the employee-and-date index, as the conversion does.
    const shifts::ShiftCalendar calendar = calendarOf(salesno);
    if (const shifts::ScheduleRow* scheduled =
            calendar.scheduledRow(salesno, day, shifts::RowChoice::EmployeeDateIndex))
        set(row, "worktype", db::Value::character(scheduled->worktype));
}

void LeaveLines::shiftLeft(int row, bool editing)
{
    if (!editing || row < 0 || row >= lines_.rowCount())
        return;
    const shifts::ShiftCalendar calendar = shiftsOnly();
    const shifts::ShiftRecord* shift = calendar.shift(text(row, "worktype"));
    if (!shift)
        return;
    if (text::trimBlanks(text(row, "sttime")).isEmpty())
        set(row, "sttime", db::Value::character(shift->sttime));
    if (text::trimBlanks(text(row, "endtime")).isEmpty())
        set(row, "endtime", db::Value::character(shift->endtime));
}

TimeCellOutcome LeaveLines::timeLeft(int row, TimeCell cell, int pCondflag)
{
    if (row < 0 || row >= lines_.rowCount())
        return {};
    // The time rule works on a copy of all the lines and puts new days into that copy. Only the
    // edited line's days and the header's total are carried back, each only when the outcome
    // reports it.
    std::vector<LeaveLine> lines;
    lines.reserve(size_t(lines_.rowCount()));
    for (int p = 0; p < lines_.rowCount(); ++p)
        lines.push_back({text(p, "worktype"), text(p, "sttime"), text(p, "endtime"), number(p, "srday"), false});
    const QString typed = cell == TimeCell::Start ? lines[size_t(row)].sttime : lines[size_t(row)].endtime;
    const TimeCellOutcome outcome = timeCellLeft(TimeCellHook::LeaveDocument, lines, size_t(row), cell, typed,
                                                 pCondflag, shiftsOnly(), options_.fraction);
    if (outcome.daysWritten)
        set(row, "srday", db::Value::numeric(lines[size_t(row)].srday));
    if (outcome.total && header_.hasCurrentRow() && header_.value("srtday").toNumber() != *outcome.total)
        (void)header_.setValue("srtday", db::Value::numeric(*outcome.total));
    return outcome;
}

// Moves to `row` first, because the state, the value and the original are those of the current
// row. An appended row answers before the comparison, whatever its days are.
bool LeaveLines::hoursFollowDays(int row)
{
    lines_.goTo(row);
    if (lines_.state() == db::RowState::Appended)
        return true;
    const int days = lines_.fieldIndex("srday");
    return lines_.value(days) != lines_.original(days);
}

void LeaveLines::convertHours(int row)
{
    const shifts::ShiftCalendar calendar = shiftsOnly();
    const double hours = leaveHours(number(row, "srday"), options_.hours, calendar.shift(text(row, "worktype")));
    set(row, "srhour", db::Value::numeric(hours));
}

void LeaveLines::daysLeft(int row, bool editing)
{
    if (editing && row >= 0 && row < lines_.rowCount() && hoursFollowDays(row))
        convertHours(row);
}

// The order of the steps matters: unwanted lines go first so that they take no number and add no
// days, and the header is written last, from the lines as they will be saved. A failed step
// returns at once and leaves the changes already made in the row sets.
db::Status LeaveLines::prepareSave(const QString& srno)
{
    // Dropped from the last up, so the positions of the lines before stay as they are.
    for (int p = lines_.rowCount() - 1; p >= 0; --p) {
        if (number(p, "line_no") != 0 && date(p, "tradedate").isValid())
            continue;
        lines_.goTo(p);
        if (db::Status s = lines_.deleteRow(); !s)
            return s;
    }
    std::vector<int> order(size_t(lines_.rowCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return date(a, "tradedate") < date(b, "tradedate"); });

    const core::LeaveLineStamp stamp{srno, header_.value("salesno").toText(), header_.value("srtype").toText()};
    std::vector<core::LeaveLineDays> days;
    days.reserve(order.size());
    // One calendar serves the whole loop, where `convertHours` would read the shifts again for
    // each line.
    const shifts::ShiftCalendar calendar = shiftsOnly();
    for (size_t item = 0; item < order.size(); ++item) {
        const int p = order[item];
        set(p, "line_no", db::Value::numeric(double(item + 1)));
        if (hoursFollowDays(p))
            set(p, "srhour",
                db::Value::numeric(leaveHours(number(p, "srday"), options_.hours, calendar.shift(text(p, "worktype")))));
        // `set` does not move when the value is unchanged, so the row is chosen explicitly before
        // the stamp, which is given no position.
        lines_.goTo(p);
        if (db::Status s = core::stampLeaveLine(lines_, stamp); !s)
            return s;
        days.push_back({date(p, "tradedate"), number(p, "srday")});
    }
    lines_.top();
    return core::writeLeaveHeaderTotals(header_, core::leaveHeaderFromLines(days));
}

// The parts of the answer are independent: an unknown employee leaves only the department blank,
// and an unknown shift or a missing schedule row leaves only the times blank. One calendar serves
// both branches, since `calendarOf` loads the shifts along with the employee's schedule rows.
LeaveLines::DayOpening LeaveLines::dayOpening(const QString& salesno, const QDate& day, const QString& worktype)
{
    DayOpening opening;
    punches::AttendanceStore store(db_);
    const std::vector<personnel::EmployeeRecord> employees = store.employeesNumbered(text::trimRight(salesno));
    if (!employees.empty())
        opening.deptno = employees.front().deptno;
    const shifts::ShiftCalendar calendar = calendarOf(salesno);
    if (!options_.timesFromSchedule) {
        if (const shifts::ShiftRecord* shift = calendar.shift(worktype)) {
            opening.sttime = shift->sttime;
            opening.endtime = shift->endtime;
        }
    } else if (const shifts::ScheduleRow* row = calendar.scheduleRowOf(salesno, day, worktype)) {
        opening.sttime = row->sttime2;
        opening.endtime = row->endtime2;
    }
    return opening;
}

} // namespace deruriro::absence
