/*
 * Registers the screens and pick windows of the leave documents under their short names, and opens
 * the leave screen for one day. No screen or pick window is built during registration: the
 * catalogues receive functions that build one when called. The pick-window functions hold a
 * reference to the host, so the host must outlive them, while the screen functions are given a
 * host at each call.
 */
#include "absence/screens/absence_screens.h"

#include "absence/adjust_windows.h"
#include "absence/screens/ditran_screen.h"
#include "absence/screens/leave_windows.h"
#include "absence/screens/outside_screen.h"
#include "absence/screens/outside_windows.h"
#include "absence/screens/shift_change_windows.h"
#include "absence/screens/srest_screen.h"
#include "absence/screens/srestadd_screen.h"
#include "absence/screens/temporary_card_windows.h"
#include "absence/screens/tpcard_screen.h"
#include "framework/screens/screen_windows.h"
#include "personnel/screens/adjust_screens.h"

namespace deruriro::absence {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // The function returns a bare new object and keeps no hold on it, so ownership passes to the
    // caller. The list of numbers is left unnamed because these screens make no use of it.
    catalogue.add(u"srest"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new SrestScreen(h); });
    catalogue.add(u"tpcard"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new TpcardScreen(h); });
    catalogue.add(u"ditran"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new DitranScreen(h); });
    catalogue.add(u"srestadd"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new SrestaddScreen(h); });
    catalogue.add(u"outside"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new OutsideScreen(h); });
    // A host may come without a pick-window registry. The test avoids using a null pointer, and
    // such a host still gets its screens.
    if (host.pickWindows)
        host.pickWindows->add(u"seeksr"_qs, [&host](const framework::PickRequest& request) {
            // The cast gives null when the caller is not a widget. Value, row and column are
            // handed on unchanged from the request.
            return framework::openPickWindow(leaveSeekWindow(host), qobject_cast<QWidget*>(request.caller),
                                             request.value, request.row, request.column);
        });
    if (host.pickWindows)
        host.pickWindows->add(u"seektpcard"_qs, [&host](const framework::PickRequest& request) {
            // Built from the general `SeekWindow` and a configuration, where the other pick
            // windows come from a function of their own.
            return framework::openPickWindow(new personnel::SeekWindow(host, seektpcardConfig()),
                                             qobject_cast<QWidget*>(request.caller), request.value, request.row,
                                             request.column);
        });
    if (host.pickWindows)
        host.pickWindows->add(u"seekouts"_qs, [&host](const framework::PickRequest& request) {
            return framework::openPickWindow(outsideSeekWindow(host), qobject_cast<QWidget*>(request.caller),
                                             request.value, request.row, request.column);
        });
    if (host.pickWindows)
        host.pickWindows->add(u"seekdi"_qs, [&host](const framework::PickRequest& request) {
            return framework::openPickWindow(shiftChangeSeekWindow(host), qobject_cast<QWidget*>(request.caller),
                                             request.value, request.row, request.column);
        });
    // Stands outside the tests for `pickWindows`, so the adjustment screens are registered with or
    // without that registry.
    personnel::registerAdjustScreens(host, catalogue, adjustWindows());
}

// The day goes in through the constructor, so the screen has it before it is run, and it shares
// the opener's host. The result of the modal run is discarded: the opener isn't told how the
// screen was closed.
void openLeaveForDay(framework::StdScreen& opener, const QString& salesno, const QDate& date, const QString& worktype)
{
    (void)framework::execModalScreen(new SrestScreen(opener.host(), LeaveDayOpening{salesno, date, worktype}), &opener,
                                     framework::MenuPosition{2, 2});
}

} // namespace deruriro::absence
