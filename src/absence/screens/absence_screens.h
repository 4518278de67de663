// The screens of the leave documents: `srest` (menu 02.02), its pick window `seeksr`, and the one
// call that opens it for an employee's day from the roster; the adjustment windows of the subsystem's
// screens and prints.
#pragma once
#include "framework/screens/screen_catalogue.h"

#include <QDate>

namespace deruriro::absence {

void registerScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

// Opens `srest` modally over `opener` with the rights of menu 02.02, a new document begun with one
// line of the employee's date and shift; returns once it is closed.
void openLeaveForDay(framework::StdScreen& opener, const QString& salesno, const QDate& date, const QString& worktype);

} // namespace deruriro::absence
