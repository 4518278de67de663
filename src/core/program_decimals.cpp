/*
 * Reads the decimal marks in two forms: as the stored character with a picture built from it, and
 * as a capped number for rounding. Both forms go through Settings, so they follow the same marks.
 */
#include "core/program_decimals.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "core/utilities.h"

#include <algorithm>

namespace deruriro::core {

ProgramDecimals programDecimalsFrom(const Settings& settings)
{
    ProgramDecimals d;
    d.mindec = settings.character(Mark::HourDecimals);
    d.daydec = settings.character(Mark::DayDecimals);
    d.qtydec = settings.character(Mark::QuantityDecimals);
    d.pridec = settings.character(Mark::PriceDecimals);
    d.amodec = settings.character(Mark::AmountDecimals);
    d.minpic = getimk(kHourPicture, d.mindec);
    d.daypic = getimk(kDayPicture, d.daydec);
    d.qtypic = getimk(kQuantityPicture, d.qtydec);
    d.pripic = getimk(kPricePicture, d.pridec);
    d.amopic = getimk(kPricePicture, d.amodec);
    return d;
}

// A stored 7 gives 5, the cap; a mark that is not a digit counts as 0.
int dayDecimals(const Settings& settings) { return std::min(settings.digit(Mark::DayDecimals), kMostDayDecimals); }

int hourDecimals(const Settings& settings) { return std::min(settings.digit(Mark::HourDecimals), kMostHourDecimals); }

} // namespace deruriro::core
