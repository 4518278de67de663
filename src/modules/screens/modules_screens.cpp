#include "modules/screens/modules_screens.h"

#include "modules/screens/workarrange_screen.h"

namespace deruriro::modules {

void registerScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    catalogue.addModal(u"workarrange"_qs, [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
        return new WorkarrangeScreen(h);
    });
}

} // namespace deruriro::modules
