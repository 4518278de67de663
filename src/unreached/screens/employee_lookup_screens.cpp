/*
 * Offers the employee lookup to console programs as a function that opens the dialog over the
 * active window; a missing argument is passed on as an empty string.
 */
#include "unreached/screens/employee_lookup_screens.h"

#include "unreached/screens/getidno_screen.h"

#include <QApplication>

namespace deruriro::unreached {

void registerEmployeeLookup(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.consoleFunctions().add(u"getidno"_qs, [&host](script::DataWorkspace&, const QVariantList& arguments) -> QVariant {
        return openGetidno(host, QApplication::activeWindow(), arguments.value(0).toString());
    });
}

} // namespace deruriro::unreached
