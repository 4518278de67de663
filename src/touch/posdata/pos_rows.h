// The rows the touch-screen tiles read of the point-of-sale tables, as plain values (texts without
// trailing blanks, a blank date invalid), and the two date rules the reads are tested by: a stop-sale
// period in force and a customer price still valid.
#pragma once
#include <QDate>
#include <QString>

#include <array>

namespace deruriro::touch::posdata {

// The goods master `goods` (server `zq_goods`).
struct GoodsRow {
    QString goodno, gbarcode, goodname, kindno, spec, unit, unitp;
    double listprice = 0;
    std::array<double, 9> levelPrices{}; // listprice1 .. listprice9
    double limitprice = 0;
    double discrate = 0; // percent, 0 = none
    double cost = 0, scost = 0;
    double quantity = 0, safeqty = 0;
    int stopmark = 0;
    QString photopath;
    int cobmk = 0, prmark = 0, pgmark = 0, peoplemk = 0;
    int weightmk = 0;
    double gw = 0, wgw = 0; // tare weights
    QString wunit;
    double wgprice = 0;
    int notaxmk = 0, zmark = 0, staxmk = 0;
    double stax = 0;
    int shmark = 0;
    std::array<double, 10> maxqty{}, mprice{}; // the breaks the goods row itself carries
    std::array<double, 5> gdrate{};            // gdrate1 .. gdrate5
    int pointtype = 0;
    double pointqty = 0;
    int tmark = 0, tickmark = 0;
    double tunitqty = 0;
    int effdays = 0;
};

// Quantity breaks and the list price their search starts from.
struct QuantityBreaks {
    double listprice = 0;
    std::array<double, 10> maxqty{}, mprice{};
};

// A bill-of-materials line `bitem` of a product.
struct BillLine {
    double lineNo = 0;
    QString goodno;
    double bomqty = 0;
};

// A customer `ctm`.
struct CustomerRow {
    QString ctmno;
    int outside = 0;     // price level
    double discrate = 0; // percent, 0 = none
};

// A customer price `cgitem`.
struct PriceListRow {
    double saleprice = 0;
    QDate edate; // last valid day; blank: no end
};

// A stop-sale period `endsales`.
struct StopSaleRow {
    int gmark = 0; // 0: the stop is in force; any other value: sale resumed
    QDate besdate, eesdate;
};

// A time-limited promotion `promotion1` of a goods.
struct TimedPromotionRow {
    QString goodno;
    QDate begdate, enddate;
    int beghour = 0, begmin = 0, endhour = 0, endmin = 0;
    std::array<int, 10> days{}; // day1 .. day10
    double promprice = 0, promdis = 0;
    QString gsize;
};

// A quantity promotion `promotion2` of a goods.
struct QuantityPromotionRow {
    QString goodno;
    QDate begdate, enddate;
    int beghour = 0, begmin = 0, endhour = 0, endmin = 0;
    std::array<int, 8> days{}; // day1 .. day8
    double promprice = 0, promdis = 0;
    QString goodno2;
    double tradeqty = 0, tradeqty2 = 0;
};

// A process row `prbitem` of a goods with the name of its step from `makei` (blank without one).
struct ProcessRow {
    QString goodno, mkno;
    double pkno = 0;
    QString mkspec, mkname;
};

// Whether the period stops the sale on `day`: only while `gmark` is 0, from `besdate` to `eesdate`
// both inclusive, a blank date counting as earlier than every date (a blank end never stops).
bool stopsSale(const StopSaleRow& row, const QDate& day);
// Whether the price still holds on `day`: a blank `edate` never expires.
bool priceHolds(const PriceListRow& row, const QDate& day);

} // namespace deruriro::touch::posdata
