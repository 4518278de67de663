#include "reports/screens/reports_screens.h"

#include "reports/daily_report_print.h"
#include "reports/screens/daily_report_screen.h"

namespace deruriro::reports {

void registerScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    // Modeless: the software clock stays usable while the report is open.
    catalogue.add(QString::fromLatin1(kDailyReportScreen),
                  [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
                      return new DailyReportScreen(h);
                  });
}

} // namespace deruriro::reports
