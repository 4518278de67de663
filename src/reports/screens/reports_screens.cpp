/*
 * Fills the screen catalogue with factories, so that a report window is constructed when it is
 * opened by name and not at registration. Modeless windows go in through add, modal ones through
 * addModal. Each factory here ignores its integer arguments and returns a new screen on the host
 * it is called with. Where one class serves two windows, the factory fixes the kind.
 */
#include "reports/screens/reports_screens.h"

#include "personnel/screens/adjust_screens.h"
#include "reports/adjust_windows.h"
#include "reports/daily_report_print.h"
#include "reports/screens/daily_report_screen.h"
#include "reports/screens/day_list_screen.h"
#include "reports/screens/employee_attendance_screen.h"
#include "reports/screens/flexible_report_screen.h"
#include "reports/screens/month_crosstab_screen.h"
#include "reports/screens/overtime_report_screen.h"
#include "reports/screens/period_listing_screen.h"
#include "reports/screens/shift_change_screen.h"

namespace deruriro::reports {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // Only this call uses the `host` parameter. The factories below capture nothing and work with
    // their own `h`, so they do not depend on anything local to this function.
    personnel::registerAdjustScreens(host, catalogue, adjustWindows());
    // Modeless: the software clock stays usable while the report is open.
    catalogue.add(QString::fromLatin1(kDailyReportScreen),
                  [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                      // The factory keeps no copy of the pointer and nothing here deletes the
                      // screen; its lifetime is in the hands of the code that opens it.
                      return new DailyReportScreen(h);
                  });
    catalogue.addModal(QString::fromLatin1(kFlexibleReportScreen),
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new FlexibleReportScreen(h);
                       });
    // Entered with add like the daily report, so this window is modeless too.
    catalogue.add(QString::fromLatin1(kEmployeeAttendanceScreen),
                  [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                      return new EmployeeAttendanceScreen(h);
                  });
    catalogue.addModal(QString::fromLatin1(kMonthCrossTabScreen),
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new MonthCrossTabScreen(h);
                       });
    catalogue.addModal(QString::fromLatin1(kOvertimeReportScreen),
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new OvertimeReportScreen(h);
                       });
    // Both period listings share one class, and the kind chooses the row it is built from. The
    // constructor names the window from that row and not from this key, so a new name has to be
    // changed in both places.
    catalogue.addModal(u"pdsrest"_qs,
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new PeriodListingScreen(h, ListingKind::Leave);
                       });
    catalogue.addModal(u"pdouts"_qs,
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new PeriodListingScreen(h, ListingKind::Outside);
                       });
    // The same text as kShiftChangeScreen, which the screen's constructor passes to its base; the
    // two have to stay equal.
    catalogue.addModal(u"pddi"_qs,
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new ShiftChangeScreen(h);
                       });
    // The two day lists differ by a final letter in the name: pdayio opens the Work kind, pdayios
    // the Status kind.
    catalogue.addModal(u"pdayio"_qs,
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new DayListScreen(h, DayListKind::Work);
                       });
    catalogue.addModal(u"pdayios"_qs,
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new DayListScreen(h, DayListKind::Status);
                       });
}

} // namespace deruriro::reports
