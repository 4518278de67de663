/*
 * Builds and prints a half-month attendance table with four rows per employee (shift, in, out,
 * exception code) and one column per day of the month. crossTabDays gathers a flat list of
 * employee-days from the schedule, lays punch lines and then leave over it, and ends by coding
 * every day with exceptionCode. crossTabMonth turns that list on its side, and printMonthCrossTab
 * loads the records, runs both and feeds the rows to the print run. The overlay order matters,
 * because later sources overwrite earlier ones and the code is judged on the finished day.
 */
#include "reports/month_crosstab.h"

#include "core/program_decimals.h"
#include "personnel/employee_selection.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "reports/options_from_settings.h"
#include "shifts/print_runs.h"
#include "shifts/rest_calendar.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <map>

namespace deruriro::reports {
namespace {

using DayKey = std::pair<QString, qint64>;
constexpr int kNoteWidth = 20; // restnote C(20)

// Unlike the days' own fields, the date is not checked here; callers pass days already known to be
// valid and in the period.
DayKey keyOf(QStringView salesno, const QDate& day)
{
    return {text::trimRight(salesno), day.toJulianDay()};
}

bool present(const QString& s)
{
    return !text::trimBlanks(s).isEmpty();
}

// A value beginning with a NUL character counts as no time, and one of blanks alone is trimmed to
// empty.
QString timeOf(const QString& time)
{
    return time.isEmpty() || time.front() == QChar(0) ? QString() : text::trimRight(time);
}

// Both ends are inclusive and compared in Big5 order, the order the sorts below also use.
class Bounds {
public:
    Bounds(const QString& from, const QString& to) : from_(personnel::keyBound(from)), to_(personnel::keyBound(to)) {}
    bool holds(QStringView key) const { return text::compareBig5(key, from_) >= 0 && text::compareBig5(key, to_) <= 0; }

private:
    QString from_, to_;
};

bool byDayThenEmployee(const QDate& da, const QString& a, const QDate& db, const QString& b)
{
    return da != db ? da < db : text::compareBig5(a, b) < 0;
}

} // namespace

// The first half is days 1 to 15 (14 added to the first), the second runs from day 16 to the
// month's end: in a 30-day month 29 is added, giving the 30th. A key that yields no month gives
// nullopt.
std::optional<std::pair<QDate, QDate>> crossTabPeriod(QStringView monthKey, MonthHalf half, core::DateFormat format)
{
    const std::optional<QDate> first = core::monthFirstDay(monthKey, format);
    if (!first)
        return std::nullopt;
    if (half == MonthHalf::First)
        return std::pair{*first, first->addDays(14)};
    return std::pair{first->addDays(15), first->addDays(shifts::monthDays(monthKey, format) - 1)};
}

// The first test that applies wins, so a day carries one code at most: one both late and left
// early gets B, never D. A rest day is coded J if it has a punch and otherwise nothing, before
// leave is looked at; a leave note then silences all the remaining codes. `holdchk` and `restnote`
// must be final before the call.
QString exceptionCode(const CrossTabDay& d)
{
    const bool in = present(d.sttime), out = present(d.endtime);
    if (d.holdchk != 0)
        return in || out ? u"J"_qs : QString();
    if (present(d.restnote))
        return {};
    if (!in && !out)
        return u"A"_qs;
    if (in != out)
        return u"F"_qs;
    if (d.lateno > 0)
        return u"B"_qs;
    if (d.leftno > 0)
        return u"D"_qs;
    return {};
}

// Five heading fields and 31 day fields, whatever the month's length or half. crossTabValues
// returns bare values without names, so the two functions must keep the same order.
std::vector<db::FieldDef> crossTabFields()
{
    const auto c = [](const QString& n, int w) { return db::FieldDef{n, db::FieldType::Character, w, 0}; };
    std::vector<db::FieldDef> f{c(u"salesno"_qs, 10), c(u"salesname"_qs, 20), c(u"deptno"_qs, 10),
                                c(u"deptname"_qs, 20), c(u"wkmemo"_qs, 10)};
    for (int d = 1; d <= 31; ++d)
        f.push_back(c(u"date"_qs + QString::number(d), 8));
    return f;
}

std::vector<db::Value> crossTabValues(const CrossTabRow& r)
{
    std::vector<db::Value> v;
    for (const QString* s : {&r.salesno, &r.salesname, &r.deptno, &r.deptname, &r.wkmemo})
        v.push_back(db::Value::character(*s));
    for (const QString& cell : r.dates)
        v.push_back(db::Value::character(cell));
    return v;
}

std::vector<CrossTabDay> crossTabDays(const DailyReportRecords& records, const CrossTabRequest& request,
                                      const CrossTabOptions& options)
{
    const personnel::EmployeeDirectory employees(records.employees);
    const shifts::ShiftCalendar calendar(records.shifts, records.scheduleRows, records.restDates, options.schedule);
    const Bounds sales(request.salesFrom, request.salesTo);
    const Bounds departments(request.deptFrom, request.deptTo);
    const auto inPeriod = [&](const QDate& day) { return day.isValid() && request.from <= day && day <= request.to; };
    QHash<QString, QString> deptNames;
    // For a department number listed twice the first name is kept.
    for (const Department& d : records.departments)
        if (!deptNames.contains(text::trimRight(d.deptno)))
            deptNames.insert(text::trimRight(d.deptno), d.deptname);
    const auto deptName = [&](const QString& deptno) { return deptNames.value(text::trimRight(deptno)); };
    const auto nameOf = [&](const QString& salesno) {
        const personnel::EmployeeRecord* e = employees.find(salesno);
        return e ? e->salesname : QString();
    };

    std::vector<CrossTabDay> days;
    // Positions are stored, not pointers, since `days` grows and may move its elements.
    QHash<DayKey, size_t> first;
    // Several rows may share an employee-day, but the index keeps the first, so punch lines and
    // leave later change that one alone. The returned reference holds only until the next add.
    const auto add = [&](CrossTabDay day) -> CrossTabDay& {
        const DayKey key = keyOf(day.salesno, day.datadate);
        if (!first.contains(key))
            first.insert(key, days.size());
        days.push_back(std::move(day));
        return days.back();
    };

    if (options.schedule.multiShift) {
        std::vector<const shifts::ScheduleRow*> scheduled;
        for (const shifts::ScheduleRow& r : records.scheduleRows)
            if (sales.holds(r.salesno) && inPeriod(r.datadate))
                scheduled.push_back(&r);
        std::stable_sort(scheduled.begin(), scheduled.end(), [](const auto* a, const auto* b) {
            return byDayThenEmployee(a->datadate, a->salesno, b->datadate, b->salesno);
        });
        for (const shifts::ScheduleRow* r : scheduled) {
            CrossTabDay day;
            day.datadate = r->datadate;
            day.salesno = text::trimRight(r->salesno);
            day.salesname = nameOf(r->salesno);
            day.deptno = r->deptno;
            day.deptname = deptName(r->deptno);
            day.worktype = text::trimRight(r->worktype);
            // These scheduled times are provisional: a punch line for the day replaces both
            // further down, even with blanks.
            if (options.schedule.timesFromSchedule) {
                day.sttime = r->sttime2;
                day.endtime = r->endtime2;
            }
            add(std::move(day));
        }
    } else {
        // Each punching employee of the range with a schedule row of the department range, any date:
        // that first row gives his shift and department for every day.
        QHash<QString, const shifts::ScheduleRow*> firstInRange;
        for (const shifts::ScheduleRow& r : records.scheduleRows)
            if (departments.holds(r.deptno) && !firstInRange.contains(text::trimRight(r.salesno)))
                firstInRange.insert(text::trimRight(r.salesno), &r);
        std::vector<const personnel::EmployeeRecord*> punching;
        for (const personnel::EmployeeRecord& e : records.employees)
            if (sales.holds(e.salesno) && e.kclock && firstInRange.contains(text::trimRight(e.salesno)))
                punching.push_back(&e);
        std::stable_sort(punching.begin(), punching.end(),
                         [](const auto* a, const auto* b) { return text::compareBig5(a->salesno, b->salesno) < 0; });
        for (const personnel::EmployeeRecord* e : punching) {
            const shifts::ScheduleRow* r = firstInRange.value(text::trimRight(e->salesno));
            // An invalid `from` produces no days, and both ends of the period are included.
            for (QDate d = request.from; d.isValid() && d <= request.to; d = d.addDays(1)) {
                CrossTabDay day;
                day.datadate = d;
                day.salesno = text::trimRight(e->salesno);
                day.salesname = e->salesname;
                day.deptno = r->deptno;
                day.deptname = deptName(r->deptno);
                day.worktype = text::trimRight(r->worktype);
                add(std::move(day));
            }
        }
    }

    // The lines of punching employees of both ranges; the last of an employee-day wins.
    std::vector<const punches::PeriodLine*> lines;
    for (const punches::PeriodLine& l : records.dayLines) {
        const personnel::EmployeeRecord* e = employees.find(l.salesno);
        if (e && e->kclock && sales.holds(l.salesno) && inPeriod(l.datadate) && departments.holds(l.deptno))
            lines.push_back(&l);
    }
    // The stable sort keeps lines of the same employee and day in their stored order, which is
    // what makes the last stored one win in the loop below.
    std::stable_sort(lines.begin(), lines.end(), [](const auto* a, const auto* b) {
        return byDayThenEmployee(a->datadate, a->salesno, b->datadate, b->salesno);
    });
    for (const punches::PeriodLine* l : lines) {
        const auto it = first.constFind(keyOf(l->salesno, l->datadate));
        CrossTabDay* day = nullptr;
        if (it != first.constEnd()) {
            day = &days[*it];
        } else {
            CrossTabDay added;
            added.datadate = l->datadate;
            added.salesno = text::trimRight(l->salesno);
            added.salesname = nameOf(l->salesno);
            day = &add(std::move(added));
        }
        // The line replaces shift, times and department together, so nothing from the schedule is
        // left mixed in. `day` is used up before the next add could move the element it points to.
        day->worktype = text::trimRight(l->worktype);
        day->sttime = l->sttime;
        day->endtime = l->endtime;
        day->lateno = l->lateno;
        day->leftno = l->leftno;
        day->deptno = l->deptno;
        day->deptname = deptName(l->deptno);
    }
    for (CrossTabDay& day : days) {
        // Must follow the punch lines, because the rest flag depends on the shift code they may
        // have changed. A result outside 0 to 9 is stored as 1, so -1 or 12 still marks a rest
        // day. Rows the leave step adds come later and keep their default flag.
        const int rest = calendar.restFlag(day.salesno, day.datadate, day.worktype);
        day.holdchk = rest >= 0 && rest <= 9 ? rest : 1;
        day.sttime = timeOf(day.sttime);
        day.endtime = timeOf(day.endtime);
    }

    // Leave of the period, approved or not, whatever the department; a day without a row gets one.
    std::vector<const punches::LeaveLine*> leave;
    for (const punches::LeaveLine& l : records.leaveLines)
        if (sales.holds(l.salesno) && inPeriod(l.tradedate))
            leave.push_back(&l);
    std::stable_sort(leave.begin(), leave.end(), [](const auto* a, const auto* b) {
        return byDayThenEmployee(a->tradedate, a->salesno, b->tradedate, b->salesno);
    });
    for (const punches::LeaveLine* l : leave) {
        // Type, days and the unit in one text: 事假 with 0.5 days at one decimal gives 事假0.5天, cut
        // to the field's width.
        const QString note = text::cutToWidth(
            text::trimBlanks(l->srtype) + text::formatFixed(l->srday, options.dayDecimals)
                + QCoreApplication::translate("reports::month_crosstab", "天"),
            kNoteWidth);
        const auto it = first.constFind(keyOf(l->salesno, l->tradedate));
        if (it != first.constEnd()) {
            // Only the note changes; punches, shift and department stay. With two leave lines on
            // one day the later in the sorted order replaces the earlier.
            days[*it].restnote = note;
            continue;
        }
        CrossTabDay day;
        day.datadate = l->tradedate;
        day.salesno = text::trimRight(l->salesno);
        if (const personnel::EmployeeRecord* e = employees.find(l->salesno)) {
            day.salesname = e->salesname;
            day.deptno = e->deptno;
            day.deptname = deptName(e->deptno);
        }
        day.worktype = text::trimRight(l->worktype);
        day.restnote = note;
        add(std::move(day));
    }

    for (CrossTabDay& day : days) {
        // A blank department, or one whose name was not found, falls back to the employee's own,
        // number and name together. An employee not in the directory leaves both blank.
        if (!present(day.deptno) || !present(day.deptname)) {
            const personnel::EmployeeRecord* e = employees.find(day.salesno);
            day.deptno = e ? e->deptno : QString();
            day.deptname = e ? deptName(e->deptno) : QString();
        }
        // Coded last, when times, rest flag and leave note are all settled.
        day.chkmk = exceptionCode(day);
    }
    return days;
}

std::vector<CrossTabRow> crossTabMonth(const std::vector<CrossTabDay>& days)
{
    // Data the layouts sort and print by: their leading digit orders an employee's rows.
    static const QString kinds[] = {u"1班別"_qs, u"2上班"_qs, u"3下班"_qs, u"4異常代號"_qs};
    std::vector<CrossTabRow> rows;
    std::map<std::pair<QString, int>, size_t> index;
    // One full pass over the days per row kind, which places an employee's shift row before his
    // in, out and code rows; the sort at the end relies on that.
    for (int kind = 0; kind < 4; ++kind) {
        for (const CrossTabDay& day : days) {
            const auto key = std::pair{day.salesno, kind};
            auto it = index.find(key);
            if (it == index.end()) {
                CrossTabRow row;
                row.wkmemo = kinds[kind];
                it = index.emplace(key, rows.size()).first;
                rows.push_back(std::move(row));
            }
            CrossTabRow& row = rows[it->second];
            row.salesno = day.salesno;
            row.salesname = day.salesname;
            row.deptno = day.deptno;
            row.deptname = day.deptname;
            // The order here must match `kinds`, as both are indexed by `kind`.
            const QString* values[] = {&day.worktype, &day.sttime, &day.endtime, &day.chkmk};
            // The cell is the day of the month, so the second half fills places 15 to 30 and
            // leaves the rest blank. This needs a valid date, since day 0 would index far outside.
            // If a day has several rows, the last one's value stays.
            row.dates[size_t(day.datadate.day() - 1)] = *values[kind];
        }
    }
    // Positions are sorted, not the rows, so each row is moved just once, into `ordered`.
    std::vector<size_t> places(rows.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = i;
    // Row kinds were added pass by pass, so within an employee the places already run 1 to 4.
    std::stable_sort(places.begin(), places.end(), [&rows](size_t a, size_t b) {
        return text::compareBig5(rows[a].salesno, rows[b].salesno) < 0;
    });
    std::vector<CrossTabRow> ordered;
    ordered.reserve(rows.size());
    for (const size_t i : places)
        ordered.push_back(std::move(rows[i]));
    return ordered;
}

QString crossTabLayout(MonthHalf half)
{
    return half == MonthHalf::Second ? u"rpdaywkmdn"_qs : u"rpdaywkmup"_qs;
}

db::Status printMonthCrossTab(const output::OutputContext& context, const CrossTabRequest& request,
                              const DailyOutput& output)
{
    const core::Settings& settings = context.services.settings;
    const DailyReportOptions daily = dailyReportOptionsFrom(settings);
    const CrossTabOptions options{daily.schedule, daily.dayDecimals};
    const DailyReportRequest range{request.from, request.to, request.salesFrom, request.salesTo, request.deptFrom,
                                   request.deptTo, false};
    db::Result<DailyReportRecords> records =
        loadDailyReportRecords(context.services.database, range, options.schedule.multiShift);
    // A failed load is returned before anything is printed. An empty month gets no such exit and
    // goes on to the print run with no rows.
    if (!records)
        return records.error();
    const std::vector<CrossTabRow> month = crossTabMonth(crossTabDays(*records, request, options));

    const core::ProgramDecimals decimals = core::programDecimalsFrom(settings);
    report::Variables v;
    v.set(u"cMonthkey"_qs, db::Value::character(request.monthKey));
    v.set(u"nType"_qs, db::Value::numeric(int(request.half)));
    v.set(u"dBdate"_qs, db::Value::date(request.from));
    v.set(u"dEdate"_qs, db::Value::date(request.to));
    v.set(u"cBsalesno"_qs, personnel::keyBoundVariable(request.salesFrom));
    v.set(u"cEsalesno"_qs, personnel::keyBoundVariable(request.salesTo));
    v.set(u"cBdeptno"_qs, personnel::keyBoundVariable(request.deptFrom));
    v.set(u"cEdeptno"_qs, personnel::keyBoundVariable(request.deptTo));
    v.set(u"cMonth"_qs, db::Value::character(QString::number(request.from.month())));
    v.set(u"nEday"_qs, db::Value::numeric(request.to.day()));
    v.set(u"cDaydec"_qs, db::Value::character(QString(decimals.daydec)));
    v.set(u"cMindec"_qs, db::Value::character(QString(decimals.mindec)));
    // The callback reads `month` by reference, so that vector must last until the run is over. The
    // first insert that fails ends the loop and its error becomes the callback's status.
    return shifts::runPrint(
        context, crossTabFields(),
        [&month](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const CrossTabRow& row : month)
                if (db::Result<qint64> r = insert.insert(tx, crossTabValues(row)); !r)
                    return r.error();
            return {};
        },
        std::move(v), crossTabLayout(request.half), output.mode, output.first, output.last, output.exportProgram);
}

} // namespace deruriro::reports
