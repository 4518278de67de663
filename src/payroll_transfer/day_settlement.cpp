/*
 * Settles one employee's day into a payroll row from records read beforehand.
 * loadSettlementRecords reads them for a date range, the constructor indexes the lines by employee
 * and day, and settle combines the day's line, shift, leave, outside days and overtime from there.
 * The work splits three ways: rest day, flexible working day and fixed working day. When the
 * shift's hours cannot divide the day, the result carries a refusal, and its row may be only
 * partly filled.
 */
#include "payroll_transfer/day_settlement.h"

#include "absence/written_arithmetic.h"
#include "core/date_format.h"
#include "payroll_transfer/attended_fraction.h"
#include "payroll_transfer/fixed_day_settlement.h"
#include "payroll_transfer/overtime_tiers.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>

namespace deruriro::payroll_transfer {
namespace {

using absence::writtenDifference;
using absence::writtenSum;

constexpr int kShiftCodeWidth = 4;
constexpr int kHoursFieldDecimals = 2; // ot4h N(7,2)

QString shiftCodeOf(const QString& worktype)
{
    // Cutting comes before trimming, so blanks left at the cut go too: "AB  X" becomes "AB  " and
    // then "AB".
    return text::trimBlanks(text::cutToWidth(worktype, kShiftCodeWidth));
}

// The flexible working day: the absence is what the late start owes beyond what the day leaves
// open; the days attended never exceed the fraction.
void settleFlexibleWorkingDay(const AttendedFraction& f, const LeaveDays& leave, double outside,
                              const SettlementOptions& options, PayrollDay& day)
{
    // With 0.8 attended, a late need of 0.5 and 0.1 covered by leave, 0.1 of the day is open, so
    // the absence is 0.4. W1 is then 1 - 0.4 - 0.1 = 0.5, and the day counts 0.5 worked instead of
    // 0.8.
    const double covered = writtenSum(leave.total(), outside);
    const double open = writtenDifference(writtenDifference(1, f.days), covered); // D1
    const double owed = f.lateNeed >= 1 ? 1 : f.lateNeed;                          // D2
    const double beyond = writtenDifference(owed, open);
    const double absence = beyond > 0 ? beyond : 0;
    const double W1 = writtenDifference(writtenDifference(1, absence), covered);
    day.dayoff = 0;
    day.workday = W1 < f.days ? W1 : f.days;
    leave.writeTo(day, options.compLeaveField);
    otherField(day, options.absenceField) = absence;
}

} // namespace

LoadedRecords loadSettlementRecords(SettlementData& data, const QDate& from, const QDate& to)
{
    LoadedRecords loaded;
    SettlementRecords& r = loaded.records;
    r.employees = data.employees();
    r.shifts = data.shifts();
    r.scheduleRows = data.scheduleRows();
    r.restDates = data.restDates();
    r.dayLines = data.dayLines(from, to);
    r.leaveLines = data.leaveLines(from, to);
    r.outsideLines = data.outsideLines(from, to);
    r.overtimeLines = data.approvedOvertimeLines(from, to);
    // Asked for after the last read so that it can cover all of them. The records are returned
    // even when it is set, so a caller has to check it before settling.
    loaded.failure = data.readFailure();
    return loaded;
}

DaySettlement::DayKey DaySettlement::keyOf(QStringView salesno, const QDate& day)
{
    // Trailing blanks are dropped so that padded and unpadded employee numbers meet in one key;
    // invalid dates share day 0.
    return {text::trimRight(salesno), day.isValid() ? day.toJulianDay() : 0};
}

// The calendar is built from options_.schedule because the options parameter has been moved from
// by then, so options_ must be declared before calendar_. The day maps hold positions in the
// member vectors, which therefore must not be reordered or shortened afterwards.
DaySettlement::DaySettlement(SettlementRecords records, SettlementOptions options)
    : options_(std::move(options)),
      calendar_(std::move(records.shifts), std::move(records.scheduleRows), std::move(records.restDates),
                options_.schedule),
      leaveKinds_(options_.customLeave), employees_(std::move(records.employees)),
      dayLines_(std::move(records.dayLines)), leaveLines_(std::move(records.leaveLines)),
      outsideLines_(std::move(records.outsideLines))
{
    // Lines come in entry order, so a strict comparison keeps the first stored of equal numbers.
    for (qsizetype i = 0; i < qsizetype(dayLines_.size()); ++i) {
        const PeriodLine& line = dayLines_[size_t(i)];
        const DayKey key = keyOf(line.salesno, line.datadate);
        const auto it = firstLine_.find(key);
        if (it == firstLine_.end())
            firstLine_.insert(key, i);
        else if (line.line_no < dayLines_[size_t(*it)].line_no)
            *it = i;
    }
    for (qsizetype i = 0; i < qsizetype(leaveLines_.size()); ++i)
        leaveByDay_[keyOf(leaveLines_[size_t(i)].salesno, leaveLines_[size_t(i)].tradedate)].push_back(i);
    for (qsizetype i = 0; i < qsizetype(outsideLines_.size()); ++i)
        outsideByDay_[keyOf(outsideLines_[size_t(i)].salesno, outsideLines_[size_t(i)].outdate)].push_back(i);
    for (const OvertimeLine& line : records.overtimeLines) {
        const DayKey key = keyOf(line.salesno, line.tradedate);
        if (!overtimeByDay_.contains(key)) // a second approved line of the day is not added
            overtimeByDay_.insert(key, line.hours);
    }
}

// The day's line with the lowest line_no, or null when it has none. The pointer leads into
// dayLines_ and lives no longer than this object.
const PeriodLine* DaySettlement::firstLine(const DayKey& key) const
{
    const auto it = firstLine_.constFind(key);
    return it == firstLine_.constEnd() ? nullptr : &dayLines_[size_t(*it)];
}

// No approved line gives nullopt, which overtimeHours can tell apart from an approved line of 0
// hours.
std::optional<double> DaySettlement::approvedOvertime(const DayKey& key) const
{
    const auto it = overtimeByDay_.constFind(key);
    if (it == overtimeByDay_.constEnd())
        return std::nullopt;
    return *it;
}

LeaveDays DaySettlement::leaveOf(const DayKey& key, QStringView shiftCode) const
{
    LeaveDays leave;
    const auto it = leaveByDay_.constFind(key);
    if (it == leaveByDay_.constEnd())
        return leave;
    for (qsizetype i : *it) {
        const LeaveLine& line = leaveLines_[size_t(i)];
        const bool counted = !options_.approvedLeaveOnly || line.approved;
        // Leave counts only when entered for the shift the day is settled on, so shiftCode has to
        // arrive already trimmed.
        if (!counted || text::trimBlanks(line.worktype) != shiftCode)
            continue;
        // Leave types that leaveKinds_ does not recognise add nothing to the day.
        if (const auto kind = leaveKinds_.kindOf(line.srtype))
            leave.add(*kind, line.srday);
    }
    return leave;
}

// Adds up the day's outside lines whatever their shift, unlike leaveOf; two lines of 0.5 give 1.
double DaySettlement::outsideOf(const DayKey& key) const
{
    double days = 0;
    const auto it = outsideByDay_.constFind(key);
    if (it == outsideByDay_.constEnd())
        return days;
    for (qsizetype i : *it) {
        const OutsideLine& line = outsideLines_[size_t(i)];
        if (!options_.approvedOutsideOnly || line.approved)
            days = writtenSum(days, line.srday);
    }
    return days;
}

core::Message DaySettlement::zeroHourRefusal(const shifts::ShiftRecord& shift, QStringView salesno, const QDate& day) const
{
    return {core::MessageKind::Information,
            QCoreApplication::translate("payroll_transfer::day_settlement",
                                        "班別 %1 的工作時數為 0,無法計算員工 %2 於 %3 的出勤天數,請先修正班別資料")
                .arg(text::trimBlanks(shift.worktype), text::trimBlanks(salesno),
                     core::formatDate(day, options_.schedule.dateFormat))};
}

SettledDay DaySettlement::settle(QStringView salesno, const QDate& day) const
{
    SettledDay settled;
    PayrollDay& row = settled.row;
    row.salesno = salesno.toString();
    row.tradedate = day;
    const DayKey key = keyOf(salesno, day);

    QString in, out, code;
    double lineOvertime = 0;
    int late = 0, early = 0, rest = 0;
    // Zeroed so that a day without a line settles with empty counters.
    std::array<double, 20> counters{};
    if (const PeriodLine* line = firstLine(key)) {
        in = line->sttime;
        out = line->endtime;
        lineOvertime = line->addno;
        code = shiftCodeOf(line->worktype);
        late = line->lateno;
        early = line->leftno;
        rest = line->holdchk;
        counters = line->pnote;
    } else {
        if (const shifts::ScheduleRow* scheduled =
                calendar_.scheduledRow(salesno, day, shifts::RowChoice::EmployeeDateIndex))
            code = shiftCodeOf(scheduled->worktype);
        // The calendar decides here, whatever 2:43 says.
        rest = !code.isEmpty() && calendar_.isCalendarRestDay(day, code) ? 1 : 0;
    }
    const shifts::ShiftRecord* shift = code.isEmpty() ? nullptr : calendar_.shift(code);
    // Without a known shift the row keeps just the employee and the date, and no refusal is
    // raised.
    if (!shift)
        return settled;
    row.worktype = code;
    // Can only turn a working day into a rest day; a line already marked as rest is never turned
    // back.
    if (options_.recheckRestDay && rest != 1 && calendar_.isCalendarRestDay(day, code))
        rest = 1;

    // Blank times give a fraction of 0 rather than nullopt, so a day without a line is not refused
    // even if its shift has 0 hours.
    const std::optional<AttendedFraction> fraction =
        attendedFraction(in, out, *shift, options_.referenceFromDay, options_.fraction);
    const bool flexible = shift->unchk == 1;

    if (rest != 0) {
        const double overtime = overtimeHours(options_.overtimeSource, lineOvertime, approvedOvertime(key));
        row.dayoff = 1;
        row.pnote = counters;
        // These rest days end with no hours or days worked. Returning before the fraction is
        // checked also means a shift of 0 hours is refused on a rest day only when there is
        // overtime to settle.
        if (flexible || shift->chkhold == 1 || overtime == 0)
            return settled;
        if (!fraction) {
            settled.refusal = zeroHourRefusal(*shift, salesno, day);
            return settled;
        }
        // The rest day's overtime reaches the row through the fourth tier alone, rounded to the
        // field's decimals.
        row.ot4h = text::roundHalfAway(restDayTiers(overtime).tier4, kHoursFieldDecimals);
        row.workday = fraction->days;
        return settled;
    }

    if (!fraction) {
        settled.refusal = zeroHourRefusal(*shift, salesno, day);
        return settled;
    }
    const LeaveDays leave = leaveOf(key, code);
    const double outside = outsideOf(key);
    // A flexible day leaves out the line's late, early, overtime and counter values; its lateness
    // enters through the fraction's lateNeed.
    if (flexible) {
        settleFlexibleWorkingDay(*fraction, leave, outside, options_, row);
        return settled;
    }
    FixedDayInputs inputs;
    inputs.attended = fraction->days;
    inputs.leave = leave;
    inputs.outside = outside;
    inputs.late = late;
    inputs.early = early;
    inputs.overtime = overtimeHours(options_.overtimeSource, lineOvertime, approvedOvertime(key));
    inputs.counters = counters;
    settleFixedWorkingDay(inputs, *shift, options_, row);
    return settled;
}

} // namespace deruriro::payroll_transfer
