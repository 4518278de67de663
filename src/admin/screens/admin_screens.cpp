/*
 * Enters the administration screens in the catalogue under the names they are opened by, each with
 * a factory that makes a new screen when it is called. The address and phrase pick windows go into
 * the host's pick windows instead. Most factories keep nothing between calls; the console's
 * factory carries its state from one window to the next, and the two screens that choose colours
 * share one colour service.
 */
#include "admin/screens/admin_screens.h"

#include "admin/adjust_windows.h"
#include "admin/screens/about_screen.h"
#include "admin/screens/address_input_screen.h"
#include "admin/screens/address_maintenance_screen.h"
#include "admin/screens/command_console_screen.h"
#include "admin/screens/folder_copy_screen.h"
#include "admin/screens/module_settings_screen.h"
#include "admin/screens/parameter_screen.h"
#include "admin/screens/payroll_link_screen.h"
#include "admin/screens/phrase_screen.h"
#include "admin/screens/reindex_screen.h"
#include "admin/screens/title_screen.h"
#include "personnel/screens/adjust_screens.h"

namespace deruriro::admin {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // A host may come without pick windows; the two are then left out and the screens are still
    // registered.
    if (host.pickWindows) {
        registerAddressInput(host, *host.pickWindows);
        registerPhraseWindow(host, *host.pickWindows);
    }
    catalogue.add(u"phrase"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new PhraseScreen(host);
    });
    personnel::registerAdjustScreens(host, catalogue, adjustWindows());
    // The console's tables, cursors and connection last as long as the catalogue, across its windows.
    auto console = std::make_shared<std::unique_ptr<ConsoleState>>();
    catalogue.add(u"sqlquery"_qs, [console](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        // Made at the first opening and reused afterwards, so a host that never opens the console
        // never builds it. The outer shared pointer lets copies of this factory work on the same
        // state. The screen gets a reference, so the state has to outlive each console window.
        if (!*console)
            *console = ConsoleState::forInstallation(host.services, host.catalogue ? &host.catalogue->consoleFunctions() : nullptr);
        return new CommandConsoleScreen(host, **console);
    });
    // Static, so the factories can use it without capturing it, and it is still there when they
    // run after this function has returned.
    static DialogColourService colours;
    catalogue.add(u"setmark"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new ParameterScreen(host, colours);
    });
    // The numbers given at opening are passed on here; the other factories in this function ignore
    // them.
    catalogue.add(u"advmark"_qs, [](framework::ScreenHost& host, const std::vector<int>& values) -> framework::StdScreen* {
        return new ModuleSettingsScreen(host, colours, values);
    });
    // Entered through addModal, as are the reindex, payroll link and about screens below.
    catalogue.addModal(u"settitle"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new TitleScreen(host);
    });
    registerFolderCopyScreens(catalogue);
    catalogue.add(u"addredit"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new AddressMaintenanceScreen(host);
    });
    catalogue.addModal(u"autondx"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new ReindexScreen(host);
    });
    catalogue.addModal(u"delstck"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new PayrollLinkScreen(host);
    });
    catalogue.addModal(u"versview"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new AboutScreen(host, programToolsFolder());
    });
}

} // namespace deruriro::admin
