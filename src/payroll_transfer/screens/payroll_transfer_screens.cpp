/*
 * Adds TransferScreen to the catalogue under `chvktorz`; the factory builds a new one on the host
 * it receives and ignores the integer arguments.
 */
#include "payroll_transfer/screens/payroll_transfer_screens.h"

#include "payroll_transfer/screens/transfer_screen.h"

namespace deruriro::payroll_transfer {

void registerScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    catalogue.add(u"chvktorz"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new TransferScreen(h); });
}

} // namespace deruriro::payroll_transfer
