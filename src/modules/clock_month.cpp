/*
 * Builds an employee's month in three steps: load the records, turn the attendance lines into
 * judged day rows, and sum those rows with the raw lines into the figures. Only the loading
 * touches the database; the later steps work on the loaded records and filter them again by the
 * trimmed employee number. Late and early are counted from the words the day rows carry, so a
 * change to how a row is marked also changes the month's counts.
 */
#include "modules/clock_month.h"

#include "core/clock_time.h"
#include "core/mark_catalogue.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "platform/text/decimal.h"
#include "punches/attendance_store.h"
#include "punches/day_evaluation.h"
#include "reports/flexible_report.h"
#include "reports/outside_work_summary.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <map>

namespace deruriro::modules {
namespace {

// A stored time as the rules compare it: trailing blanks gone, one that begins with NUL blank.
QString timeText(const QString& t)
{
    // Times are compared as text further down, so the blank forms must become one empty string, or
    // the isEmpty tests would take them for punches.
    if (t.startsWith(QChar(0)))
        return {};
    QString s = t;
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

QString trimmed(const QString& s) { return s.trimmed(); }

// The status words, marked where they are written so the translation update finds them; late and
// early are counted by their words.
constexpr const char* kLateWord = QT_TRANSLATE_NOOP("modules::ClockMonth", "上班遲到");
constexpr const char* kEarlyWord = QT_TRANSLATE_NOOP("modules::ClockMonth", "下班早退");
QString word(const char* text) { return QCoreApplication::translate("modules::ClockMonth", text); }

} // namespace

ClockMonthOptions clockMonthOptionsFrom(const core::Settings& settings)
{
    ClockMonthOptions o;
    o.hourDecimals = core::hourDecimals(settings);
    o.multiShift = settings.character(core::Mark::ShiftMode) != u'1';
    o.incompleteOutTime = settings.text(core::Mark::IncompletePlaceholder);
    return o;
}

const std::array<QString, kClockLeaveTypes>& clockLeaveTypes()
{
    // The position here is the index into ClockMonthFigures::leave, so reordering the names moves
    // the sums with them.
    static const std::array<QString, kClockLeaveTypes> types{u"病假"_qs, u"事假"_qs, u"喪假"_qs, u"公傷假"_qs,
                                                             u"公假"_qs, u"特休"_qs, u"婚假"_qs, u"產假"_qs};
    return types;
}

db::Result<ClockMonthRecords> loadClockMonth(db::Database& db, const QString& salesno, const QDate& date)
{
    ClockMonthRecords r;
    punches::AttendanceStore store(db);
    r.shifts = store.shifts();
    r.restDates = store.restDates();
    r.scheduleRows = store.scheduleRowsOf(salesno);
    if (store.failure())
        return *store.failure();
    const QDate first(date.year(), date.month(), 1);
    // The scope ends on the month's last day: for 2024-02-10 it runs from 2024-02-01 to 2024-03-01
    // less one day, 2024-02-29. The employee range has the same number at both ends.
    const punches::PeriodScope scope{first, first.addMonths(1).addDays(-1), std::pair{salesno, salesno}};
    punches::PeriodStore period(db);
    r.dayLines = period.dayLines(scope);
    r.leaveLines = period.leaveLines(scope);
    r.outsideLines = period.outsideLines(scope);
    if (period.failure())
        return *period.failure();
    return r;
}

std::vector<reports::DailyReportRow> clockMonthDays(const ClockMonthRecords& records, const QString& salesno,
                                                    const ClockMonthOptions& options)
{
    const int dec = options.hourDecimals;
    shifts::ScheduleOptions schedule;
    schedule.multiShift = options.multiShift;
    const shifts::ShiftCalendar calendar(records.shifts, records.scheduleRows, records.restDates, schedule);
    const QString who = trimmed(salesno);

    std::vector<const punches::PeriodLine*> lines;
    for (const punches::PeriodLine& l : records.dayLines)
        if (trimmed(l.salesno) == who)
            lines.push_back(&l);
    // The sort is stable so that lines of one date keep their loaded order; the first of them
    // becomes the row that gathers the day's punches.
    std::stable_sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->datadate < b->datadate; });

    // Day rows, their rest flag by the calendar, and each date's punches on its first row.
    std::vector<reports::DailyReportRow> rows;
    std::map<QDate, size_t> firstOfDate;
    for (const punches::PeriodLine* l : lines) {
        reports::DailyReportRow row;
        row.datadate = l->datadate;
        row.salesno = l->salesno;
        row.worktype = trimmed(l->worktype);
        row.sttime = timeText(l->sttime);
        row.endtime = timeText(l->endtime);
        row.holdchk = calendar.isCalendarRestDay(row.datadate, row.worktype) ? 1 : 0;
        // rows.size() is the index this row will get once it is pushed. If the date is already
        // known, emplace changes nothing and returns the earlier index, so `first` is then the
        // stored row. The reference must not be used after push_back, which may move the rows.
        const auto [at, added] = firstOfDate.emplace(row.datadate, rows.size());
        reports::DailyReportRow& first = added ? row : rows[at->second];
        first.dsttime = timeText(l->sttime);
        first.dendtime = timeText(l->endtime);
        if (!added) {
            first.sttime = std::min(first.sttime, timeText(l->sttime));
            first.endtime = std::max(first.endtime, timeText(l->endtime));
        }
        rows.push_back(std::move(row));
    }
    for (const auto& [date, at] : firstOfDate) {
        // Only the first row of a date takes its shift from the schedule, and becomes blank
        // without a schedule row; later rows keep the shift of their own line.
        const shifts::ScheduleRow* s = calendar.scheduledRow(who, date, shifts::RowChoice::EmployeeDateIndex);
        rows[at].worktype = s ? trimmed(s->worktype) : QString();
    }
    // Rows without a shift are not judged. Erasing shifts the positions, so the indexes in
    // firstOfDate are invalid from here on.
    std::erase_if(rows, [](const reports::DailyReportRow& r) { return r.worktype.isEmpty(); });

    // Keeps the first leave line of a date; further ones add nothing to the day's leave hours,
    // though the month's leave sums count them.
    QHash<qint64, const punches::LeaveLine*> firstLeave;
    for (const punches::LeaveLine& l : records.leaveLines)
        if (trimmed(l.salesno) == who && !firstLeave.contains(l.tradedate.toJulianDay()))
            firstLeave.insert(l.tradedate.toJulianDay(), &l);
    QHash<qint64, std::vector<const punches::OutsideLine*>> outside;
    for (const punches::OutsideLine& l : records.outsideLines)
        if (trimmed(l.salesno) == who)
            outside[l.outdate.toJulianDay()].push_back(&l);
    // Brought to the same form as row.endtime, since the two are compared for equality below.
    const QString placeholder = timeText(options.incompleteOutTime.left(4));

    // Stands in for a shift code the calendar does not know, so the row is still evaluated, with a
    // default record. It is static because `shift` refers to it.
    static const shifts::ShiftRecord noShift;
    for (reports::DailyReportRow& row : rows) {
        const shifts::ShiftRecord* found = calendar.shift(row.worktype);
        const shifts::ShiftRecord& shift = found ? *found : noShift;
        row.wsttime = timeText(shift.sttime);
        row.wendtime = timeText(shift.endtime);
        row.worktime = shift.worktime;
        row.eattime = shift.eattime;
        row.lbtime = timeText(shift.lbtime);
        row.letime = timeText(shift.letime);
        row.lasttime = timeText(shift.lasttime);
        if (const punches::LeaveLine* leave = firstLeave.value(row.datadate.toJulianDay()))
            row.ssrday = text::roundHalfAway(leave->srday * row.worktime, dec);

        (void)reports::summariseOutsideWork(row, outside.value(row.datadate.toJulianDay()), dec);
        // An outside start replaces a later in-punch only when it falls after the shift's
        // lasttime: with lasttime 0600 and a punch at 0800, 0730 is taken and 0530 is not. Without
        // an in-punch it is taken as it is.
        if (!row.osttime.isEmpty()
            && (row.sttime.isEmpty() || (row.osttime < row.sttime && row.osttime > row.lasttime)))
            row.sttime = row.osttime;
        // A placeholder is no real out-time and must not be merged as one, so the outside end
        // replaces it, even when that is blank.
        if (row.endtime != placeholder)
            row.endtime = reports::outTimeWithOutsideWork(row.endtime, row.oendtime, row.lasttime);
        else
            row.endtime = row.oendtime;

        const shifts::DayTimes times{row.wsttime, row.wendtime, {}, {}};
        // Built after the outside work is merged, because worked hours and shortfall are both
        // judged on these times.
        const punches::WorkedDay day{row.sttime, row.endtime, row.holdchk != 0, true, {}, {}, row.ssrday};
        row.tottime = punches::workedHours(shift, times, day, reports::kFlexibleReportHours, dec);
        // Missing punches are marked on working days only. The tests read dsttime and dendtime,
        // not the merged times, so outside work that fills a gap does not hide the missing punch.
        // Absence is tested first and takes precedence.
        if (row.holdchk == 0) {
            if (row.tottime == 0 && row.ssrday == 0)
                row.cardchk1 = word(QT_TRANSLATE_NOOP("modules::ClockMonth", "當日缺勤"));
            else if (row.dsttime.isEmpty() && !row.dendtime.isEmpty())
                row.cardchk1 = word(QT_TRANSLATE_NOOP("modules::ClockMonth", "上班未刷卡"));
            else if (!row.dsttime.isEmpty() && row.dendtime.isEmpty())
                row.cardchk2 = word(QT_TRANSLATE_NOOP("modules::ClockMonth", "下班未刷卡"));
        }
        const punches::Shortfall f =
            punches::shortfall(shift, times, day, row.tottime, punches::kEmployeeRecordShortfall, dec);
        row.lateno = f.late;
        row.leftno = f.early;
        row.dother = f.absence;
        // A word set above is kept, and absence outranks lateness, so a row with both shows the
        // absence and its hours and is not counted as late.
        if (row.cardchk1.isEmpty() && row.lateno > 0 && row.dother <= 0)
            row.cardchk1 = word(kLateWord);
        else if (row.cardchk1.isEmpty() && row.dother > 0)
            row.cardchk1 = word(QT_TRANSLATE_NOOP("modules::ClockMonth", "曠職")) + text::formatFixed(row.dother, dec);
        if (row.cardchk2.isEmpty() && row.leftno > 0)
            row.cardchk2 = word(kEarlyWord);
    }
    return rows;
}

ClockMonthFigures clockMonthFigures(const ClockMonthRecords& records, const QString& salesno,
                                    const ClockMonthOptions& options)
{
    ClockMonthFigures f;
    const QString who = trimmed(salesno);
    for (const punches::PeriodLine& l : records.dayLines) {
        if (trimmed(l.salesno) != who)
            continue;
        // Counted from the raw lines, so a line whose day row was dropped for want of a shift
        // still adds to the days and the overtime.
        f.days += 1;
        (l.holdchk == 0 ? f.overtime : f.restOvertime) += l.addno;
    }
    for (const reports::DailyReportRow& row : clockMonthDays(records, salesno, options)) {
        // Both sides pass through the same translation, so the comparison holds in whatever
        // language is loaded.
        f.late += row.cardchk1 == word(kLateWord) ? 1 : 0;
        f.early += row.cardchk2 == word(kEarlyWord) ? 1 : 0;
    }
    const auto& types = clockLeaveTypes();
    for (const punches::LeaveLine& l : records.leaveLines) {
        if (trimmed(l.salesno) != who)
            continue;
        const auto at = std::find(types.begin(), types.end(), trimmed(l.srtype));
        // A type outside the list is left out of the sums.
        if (at != types.end())
            f.leave[size_t(at - types.begin())] += l.srday;
    }
    return f;
}

} // namespace deruriro::modules
