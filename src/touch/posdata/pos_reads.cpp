/*
 * Reads goods, customers, prices, promotions and process steps through a road and turns the field
 * values into typed rows. The methods name tables and fields the same way whichever road is in
 * use; only the two factories at the end choose it. A single-row read has three outcomes that
 * callers must tell apart: an error, success without a record, and a row. The two date rules take
 * rows that were already read and do no reading themselves.
 */
#include "touch/posdata/pos_reads.h"

namespace deruriro::touch::posdata {
namespace {

db::Value C(const QString& s) { return db::Value::character(s); }

// Builds the name of a numbered column: the stem "maxqty" with 3 gives "maxqty3".
QString numbered(const char* stem, size_t n) { return QLatin1String(stem) + QString::number(n); }

GoodsRow goodsRow(const FieldValues& v)
{
    GoodsRow g;
    g.goodno = v.text(u"goodno");
    g.gbarcode = v.text(u"gbarcode");
    g.goodname = v.text(u"goodname");
    g.kindno = v.text(u"kindno");
    g.spec = v.text(u"spec");
    g.unit = v.text(u"unit");
    g.unitp = v.text(u"unitp");
    g.listprice = v.number(u"listprice");
    // The array counts from 0 and the columns from 1, so `levelPrices[0]` comes from `listprice1`;
    // the plain `listprice` is a field of its own. The array's size decides how many columns are
    // read.
    for (size_t i = 0; i < g.levelPrices.size(); ++i)
        g.levelPrices[i] = v.number(numbered("listprice", i + 1));
    g.limitprice = v.number(u"limitprice");
    g.discrate = v.number(u"discrate");
    g.cost = v.number(u"cost");
    g.scost = v.number(u"scost");
    g.quantity = v.number(u"quantity");
    g.safeqty = v.number(u"safeqty");
    g.stopmark = v.whole(u"stopmark");
    g.photopath = v.text(u"photopath");
    g.cobmk = v.whole(u"cobmk");
    g.prmark = v.whole(u"prmark");
    g.pgmark = v.whole(u"pgmark");
    g.peoplemk = v.whole(u"peoplemk");
    g.weightmk = v.whole(u"weightmk");
    g.gw = v.number(u"gw");
    g.wgw = v.number(u"wgw");
    g.wunit = v.text(u"wunit");
    g.wgprice = v.number(u"wgprice");
    g.notaxmk = v.whole(u"notaxmk");
    g.zmark = v.whole(u"zmark");
    g.staxmk = v.whole(u"staxmk");
    g.stax = v.number(u"stax");
    g.shmark = v.whole(u"shmark");
    // One index fills both arrays, so `mprice` must be at least as long as `maxqty`; entry i of
    // each belongs to the same quantity tier.
    for (size_t i = 0; i < g.maxqty.size(); ++i) {
        g.maxqty[i] = v.number(numbered("maxqty", i + 1));
        g.mprice[i] = v.number(numbered("mprice", i + 1));
    }
    for (size_t i = 0; i < g.gdrate.size(); ++i)
        g.gdrate[i] = v.number(numbered("gdrate", i + 1));
    g.pointtype = v.whole(u"pointtype");
    g.pointqty = v.number(u"pointqty");
    g.tmark = v.whole(u"tmark");
    g.tickmark = v.whole(u"tickmark");
    g.tunitqty = v.number(u"tunitqty");
    g.effdays = v.whole(u"effdays");
    return g;
}

// Turns a found record into a row with `make`, which runs only when there is a record. A failed
// read passes its error on, and a missing record becomes an empty optional rather than an error.
template <class Row, class Make>
Read<Row> one(db::Result<std::optional<FieldValues>> found, Make make)
{
    if (!found)
        return found.error();
    if (!*found)
        return std::optional<Row>();
    return std::optional<Row>(make(**found));
}

// Makes one row per record in the order the road delivered them. No records gives an empty vector,
// which is a success.
template <class Row, class Make>
ReadAll<Row> each(db::Result<std::vector<FieldValues>> found, Make make)
{
    if (!found)
        return found.error();
    std::vector<Row> out;
    for (const FieldValues& v : *found)
        out.push_back(make(v));
    return out;
}

// The promotion fields both kinds share.
template <class Row>
void readPeriod(Row& p, const FieldValues& v)
{
    // `Row` is a template parameter, so a promotion type used here must have all these members
    // under the same names.
    p.goodno = v.text(u"goodno");
    p.begdate = v.date(u"begdate");
    p.enddate = v.date(u"enddate");
    p.beghour = v.whole(u"beghour");
    p.begmin = v.whole(u"begmin");
    p.endhour = v.whole(u"endhour");
    p.endmin = v.whole(u"endmin");
    // `days[0]` is read from the column `day1`, and so on up to the array's size.
    for (size_t i = 0; i < p.days.size(); ++i)
        p.days[i] = v.whole(numbered("day", i + 1));
    p.promprice = v.number(u"promprice");
    p.promdis = v.number(u"promdis");
}

} // namespace

// -- the rules

bool stopsSale(const StopSaleRow& row, const QDate& day)
{
    // Only a row with a zero `gmark` can stop a sale; with another value the dates are not looked
    // at.
    if (row.gmark != 0)
        return false;
    // A blank date is earlier than every date: a blank start never holds the sale back from the
    // stop, a blank end is before every day.
    const bool started = !row.besdate.isValid() || row.besdate <= day;
    const bool notEnded = row.eesdate.isValid() && day <= row.eesdate;
    // Both ends count: a period from day 3 to day 5 stops the sale on days 3, 4 and 5, but not on
    // day 6.
    return started && notEnded;
}

// A blank end date means the price has no end, the opposite of a blank end in `stopsSale`. The end
// day itself still counts.
bool priceHolds(const PriceListRow& row, const QDate& day) { return !row.edate.isValid() || row.edate >= day; }

// -- goods

Read<GoodsRow> GoodsReads::byNumber(const QString& goodno)
{
    return one<GoodsRow>(road_.first(u"goods"_qs, {{u"goodno"_qs, C(goodno)}}), goodsRow);
}

Read<GoodsRow> GoodsReads::byBarcode(const QString& barcode)
{
    // No order is asked for, so which record comes back when several goods share a barcode is left
    // to the road.
    return one<GoodsRow>(road_.first(u"goods"_qs, {{u"gbarcode"_qs, C(barcode)}}), goodsRow);
}

Read<QuantityBreaks> GoodsReads::breaks(const QString& goodno)
{
    // Shared by both layouts below, which differ only in the record that holds the tiers.
    const auto tiers = [](const FieldValues& v, QuantityBreaks& b) {
        for (size_t i = 0; i < b.maxqty.size(); ++i) {
            b.maxqty[i] = v.number(numbered("maxqty", i + 1));
            b.mprice[i] = v.number(numbered("mprice", i + 1));
        }
    };
    // Here the tiers sit in the goods record itself, so one read gives both them and the list
    // price.
    if (!road_.breaksApart()) {
        return one<QuantityBreaks>(road_.first(u"goods"_qs, {{u"goodno"_qs, C(goodno)}}), [&](const FieldValues& v) {
            QuantityBreaks b;
            b.listprice = v.number(u"listprice");
            tiers(v, b);
            return b;
        });
    }
    db::Result<std::optional<FieldValues>> apart = road_.first(u"goods2"_qs, {{u"goodno"_qs, C(goodno)}});
    if (!apart)
        return apart.error();
    // Goods without a `goods2` record count as having no breaks, and the goods record is then not
    // read at all.
    if (!*apart)
        return std::optional<QuantityBreaks>();
    db::Result<std::optional<FieldValues>> goods = road_.first(u"goods"_qs, {{u"goodno"_qs, C(goodno)}});
    if (!goods)
        return goods.error();
    // Both records are needed, because the list price is in `goods` while the tiers are in
    // `goods2`; if either is missing the answer is empty.
    if (!*goods)
        return std::optional<QuantityBreaks>();
    QuantityBreaks b;
    b.listprice = (*goods)->number(u"listprice");
    tiers(**apart, b);
    return std::optional<QuantityBreaks>(b);
}

db::Result<bool> GoodsReads::hasBill(const QString& prodno)
{
    // Only the existence of a record matters here. A failed read is returned as an error, so
    // callers cannot mistake it for "no bill".
    db::Result<std::optional<FieldValues>> found = road_.first(u"bom"_qs, {{u"prodno"_qs, C(prodno)}});
    if (!found)
        return found.error();
    return found->has_value();
}

ReadAll<BillLine> GoodsReads::billLines(const QString& prodno)
{
    // The lines are asked for in `line_no` order, and `each` keeps the order it receives.
    return each<BillLine>(road_.all(u"bitem"_qs, {{u"prodno"_qs, C(prodno)}}, {u"line_no"_qs}),
                          [](const FieldValues& v) {
                              return BillLine{v.number(u"line_no"), v.text(u"goodno"), v.number(u"bomqty")};
                          });
}

// -- customers

Read<CustomerRow> CustomerReads::customer(const QString& ctmno)
{
    return one<CustomerRow>(road_.first(u"ctm"_qs, {{u"ctmno"_qs, C(ctmno)}}), [](const FieldValues& v) {
        return CustomerRow{v.text(u"ctmno"), v.whole(u"outside"), v.number(u"discrate")};
    });
}

Read<PriceListRow> CustomerReads::priceList(const QString& goodno, const QString& ctmno)
{
    // Both the goods and the customer must match. The end date is returned unchecked; `priceHolds`
    // is the rule that judges it for a given day.
    return one<PriceListRow>(road_.first(u"cgitem"_qs, {{u"goodno"_qs, C(goodno)}, {u"ctmno"_qs, C(ctmno)}}),
                             [](const FieldValues& v) { return PriceListRow{v.number(u"saleprice"), v.date(u"edate")}; });
}

Read<double> CustomerReads::lastPrice(const QString& goodno, const QString& ctmno)
{
    // The order on `tradedate` decides which price is returned when this customer has several
    // records for the goods. No record gives an empty result, not a price of 0.
    return one<double>(road_.first(u"opitem"_qs, {{u"goodno"_qs, C(goodno)}, {u"ctmno"_qs, C(ctmno)}},
                                   {u"tradedate"_qs, true}),
                       [](const FieldValues& v) { return v.number(u"saleprice"); });
}

// -- stop-sale periods

Read<StopSaleRow> StopSaleReads::firstPeriod(const QString& goodno)
{
    // At most one period is read, and it is returned whether or not it applies on a given day;
    // `stopsSale` makes that decision.
    return one<StopSaleRow>(road_.first(u"endsales"_qs, {{u"goodno"_qs, C(goodno)}}), [](const FieldValues& v) {
        return StopSaleRow{v.whole(u"gmark"), v.date(u"besdate"), v.date(u"eesdate")};
    });
}

// -- promotions

ReadAll<TimedPromotionRow> PromotionReads::timed(const QString& goodno)
{
    // Every promotion found for the goods is returned, whatever its dates, hours or weekday marks,
    // so the caller has to test whether one applies.
    return each<TimedPromotionRow>(road_.all(u"promotion1"_qs, {{u"goodno"_qs, C(goodno)}}), [](const FieldValues& v) {
        TimedPromotionRow p;
        readPeriod(p, v);
        p.gsize = v.text(u"gsize");
        return p;
    });
}

ReadAll<QuantityPromotionRow> PromotionReads::quantity(const QString& goodno)
{
    // As with the timed promotions, no period is tested here.
    return each<QuantityPromotionRow>(road_.all(u"promotion2"_qs, {{u"goodno"_qs, C(goodno)}}),
                                      [](const FieldValues& v) {
                                          QuantityPromotionRow p;
                                          readPeriod(p, v);
                                          p.goodno2 = v.text(u"goodno2");
                                          p.tradeqty = v.number(u"tradeqty");
                                          p.tradeqty2 = v.number(u"tradeqty2");
                                          return p;
                                      });
}

// -- process rows

ReadAll<ProcessRow> ProcessReads::rows(const QString& goodno)
{
    // `each` does not fit here, because every record needs a second read that can itself fail.
    // Five process records therefore cost six reads.
    db::Result<std::vector<FieldValues>> found = road_.all(u"prbitem"_qs, {{u"goodno"_qs, C(goodno)}});
    if (!found)
        return found.error();
    std::vector<ProcessRow> out;
    for (const FieldValues& v : *found) {
        ProcessRow p{v.text(u"goodno"), v.text(u"mkno"), v.number(u"pkno"), v.text(u"mkspec"), {}};
        db::Result<std::optional<FieldValues>> step = road_.first(u"makei"_qs, {{u"mkno"_qs, C(p.mkno)}});
        // One failed lookup ends the whole read with its error, and the rows built so far are
        // dropped.
        if (!step)
            return step.error();
        // A process row whose `mkno` has no `makei` record is kept, with its `mkname` left blank.
        if (*step)
            p.mkname = (*step)->text(u"mkname");
        out.push_back(std::move(p));
    }
    return out;
}

// -- the roads

std::unique_ptr<PosReads> PosReads::local(db::Database& db, const QString& container)
{
    // The road is the only thing that differs from `server`, so a new read written against `road_`
    // serves both.
    return std::unique_ptr<PosReads>(new PosReads(localRoad(db, container)));
}

std::unique_ptr<PosReads> PosReads::server(core::SqlPassThrough& sql, int connection)
{
    return std::unique_ptr<PosReads>(new PosReads(serverRoad(sql, connection)));
}

} // namespace deruriro::touch::posdata
