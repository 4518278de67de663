/*
 * Works out what a table button shows from the values passed in, keeping nothing between calls.
 * minutesSeated gives the minutes that timeBar takes, and shownAmount the raised amount that
 * dinersText can write.
 */
#include "touch/buttons/tables/table_face.h"

#include "platform/text/decimal.h"

#include <cmath>

namespace deruriro::touch::buttons::tables {

Border borderOf(Selection selection)
{
    switch (selection) {
    case Selection::None:
        return {};
    case Selection::Setup:
        return {255, 0, 0, 2};
    case Selection::Command:
        return {0, 0, 255, 3};
    case Selection::MergePartner:
        return {0, 255, 0, 3};
    }
    return {};
}

qint64 statusColour(const QString& status, qint64 ownColour, const TableColours& colours)
{
    if (status == kReserved)
        return colours.reserved;
    if (status == kDining || status == kAwaitingCheckout)
        return colours.inUse;
    if (status == kPaid)
        return colours.paid;
    // A colour of 0 counts as not set, so a record cannot ask for black.
    return ownColour > 0 ? ownColour : colours.empty;
}

QString dinersText(double diners, bool amountShown, double amount, double shownAmount, int digits)
{
    QString text = text::formatFixed(diners, 0) + u"人"_qs;
    if (amountShown && amount != 0)
        text += u"$"_qs + text::formatFixed(shownAmount, digits);
    return text;
}

double shownAmount(const QString& status, double amount, double percent, int digits)
{
    if (status == kPaid || percent == 0)
        return amount;
    // 1000 at 10 percent shows as 1100.
    return text::roundHalfAway(amount * (1 + percent / 100), digits);
}

qint64 minutesSeated(const QString& intime, const QDateTime& now)
{
    // Reads characters 0-1 and 3-4, so an empty text counts as seated at 00:00.
    const QTime seated(intime.left(2).toInt(), intime.mid(3, 2).toInt());
    qint64 seconds = QDateTime(now.date(), seated).secsTo(now);
    if (seconds < 0)
        seconds += 24 * 60 * 60; // seated before midnight
    return seconds / 60;
}

TimeBar timeBar(qint64 minutes, double allowed, int faceWidth, double warningPercent, double alarmPercent)
{
    TimeBar bar;
    // 50 of 120 minutes is cut to 0.4166; on a face 100 wide the bar is 42.
    bar.fraction = std::fabs(std::trunc(double(minutes) / allowed * 10000) / 10000);
    bar.width = int(std::lround(faceWidth * bar.fraction));
    const double warning = warningPercent == 0 ? 0.8 : warningPercent / 100;
    const double alarm = alarmPercent / 100;
    // Strictly greater: 96 of 120 minutes is 0.8 and does not yet light the default warning.
    bar.warning = bar.fraction > warning;
    bar.alarm = alarm != 0 && bar.fraction > alarm;
    return bar;
}

QString keyText(qint64 key) { return QString::number(key); }

bool listHolds(const QString& list, qint64 key)
{
    // The added commas keep key 12 from matching inside 112.
    return (u","_qs + list + u","_qs).contains(u","_qs + keyText(key) + u","_qs);
}

} // namespace deruriro::touch::buttons::tables
