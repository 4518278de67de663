/*
 * Works out an employee's attendance for a period from day, leave, outside-work and schedule lines
 * that are already loaded. The constructor sorts the lines into lists by employee once; evaluate
 * then makes a row for each calendar day and lays attendance, leave and outside work over it in
 * that order. A second pass finds each row's shift and recomputes its rest flag, hours, lateness
 * and absence. A last pass judges missing punches and counts attended days. Two further functions
 * give the rows the form of a work table.
 */
#include "reports/employee_attendance.h"

#include "core/utilities.h"
#include "personnel/employee_selection.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "reports/outside_work_summary.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace deruriro::reports {
namespace {

using db::FieldType;
using db::Value;

constexpr int kNoteWidth = 20;   // restnote C(20)
constexpr int kStatusWidth = 10; // cardnote C(10)
constexpr int kTypeWidth = 10;   // a leave type is matched on its first ten bytes
constexpr double kHoursPerDay = 8; // the hours box converts at a fixed eight hours

// Blank also covers a time that begins with a NUL character; the empty test must come first, as
// front() needs a character.
bool isBlankTime(const QString& time)
{
    return time.isEmpty() || time.front() == QChar(0) || text::trimBlanks(time).isEmpty();
}

// Gives all blank forms of a time one shape, the empty string, so later steps can use isEmpty()
// and compare times as text.
QString timeOf(const QString& time)
{
    return isBlankTime(time) ? QString() : text::trimRight(time);
}

// Both ends belong to the range, in the same Big5 order that sorts the employee list.
bool inRange(QStringView key, const QString& from, const QString& to)
{
    return text::compareBig5(key, from) >= 0 && text::compareBig5(key, to) <= 0;
}

} // namespace

// The values carry no names, so a field added or moved here needs the same change in
// employeeDayValues.
std::vector<db::FieldDef> employeeDayFields()
{
    const auto c = [](const char* n, int w) { return db::FieldDef{QString::fromLatin1(n), FieldType::Character, w, 0}; };
    const auto n = [](const char* f, int w, int d) { return db::FieldDef{QString::fromLatin1(f), FieldType::Numeric, w, d}; };
    return {{u"datadate"_qs, FieldType::Date, 0, 0},
            c("worktype", 4), c("sttime", 8), c("endtime", 8), c("addtime", 8), c("outtime", 8), c("cardnote", 10),
            n("dother", 10, 2), c("restnote", 20), n("addno", 6, 3), n("lateno", 4, 0), n("leftno", 4, 0),
            n("holdchk", 1, 0), n("srday", 10, 5), n("osrday", 10, 5), c("osttime", 8), c("oendtime", 8),
            c("ssttime", 8), c("sendtime", 8),
            // Wide enough for the negative hours of a noon rest longer than the day, so no row is
            // refused by its field.
            n("tottime", 6, 2), n("tcont", 1, 0), n("holdchk2", 1, 0)};
}

// The rest flags are held to 0 to 9 because their columns have one digit: 12 goes out as 9.
std::vector<db::Value> employeeDayValues(const EmployeeDayRow& r)
{
    const auto c = [](const QString& s) { return Value::character(s); };
    const auto n = [](double v) { return Value::numeric(v); };
    return {Value::date(r.datadate), c(r.worktype), c(r.sttime), c(r.endtime), c(r.addtime), c(r.outtime),
            c(r.cardnote), n(r.dother), c(r.restnote), n(r.addno), n(r.lateno), n(r.leftno),
            n(std::clamp(r.holdchk, 0, 9)), n(r.srday), n(r.osrday), c(r.osttime), c(r.oendtime), c(r.ssttime),
            c(r.sendtime), n(r.tottime), n(r.tcont), n(std::clamp(r.holdchk2, 0, 9))};
}

// The lists point into the caller's record vectors, which must not be changed while the evaluator
// is in use. Keys are numbers without trailing blanks.
struct EmployeeAttendanceEvaluator::Data {
    const DailyReportRecords& records;
    EmployeeAttendanceRequest request;
    EmployeeAttendanceOptions options;
    personnel::EmployeeDirectory directory;
    shifts::ShiftCalendar calendar;
    QHash<QString, QString> deptNames;
    // Each employee's lines of the period, in day order (stored order within a day).
    QHash<QString, std::vector<const punches::PeriodLine*>> lines;
    QHash<QString, std::vector<const punches::LeaveLine*>> leave;
    QHash<QString, std::vector<const punches::OutsideLine*>> outside;
    QHash<QString, std::vector<const shifts::ScheduleRow*>> scheduled;
    std::vector<QString> employees;
};

// The options are copied into Data, not moved, because the calendar built later in the same braces
// still reads options.schedule.
EmployeeAttendanceEvaluator::EmployeeAttendanceEvaluator(const DailyReportRecords& records,
                                                         EmployeeAttendanceRequest request,
                                                         EmployeeAttendanceOptions options)
    : d_(new Data{records, std::move(request), options, personnel::EmployeeDirectory(records.employees),
                  shifts::ShiftCalendar(records.shifts, records.scheduleRows, records.restDates, options.schedule),
                  {}, {}, {}, {}, {}, {}})
{
    Data& d = *d_;
    const QString from = personnel::keyBound(d.request.salesFrom), to = personnel::keyBound(d.request.salesTo);
    // evaluate turns a date into a row index without a bounds check, so lines outside the period
    // must be kept out here.
    const auto inPeriod = [&d](const QDate& day) {
        return day.isValid() && d.request.from <= day && day <= d.request.to;
    };
    for (const Department& dept : records.departments) {
        const QString number = text::trimRight(dept.deptno);
        if (!d.deptNames.contains(number))
            d.deptNames.insert(number, dept.deptname);
    }
    for (const punches::PeriodLine& l : records.dayLines)
        if (inPeriod(l.datadate) && inRange(l.salesno, from, to))
            d.lines[text::trimRight(l.salesno)].push_back(&l);
    // These lines are not cut to the employee range, since they are looked up by number. An
    // employee with leave but no attendance line does not enter the employee list.
    for (const punches::LeaveLine& l : records.leaveLines)
        if (inPeriod(l.tradedate))
            d.leave[text::trimRight(l.salesno)].push_back(&l);
    for (const punches::OutsideLine& l : records.outsideLines)
        if (inPeriod(l.outdate))
            d.outside[text::trimRight(l.salesno)].push_back(&l);
    for (const shifts::ScheduleRow& r : records.scheduleRows)
        if (inPeriod(r.datadate))
            d.scheduled[text::trimRight(r.salesno)].push_back(&r);
    // The sort must be stable: of several lines on one day the last stored decides the row.
    const auto byDay = [](const auto* a, const auto* b) { return a->datadate < b->datadate; };
    for (auto& v : d.lines)
        std::stable_sort(v.begin(), v.end(), byDay);
    for (auto& v : d.leave)
        std::stable_sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return a->tradedate < b->tradedate; });
    for (auto& v : d.outside)
        std::stable_sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return a->outdate < b->outdate; });
    for (auto& v : d.scheduled)
        std::stable_sort(v.begin(), v.end(), byDay);
    for (auto it = d.lines.cbegin(); it != d.lines.cend(); ++it)
        d.employees.push_back(it.key());
    std::sort(d.employees.begin(), d.employees.end(),
              [](const QString& a, const QString& b) { return text::compareBig5(a, b) < 0; });
}

EmployeeAttendanceEvaluator::~EmployeeAttendanceEvaluator() = default;

const std::vector<QString>& EmployeeAttendanceEvaluator::employees() const
{
    return d_->employees;
}

// The order of steps matters: later lines overwrite fields of the same row, the shift is looked up
// by the type left after that, and the punch test sees times already altered by outside work.
EmployeeAttendance EmployeeAttendanceEvaluator::evaluate(const QString& number) const
{
    const Data& d = *d_;
    const EmployeeAttendanceOptions& o = d.options;
    const shifts::ShiftCalendar& calendar = d.calendar;
    const QString salesno = text::trimRight(number);
    const bool inHours = d.request.leaveInHours;

    EmployeeAttendance a;
    a.salesno = salesno;
    if (const personnel::EmployeeRecord* e = d.directory.find(salesno)) {
        a.salesname = e->salesname;
        a.deptno = e->deptno;
        a.deptname = d.deptNames.value(text::trimRight(e->deptno));
        a.posin = e->posin;
        a.startdate = e->startdate;
        a.leftdate = e->leftdate;
    }
    for (QDate day = d.request.from; day.isValid() && day <= d.request.to; day = day.addDays(1)) {
        EmployeeDayRow row;
        row.datadate = day;
        a.days.push_back(row);
    }
    // The index is the days since the period's start: from 1 March, 4 March is row 3.
    const auto rowOf = [&](const QDate& day) -> EmployeeDayRow& { return a.days[size_t(d.request.from.daysTo(day))]; };
    // A figure in ten characters (leading blanks kept) and its unit: days, or hours at eight a day.
    const auto amount = [&](double days) {
        return inHours ? core::writeNumber(days * kHoursPerDay, 10, o.hourDecimals) + u'H'
                       : core::writeNumber(days, 10, o.dayDecimals) + QCoreApplication::translate("reports::employee_attendance", "天");
    };

    // The lines: the last of a day wins; every line's overtime goes to its tiers.
    for (const punches::PeriodLine* line : d.lines.value(salesno)) {
        EmployeeDayRow& row = rowOf(line->datadate);
        row.holdchk2 = line->holdchk;
        // Two lines on one day with addno 2 and 1 both enter the tier totals, while the row keeps
        // only the 1.
        const payroll_transfer::OvertimeTiers t =
            line->holdchk == 0 ? payroll_transfer::workingDayTiers(line->addno, o.firstTierMost, o.secondTierWidth)
                               : payroll_transfer::restDayTiers(line->addno);
        a.overtime.tier1 += t.tier1;
        a.overtime.tier2 += t.tier2;
        a.overtime.tier3 += t.tier3;
        a.overtime.tier4 += t.tier4;
        row.worktype = text::trimRight(line->worktype);
        row.sttime = timeOf(line->sttime);
        row.endtime = timeOf(line->endtime);
        row.addtime = line->addtime;
        row.outtime = line->outtime;
        row.addno = line->addno;
        row.lateno = line->lateno;
        row.leftno = line->leftno;
        row.cardnote.clear();
    }
    // Without multi-shift, a day still lacking a shift type takes that of the schedule row found
    // for the period's first day. Leave and outside work come later and may replace it.
    if (!o.schedule.multiShift) {
        const shifts::ScheduleRow* first = calendar.scheduledRow(salesno, d.request.from);
        for (EmployeeDayRow& row : a.days)
            if (row.worktype.isEmpty())
                row.worktype = first ? text::trimRight(first->worktype) : QString();
    }

    for (const punches::LeaveLine* line : d.leave.value(salesno)) {
        EmployeeDayRow& row = rowOf(line->tradedate);
        // A four-byte type, ten bytes of figure and the two-byte day sign make 16 of the 20 bytes;
        // a ten-byte type makes 22 and loses the sign.
        row.restnote = text::cutToWidth(text::trimBlanks(line->srtype) + amount(line->srday), kNoteWidth);
        row.worktype = text::trimRight(line->worktype);
        row.srday = line->srday;
        row.ssttime = line->sttime;
        row.sendtime = line->endtime;
        const QString type = text::trimRight(text::cutToWidth(line->srtype, kTypeWidth));
        auto total = std::find_if(a.leave.begin(), a.leave.end(), [&](const LeaveTotal& t) { return t.srtype == type; });
        if (total == a.leave.end())
            total = a.leave.insert(a.leave.end(), {type, 0});
        // Each line is rounded before it is added: at one decimal, two lines of 0.25 days give 0.3
        // + 0.3 = 0.6, not 0.5.
        total->days += text::roundHalfAway(line->srday, o.dayDecimals);
    }
    for (const LeaveTotal& t : a.leave)
        a.leaveSummary += text::trimBlanks(t.srtype) + amount(t.days) + u"  "_qs;

    // On a day with both, outside work replaces the note and shift type of the leave, but the
    // leave's days and times stay in the row and enter the hours below.
    for (const punches::OutsideLine* line : d.outside.value(salesno)) {
        EmployeeDayRow& row = rowOf(line->outdate);
        row.restnote = text::cutToWidth(QCoreApplication::translate("reports::employee_attendance", "外出") + amount(line->srday), kNoteWidth);
        row.worktype = text::trimRight(line->worktype);
        row.osrday = line->srday;
        row.osttime = timeOf(line->sttime);
        row.oendtime = timeOf(line->endtime);
    }

    // Stands in for a type the calendar does not find, so the steps below need no null test; such
    // a day has 0 worked hours.
    const shifts::ShiftRecord noShift;
    const QString placeholder = timeOf(o.incompleteOutTime);
    for (EmployeeDayRow& row : a.days) {
        const shifts::ShiftRecord* found = calendar.shift(row.worktype);
        const shifts::ShiftRecord& shift = found ? *found : noShift;
        const QString cut = timeOf(shift.lasttime);
        // Outside work may start the day, or end it later; the in-time taken stays.
        if (!row.osttime.isEmpty() && ((row.osttime < row.sttime && row.osttime > cut) || row.sttime.isEmpty()))
            row.sttime = row.osttime;
        // The time the import writes for a missing out-punch is never lengthened.
        if (placeholder.isEmpty() || row.endtime != placeholder)
            row.endtime = outTimeWithOutsideWork(row.endtime, row.oendtime, cut);

        const shifts::ScheduleRow* first = calendar.firstRowOfDay(salesno, row.datadate);
        // The calendar gives 0 or 1, the day's first schedule row its restmark as stored; below,
        // any value but 0 makes a rest day.
        if (o.schedule.restFromCalendar)
            row.holdchk = calendar.isCalendarRestDay(row.datadate, row.worktype) ? 1 : 0;
        else
            row.holdchk = first ? first->restmark : 0;

        // The hours take the shift's times, or the day's own under 2:42 when it has a row; the
        // figures take the day's own under 2:42, blank without a row.
        shifts::DayTimes hoursTimes{shift.sttime, shift.endtime, {}, {}};
        shifts::DayTimes figureTimes = hoursTimes;
        if (o.schedule.timesFromSchedule) {
            if (first)
                hoursTimes = {first->sttime2, first->endtime2, {}, {}};
            figureTimes = first ? hoursTimes : shifts::DayTimes{};
        }
        const bool restDay = row.holdchk != 0;
        // Half a day of leave on a shift with a worktime of 8 gives 4 hours. Of several leave
        // lines on a day only the last counts here, as row.srday holds just that one.
        const double leaveHours = text::roundHalfAway(row.srday * shift.worktime, o.hourDecimals);
        const punches::WorkedDay worked{row.sttime, row.endtime, restDay, true, row.ssttime, row.sendtime, leaveHours};
        row.tottime = found ? punches::workedHours(shift, hoursTimes, worked, punches::kEmployeeRecordHours, o.hourDecimals)
                            : 0;
        // Needs row.tottime, so the hours come first. The results replace the late and early
        // figures copied from the attendance line.
        const punches::Shortfall figures = punches::shortfall(shift, figureTimes, worked, row.tottime,
                                                              punches::kEmployeeRecordShortfall, o.hourDecimals);
        row.lateno = figures.late;
        row.leftno = figures.early;
        row.dother = figures.absence;
        a.totalLate += row.lateno;
        a.totalEarly += row.leftno;

        if (!restDay) {
            // Absence outranks the other words: 10 minutes late with 2 hours of absence shows the
            // absence. Late and early together, without absence, reach the last branch.
            if (row.lateno > 0 && row.leftno == 0 && row.dother <= 0)
                row.cardnote = QCoreApplication::translate("reports::employee_attendance", "上班遲到") + core::writeNumber(row.lateno, 5, 2);
            else if (row.dother > 0)
                row.cardnote = QCoreApplication::translate("reports::employee_attendance", "曠職") + core::writeNumber(row.dother, 5, 2);
            else if (row.lateno == 0 && row.leftno > 0)
                row.cardnote = QCoreApplication::translate("reports::employee_attendance", "下班早退");
            else if (row.lateno > 0 && row.leftno > 0)
                row.cardnote = QCoreApplication::translate("reports::employee_attendance", "遲到早退");
        }
    }

    // The schedule test.
    const auto punchTest = [](EmployeeDayRow& row) {
        // A single punch puts the anomaly word over any earlier status. True means a day with
        // neither time nor a leave or outside-work note, which the callers mark as missed.
        if (row.sttime.isEmpty() != row.endtime.isEmpty()) {
            row.cardnote = QCoreApplication::translate("reports::employee_attendance", "刷卡異常");
            return false;
        }
        return row.sttime.isEmpty() && text::trimBlanks(row.restnote).isEmpty();
    };
    // Under multi-shift only days with a schedule row are tested, and a missed day takes its shift
    // type from that row; with several rows the last one's stays.
    if (o.schedule.multiShift) {
        for (const shifts::ScheduleRow* r : d.scheduled.value(salesno)) {
            EmployeeDayRow& row = rowOf(r->datadate);
            if (punchTest(row)) {
                row.cardnote = QCoreApplication::translate("reports::employee_attendance", "當日缺勤");
                row.worktype = text::trimRight(r->worktype);
            }
        }
    } else {
        // The rest word may replace the shift type only now, after the shift has been looked up by
        // it.
        for (EmployeeDayRow& row : a.days) {
            if (row.holdchk != 0)
                row.worktype = QCoreApplication::translate("reports::employee_attendance", "公休");
            else if (punchTest(row))
                row.cardnote = QCoreApplication::translate("reports::employee_attendance", "當日缺勤");
        }
    }
    for (EmployeeDayRow& row : a.days) {
        // The times may come from outside work. Only the flag value 1 excludes a day, so one with
        // another non-zero restmark still counts.
        if (!row.sttime.isEmpty() && !row.endtime.isEmpty() && row.holdchk != 1)
            ++a.daysAttended;
        // The schedule's flag and the calendar can differ, so a missed day that the calendar holds
        // as a rest day loses the word again. The comparison needs the whole word, hence the cut
        // comes after it.
        if (row.cardnote == QCoreApplication::translate("reports::employee_attendance", "當日缺勤") && calendar.isCalendarRestDay(row.datadate, row.worktype))
            row.cardnote.clear();
        row.cardnote = text::cutToWidth(row.cardnote, kStatusWidth);
    }
    return a;
}

} // namespace deruriro::reports
