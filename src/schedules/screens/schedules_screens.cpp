/*
 * Registers the schedule screen, the period report and the schedule pick window under the names by
 * which the rest of the program opens them. Each entry is a function that builds its window only
 * when asked.
 */
#include "schedules/screens/schedules_screens.h"

#include "schedules/screens/period_report_screen.h"
#include "schedules/screens/schedule_print_screen.h"
#include "schedules/screens/schedule_windows.h"
#include "schedules/screens/settime_screen.h"

namespace deruriro::schedules {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.add(u"settime"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new SettimeScreen(h); });
    catalogue.addModal(u"pdsettim"_qs,
                       [](framework::ScreenHost& h, const std::vector<int>&) { return new PeriodReportScreen(h); });
    // A host may come without a register of pick windows. The entry keeps a reference to the host,
    // which therefore has to outlive the register.
    if (host.pickWindows)
        host.pickWindows->add(u"seekset"_qs, [&host](const framework::PickRequest& request) {
            return framework::openPickWindow(new SeekSet(host), qobject_cast<QWidget*>(request.caller), request.value,
                                             request.row, request.column);
        });
}

} // namespace deruriro::schedules
