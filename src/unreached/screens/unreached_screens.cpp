/*
 * Registers screens with the catalogue and script functions with its console, all against one
 * shared host. Most of the registering is delegated to the sibling screens' own functions; what
 * stays here adapts three console calls, turning loosely typed script arguments into a screen or a
 * lookup. These console functions keep references to the host and the catalogue, so both must
 * outlive the console that holds them.
 */
#include "unreached/screens/unreached_screens.h"

#include "unreached/screens/adjustment_list.h"
#include "unreached/screens/addmail_screen.h"
#include "unreached/screens/allrptset_screen.h"
#include "unreached/screens/choice_dialog.h"
#include "unreached/screens/employee_lookup_screens.h"
#include "unreached/screens/help_screens.h"
#include "unreached/screens/holiday_screens.h"
#include "unreached/screens/work_hours_screen.h"
#include "unreached/screens/pay_item_functions.h"
#include "unreached/screens/saltran_screen.h"
#include "unreached/screens/saltranf_screen.h"

#include "core/messages.h"
#include "framework/screens/screen_windows.h"

#include <QMdiArea>

namespace deruriro::unreached {
namespace {

// Modal windows are owned by the top-level window around the workspace, not by the workspace
// itself; a host without a workspace gives a null owner.
QWidget* parentOf(const framework::ScreenHost& host) { return host.workspace ? host.workspace->window() : nullptr; }

} // namespace

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // The factory receives the host as an argument and so captures nothing, unlike the console
    // functions below, which get only a script workspace and must capture it.
    catalogue.addModal(u"saltran"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new SaltranScreen(host);
    });
    framework::ConsoleFunctions& console = catalogue.consoleFunctions();
    // The screens the console opens wait until they close; the console's program goes on after.
    console.add(u"saltran"_qs, [&host, &catalogue](script::DataWorkspace&, const QVariantList&) -> QVariant {
        return catalogue.execModal(host, u"saltran"_qs, {}, parentOf(host));
    });
    // saltranf(folder, yymmdd, structure): a set with a file missing is said and nothing opens.
    console.add(u"saltranf"_qs, [&host](script::DataWorkspace&, const QVariantList& a) -> QVariant {
        // QVariantList::value gives an invalid variant past the end of the list, so a script call
        // with too few arguments reads as empty strings instead of indexing out of range.
        auto incoming = readIncomingTransfer(a.value(0).toString(), a.value(1).toString());
        if (!incoming) {
            core::msgbox(host.services.messages, core::MessageKind::Stop, incoming.error().message);
            return false;
        }
        // The set moves into the screen and must not be used after this line. The screen's own
        // result is dropped, so the script's true means only that the screen was run.
        framework::execModalScreen(new SaltranfScreen(host, std::move(incoming).value(), a.value(2).toString()),
                                   parentOf(host));
        return true;
    });
    // looksalmv(cSalesno) over the workspace's selected table or cursor; with none open, what it was handed.
    console.add(u"looksalmv"_qs, [&host](script::DataWorkspace& w, const QVariantList& a) -> QVariant {
        const QString handed = a.value(0).toString();
        db::RowSet* rows = w.rows();
        return rows ? looksalmv(host, *rows, handed, parentOf(host)) : handed;
    });
    addPayItemFunctions(console);
    registerHelpScreens(host, catalogue);
    registerEmployeeLookup(host, catalogue);
    registerHolidayScreens(host, catalogue);
    registerSmallDialogs(host, catalogue);
    registerWorkHours(host, catalogue);
    registerLayoutReset(host, catalogue);
    registerAddmail(host, catalogue);
}

} // namespace deruriro::unreached
