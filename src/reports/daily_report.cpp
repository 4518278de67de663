/*
 * Rebuilds a period's employee-days in three steps: one load of the tables into memory, a frame of
 * rows, and the evaluation of that frame. Only the load touches the database; the evaluation
 * builds the frame itself from the same records. An employee number without trailing blanks,
 * paired with a day number, joins schedule, punches, leave and outside work. In the evaluation
 * each step reads row fields filled by earlier ones: shift values, then leave, then outside work,
 * then worked hours, then lateness and absence, then the status words. Filters on whole rows come
 * last, because they need those results.
 */
#include "reports/daily_report.h"

#include "core/clock_time.h"
#include "personnel/employee_selection.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "punches/attendance_store.h"
#include "reports/outside_work_summary.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace deruriro::reports {
namespace {

using personnel::EmployeeRecord;
using punches::PeriodLine;
using shifts::ScheduleRow;

// An employee number without trailing blanks and a day number.
using DayKey = std::pair<QString, qint64>;

// Padded and unpadded forms of a number give the same key. An invalid date counts as day 0, so an
// employee's dateless lines share one key, which no row of the frame has.
DayKey keyOf(QStringView salesno, const QDate& day)
{
    return {text::trimRight(salesno), day.isValid() ? day.toJulianDay() : 0};
}

// A time that is blank, or that a zero byte begins, is no time.
bool isBlankTime(const QString& time)
{
    return time.isEmpty() || time.front() == QChar(0) || text::trimBlanks(time).isEmpty();
}

// Gives "no time" one form, the empty string. The code below relies on it: it tests times with
// isEmpty() and compares them as strings, where the empty one is lower than any other.
QString timeOf(const QString& time)
{
    return isBlankTime(time) ? QString() : text::trimRight(time);
}

bool isBlank(const QString& s)
{
    return text::trimBlanks(s).isEmpty();
}

QString trimmed(const QString& s)
{
    return text::trimBlanks(s);
}

// A key range of the screen: ten bytes at each end, Big5 order, both ends included.
class Bounds {
public:
    Bounds(const QString& from, const QString& to) : from_(personnel::keyBound(from)), to_(personnel::keyBound(to)) {}
    bool holds(QStringView key) const { return text::compareBig5(key, from_) >= 0 && text::compareBig5(key, to_) <= 0; }

private:
    QString from_, to_;
};

// A strict order, so equal numbers count as neither before nor after each other and a stable sort
// leaves them as they were read.
bool big5Less(const QString& a, const QString& b)
{
    return text::compareBig5(a, b) < 0;
}

// What the evaluation needs of a row beyond its fields.
struct Working {
    DailyReportRow row;
    // Whether the day has an end time to be judged against. It comes from the shift, or from the
    // day's first schedule row when times are taken from the schedule.
    bool scheduledEnd = true;
};

} // namespace

db::Result<DailyReportRecords> loadDailyReportRecords(db::Database& db, const DailyReportRequest& request,
                                                      bool multiShift)
{
    DailyReportRecords r;
    punches::AttendanceStore store(db);
    r.employees = store.employees();
    r.shifts = store.shifts();
    r.restDates = store.restDates();
    // With one shift for every day, an employee's shift is that of his first row of any date.
    r.scheduleRows = store.scheduleRowsBetween(
        personnel::keyBound(request.salesFrom), personnel::keyBound(request.salesTo),
        multiShift ? std::optional<std::pair<QDate, QDate>>({request.from, request.to}) : std::nullopt);
    // The reads above hand back plain lists, so a failed one shows up only here. Without the test
    // an unread table would pass for an empty one and the report would be built on it.
    if (store.failure())
        return *store.failure();
    punches::PeriodStore period(db);
    // The scope carries no department range on purpose: the numeric notes at the end of the
    // evaluation also come from lines of other departments. The frame applies that range itself.
    const punches::PeriodScope scope{
        request.from, request.to,
        std::pair{personnel::keyBound(request.salesFrom), personnel::keyBound(request.salesTo)}};
    r.dayLines = period.dayLines(scope);
    r.leaveLines = period.leaveLines(scope);
    r.outsideLines = period.outsideLines(scope);
    if (period.failure())
        return *period.failure();
    db::Rows departments = db::Select(db, u"RZ"_qs, u"DEPT"_qs).fields({u"deptno"_qs, u"deptname"_qs}).rows();
    for (const db::Row& d : departments)
        r.departments.push_back({d.text(0), d.text(1)});
    // Asked after the loop, so that a read which fails returns its error instead of a list with
    // some of the names.
    if (!departments.ok())
        return departments.error();
    return r;
}

// Appends rows to a vector and finds them again through firstRow, which maps a day key to an
// index. Rows are only appended until the last filter, so the indexes hold through all the merges.
// Times are settled in layers: frame values first, then the merged lines, then the earliest and
// latest recorded punch.
std::vector<DailyReportRow> dailyReportFrame(const DailyReportRecords& records, const DailyReportRequest& request,
                                             const DailyReportOptions& options)
{
    const personnel::EmployeeDirectory employees(records.employees);
    const shifts::ShiftCalendar calendar(records.shifts, records.scheduleRows, records.restDates, options.schedule);
    const bool multiShift = options.schedule.multiShift;
    const Bounds sales(request.salesFrom, request.salesTo);
    const Bounds departments(request.deptFrom, request.deptTo);
    // Both ends count. A period that ends before it starts holds no day, and the frame comes out
    // empty.
    const auto inPeriod = [&](const QDate& day) { return day.isValid() && request.from <= day && day <= request.to; };

    // A department's name is that of the first row of its number: numbers may repeat.
    QHash<QString, QString> deptNames;
    for (const Department& d : records.departments) {
        const QString number = text::trimRight(d.deptno);
        if (!deptNames.contains(number))
            deptNames.insert(number, d.deptname);
    }
    // A number without a department row gives an empty name.
    const auto deptName = [&](const QString& deptno) { return deptNames.value(text::trimRight(deptno)); };

    // The one read of the lines: the recorded punches keep those of the department range, the
    // merged values those of employees who punch the clock as well.
    std::vector<const PeriodLine*> punched, merged;
    for (const PeriodLine& line : records.dayLines) {
        if (!sales.holds(line.salesno) || !inPeriod(line.datadate))
            continue;
        // Tested on the line's own department, which may differ from the one in the employee
        // record.
        if (!departments.holds(line.deptno))
            continue;
        punched.push_back(&line);
        const EmployeeRecord* employee = employees.find(line.salesno);
        if (employee && employee->kclock)
            merged.push_back(&line);
    }
    // Sorted by day alone. The stable sort keeps several lines of one employee-day in the order
    // read, which decides whose times remain in dsttime and dendtime below.
    const auto byDay = [](const PeriodLine* a, const PeriodLine* b) { return a->datadate < b->datadate; };
    std::stable_sort(punched.begin(), punched.end(), byDay);
    // Day, then employee, so rows added for unframed days follow in that order. Ties stay as read,
    // and that makes "the last line wins" mean the last one read.
    std::stable_sort(merged.begin(), merged.end(), [](const PeriodLine* a, const PeriodLine* b) {
        return a->datadate != b->datadate ? a->datadate < b->datadate : big5Less(a->salesno, b->salesno);
    });

    std::vector<Working> rows;
    QHash<DayKey, size_t> firstRow;
    // The map keeps the index of a key's first row, so the merges below write to that one. The key
    // is taken before the row is moved away.
    const auto addRow = [&](DailyReportRow row) {
        const DayKey key = keyOf(row.salesno, row.datadate);
        if (!firstRow.contains(key))
            firstRow.insert(key, rows.size());
        rows.push_back({std::move(row), true});
    };

    // The frame of employee-days.
    if (multiShift) {
        std::vector<const ScheduleRow*> scheduled;
        for (const ScheduleRow& r : records.scheduleRows)
            if (sales.holds(r.salesno) && inPeriod(r.datadate))
                scheduled.push_back(&r);
        std::stable_sort(scheduled.begin(), scheduled.end(), [](const ScheduleRow* a, const ScheduleRow* b) {
            return a->datadate != b->datadate ? a->datadate < b->datadate : big5Less(a->salesno, b->salesno);
        });
        for (const ScheduleRow* r : scheduled) {
            // A day scheduled twice is one day: its first row, which every lookup reads, frames it.
            if (firstRow.contains(keyOf(r->salesno, r->datadate)))
                continue;
            DailyReportRow row;
            row.datadate = r->datadate;
            row.salesno = text::trimRight(r->salesno);
            row.deptno = r->deptno;
            row.deptname = deptName(r->deptno);
            row.worktype = text::trimRight(r->worktype);
            row.line_no = r->line_no;
            row.sttime2 = r->sttime2;
            row.endtime2 = r->endtime2;
            row.addtime2 = r->addtime2;
            row.outtime2 = r->outtime2;
            // Start values only: a merged attendance line of the day overwrites all four.
            if (options.framePunchesFromSchedule) {
                row.sttime = timeOf(r->sttime2);
                row.endtime = timeOf(r->endtime2);
                row.addtime = r->addtime2;
                row.outtime = r->outtime2;
            }
            // A scheduled number without an employee record keeps its row, with no name.
            if (const EmployeeRecord* e = employees.find(r->salesno)) {
                row.salesname = e->salesname;
                row.posin = e->posin;
            }
            addRow(std::move(row));
        }
    } else {
        std::vector<const EmployeeRecord*> punching;
        for (const EmployeeRecord& e : records.employees)
            if (sales.holds(e.salesno) && e.kclock && !e.npaytype)
                punching.push_back(&e);
        std::stable_sort(punching.begin(), punching.end(), [](const EmployeeRecord* a, const EmployeeRecord* b) {
            return big5Less(a->salesno, b->salesno);
        });
        for (const EmployeeRecord* e : punching) {
            QString shift = text::trimRight(e->worktype);
            // An employee without a shift of his own gets the one scheduled for the first day of
            // the period, and it serves for all his days. If that is missing too, the shift stays
            // empty, and days still without one at the end are dropped.
            if (shift.isEmpty())
                if (const ScheduleRow* r = calendar.scheduledRow(e->salesno, request.from))
                    shift = text::trimRight(r->worktype);
            // The validity test also guards against an endless loop: an invalid start compares
            // lower than any valid end, and adding a day to it leaves it invalid.
            for (QDate day = request.from; day.isValid() && day <= request.to; day = day.addDays(1)) {
                DailyReportRow row;
                row.datadate = day;
                row.salesno = text::trimRight(e->salesno);
                row.salesname = e->salesname;
                row.deptno = e->deptno;
                row.deptname = deptName(e->deptno);
                row.posin = e->posin;
                row.worktype = shift;
                addRow(std::move(row));
            }
        }
    }

    // The attendance lines merged in: the last line of an employee-day wins.
    for (const PeriodLine* line : merged) {
        const DayKey key = keyOf(line->salesno, line->datadate);
        // A punched day outside the frame, such as an unscheduled day with several shifts, gets a
        // row of its own here.
        if (!firstRow.contains(key)) {
            DailyReportRow row;
            row.datadate = line->datadate;
            row.salesno = text::trimRight(line->salesno);
            // The lookup cannot fail: a line enters this list only after its employee was found.
            row.salesname = employees.find(line->salesno)->salesname;
            addRow(std::move(row));
        }
        // The reference is taken after addRow, because appending may move the rows in memory and
        // leave an earlier reference dangling.
        DailyReportRow& row = rows[firstRow.value(key)].row;
        row.worktype = text::trimRight(line->worktype);
        row.sttime = timeOf(line->sttime);
        row.endtime = timeOf(line->endtime);
        row.addtime = line->addtime;
        row.outtime = line->outtime;
        row.addno = line->addno;
        row.lateno = line->lateno;
        row.leftno = line->leftno;
        row.holdchk = line->holdchk;
        row.deptno = line->deptno;
        row.deptname = deptName(line->deptno);
        row.rintime = line->rintime;
        row.rem = line->rem;
    }

    // The rest flag of the day's shift as it stands now.
    for (Working& w : rows) {
        // Runs before the punched days get their shift again, so the flag is worked out with the
        // shift of the merged line or of the frame. It replaces the flag the line brought, on
        // every row.
        const int rest = calendar.restFlag(w.row.salesno, w.row.datadate, w.row.worktype);
        // So 0 and 9 stay as they are, while -1 and 10 both become 1 and the day counts as a rest
        // day in the evaluation.
        w.row.holdchk = rest >= 0 && rest <= 9 ? rest : 1; // the flag holds one digit
    }

    // The punches as recorded, and each punched day's in- and out-time and shift taken again.
    QHash<DayKey, std::vector<const PeriodLine*>> punchedDays;
    for (const PeriodLine* line : punched) {
        const DayKey key = keyOf(line->salesno, line->datadate);
        punchedDays[key].push_back(line);
        // With several lines on a day the last one's times remain in these two fields, blank ones
        // included. They show what was recorded and later decide the words for a missing punch.
        if (const auto it = firstRow.constFind(key); it != firstRow.constEnd()) {
            rows[*it].row.dsttime = timeOf(line->sttime);
            rows[*it].row.dendtime = timeOf(line->endtime);
        }
    }
    // The hash gives the days in no fixed order, which does no harm: each key writes to its own
    // row alone.
    for (auto day = punchedDays.cbegin(); day != punchedDays.cend(); ++day) {
        const auto it = firstRow.constFind(day.key());
        if (it == firstRow.constEnd())
            continue;
        DailyReportRow& row = rows[*it].row;
        QString in = timeOf(day->front()->sttime), out = timeOf(day->front()->endtime);
        for (const PeriodLine* line : *day) {
            in = std::min(in, timeOf(line->sttime)); // a blank in-time is lower than every time
            out = std::max(out, timeOf(line->endtime));
        }
        row.sttime = in;
        row.endtime = out;
        const ScheduleRow* scheduled = calendar.scheduledRow(row.salesno, row.datadate);
        // The shift from the line or the frame gives way to the scheduled one. A punched day
        // without a schedule row is left with an empty shift and falls to the next statement.
        row.worktype = scheduled ? text::trimRight(scheduled->worktype) : QString();
    }
    // From here on the indexes in firstRow no longer match the rows, so nothing may look a row up
    // through them.
    std::erase_if(rows, [](const Working& w) { return w.row.worktype.isEmpty(); });
    std::vector<DailyReportRow> frame;
    frame.reserve(rows.size());
    for (Working& w : rows)
        frame.push_back(std::move(w.row));
    return frame;
}

// Judges the frame's rows one by one, then makes passes over the whole list: days of service, the
// mark, the exceptions filter and the notes. The mark must precede the filter, which reads it.
std::optional<std::vector<DailyReportRow>> evaluateDailyReport(const DailyReportRecords& records,
                                                               const DailyReportRequest& request,
                                                               const DailyReportOptions& options)
{
    const personnel::EmployeeDirectory employees(records.employees);
    const shifts::ShiftCalendar calendar(records.shifts, records.scheduleRows, records.restDates, options.schedule);
    const bool multiShift = options.schedule.multiShift;
    const int hourDecimals = options.hourDecimals;
    const Bounds sales(request.salesFrom, request.salesTo);
    const auto inPeriod = [&](const QDate& day) { return day.isValid() && request.from <= day && day <= request.to; };
    std::vector<const PeriodLine*> lines;
    for (const PeriodLine& line : records.dayLines)
        if (sales.holds(line.salesno) && inPeriod(line.datadate))
            lines.push_back(&line);
    std::vector<Working> rows;
    for (DailyReportRow& row : dailyReportFrame(records, request, options))
        rows.push_back({std::move(row), true});

    QHash<DayKey, std::vector<const punches::LeaveLine*>> leaveDays;
    // An unapproved line skipped here counts nowhere: it adds no text and no hours, and its times
    // do not reach the worked hours.
    for (const punches::LeaveLine& line : records.leaveLines)
        if (!options.approvedLeaveOnly || line.approved)
            leaveDays[keyOf(line.salesno, line.tradedate)].push_back(&line);
    QHash<DayKey, std::vector<const punches::OutsideLine*>> outsideDays;
    for (const punches::OutsideLine& line : records.outsideLines)
        outsideDays[keyOf(line.salesno, line.outdate)].push_back(&line);

    // Used where a row's shift code is not in the table, so the fields get a default record's
    // values and the steps below need no null test. It stands outside the loop because `shift`
    // refers to it.
    const shifts::ShiftRecord noShift;
    for (Working& w : rows) {
        DailyReportRow& row = w.row;
        const DayKey key = keyOf(row.salesno, row.datadate);

        // The shift's values; the day's own start and end from its first schedule row under 2:42.
        const shifts::ShiftRecord* found = calendar.shift(row.worktype);
        const shifts::ShiftRecord& shift = found ? *found : noShift;
        row.wsttime = shift.sttime;
        row.wendtime = shift.endtime;
        // Keeps the shift's own end even when the schedule replaces wendtime below.
        row.end = shift.endtime;
        row.worktime = shift.worktime;
        row.eattime = shift.eattime;
        row.lbtime = shift.lbtime;
        row.letime = shift.letime;
        row.unchk = shift.unchk;
        row.preoutno = shift.preoutno;
        row.untime = shift.untime;
        row.unhour = shift.unhour;
        row.lasttime = shift.lasttime;
        row.dayout = shift.dayout;
        w.scheduledEnd = !isBlankTime(shift.endtime);
        if (options.schedule.timesFromSchedule) {
            const ScheduleRow* first = calendar.firstRowOfDay(row.salesno, row.datadate);
            if (first) {
                row.wsttime = first->sttime2;
                row.wendtime = first->endtime2;
            }
            // Under this option a day without a schedule row has no scheduled end, even if its
            // shift has one; wsttime and wendtime then still hold the shift's times.
            w.scheduledEnd = first && !isBlankTime(first->endtime2);
        }

        // Leave.
        QStringList leaveTexts;
        const punches::LeaveLine* firstLeave = nullptr;
        double leaveHours = 0;
        for (const punches::LeaveLine* line : leaveDays.value(key)) {
            if (!firstLeave)
                firstLeave = line;
            // Each line is rounded before it is added. With no decimals and a shift of 8 hours,
            // two lines of 0.2 day give 2 + 2 = 4 hours, where the unrounded sum of 3.2 would give
            // 3.
            leaveHours += text::roundHalfAway(line->srday * row.worktime, hourDecimals);
            // The text reckons with the general hours per day, the sum above with the shift's own.
            // At 8 hours per day, a shift of 7.5 and one decimal, half a day reads 4.0 but counts
            // as 3.8.
            const QString amount = options.leaveInHours
                                       ? QCoreApplication::translate("reports::daily_report", "%1小時").arg(text::formatFixed(line->srday * options.hoursPerDay, hourDecimals))
                                       : QCoreApplication::translate("reports::daily_report", "%1天").arg(text::formatFixed(line->srday, options.dayDecimals));
            leaveTexts << trimmed(line->srtype) + amount + u'(' + trimmed(line->sttime) + u'-' + trimmed(line->endtime)
                              + u')';
        }
        row.restnote = leaveTexts.join(u'\r');
        row.ssrday = text::roundHalfAway(leaveHours, hourDecimals);
        // Times, note and type come from the first line, while ssrday covers all lines of the day;
        // the worked hours get both together. If the hours come to 0, as with a shift without
        // working time, the type stays blank.
        if (firstLeave) {
            row.ssttime = firstLeave->sttime;
            row.sendtime = firstLeave->endtime;
            row.srnote = firstLeave->srnote;
            row.srtype = row.ssrday != 0 ? firstLeave->srtype : QString();
        }

        // Outside work, by start time.
        std::vector<const punches::OutsideLine*> outside = outsideDays.value(key);
        // Called before the sort, so it gets the lines in the order read; sorting serves the text
        // of the spans. Nothing else here writes osttime and oendtime, which the steps below read.
        const double outsideTotal = summariseOutsideWork(row, outside, hourDecimals);
        std::stable_sort(outside.begin(), outside.end(), [](const auto* a, const auto* b) { return a->sttime < b->sttime; });
        QStringList spans;
        for (const punches::OutsideLine* line : outside)
            spans << line->sttime.left(4) + u'-' + line->endtime.left(4) + u' ';
        // The total decides whether any text appears. One day from 0900 to 1130, without decimals,
        // reads "共1天 0900-1130 ".
        if (outsideTotal != 0)
            row.outde = QCoreApplication::translate("reports::daily_report", "共%1天 %2")
                           .arg(text::formatFixed(outsideTotal, options.dayDecimals), spans.join(QString()));

        // Outside work against the punches: it may start the day earlier and end it later.
        row.oostime = row.sttime;
        if (!row.osttime.isEmpty() && (row.sttime.isEmpty() || row.osttime < row.sttime))
            row.sttime = row.osttime;
        // The time the import writes for a missing out-punch is never lengthened.
        const QString placeholder = timeOf(options.incompleteOutTime);
        // An empty setting means there is no such time. Without that test a day with no out-punch
        // would match it and would not be lengthened.
        const bool placeholderOut = !placeholder.isEmpty() && row.endtime == placeholder;
        if (!placeholderOut)
            row.endtime = outTimeWithOutsideWork(row.endtime, row.oendtime, row.lasttime);

        // Worked hours, first status words, late, early and absence.
        const shifts::DayTimes times{row.wsttime, row.wendtime, {}, {}};
        // Built after leave and outside work have settled the times, and before the in-time is put
        // back. Both the worked hours and the shortfall read it, so they judge the same times.
        const punches::WorkedDay day{row.sttime,  row.endtime,  row.holdchk != 0, w.scheduledEnd,
                                     row.ssttime, row.sendtime, row.ssrday};
        row.tottime = punches::workedHours(shift, times, day, options.hours, hourDecimals);
        // On workdays only. Absence goes first, so a day without hours or leave gets that word
        // even if one punch is missing. The missing punch is judged by the recorded times, since
        // outside work may have filled sttime or endtime by now.
        if (row.holdchk == 0) {
            if (row.tottime == 0 && row.ssrday == 0)
                row.cardchk1 = QCoreApplication::translate("reports::daily_report", "當日缺勤");
            else if (row.dsttime.isEmpty() && !row.dendtime.isEmpty())
                row.cardchk1 = QCoreApplication::translate("reports::daily_report", "上班未刷卡");
            else if (!row.dsttime.isEmpty() && row.dendtime.isEmpty())
                row.cardchk2 = QCoreApplication::translate("reports::daily_report", "下班未刷卡");
        }
        // Needs the worked hours just found. Its figures replace the lateness and early leaving
        // that a merged line brought along.
        const punches::Shortfall figures = punches::shortfall(shift, times, day, row.tottime, options.shortfall, hourDecimals);
        row.lateno = figures.late;
        row.leftno = figures.early;
        row.dother = figures.absence;
        // An in-time taken from outside work stays only on a day without a recorded one.
        if (!row.oostime.isEmpty())
            row.sttime = row.oostime;

        // For an unknown employee both dates stay invalid, and the service filter below then keeps
        // all his days.
        if (const EmployeeRecord* e = employees.find(row.salesno)) {
            row.startdate = e->startdate;
            row.leftdate = e->leftdate;
        }

        // A day spent wholly outside shows no punches; its hours and status stay.
        row.timet = trimmed(row.sttime) + trimmed(row.endtime);
        // Punches 0900 and 1700 with outside work 0900 to 1700 both join to "09001700", so the
        // times are cleared. timet was filled first and still holds them.
        if (!row.osttime.isEmpty() && !row.oendtime.isEmpty() && trimmed(row.osttime) + trimmed(row.oendtime) == row.timet) {
            row.sttime.clear();
            row.endtime.clear();
        }

        // A word already set stays. Lateness yields to absence: with dother at 2 the next test
        // writes the hours of absence instead. Early leaving has the second field, so a day can
        // show both.
        if (row.cardchk1.isEmpty() && row.lateno > 0 && row.dother <= 0)
            row.cardchk1 = QCoreApplication::translate("reports::daily_report", "上班遲到");
        if (row.cardchk1.isEmpty() && row.dother > 0)
            row.cardchk1 = QCoreApplication::translate("reports::daily_report", "曠職%1").arg(text::formatFixed(row.dother, hourDecimals));
        if (row.cardchk2.isEmpty() && row.leftno > 0)
            row.cardchk2 = QCoreApplication::translate("reports::daily_report", "下班早退");
    }

    // Only the days of service: from the start date, before the leaving date.
    std::erase_if(rows, [](const Working& w) {
        const DailyReportRow& r = w.row;
        return (r.startdate.isValid() && r.datadate < r.startdate) || (r.leftdate.isValid() && r.datadate >= r.leftdate);
    });
    if (rows.empty())
        return std::nullopt;

    for (Working& w : rows) {
        DailyReportRow& r = w.row;
        const bool status = !isBlank(r.cardchk1) || !isBlank(r.cardchk2);
        // With several shifts the mark also needs a schedule row for the day, so a day that came
        // from an attendance line alone gets 0 even when it has a status word.
        r.smark = status && (!multiShift || calendar.firstRowOfDay(r.salesno, r.datadate)) ? 1 : 0;
    }
    if (request.exceptionsOnly)
        std::erase_if(rows, [](const Working& w) {
            const DailyReportRow& r = w.row;
            // All five must be quiet for a day to go. Leave alone keeps it in the list, as its
            // note is not blank.
            return r.lateno == 0 && r.leftno == 0 && isBlank(r.restnote) && r.dother <= 0 && r.smark == 0;
        });

    // The numeric notes of the day's first line by document and line number, whatever its
    // department or the employee's clock.
    QHash<DayKey, const PeriodLine*> firstLine;
    for (const PeriodLine* line : lines) {
        const DayKey key = keyOf(line->salesno, line->datadate);
        const auto it = firstLine.find(key);
        if (it == firstLine.end()) {
            firstLine.insert(key, line);
            continue;
        }
        // Lines A02/1, A01/2 and A01/1 leave A01/1. If both numbers are equal, the line read first
        // stays.
        const int byNumber = text::compareBig5(line->tradeno, (*it)->tradeno);
        if (byNumber < 0 || (byNumber == 0 && line->line_no < (*it)->line_no))
            *it = line;
    }
    std::vector<DailyReportRow> out;
    out.reserve(rows.size());
    for (Working& w : rows) {
        // A day without an attendance line gives a null pointer here, and its notes keep their
        // initial values.
        if (const PeriodLine* line = firstLine.value(keyOf(w.row.salesno, w.row.datadate)))
            for (int n = 0; n < kReportNoteCount; ++n)
                w.row.pnote[size_t(n)] = line->pnote[size_t(n)];
        out.push_back(std::move(w.row));
    }
    return out;
}

} // namespace deruriro::reports
