/*
 * Registers the approval screens by name, so that each can be created when it is asked for. The
 * entries are factories: no screen is built here, and every call of one makes a new screen. One
 * class serves the three chain approval screens, told apart by the document kind its factory
 * holds. The adjustment windows go through the personnel module's own registration.
 */
#include "approvals/screens/approvals_screens.h"

#include "approvals/adjust_windows.h"
#include "approvals/screens/chain_approval_screen.h"
#include "approvals/screens/overtime_windows.h"
#include "approvals/screens/outside_line_screen.h"
#include "approvals/screens/overwork_screen.h"
#include "approvals/screens/unapproved_leave_screen.h"
#include "personnel/screens/adjust_screens.h"

namespace deruriro::approvals {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // A host without pick windows skips this entry alone. The factory keeps a reference to the
    // host, which must therefore outlive it.
    if (host.pickWindows)
        host.pickWindows->add(u"seekover"_qs, [&host](const framework::PickRequest& request) {
            return framework::openPickWindow(new SeekOver(host), qobject_cast<QWidget*>(request.caller), request.value,
                                             request.row, request.column);
        });
    catalogue.add(u"overwork"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new OverworkScreen(h); });
    catalogue.add(u"chkout"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new OutsideLineScreen(h); });
    for (const auto& [name, kind] : {std::pair{"chkrest", DocumentKind::Leave}, std::pair{"chkoutm", DocumentKind::OutsideWork},
                                     std::pair{"chkoverwork", DocumentKind::Overtime}})
        catalogue.add(QString::fromLatin1(name), [kind](framework::ScreenHost& h, const std::vector<int>&) {
            return new ChainApprovalScreen(h, kind);
        });
    catalogue.addModal(u"pdnckrest"_qs,
                       [](framework::ScreenHost& h, const std::vector<int>&) { return new UnapprovedLeaveScreen(h); });
    personnel::registerAdjustScreens(host, catalogue, adjustWindows());
}

} // namespace deruriro::approvals
