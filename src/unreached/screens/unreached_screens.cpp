#include "unreached/screens/unreached_screens.h"

#include "unreached/screens/pay_item_functions.h"
#include "unreached/screens/saltran_screen.h"

#include <QMdiArea>

namespace deruriro::unreached {
namespace {

QWidget* parentOf(const framework::ScreenHost& host) { return host.workspace ? host.workspace->window() : nullptr; }

} // namespace

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.addModal(u"saltran"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new SaltranScreen(host);
    });
    framework::ConsoleFunctions& console = catalogue.consoleFunctions();
    // The screens the console opens wait until they close; the console's program goes on after.
    console.add(u"saltran"_qs, [&host, &catalogue](script::DataWorkspace&, const QVariantList&) -> QVariant {
        return catalogue.execModal(host, u"saltran"_qs, {}, parentOf(host));
    });
    addPayItemFunctions(console);
}

} // namespace deruriro::unreached
