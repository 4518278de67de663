/*
 * Makes the help editor, its print screen, their adjustment windows and the topic pick window
 * available to the run. The editor can be reached in two ways, as a modal screen of the catalogue
 * and as a console function, and each opening builds a new one.
 */
#include "unreached/screens/help_screens.h"

#include "framework/screens/screen_windows.h"
#include "personnel/screens/adjust_screens.h"
#include "unreached/adjust_windows.h"
#include "unreached/screens/help_print_screen.h"
#include "unreached/screens/help_search.h"
#include "unreached/screens/helpzv_screen.h"

#include <QApplication>

namespace deruriro::unreached {

void registerHelpScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.addModal(u"helpzv"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new HelpzvScreen(h); });
    catalogue.addModal(u"phelpzv"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new HelpPrintScreen(h); });
    personnel::registerAdjustScreens(host, catalogue, adjustWindows());
    // Does nothing when the host has no pick windows, so those must be set up before this call.
    registerHelpPick(host);
    // `helpzv()`: the editor, modal over the console; it answers nothing.
    catalogue.consoleFunctions().add(u"helpzv"_qs, [&host](script::DataWorkspace&, const QVariantList&) -> QVariant {
        (void)framework::execModalScreen(new HelpzvScreen(host), QApplication::activeWindow());
        return {};
    });
}

} // namespace deruriro::unreached
