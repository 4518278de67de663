#include "modules/screens/modules_screens.h"

#include "modules/adjust_windows.h"
#include "modules/screens/addcard_screen.h"
#include "modules/screens/batch_mail_screen.h"
#include "modules/screens/month_roster_screen.h"
#include "modules/screens/workarrange_screen.h"
#include "personnel/screens/adjust_screens.h"

namespace deruriro::modules {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.addModal(u"workarrange"_qs, [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
        return new WorkarrangeScreen(h);
    });
    catalogue.add(u"addcard"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new AddcardScreen(h); });
    catalogue.add(u"pmonlist"_qs, [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
        return new MonthRosterScreen(h);
    });
    catalogue.add(u"mailsales"_qs, [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
        return new BatchMailScreen(h);
    });
    personnel::registerAdjustScreens(host, catalogue, adjustWindows());
}

} // namespace deruriro::modules
