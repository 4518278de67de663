// The three rules every restaurant promotion kind shares: whether a row's window holds now, whether
// its day flags hold today, and how its prices reprice an order line. Pure: the moment, the holiday
// and the decimals come from the caller, so the kinds and their tests need no table.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include <span>

namespace deruriro::touch::buttons {

struct PromotionWindow {
    QDate begdate, enddate;
    int beghour = 0, begmin = 0, endhour = 0, endmin = 0;
};

// Today between the dates and the HH:MM of now between the begin and end times, all inclusive. The
// times compare as text, so a window that ends before it begins (22:00 to 02:00) never holds; a
// blank end date never holds, a blank begin date sets no lower bound.
bool windowHolds(const PromotionWindow& window, const QDateTime& now);

// `days` holds day1 onwards: ten flags for the time-limited promotion (day9 counts holidays in),
// eight for the other kinds. All 0 holds every day; otherwise today's weekday flag decides, day9
// then lets a holiday in, and day8 keeps a holiday out last of all.
bool dayRuleHolds(std::span<const int> days, const QDate& today, bool holiday);

// Whether a row's day10 asks to refuse the item on a day its flags do not hold.
inline bool refusesOffDay(std::span<const int> days) { return days.size() >= 10 && days[9] == 1; }

// The priced part of the new order line.
struct PricedLine {
    double saleprice2 = 0; // base unit price
    double saleprice = 0;  // unit price charged
    QString okind;
};

struct LineExtras {
    double options = 0;  // lnOaddprice
    double setMeal = 0;  // lnPaddprice
};

// A fixed price beats a percentage; either one works on the current saleprice2, so kinds applied in
// turn compound, and the extras are added after, never discounted. A changed line is marked "促"
// and its saleprice rebuilt, which drops a customer discount applied before. Both 0: unchanged.
// Returns whether the line changed.
bool applyPriceRule(PricedLine& line, double promprice, double promdis, const LineExtras& extras, int priceDecimals);

// The add-on's promotion price: the fixed price when above 0, else the list price at promdis %.
double addOnPrice(double promprice, double promdis, double listprice, int priceDecimals);

// The quantity promotion's limit as it has always been worked out: the whole part of the row's
// quantity over the counted quantity (not the other way round) times the add-on quantity; 0 when
// nothing is counted.
double maxAddOnQuantity(double tradeqty, double tradeqty2, double counted);

} // namespace deruriro::touch::buttons
