#include "shifts/schedule_document.h"

#include "core/settings.h"

namespace deruriro::shifts {

bool oneDayScheduleDocument(QChar shiftMode, QChar documentDates)
{
    return shiftMode == u'1' || documentDates == u'0';
}

bool oneDayScheduleDocument(const core::Settings& settings)
{
    const auto first = [](const QString& s) { return s.isEmpty() ? QChar(u' ') : s.front(); };
    return oneDayScheduleDocument(first(settings.getmark(257, 1)), first(settings.getNmark(u"3", 44, 1)));
}

} // namespace deruriro::shifts
