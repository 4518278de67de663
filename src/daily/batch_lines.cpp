/*
 * Applies the attendance line rules to the rows of an open row set. A cell event reads its row
 * into an AttendanceLine, a rule function works on that copy, and the outcome goes back into the
 * row, so a refused or failed step leaves the row as it was. Rules that need the employee,
 * schedule, rest dates and shifts get them read afresh from the database for that one line. The
 * cell methods ignore a position outside the rows, and each move to another row is made under a
 * CurrentRowGuard.
 */
#include "daily/batch_lines.h"

#include "core/clock_time.h"
#include "core/document_lines.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/leave_conversion.h"

#include <algorithm>
#include <numeric>

namespace deruriro::daily {
namespace {

// Reads by position from a const row set, so reading a line needs no goTo().
QString textAt(const db::RowSet& rows, int position, const char* field)
{
    return rows.valueAt(position, rows.fieldIndex(field)).toText();
}

double numberAt(const db::RowSet& rows, int position, const char* field)
{
    return rows.valueAt(position, rows.fieldIndex(field)).toNumber();
}

// A number for a field of either numeric kind.
db::Value numberFor(const db::RowSet& rows, const char* field, double v)
{
    // The field's own type decides: an integer field gets the value with its fraction cut off (2.7
    // becomes 2), any other the double as it is. The field must exist in the row set, as its index
    // is used directly.
    const int f = rows.fieldIndex(field);
    return rows.fields().at(size_t(f)).field.type == db::FieldType::Integer ? db::Value::integer(qint32(v))
                                                                           : db::Value::numeric(v);
}

db::Error readError(const QString& message)
{
    return {db::ErrorKind::Engine, message, message};
}

} // namespace

// Copies more than write() puts back: the keys, the date, the line number and the remark are there
// for the rules to read. Flags and minute-like counts become int, while line_no and addno stay
// double and can hold a fraction.
punches::AttendanceLine lineAt(const db::RowSet& lines, int position)
{
    punches::AttendanceLine l;
    l.tradeno = textAt(lines, position, "tradeno");
    l.datadate = lines.valueAt(position, lines.fieldIndex("datadate")).toDate();
    l.salesno = textAt(lines, position, "salesno");
    l.incardno = textAt(lines, position, "incardno");
    l.line_no = numberAt(lines, position, "line_no");
    l.deptno = textAt(lines, position, "deptno");
    l.worktype = textAt(lines, position, "worktype");
    l.holdchk = int(numberAt(lines, position, "holdchk"));
    l.sttime = textAt(lines, position, "sttime");
    l.endtime = textAt(lines, position, "endtime");
    l.addtime = textAt(lines, position, "addtime");
    l.outtime = textAt(lines, position, "outtime");
    l.addno = numberAt(lines, position, "addno");
    l.lateno = int(numberAt(lines, position, "lateno"));
    l.leftno = int(numberAt(lines, position, "leftno"));
    l.rem = textAt(lines, position, "rem");
    l.clsmark = int(numberAt(lines, position, "clsmark"));
    l.rintime = textAt(lines, position, "rintime");
    l.nochk = int(numberAt(lines, position, "nochk"));
    return l;
}

// The header is asked again at each calculation, so a changed nosum counts from the next cell on.
// Without a current header row the answer is false and calculation stays automatic. The header is
// captured by reference and must outlive this object.
BatchLines::BatchLines(db::Database& db, db::RowSet& header, db::RowSet& lines, EditorOptions options)
    : BatchLines(db, [&header] { return header.hasCurrentRow() && header.value("nosum").toNumber() == 1; }, lines,
                 std::move(options))
{
}

// The database and the row set are kept by reference and must outlive this object; noAutoCalc must
// hold a callable function, since it is called without a test.
BatchLines::BatchLines(db::Database& db, std::function<bool()> noAutoCalc, db::RowSet& lines, EditorOptions options)
    : db_(db), noAutoCalc_(std::move(noAutoCalc)), lines_(lines), options_(std::move(options))
{
}

bool BatchLines::noAutoCalc() const { return noAutoCalc_(); }

// Needs an employee number and a valid date in the line; both callers test for them first.
db::Result<BatchLines::Records> BatchLines::records(const punches::AttendanceLine& line) const
{
    punches::AttendanceStore store(db_);
    std::vector<personnel::EmployeeRecord> employees = store.employeesNumbered(line.salesno);
    std::vector<shifts::ScheduleRow> rows = store.scheduleRowsOf(line.salesno);
    std::vector<shifts::RestDate> rest = store.restDatesOn(line.datadate);
    // The shift table is a short list of codes; the schedule is what grows.
    std::vector<shifts::ShiftRecord> shifts = store.shifts();
    // Asked once after all four reads: a failure gives an error in place of the records, so no
    // rule calculates from half of them.
    if (!store.readFailure().isEmpty())
        return readError(store.readFailure());
    return Records{shifts::ShiftCalendar(std::move(shifts), std::move(rows), std::move(rest), options_.schedule),
                   personnel::EmployeeDirectory(std::move(employees))};
}

// Puts back only the fields the rules work out. A rule that changed another field of the copy,
// such as salesno or datadate, would see that change lost unless it is added here.
void BatchLines::write(int position, const punches::AttendanceLine& line)
{
    db::CurrentRowGuard keep(lines_);
    if (!lines_.goTo(position))
        return;
    // Each of these is refused only for a value its field cannot hold, which the rules never give.
    (void)lines_.setValue("deptno", db::Value::character(line.deptno));
    (void)lines_.setValue("incardno", db::Value::character(line.incardno));
    (void)lines_.setValue("worktype", db::Value::character(line.worktype));
    (void)lines_.setValue("holdchk", numberFor(lines_, "holdchk", line.holdchk));
    (void)lines_.setValue("sttime", db::Value::character(line.sttime));
    (void)lines_.setValue("endtime", db::Value::character(line.endtime));
    (void)lines_.setValue("addtime", db::Value::character(line.addtime));
    (void)lines_.setValue("outtime", db::Value::character(line.outtime));
    (void)lines_.setValue("addno", numberFor(lines_, "addno", line.addno));
    (void)lines_.setValue("lateno", numberFor(lines_, "lateno", line.lateno));
    (void)lines_.setValue("leftno", numberFor(lines_, "leftno", line.leftno));
}

void BatchLines::lineNumberEntered(int position, bool editing)
{
    if (position < 0 || position >= lines_.rowCount())
        return;
    // No value from the rule means the number in the row stays; the position handed over counts
    // from 0.
    if (const std::optional<double> number = lineNumberOnEntry(numberAt(lines_, position, "line_no"), position, editing)) {
        db::CurrentRowGuard keep(lines_);
        if (lines_.goTo(position))
            (void)lines_.setValue("line_no", numberFor(lines_, "line_no", *number));
    }
}

void BatchLines::dateEntered(int position, bool editing, const QDate& today)
{
    if (!editing || position < 0 || position >= lines_.rowCount())
        return;
    // A date already there is kept; only an empty or invalid one is filled with the caller's
    // today.
    if (lines_.valueAt(position, lines_.fieldIndex("datadate")).toDate().isValid())
        return;
    db::CurrentRowGuard keep(lines_);
    if (lines_.goTo(position))
        (void)lines_.setValue("datadate", db::Value::date(today));
}

// An empty message means there is nothing to report, also when the line still lacks its employee
// or date. If the records cannot be read, the row stays untouched and the reason comes back as a
// Stop message.
core::Message BatchLines::employeeLeft(int position, bool editing)
{
    if (!editing || position < 0 || position >= lines_.rowCount())
        return {};
    punches::AttendanceLine line = lineAt(lines_, position);
    if (text::trimBlanks(line.salesno).isEmpty() || !line.datadate.isValid())
        return {};
    const db::Result<Records> found = records(line);
    if (!found)
        return {core::MessageKind::Stop, found.error().message};
    employeeCellLeft(line, editing, options_.lineEdit, found->calendar, found->employees, options_.restFlagFromCalendar);
    write(position, line);
    return {};
}

// Text that is no time is refused before anything is read or written. After that the typed time
// matters more than the records: where they are missing or unreadable, the rule still runs, with
// empty ones.
punches::CellCheck BatchLines::timeCellLeft(int position, punches::EditedCell cell, const QString& text, bool editing)
{
    if (!editing || position < 0 || position >= lines_.rowCount())
        return {};
    punches::AttendanceLine line = lineAt(lines_, position);
    if (!core::isTimeCellText(text))
        return {false, punches::badPunchTimeMessage()};
    std::optional<Records> found;
    core::Message failure;
    // The same test as in employeeLeft(), but here a line without employee or date goes on instead
    // of ending the method.
    if (!text::trimBlanks(line.salesno).isEmpty() && line.datadate.isValid()) {
        db::Result<Records> read = records(line);
        if (read)
            found = std::move(read).value();
        else
            failure = {core::MessageKind::Stop, read.error().message};
    }
    const Records none;
    const Records& use = found ? *found : none;
    // The daily:: is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name.
    punches::CellCheck check =
        daily::timeCellLeft(line, cell, text, editing, noAutoCalc(), options_.lineEdit, use.calendar, use.employees);
    // An accepted time is written even after a failed read, and the message then tells of that
    // failure, or is empty if there was none. A refused one leaves the row alone and keeps the
    // rule's own message.
    if (check.accepted) {
        write(position, line);
        check.message = failure;
    }
    return check;
}

void BatchLines::overtimeHoursEntered(int position, bool editing)
{
    if (position < 0 || position >= lines_.rowCount())
        return;
    const punches::AttendanceLine line = lineAt(lines_, position);
    // The rule sees the whole line but only addno is written, and nothing at all when it gives no
    // value. No records are read for this cell.
    if (const std::optional<double> hours =
            overtimeHoursOnEntry(line, editing, noAutoCalc(), options_.lineEdit.hourDecimals)) {
        db::CurrentRowGuard keep(lines_);
        if (lines_.goTo(position))
            (void)lines_.setValue("addno", numberFor(lines_, "addno", *hours));
    }
}

// Takes no position, unlike the cell methods: the whole row set is handed over, with tradeno as
// the field name that goes with the number.
void BatchLines::prepareSave(const QString& number)
{
    core::dropAndNumberLines(lines_, "tradeno", number);
}

} // namespace deruriro::daily
