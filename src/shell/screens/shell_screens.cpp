#include "shell/screens/shell_screens.h"

#include "framework/screens/pick_window.h"
#include "shell/screens/print_road.h"
#include "shell/screens/seek_user.h"
#include "shell/screens/usermark_screen.h"

#include <memory>

namespace deruriro::shell {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // The road lives as long as the catalogue's entry that holds it: the whole run.
    auto road = std::make_shared<PrintRoad>(host.services);
    catalogue.add(u"usermark"_qs, [road](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
        return new UsersScreen(h, road->context());
    });
    const auto seekUser = framework::pickWindowOpener(host, [](framework::ScreenHost& h) -> framework::PickWindow* {
        return new SeekUser(h);
    });
    host.pickWindows->add(u"seekuser"_qs, [seekUser](const framework::PickRequest& r) {
        return seekUser(qobject_cast<QWidget*>(r.caller), r.value, r.row, r.column);
    });
}

} // namespace deruriro::shell
