/*
 * Builds a calendar with a locale fixed by the installed language and runs it in a modal dialog.
 * `pickDate` blocks in `exec()` and turns the dialog's outcome into a date or nothing.
 */
#include "framework/screens/date_picker.h"

#include "framework/help_rules.h"
#include "platform/text/language.h"

#include <QDialog>
#include <QVBoxLayout>

namespace deruriro::framework {

QCalendarWidget* makeScreenCalendar(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(u"calendar"_qs);
    calendar->setLocale(text::englishInstalled() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return calendar;
}

std::optional<QDate> pickDate(QWidget* over, const QDate& shown, const QDate& today)
{
    // The explicit hints ask for a title bar alone, without the usual system menu and close
    // button.
    QDialog window(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setObjectName(u"calendarWindow"_qs);
    window.setWindowTitle(calendarTitle());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    QCalendarWidget* calendar = makeScreenCalendar(&window);
    calendar->setSelectedDate(shown.isValid() ? shown : today);
    layout->addWidget(calendar);
    // Only activating a day accepts the dialog; merely moving the selection leaves it open. The
    // calendar belongs to `window`, so its date must be read before this function returns.
    QObject::connect(calendar, &QCalendarWidget::activated, &window, &QDialog::accept);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return calendar->selectedDate();
}

} // namespace deruriro::framework
