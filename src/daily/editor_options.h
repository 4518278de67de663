// The settings the attendance batch editor reads as it opens, taken in one place: how its lines are
// re-evaluated, how the schedule answers, how documents are numbered, and the decimals and number
// pictures it prepares for its columns and for the sites' line programs.
#pragma once
#include "punches/line_reevaluation.h"
#include "shifts/shift_lookup.h"

#include <QChar>
#include <QString>

namespace deruriro::core {
class Settings;
}

namespace deruriro::daily {

// Each decimals value is the one character of its setting, as the line programs see it; each
// picture is made from it (core::getimk).
struct ScreenDecimals {
    QChar mindec = u'0'; // 1:274 hours: overtime hours
    QChar daydec = u'0'; // 1:273 days
    QChar qtydec = u'0'; // 1:264 quantities
    QChar pridec = u'0'; // 1:265 prices
    QChar amodec = u'0'; // 1:266 amounts
    QString minpic, daypic, qtypic, pripic, amopic;
};

struct EditorOptions {
    punches::LineEditOptions lineEdit; // 2:10 (who computes the six columns), 1:274
    shifts::ScheduleOptions schedule;  // 1:257, 2:42, 2:43, 1:31
    bool serialNumbers = true;         // 1:255 '0': the counter numbers documents; otherwise typed
    QChar prefix = u' ';               // 1:256
    ScreenDecimals decimals;
    // The employee cell takes the rest-day flag from the rest-day calendars whatever 2:43 says.
    bool restFlagFromCalendar = false;
};

// Pictures of 13 (quantity), 14 (price, amount), 10 (day) and 5 (hour) positions.
inline constexpr int kQuantityPicture = 13;
inline constexpr int kPricePicture = 14;
inline constexpr int kDayPicture = 10;
inline constexpr int kHourPicture = 5;

ScreenDecimals screenDecimalsFrom(const core::Settings& settings);
EditorOptions editorOptionsFrom(const core::Settings& settings);
// The quick adjust of one employee's lines: the batch editor's options with 2:42 ignored (the
// shift's times always) and the rest-day flag of the employee cell from the calendars.
EditorOptions quickAdjustOptionsFrom(const core::Settings& settings);

} // namespace deruriro::daily
