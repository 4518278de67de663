/*
 * Turns the attendance, leave, minutes and overtime of one working day into the numbers of its
 * payroll row. settleFixedWorkingDay first sets aside a day with nothing attended or covered, then
 * has shortfallOf split the uncovered minutes into lateness, early leaving and absence. Overtime
 * passes through the tiers, and the workday is what remains of 1 after absence, cover and any late
 * or early deduction. The overtime in the inputs is expected to have been through overtimeHours
 * already.
 */
#include "payroll_transfer/fixed_day_settlement.h"

#include "absence/written_arithmetic.h"
#include "payroll_transfer/overtime_tiers.h"
#include "platform/text/decimal.h"

namespace deruriro::payroll_transfer {
namespace {

using absence::roundedProduct;
using absence::roundedQuotient;
using absence::writtenDifference;
using absence::writtenSum;

// Minutes of the shift as days, at the day decimals. Minutes are counted only on a shift with hours
// (a shortfall of a shift of 0 hours is 0 minutes), so the divisor is never 0 here.
double daysOf(double minutes, double shiftMinutes, int dayDecimals)
{
    if (minutes == 0)
        return 0;
    return roundedQuotient(minutes, shiftMinutes, dayDecimals).value_or(0);
}

struct Shortfall {
    double absence = 0; // D
    int lateMinutes = 0;
    int earlyMinutes = 0;
};

Shortfall shortfallOf(const FixedDayInputs& in, const shifts::ShiftRecord& shift, double shiftMinutes,
                      double covered, const SettlementOptions& options)
{
    Shortfall out;
    const int dd = options.fraction.dayDecimals;
    // The gap is rounded to whole minutes, so casting it to int loses nothing: 0.5 attended and
    // 0.25 covered on a 480-minute shift leave 0.25, or 120 minutes.
    const double S = roundedProduct(writtenDifference(writtenDifference(1, in.attended), covered), shiftMinutes, 0);
    // A fully covered day ends here even when the line carries late minutes, because only
    // uncovered time is charged.
    if (!(S > 0))
        return out;
    const double LT = in.late;
    const double EL = in.early;
    const bool toAbsence = options.beyondCapIsAbsence;
    // The gap is no longer than the lateness, so all of it is charged to the late side and early
    // leaving is not looked at.
    if (S <= LT) {
        if (S >= shift.ablate && toAbsence)
            out.absence = daysOf(S, shiftMinutes, dd);
        else
            out.lateMinutes = int(S);
        return out;
    }
    if (LT > 0) {
        if (LT >= shift.ablate && toAbsence)
            out.absence = daysOf(LT, shiftMinutes, dd);
        else
            out.lateMinutes = int(LT);
    }
    const double R = S - LT;
    const auto addAbsence = [&](double minutes) {
        out.absence = writtenSum(out.absence, daysOf(minutes, shiftMinutes, dd));
    };
    if (EL > 0 && R <= EL) {
        if (R >= shift.about && toAbsence)
            addAbsence(R);
        else
            out.earlyMinutes = int(R);
    } else if (EL > 0) {
        // The gap exceeds the early minutes here, so the cap is tested against EL, yet absence
        // takes all of R: with EL 30, a cap of 30 and R 50, 50 minutes become absence.
        if (EL >= shift.about && toAbsence)
            addAbsence(R);
        else if (EL >= shift.about)
            out.earlyMinutes = int(EL); // the rest of R is counted nowhere
        else
            out.earlyMinutes = int(R);
    } else {
        addAbsence(R);
    }
    return out;
}

} // namespace

// Without an approved line both ApprovedLine and Smaller give 0 hours. With 3 hours on the line
// and 2 approved, Smaller gives 2.
double overtimeHours(OvertimeSource source, double lineHours, std::optional<double> approvedHours)
{
    switch (source) {
    case OvertimeSource::AttendanceLine: return lineHours;
    case OvertimeSource::ApprovedLine: return approvedHours.value_or(0);
    case OvertimeSource::Smaller:
        if (!approvedHours)
            return 0;
        return lineHours < *approvedHours ? lineHours : *approvedHours;
    }
    return lineHours;
}

void settleFixedWorkingDay(const FixedDayInputs& in, const shifts::ShiftRecord& shift, const SettlementOptions& options,
                           PayrollDay& day)
{
    const int dd = options.fraction.dayDecimals;
    const int hd = options.fraction.hourDecimals;
    const double covered = writtenSum(in.leave.total(), in.outside); // L + O
    day.dayoff = 0;

    if (!(writtenSum(in.attended, covered) > 0)) {
        // No attendance, leave or outside work: a whole day of absence and nothing else.
        otherField(day, options.absenceField) = 1;
        return;
    }

    const double shiftMinutes = roundedProduct(shift.worktime, 60, 6);
    Shortfall shortfall;
    // With both checks off the shortfall stays empty, so 0.5 attended without any cover still ends
    // as a workday of 1.
    if (shift.chklate != 0 || shift.chkpre != 0)
        shortfall = shortfallOf(in, shift, shiftMinutes, covered, options);

    const auto valueOf = [&](int minutes) { return options.lateEarlyAsMinutes ? minutes : 1; };
    day.latert = shortfall.lateMinutes > 0 ? valueOf(shortfall.lateMinutes) : 0;
    day.earlyt = shortfall.earlyMinutes > 0 ? valueOf(shortfall.earlyMinutes) : 0;

    OvertimeTiers tiers;
    if (shift.chkadd != 1 && in.overtime != 0)
        tiers = workingDayTiers(in.overtime, options.firstTierMost, options.secondTierWidth);
    day.ot1h = text::roundHalfAway(tiers.tier1, hd);
    day.ot2h = text::roundHalfAway(tiers.tier2, hd);
    day.ot3h = text::roundHalfAway(tiers.tier3, hd);
    day.ot4h = 0;

    // The grace minutes of an on-time arrival or departure forgive that much absence.
    double absence = shortfall.absence;
    // The allowances add up when both ends are on time, and the test is all or nothing: with 5 and
    // 5 minutes on a 480-minute shift, 0.02 days (9.6 minutes) is dropped while 0.03 (14.4
    // minutes) stays whole.
    if (in.late == 0 || in.early == 0) {
        const double allowance = (in.late == 0 ? shift.lateno : 0) + (in.early == 0 ? shift.preoutno : 0);
        if (roundedProduct(absence, shiftMinutes, 6) <= allowance)
            absence = 0;
    }

    // Minutes already turned into absence are not in these two counts, so they do not reduce the
    // workday twice.
    const double deduction = options.lateEarlyReduceDays
                                 ? daysOf(shortfall.lateMinutes + shortfall.earlyMinutes, shiftMinutes, dd)
                                 : 0;
    const double W1 = text::roundHalfAway(
        writtenDifference(writtenDifference(writtenDifference(1, absence), covered), deduction), dd);
    // A remainder of 0.99 or more counts as a full day; 0.98 is kept as it is.
    day.workday = W1 >= 0.99 ? 1 : W1;

    in.leave.writeTo(day, options.compLeaveField);
    day.pnote = in.counters;
    otherField(day, options.absenceField) = absence;
}

} // namespace deruriro::payroll_transfer
