/*
 * Turns a month of stored schedule rows into a grid of employees by days and keeps the grid in
 * step with the detail rows behind it. load gathers employees, schedule rows and leave lines in
 * locals and fills the roster only once the last read has succeeded. Callers then edit the detail
 * rows and ask for a redraw, which rebuilds cell text from the first detail row of a day and a
 * fresh read of the leave lines. Redraws write through setCell, which finds the mirrored table row
 * by roster index, so both must keep the same row order.
 */
#include "modules/roster.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace deruriro::modules {
namespace {

const QString kVk = u"VK"_qs;
const QString kRz = u"RZ"_qs;

// Keys are compared in trimmed form on both sides, so a padded value from a table matches a typed
// one. Any new lookup by employee or shift has to go through the same trimming.
QString key(QStringView s) { return s.trimmed().toString(); }

struct Employee {
    QString salesno;
    QString deptno;
};

} // namespace

RosterSettings rosterSettings(const core::Settings& settings)
{
    using core::Mark;
    RosterSettings s;
    s.restMarksShown = settings.character(Mark::RestFromSchedule) != u'0';
    s.timesFromSchedule = settings.isOn(Mark::TimesFromSchedule);
    // A never-saved string holds the filler '0' here; that counts as no marker.
    s.restMarker = settings.enteredText(Mark::WizardRestMark).trimmed();
    s.leaveMarker = settings.enteredText(Mark::WizardLeaveMark).trimmed();
    s.dateFormat = core::dateFormatFromSetting(settings.character(Mark::DateFormat));
    return s;
}

QStringList listItems(const QString& list)
{
    QStringList items;
    for (const QString& item : list.split(u','))
        if (const QString t = item.trimmed(); !t.isEmpty())
            items << t;
    return items;
}

// Only the key is trimmed here; the items must already be trimmed, as listItems leaves them. The
// comparison is case-sensitive.
bool inList(const QStringList& items, QStringView key) { return items.contains(key.trimmed().toString()); }

Roster::Roster(db::Database& db, RosterSettings settings, const QDate& today)
    : db_(db), settings_(std::move(settings)), year_(today.year()), month_(today.month())
{
}

QDate Roster::dateOf(int day) const
{
    return day >= 1 && day <= lastDay() ? QDate(year_, month_, day) : QDate();
}

int Roster::rowOf(QStringView salesno) const
{
    // rows_ holds keys that load has already trimmed, so only the argument needs it.
    const QString k = key(salesno);
    if (k.isEmpty())
        return -1;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].salesno == k)
            return int(r);
    return -1;
}

int Roster::firstDetailRow(QStringView salesno, const QDate& date) const
{
    const QString k = key(salesno);
    // The scan runs in entry order, which is what makes the first of several rows on a day the one
    // that counts. Detail rows keep salesno as stored, hence the trim on both sides.
    for (size_t i = 0; i < detail_.size(); ++i)
        if (detail_[i].datadate == date && key(detail_[i].salesno) == k)
            return int(i);
    return -1;
}

// The order is shift, rest marker, leave marker, and the cut comes last, so a long shift crowds
// out the markers from the right. With one-byte markers "*" and "#", shift "ABCD" on a rest day
// with leave gives "ABCD*#", cut to "ABCD*".
QString Roster::cellText(const QString& shift, bool rest, bool leave) const
{
    QString text = shift.trimmed();
    if (rest && settings_.restMarksShown)
        text += settings_.restMarker;
    if (leave)
        text += settings_.leaveMarker;
    return text::cutToWidth(text, kRosterCellWidth);
}

db::Status Roster::load(const RosterChoice& choice)
{
    const QDate first(choice.year, choice.month, 1);
    // A month that is no real date returns before anything is cleared, so the roster loaded
    // earlier stays as it was.
    if (!first.isValid())
        return db::Error{db::ErrorKind::BadValue,
                         QCoreApplication::translate("modules::roster", "月份輸入錯誤，請重新輸入")};
    // From here the former roster is gone. If a read below fails, year_ and month_ already name
    // the new month while rows_ and detail_ are empty.
    year_ = choice.year;
    month_ = choice.month;
    rows_.clear();
    detail_.clear();
    snapshot_.clear();
    departments_.clear();
    const QDate last(year_, month_, first.daysInMonth());
    const QStringList employeeList = listItems(choice.employees);
    const QStringList departmentList = listItems(choice.departments);

    // The active punching employees, each key once (the first row of a key stands for it, so a
    // key stored twice never doubles its schedule rows).
    db::Select active(db_, kRz, u"SALES"_qs);
    // The order by salesno becomes the order of the roster rows, and through them of the mirrored
    // table.
    active.fields({u"salesno"_qs, u"deptno"_qs})
        .equals(u"npaytype"_qs, db::Value::logical(false))
        .equals(u"leftdate"_qs, db::Value::date(QDate()))
        .equals(u"kclock"_qs, db::Value::logical(true))
        .orderBy(u"salesno"_qs);
    if (employeeList.isEmpty())
        active.between(u"salesno"_qs, db::Value::character(text::cutToWidth(choice.rangeFrom, 10)),
                       db::Value::character(text::cutToWidth(choice.rangeTo, 10)));
    std::vector<Employee> employees;
    QSet<QString> seen;
    {
        db::Rows rows = active.rows();
        for (const db::Row& r : rows) {
            Employee e{key(r.text(0)), key(r.text(1))};
            if (seen.contains(e.salesno))
                continue;
            seen.insert(e.salesno);
            // The department is recorded before the list filters, so departmentOf also answers for
            // employees this query read but the choice then leaves out.
            departments_.insert(e.salesno, e.deptno);
            if (!employeeList.isEmpty() && !inList(employeeList, e.salesno))
                continue;
            // This tests the employee's present department from SALES, not the one stored in a
            // schedule row. An employee without a department drops out as soon as a department
            // list is given.
            if (!departmentList.isEmpty() && (e.deptno.isEmpty() || !inList(departmentList, e.deptno)))
                continue;
            employees.push_back(e);
        }
        if (!rows.ok())
            return rows.error();
    }

    // Needed to tell an employee who was never scheduled, who gets an empty row, from one
    // scheduled only in other months, who is left out. The month's rows alone cannot show that
    // difference.
    QSet<QString> scheduled; // employees with a row of any date
    {
        db::Rows rows = db::Select(db_, kVk, u"STITEM"_qs).fields({u"salesno"_qs}).unordered().rows();
        for (const db::Row& r : rows)
            scheduled.insert(key(r.text(0)));
        if (!rows.ok())
            return rows.error();
    }
    QHash<QString, std::vector<shifts::ScheduleRow>> monthRows; // entry order
    {
        // This read does not ask for unordered(), unlike those that only fill sets: the sequence
        // within each employee decides which row of a day is the first.
        db::Rows rows = db::Select(db_, kVk, u"STITEM"_qs)
                            .fields(punches::scheduleRowFields())
                            .withRowId()
                            .between(u"datadate"_qs, db::Value::date(first), db::Value::date(last))
                            .rows();
        for (const db::Row& r : rows) {
            shifts::ScheduleRow s = punches::scheduleRowWithId(r);
            monthRows[key(s.salesno)].push_back(std::move(s));
        }
        if (!rows.ok())
            return rows.error();
    }
    // The key is employee and day without the shift, so on a load a leave line of any shift marks
    // its day. The redraws compare the shift as well.
    QSet<QPair<QString, int>> leaveDays;
    {
        db::Rows rows = db::Select(db_, kVk, u"SRITEM"_qs)
                            .fields({u"salesno"_qs, u"tradedate"_qs})
                            .between(u"tradedate"_qs, db::Value::date(first), db::Value::date(last))
                            .unordered()
                            .rows();
        for (const db::Row& r : rows)
            leaveDays.insert({key(r.text(0)), r.value(1, db::FieldType::Date).toDate().day()});
        if (!rows.ok())
            return rows.error();
    }

    for (const Employee& e : employees) {
        const auto stored = monthRows.constFind(e.salesno);
        // Rows with a blank tradeno count here although they are skipped below, so an employee who
        // has only such rows this month is listed with no shifts in the cells.
        const bool hasMonthRows = stored != monthRows.cend() && !stored->empty();
        if (scheduled.contains(e.salesno) && !hasMonthRows)
            continue;
        RosterRow row;
        row.salesno = e.salesno;
        if (hasMonthRows) {
            for (const shifts::ScheduleRow& s : *stored) {
                if (s.tradeno.trimmed().isEmpty())
                    continue;
                // The date range of the query keeps the index within 0 to 30. When a day has
                // several rows, each overwrites the cell, while detail_ keeps them all.
                row.cells[s.datadate.day() - 1] = text::cutToWidth(s.worktype.trimmed(), kRosterCellWidth);
                // A copy, because the rest-marker pass below still reads the stored rows in
                // monthRows.
                shifts::ScheduleRow d = s;
                d.deptno = e.deptno; // the employee's department now, not the stored one
                detail_.push_back(std::move(d));
            }
        }
        rows_.push_back(std::move(row));
    }

    // One rest marker for each detail row whose first stored row of that employee, date and shift
    // is a rest day.
    if (settings_.restMarksShown && !settings_.restMarker.isEmpty()) {
        for (const shifts::ScheduleRow& d : detail_) {
            const std::vector<shifts::ScheduleRow>& stored = monthRows[key(d.salesno)];
            // The search covers all stored rows, also those with a blank tradeno that never became
            // detail rows. Say the 5th has shift A without a tradeno and restmark 1, then A with a
            // tradeno and restmark 0: the detail row is the second, but the first one matches and
            // the marker is added.
            for (const shifts::ScheduleRow& s : stored) {
                if (s.datadate != d.datadate || key(s.worktype) != key(d.worktype))
                    continue;
                if (s.restmark == 1) {
                    QString& cell = rows_[rowOf(d.salesno)].cells[d.datadate.day() - 1];
                    cell = text::cutToWidth(cell + settings_.restMarker, kRosterCellWidth);
                }
                // The first match settles it whatever its flag; later rows of the same date and
                // shift are not consulted.
                break;
            }
        }
    }
    // This runs after the rest markers so that the parts stand in the same order as in cellText. A
    // day without a shift gets the marker alone.
    if (!settings_.leaveMarker.isEmpty())
        for (RosterRow& row : rows_)
            for (int day = 1; day <= last.day(); ++day)
                if (leaveDays.contains({row.salesno, day}))
                    row.cells[day - 1] = text::cutToWidth(row.cells[day - 1] + settings_.leaveMarker, kRosterCellWidth);

    // The snapshot is a separate copy, so edits made through detail() leave it as loaded.
    snapshot_ = detail_;
    writeTable();
    return {};
}

// The return value tells the redraws whether to report the cell, and equal text leaves the table
// untouched. Neither index is checked: row must lie in rows_ and day in 1 to 31. Empty text is
// written too, since that is how a day is blanked in the table.
bool Roster::setCell(int row, int day, const QString& text)
{
    QString& cell = rows_[row].cells[day - 1];
    if (cell == text)
        return false;
    cell = text;
    if (table_ && table_->goTo(row))
        (void)table_->setValue(u"day%1"_qs.arg(day), db::Value::character(text));
    return true;
}

void Roster::writeTable()
{
    if (!table_)
        return;
    // The table is rebuilt in the order of rows_, which lets setCell and removeEmployee use a
    // roster index as the table row. Only salesno and the filled days are set.
    table_->deleteAllRows();
    for (const RosterRow& row : rows_) {
        table_->appendRow();
        (void)table_->setValue(u"salesno", db::Value::character(row.salesno));
        for (int day = 1; day <= kRosterDays; ++day)
            if (!row.cells[day - 1].isEmpty())
                (void)table_->setValue(u"day%1"_qs.arg(day), db::Value::character(row.cells[day - 1]));
    }
    table_->top();
}

db::Result<std::vector<RosterCell>> Roster::redrawCell(QStringView salesno, int day)
{
    const int row = rowOf(salesno);
    const QDate date = dateOf(day);
    if (row < 0 || !date.isValid())
        return std::vector<RosterCell>{};
    const int d = firstDetailRow(salesno, date);
    // A day without a detail row has an empty shift, and the leave count then looks for a line
    // whose worktype is empty.
    const QString shift = d < 0 ? QString() : detail_[d].worktype.trimmed();
    const bool rest = d >= 0 && detail_[d].restmark == 1;
    db::Result<qint64> leave = db::Select(db_, kVk, u"SRITEM"_qs)
                                   .equals(u"salesno"_qs, db::Value::character(key(salesno)))
                                   .equals(u"tradedate"_qs, db::Value::date(date))
                                   .equals(u"worktype"_qs, db::Value::character(shift))
                                   .count();
    // The error returns before setCell, so a failed count leaves the cell and the table unchanged.
    if (!leave)
        return leave.error();
    std::vector<RosterCell> changed;
    if (setCell(row, day, cellText(shift, rest, *leave > 0)))
        changed.push_back({row, day});
    return changed;
}

db::Result<std::vector<RosterCell>> Roster::redrawRow(QStringView salesno)
{
    const int row = rowOf(salesno);
    if (row < 0)
        return std::vector<RosterCell>{};
    // One query fetches the month's leave lines instead of a count for each day. A line for shift
    // A on the 5th is held as {5, "A"}; if the first detail row that day has shift B, the lookup
    // misses and no leave marker is added.
    QSet<QPair<int, QString>> leaves; // day and shift
    {
        db::Rows rows = db::Select(db_, kVk, u"SRITEM"_qs)
                            .fields({u"tradedate"_qs, u"worktype"_qs})
                            .equals(u"salesno"_qs, db::Value::character(key(salesno)))
                            .between(u"tradedate"_qs, db::Value::date(firstDay()), db::Value::date(dateOf(lastDay())))
                            .unordered()
                            .rows();
        for (const db::Row& r : rows)
            leaves.insert({r.value(0, db::FieldType::Date).toDate().day(), key(r.text(1))});
        if (!rows.ok())
            return rows.error();
    }
    std::vector<RosterCell> changed;
    for (int day = 1; day <= lastDay(); ++day) {
        const int d = firstDetailRow(salesno, dateOf(day));
        const QString shift = d < 0 ? QString() : detail_[d].worktype.trimmed();
        const bool rest = d >= 0 && detail_[d].restmark == 1;
        if (setCell(row, day, cellText(shift, rest, leaves.contains({day, shift}))))
            changed.push_back({row, day});
    }
    return changed;
}

db::Result<std::vector<RosterCell>> Roster::redrawAll()
{
    std::vector<RosterCell> changed;
    for (size_t r = 0; r < rows_.size(); ++r) {
        db::Result<std::vector<RosterCell>> row = redrawRow(QString(rows_[r].salesno));
        // An error ends the loop and is returned alone; the rows before it stay redrawn.
        if (!row)
            return row.error();
        changed.insert(changed.end(), row->begin(), row->end());
    }
    return changed;
}

void Roster::removeEmployee(QStringView salesno)
{
    const int row = rowOf(salesno);
    if (row < 0)
        return;
    // The key is copied before any erasing, because salesno may be a view into a string of detail_
    // or rows_.
    const QString k = key(salesno);
    std::erase_if(detail_, [&](const shifts::ScheduleRow& d) { return key(d.salesno) == k; });
    // Later employees move up by one, so row numbers obtained earlier, including those in a
    // RosterCell, no longer fit. The table row of the same index is deleted below to keep the two
    // aligned.
    rows_.erase(rows_.begin() + row);
    if (table_ && table_->goTo(row)) {
        (void)table_->deleteRow();
        table_->top();
    }
}

} // namespace deruriro::modules
