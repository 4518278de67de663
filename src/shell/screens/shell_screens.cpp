/*
 * Registers the factories that create the users editor and the users' pick window on demand;
 * nothing is opened here.
 */
#include "shell/screens/shell_screens.h"

#include "framework/screens/pick_window.h"
#include "output/screens/report_output.h"
#include "shell/screens/seek_user.h"
#include "shell/screens/users_screen.h"

namespace deruriro::shell {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.add(u"usermark"_qs, [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
        // The output context is looked up when the editor opens, not at registration.
        return new UsersScreen(h, output::ReportOutput::of(h).context());
    });
    const auto seekUser = framework::pickWindowOpener(host, [](framework::ScreenHost& h) -> framework::PickWindow* {
        return new SeekUser(h);
    });
    host.pickWindows->add(u"seekuser"_qs, [seekUser](const framework::PickRequest& r) {
        // A caller that is no widget becomes a null pointer here.
        return seekUser(qobject_cast<QWidget*>(r.caller), r.value, r.row, r.column);
    });
}

} // namespace deruriro::shell
