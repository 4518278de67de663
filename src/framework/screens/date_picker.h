// The month calendar of the screens: month and day names in the screens' language whatever the
// desktop's locale, and the small modal window a date box's calendar button opens.
#pragma once
#include <QCalendarWidget>
#include <QDate>

#include <optional>

namespace deruriro::framework {

QCalendarWidget* makeScreenCalendar(QWidget* parent);

// Opens the calendar over `over` on `shown` (the working date when blank); the day chosen by a
// double-click or Enter, nothing when the window was closed.
std::optional<QDate> pickDate(QWidget* over, const QDate& shown, const QDate& today);

} // namespace deruriro::framework
