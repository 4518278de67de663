// One test of the running test executable run again in another locale, as a workstation set to
// that locale runs the program: the child process gets the locale in LANG and LC_ALL and runs only
// the named test.
#pragma once
#include <QString>

#include <optional>

namespace deruriro::testing {

// Whether the C library can take the locale ("zh_TW.UTF-8"); a machine may not have it generated.
bool localeInstalled(const char* locale);

// nullopt when the test ran and passed in the locale; otherwise what the child printed.
std::optional<QString> failureInLocale(const char* locale, const QString& testName);

} // namespace deruriro::testing
