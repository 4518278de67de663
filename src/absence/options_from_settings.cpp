#include "absence/options_from_settings.h"

#include "core/settings.h"
#include "core/utilities.h"

#include <algorithm>

namespace deruriro::absence {
namespace {

int decimalsAt(const core::Settings& settings, int position, int most)
{
    const QChar c = settings.markChar(u"1", position);
    const int n = c.unicode() >= u'0' && c.unicode() <= u'9' ? c.unicode() - u'0' : 0;
    return std::min(n, most);
}

} // namespace

FractionOptions fractionOptionsFrom(const core::Settings& settings)
{
    FractionOptions o;
    o.dayDecimals = decimalsAt(settings, 273, 5);
    o.hourDecimals = decimalsAt(settings, 274, 2);
    o.flexibleRestTakenOut = settings.markChar(u"2", 11) != u'0';
    return o;
}

LeaveHoursOptions leaveHoursOptionsFrom(const core::Settings& settings)
{
    LeaveHoursOptions o;
    const QChar basis = settings.markChar(u"3", 43);
    o.basis = basis == u'1' ? LeaveDayBasis::Setting : basis == u'2' ? LeaveDayBasis::Shift : LeaveDayBasis::Fixed;
    o.settingHours = core::leadingNumber(settings.getmark(330, 5));
    o.hourDecimals = decimalsAt(settings, 274, 2);
    return o;
}

} // namespace deruriro::absence
