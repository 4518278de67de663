// What every run that sends one mail after another shows: the status line before each mail, both
// counts right-aligned in five, and the folder the completion message names.
#pragma once
#include <QString>

namespace deruriro::core {

// "傳送郵件中,共" + total + "筆/目前第" + current + "筆".
QString mailSendingStatus(int total, int current);

// The current folder in the platform's form, ending in its separator.
QString mailFolderShown();

} // namespace deruriro::core
