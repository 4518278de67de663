/*
 * Decides from two settings whether a document has one date: shift mode 1 is enough by itself,
 * otherwise the document-date setting must be 0.
 */
#include "shifts/schedule_document.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"

namespace deruriro::shifts {

bool oneDayScheduleDocument(QChar shiftMode, QChar documentDates)
{
    return shiftMode == u'1' || documentDates == u'0';
}

bool oneDayScheduleDocument(const core::Settings& settings)
{
    return oneDayScheduleDocument(settings.character(core::Mark::ShiftMode),
                                  settings.character(core::Mark::OneDayScheduleDocument));
}

} // namespace deruriro::shifts
