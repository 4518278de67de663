#include "daily/editor_options.h"

#include "core/settings.h"
#include "core/utilities.h"
#include "punches/options_from_settings.h"

namespace deruriro::daily {

ScreenDecimals screenDecimalsFrom(const core::Settings& settings)
{
    ScreenDecimals d;
    d.mindec = settings.markChar(u"1", 274);
    d.daydec = settings.markChar(u"1", 273);
    d.qtydec = settings.markChar(u"1", 264);
    d.pridec = settings.markChar(u"1", 265);
    d.amodec = settings.markChar(u"1", 266);
    d.minpic = core::getimk(kHourPicture, d.mindec);
    d.daypic = core::getimk(kDayPicture, d.daydec);
    d.qtypic = core::getimk(kQuantityPicture, d.qtydec);
    d.pripic = core::getimk(kPricePicture, d.pridec);
    d.amopic = core::getimk(kPricePicture, d.amodec);
    return d;
}

EditorOptions editorOptionsFrom(const core::Settings& settings)
{
    EditorOptions o;
    o.lineEdit = punches::lineEditOptionsFrom(settings, false);
    o.schedule = punches::scheduleOptionsFrom(settings);
    o.serialNumbers = settings.markChar(u"1", 255) == u'0';
    o.prefix = settings.markChar(u"1", 256);
    o.decimals = screenDecimalsFrom(settings);
    return o;
}

EditorOptions quickAdjustOptionsFrom(const core::Settings& settings)
{
    EditorOptions o = editorOptionsFrom(settings);
    o.lineEdit = punches::lineEditOptionsFrom(settings, true);
    o.restFlagFromCalendar = true;
    return o;
}

} // namespace deruriro::daily
