// The decimals of quantities, prices, amounts, days and hours as the settings hold them, one
// character each as line programs and report layouts see them (`cQtydec` ...), with the number
// pictures made from them (`cQtypic` ...). Read once, where a screen opens.
#pragma once
#include <QChar>
#include <QString>

namespace deruriro::core {

class Settings;

// Pictures of 13 (quantity), 14 (price, amount), 10 (day) and 5 (hour) positions.
inline constexpr int kQuantityPicture = 13;
inline constexpr int kPricePicture = 14;
inline constexpr int kDayPicture = 10;
inline constexpr int kHourPicture = 5;

struct ProgramDecimals {
    QChar mindec = u'0'; // 1:274 hours
    QChar daydec = u'0'; // 1:273 days
    QChar qtydec = u'0'; // 1:264 quantities
    QChar pridec = u'0'; // 1:265 prices
    QChar amodec = u'0'; // 1:266 amounts
    QString minpic, daypic, qtypic, pripic, amopic;
};

ProgramDecimals programDecimalsFrom(const Settings& settings);

// The decimals computations round days and hours to: the digit stored, at most these.
inline constexpr int kMostDayDecimals = 5;
inline constexpr int kMostHourDecimals = 2;
int dayDecimals(const Settings& settings);
int hourDecimals(const Settings& settings);

} // namespace deruriro::core
