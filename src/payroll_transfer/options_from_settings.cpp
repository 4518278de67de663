/*
 * Reads settings by their marks and turns them into the flags, enums and numbers that the
 * settlement and the transfer work with. transferOptionsFrom builds on settlementOptionsFrom, so
 * both give the same settlement rules for the same settings. The options are plain results of the
 * call, so a setting changed later shows only in options built afterwards.
 */
#include "payroll_transfer/options_from_settings.h"

#include "absence/options_from_settings.h"
#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"

namespace deruriro::payroll_transfer {
namespace {

using core::Mark;

// Only '0' selects Other1; every other character falls to Other2.
OtherField otherFieldOf(const core::Settings& settings, Mark mark)
{
    return settings.character(mark) == u'0' ? OtherField::Other1 : OtherField::Other2;
}

// Characters other than '1' and '2' fall back to the attendance line's hours, so no value is
// refused.
OvertimeSource overtimeSourceOf(QChar c)
{
    if (c == u'1')
        return OvertimeSource::ApprovedLine;
    if (c == u'2')
        return OvertimeSource::Smaller;
    return OvertimeSource::AttendanceLine;
}

} // namespace

SettlementOptions settlementOptionsFrom(const core::Settings& settings)
{
    SettlementOptions o;
    o.fraction = absence::fractionOptionsFrom(settings);
    // The switches differ in the character that turns them on, '0' for some and '1' for others, so
    // check the comparison before copying a line.
    o.schedule.multiShift = settings.character(Mark::ShiftMode) == u'0';
    o.schedule.dateFormat = core::dateFormatFromSetting(settings.character(Mark::DateFormat));
    o.approvedLeaveOnly = settings.character(Mark::LeaveApprovedOnly) == u'1';
    o.approvedOutsideOnly = settings.character(Mark::OutsideApprovedOnly) == u'1';
    o.recheckRestDay = settings.character(Mark::TypedComputedColumns) == u'0';
    // The one flag here tested with !=: a character that is neither '0' nor '1' turns it on, while
    // it leaves the others off.
    o.referenceFromDay = settings.character(Mark::TimesFromSchedule) != u'0';
    o.compLeaveField = otherFieldOf(settings, Mark::CompLeaveField);
    o.absenceField = otherFieldOf(settings, Mark::AbsenceField);
    o.beyondCapIsAbsence = settings.character(Mark::LateBeyondCap) == u'0';
    o.lateEarlyAsMinutes = settings.character(Mark::LateEarlyToPayroll) == u'1';
    o.lateEarlyReduceDays = settings.character(Mark::LateEarlyReduceDays) == u'0';
    o.overtimeSource = overtimeSourceOf(settings.character(Mark::OvertimeApproval));
    o.firstTierMost = settings.number(Mark::OvertimeClass1Hours);
    o.secondTierWidth = settings.number(Mark::OvertimeClass2Hours);
    o.customLeave = core::customLeaveTypesFrom(settings);
    return o;
}

TransferOptions transferOptionsFrom(const core::Settings& settings)
{
    TransferOptions o;
    o.settlement = settlementOptionsFrom(settings);
    o.prefix = settings.character(Mark::PayrollTransferPrefix);
    o.payrollLinked = settings.isOn(Mark::PayrollLinked);
    return o;
}

} // namespace deruriro::payroll_transfer
