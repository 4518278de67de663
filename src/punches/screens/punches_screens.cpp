/*
 * Makes the import screens known by name: the pick window goes to the host's pick windows, the
 * others to the catalogue as factories that build a new screen per call.
 */
#include "punches/screens/punches_screens.h"

#include "framework/screens/screen_windows.h"
#include "punches/screens/brcard_screen.h"
#include "punches/screens/clock_import_screen.h"
#include "punches/screens/import_screen.h"
#include "punches/screens/punch_windows.h"

namespace deruriro::punches {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // A host without pick windows skips this entry. The stored function keeps a reference to the
    // host, which must therefore outlive it.
    if (host.pickWindows)
        host.pickWindows->add(u"seekbrc"_qs, [&host](const framework::PickRequest& request) {
            return framework::openPickWindow(new SeekBrc(host), qobject_cast<QWidget*>(request.caller),
                                             request.value, request.row, request.column);
        });
    // The factories use the host passed at opening and ignore the number list.
    catalogue.add(u"brcard"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new BrcardScreen(h); });
    catalogue.add(u"impfile"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new ImportScreen(h); });
    catalogue.add(u"impfile2"_qs,
                  [](framework::ScreenHost& h, const std::vector<int>&) { return new ClockImportScreen(h); });
}

framework::StdScreen* openClockImport(framework::ScreenHost& host)
{
    return framework::showMainScreen(new ClockImportScreen(host));
}

} // namespace deruriro::punches
