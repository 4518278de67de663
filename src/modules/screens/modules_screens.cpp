#include "modules/screens/modules_screens.h"

#include "modules/screens/addcard_screen.h"
#include "modules/screens/workarrange_screen.h"

namespace deruriro::modules {

void registerScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    catalogue.addModal(u"workarrange"_qs, [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
        return new WorkarrangeScreen(h);
    });
    catalogue.add(u"addcard"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new AddcardScreen(h); });
}

} // namespace deruriro::modules
