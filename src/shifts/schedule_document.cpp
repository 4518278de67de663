#include "shifts/schedule_document.h"

#include "core/settings.h"

namespace deruriro::shifts {

bool oneDayScheduleDocument(QChar shiftMode, QChar documentDates)
{
    return shiftMode == u'1' || documentDates == u'0';
}

bool oneDayScheduleDocument(const core::Settings& settings)
{
    return oneDayScheduleDocument(settings.markChar(u"1", 257), settings.markChar(u"3", 44));
}

} // namespace deruriro::shifts
