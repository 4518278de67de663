/*
 * Enters one dialog factory per window definition in the catalogue; a window is built only when
 * its factory is called.
 */
#include "personnel/screens/adjust_screens.h"

#include "output/screens/layout_editor.h"

namespace deruriro::personnel {

void registerAdjustScreens(framework::ScreenHost& /*host*/, framework::ScreenCatalogue& catalogue,
                           const std::vector<framework::AdjustWindowDef>& windows)
{
    // Captures `def` by value, because the factory outlives this loop.
    for (const framework::AdjustWindowDef& def : windows)
        catalogue.addDialog(def.name, [def](framework::ScreenHost& host, const QStringList& arguments) {
            // `value(0)` gives an empty string when no argument came.
            return new framework::AdjustWindow(host, def, output::adjustEditors(), arguments.value(0));
        });
}

} // namespace deruriro::personnel
