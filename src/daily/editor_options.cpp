/*
 * Collects the settings into one plain structure, with the quick adjust built as a variation on
 * the batch editor's options.
 */
#include "daily/editor_options.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "punches/options_from_settings.h"

namespace deruriro::daily {

EditorOptions editorOptionsFrom(const core::Settings& settings)
{
    EditorOptions o;
    o.lineEdit = punches::lineEditOptionsFrom(settings, false);
    o.schedule = punches::scheduleOptionsFrom(settings);
    o.decimals = core::programDecimalsFrom(settings);
    return o;
}

EditorOptions quickAdjustOptionsFrom(const core::Settings& settings)
{
    EditorOptions o = editorOptionsFrom(settings);
    // Replaces the line options the shared call has just set, so it must follow that call;
    // schedule and decimals stay as they were.
    o.lineEdit = punches::lineEditOptionsFrom(settings, true);
    o.restFlagFromCalendar = true;
    return o;
}

} // namespace deruriro::daily
