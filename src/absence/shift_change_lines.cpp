/*
 * Fills empty cells of one line, addressed by its position in the row set. Each write first moves
 * the row set to that position, because setValue acts on the current row, so a fill leaves it
 * standing there. The old shift has two sources, and the first to give a non-empty one wins.
 */
#include "absence/shift_change_lines.h"

#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "shifts/shift_lookup.h"

namespace deruriro::absence {

QString ShiftChangeLines::text(int position, const char* field) const
{
    return lines_.valueAt(position, lines_.fieldIndex(field)).toText();
}

void ShiftChangeLines::setOldShift(int position, const QString& shift)
{
    // An empty shift counts as no answer, which keeps the cell open for the other source.
    if (shift.isEmpty() || !lines_.goTo(position))
        return;
    (void)lines_.setValue("oworktype", db::Value::character(shift));
}

void ShiftChangeLines::lineNumberEntered(int position)
{
    const int field = lines_.fieldIndex("line_no");
    if (lines_.valueAt(position, field).toNumber() != 0 || !lines_.goTo(position))
        return;
    (void)lines_.setValue(field, db::Value::numeric(position + 1));
}

void ShiftChangeLines::dateEntered(int position, const QDate& today)
{
    const int field = lines_.fieldIndex("datadate");
    if (lines_.valueAt(position, field).toDate().isValid() || !lines_.goTo(position))
        return;
    (void)lines_.setValue(field, db::Value::date(today));
}

void ShiftChangeLines::employeeLeft(int position)
{
    const QString salesno = text::trimRight(text(position, "salesno"));
    if (salesno.isEmpty() || !text(position, "oworktype").isEmpty())
        return;
    punches::AttendanceStore store(db_);
    // Should several employees carry the number, the first one returned decides.
    const auto employees = store.employeesNumbered(salesno);
    if (!employees.empty())
        setOldShift(position, employees.front().worktype);
}

void ShiftChangeLines::scheduleStep(int position)
{
    const QString salesno = text::trimRight(text(position, "salesno"));
    const QDate date = lines_.valueAt(position, lines_.fieldIndex("datadate")).toDate();
    if (salesno.isEmpty() || !date.isValid() || !text(position, "oworktype").isEmpty())
        return;
    punches::AttendanceStore store(db_);
    // This employee's schedule rows are all that firstRowOfDay needs here, so the other inputs
    // stay empty.
    const shifts::ShiftCalendar calendar({}, store.scheduleRowsOf(salesno), {}, {});
    if (const shifts::ScheduleRow* row = calendar.firstRowOfDay(salesno, date))
        setOldShift(position, row->worktype);
}

} // namespace deruriro::absence
