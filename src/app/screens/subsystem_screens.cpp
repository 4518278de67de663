/*
 * Passes the same host and catalogue to each subsystem's registerScreens in turn.
 * Program::makeHost calls it straight after building the host, so registration is done before the
 * main menu is built or the re-index screen is run from the catalogue.
 */
#include "app/screens/subsystem_screens.h"

#include "absence/screens/absence_screens.h"
#include "admin/screens/admin_screens.h"
#include "approvals/screens/approvals_screens.h"
#include "daily/screens/daily_screens.h"
#include "modules/screens/modules_screens.h"
#include "payroll_transfer/screens/payroll_transfer_screens.h"
#include "personnel/screens/personnel_screens.h"
#include "punches/screens/punches_screens.h"
#include "reports/screens/reports_screens.h"
#include "schedules/screens/schedules_screens.h"
#include "shell/screens/shell_screens.h"
#include "shifts/screens/shifts_screens.h"
#include "unreached/screens/unreached_screens.h"

namespace deruriro::app {

void registerSubsystemScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // Subsystems that own a pick window fill this table, so the caller must set the pointer first,
    // as makeHost does. Q_ASSERT checks nothing in builds with QT_NO_DEBUG.
    Q_ASSERT(host.pickWindows);
    // One line per subsystem, in the folder order.
    shell::registerScreens(host, catalogue);
    personnel::registerScreens(host, catalogue);
    shifts::registerScreens(host, catalogue);
    schedules::registerScreens(host, catalogue);
    punches::registerScreens(host, catalogue);
    daily::registerScreens(host, catalogue);
    absence::registerScreens(host, catalogue);
    approvals::registerScreens(host, catalogue);
    payroll_transfer::registerScreens(host, catalogue);
    reports::registerScreens(host, catalogue);
    modules::registerScreens(host, catalogue);
    admin::registerScreens(host, catalogue);
    unreached::registerScreens(host, catalogue);
}

} // namespace deruriro::app
