/*
 * Sorts leave days into kinds by name and carries the sums into the payroll row. kindOf turns a
 * leave name into a kind, add collects days under it, and writeTo spreads the sums over the row's
 * fields; all of them rely on the numeric order of LeaveKind.
 */
#include "payroll_transfer/leave_kind_map.h"

#include "absence/leave_types.h"
#include "absence/written_arithmetic.h"
#include "platform/text/big5_width.h"

namespace deruriro::payroll_transfer {
namespace {

// The fixed rows, in the map's order (not the order the leave screens list them in).
const std::array<QString, 9>& fixedNames()
{
    // The position of a name is cast straight to LeaveKind, so the two orders have to change
    // together.
    static const std::array<QString, 9> names = {u"病假"_qs, u"事假"_qs, u"喪假"_qs, u"公傷假"_qs, u"公假"_qs,
                                                 u"特休"_qs, u"婚假"_qs, u"產假"_qs, u"補休"_qs};
    return names;
}

} // namespace

LeaveKindMap::LeaveKindMap(const core::CustomLeaveTypes& custom)
{
    for (size_t n = 0; n < custom_.size(); ++n)
        custom_[n] = text::trimBlanks(custom[n].name);
}

std::optional<LeaveKind> LeaveKindMap::kindOf(QStringView srtype) const
{
    const auto& fixed = fixedNames();
    for (size_t n = 0; n < fixed.size(); ++n)
        if (absence::sameLeaveType(srtype, fixed[n]))
            return LeaveKind(n);
    // The fixed names were tried first, so a custom name equal to one of them is never reached.
    // Custom index 2 gives 9 + 2 = 11, which is Custom3.
    for (size_t n = 0; n < custom_.size(); ++n)
        if (!custom_[n].isEmpty() && absence::sameLeaveType(srtype, custom_[n]))
            return LeaveKind(size_t(LeaveKind::Custom1) + n);
    return std::nullopt;
}

void LeaveDays::add(LeaveKind kind, double days)
{
    double& sum = days_[size_t(kind)];
    sum = absence::writtenSum(sum, days);
}

double LeaveDays::total() const
{
    double sum = 0;
    for (double d : days_)
        sum = absence::writtenSum(sum, d);
    return sum;
}

// Assigns rather than adds, so whatever these fields held before is replaced.
void LeaveDays::writeTo(PayrollDay& day, OtherField compLeave) const
{
    day.sday = of(LeaveKind::Sick);
    day.eday = of(LeaveKind::Personal);
    day.dday = of(LeaveKind::Funeral);
    day.hday = of(LeaveKind::WorkInjury);
    day.fday = of(LeaveKind::Official);
    day.spday = of(LeaveKind::Annual);
    day.maday = of(LeaveKind::Marriage);
    day.pday = of(LeaveKind::Maternity);
    for (size_t n = 0; n < day.ud.size(); ++n)
        day.ud[n] = days_[size_t(LeaveKind::Custom1) + n];
    otherField(day, compLeave) = of(LeaveKind::CompLeave);
}

} // namespace deruriro::payroll_transfer
