/*
 * Translates the settings' marks and numbers into the option structures that the leave
 * calculations take. Each function returns a fresh copy, so later changes to the settings do not
 * reach options already handed out.
 */
#include "absence/options_from_settings.h"

#include "core/mark_catalogue.h"
#include "core/program_decimals.h"
#include "core/settings.h"

namespace deruriro::absence {

FractionOptions fractionOptionsFrom(const core::Settings& settings)
{
    FractionOptions o;
    o.dayDecimals = core::dayDecimals(settings);
    o.hourDecimals = core::hourDecimals(settings);
    o.flexibleRestTakenOut = settings.character(core::Mark::FlexibleLeaveNoonRest) != u'0';
    return o;
}

LeaveHoursOptions leaveHoursOptionsFrom(const core::Settings& settings)
{
    LeaveHoursOptions o;
    const QChar basis = settings.character(core::Mark::LeaveHoursBasis);
    o.basis = basis == u'1' ? LeaveDayBasis::Setting : basis == u'2' ? LeaveDayBasis::Shift : LeaveDayBasis::Fixed;
    o.settingHours = settings.number(core::Mark::HoursPerDay);
    o.hourDecimals = core::hourDecimals(settings);
    return o;
}

OutsideFractionOptions outsideFractionOptionsFrom(const core::Settings& settings)
{
    OutsideFractionOptions o;
    o.dayDecimals = core::dayDecimals(settings);
    // Only '1' turns the clamp on, while the noon rest below is on for anything but '0', so an
    // unexpected character leaves the first off and the second on.
    o.clampToShift = settings.character(core::Mark::OutsideTimesByShift) == u'1';
    o.dayWithRest = settings.character(core::Mark::OutsideDayNoonRest) != u'0';
    return o;
}

} // namespace deruriro::absence
