#include "modules/screens/modules_screens.h"

#include "modules/screens/addcard_screen.h"

namespace deruriro::modules {

void registerScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    catalogue.add(u"addcard"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new AddcardScreen(h); });
}

} // namespace deruriro::modules
