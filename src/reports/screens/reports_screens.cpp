#include "reports/screens/reports_screens.h"

#include "reports/daily_report_print.h"
#include "reports/screens/daily_report_screen.h"
#include "reports/screens/flexible_report_screen.h"

namespace deruriro::reports {

void registerScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    // Modeless: the software clock stays usable while the report is open.
    catalogue.add(QString::fromLatin1(kDailyReportScreen),
                  [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                      return new DailyReportScreen(h);
                  });
    catalogue.addModal(QString::fromLatin1(kFlexibleReportScreen),
                       [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                           return new FlexibleReportScreen(h);
                       });
}

} // namespace deruriro::reports
