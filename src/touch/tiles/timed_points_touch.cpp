/*
 * Carries out one touch of the timed or the points tile: finds the goods, adds an order line,
 * works out the order's figures again and shows them. Both entry points build a short-lived
 * UnitTouch, whose Measure picks the line field, the display site and which reads may be used. In
 * it, run looks up the goods, append writes the line and stores its key, and figures uses that key
 * to find the line to show. Append must therefore come before figures.
 */
#include "touch/tiles/timed_points_touch.h"

#include "core/messages.h"
#include "core/utilities.h"
#include "framework/tile_rules.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/tiles/customer_display.h"
#include "touch/tiles/line_view.h"
#include "touch/tiles/sale_totals.h"
#include "touch/tiles/tile_settings.h"

#include <QCoreApplication>

namespace deruriro::touch::tiles {
namespace {

using posdata::GoodsRow;

enum class Measure { Time, Points };

// One object serves one touch. It holds references into the host's row sets, reads and decimals,
// so the host must outlive it, while the tile's settings are taken once at construction.
class UnitTouch {
public:
    // Members are initialised in the order they are declared, so server_ must stay declared before
    // reads_, which depends on it. The points tile takes the local reads in every mode, and the
    // timed tile does so too when the host gives no server reads.
    UnitTouch(SalesHost& host, Measure measure)
        : host_(host), measure_(measure), s_(timedTileSettings(host.settings())), d_(host.decimals()),
          server_(measure == Measure::Time && host.serverMode() && host.serverReads()),
          reads_(server_ ? *host.serverReads() : host.localReads()), lines_(host.orderLines()), order_(host.order())
    {
    }

    TouchOutcome run(const QString& pgoodno);

private:
    // A failed read: on the server the connection message, else the read's own; shown once.
    TouchOutcome failed(const db::Error& e)
    {
        core::msgbox(host_.messages(), server_ ? framework::noConnectionMessage()
                                               : core::Message{core::MessageKind::Information, e.message});
        return {TouchEnd::Failed, key_};
    }
    void inform(const QString& text)
    {
        core::msgbox(host_.messages(), core::Message{core::MessageKind::Information, text});
    }
    double number(int row, const char* f) const { return lines_.valueAt(row, lines_.fieldIndex(f)).toNumber(); }
    QString text(int row, const char* f) const
    {
        return text::trimBlanks(lines_.valueAt(row, lines_.fieldIndex(f)).toText());
    }
    // Append writes this field and figures sums it. Both go through here, so the two cannot drift
    // apart.
    const char* measureField() const { return measure_ == Measure::Time ? "tunitqty" : "pointqty"; }
    DisplaySite site() const { return measure_ == Measure::Time ? DisplaySite::Thobjmt : DisplaySite::Thobjmp; }

    void append(const GoodsRow& g);
    std::optional<db::Error> figures(const std::optional<GoodsRow>& touched);

    SalesHost& host_;
    const Measure measure_;
    const TimedTileSettings s_;
    const SaleDecimals& d_;
    const bool server_;
    posdata::PosReads& reads_;
    db::RowSet& lines_;
    db::RowSet& order_;
    double key_ = -1; // the touch's line, none before it is appended
};

void UnitTouch::append(const GoodsRow& g)
{
    // The line number is taken before the row is appended, so the new blank row plays no part in
    // it. The key is separate: it comes from the order header's imaxno counter, is stored as pkno,
    // and is what figures later matches.
    const double lineNo = LineView(lines_).nextLineNumber();
    key_ = raiseCounter(order_, "imaxno");
    lines_.appendRow();
    const double measure = measure_ == Measure::Time ? g.tunitqty : linePoints(g);
    // setValue names no row, so it depends on the new row being the current one. Both price fields
    // start at the list price and the quantity is 1.
    for (const auto& [field, value] :
         {std::pair{"line_no", db::Value::numeric(lineNo)}, std::pair{"goodno", db::Value::character(g.goodno)},
          std::pair{"tradeqty", db::Value::numeric(1)}, std::pair{"saleprice", db::Value::numeric(g.listprice)},
          std::pair{"saleprice2", db::Value::numeric(g.listprice)}, std::pair{"pkno", db::Value::numeric(key_)},
          std::pair{"cost", db::Value::numeric(s_.standardCost ? g.scost : g.cost)},
          std::pair{measureField(), db::Value::numeric(measure)}})
        (void)lines_.setValue(field, value);
}

// The order's figures and the line shown; the failure of the shown name's read, after the boxes
// before it were written.
std::optional<db::Error> UnitTouch::figures(const std::optional<GoodsRow>& touched)
{
    const OrderTotals totals = orderTotals(lines_, d_);
    double measure = 0;
    // Each line's product is rounded before it is added, and the sum is rounded again to clear
    // binary residue. With 0 quantity decimals, three lines of 1 x 0.4 give 0, not 1. Lines of 2 x
    // 30 and 1 x 45 minutes give 105, which hoursText shows as 1.75 hours.
    for (int i = 0; i < lines_.rowCount(); ++i)
        measure += text::roundHalfAway(number(i, "tradeqty") * number(i, measureField()), d_.quantity);
    measure = text::roundHalfAway(measure, d_.quantity);
    host_.setLineCount(totals.lines);
    host_.setTotalQuantity(measure);
    if (measure_ == Measure::Time)
        host_.setTotalTime(hoursText(measure));
    host_.setAmount(totals.amount);
    // The header's rate of the whole amount: these tiles read no tax flags and write no invoice amounts.
    const double tax = invoiceTax(host_.invoiceKind(), true, totals.amount, InvoiceAmounts{totals.amount, 0},
                                  order_.value("taxrate").toNumber(), host_.tax(), d_);
    host_.setTax(tax);
    host_.setTotalWithTax(tax + totals.amount);
    host_.refreshLines();
    // The totals above are already on the host at this point, so without a row to show only the
    // name, line number, quantity and customer display are left as they were.
    const int row = shownRow(lines_, key_);
    if (row < 0)
        return std::nullopt;
    // Moves the current row of the host's own row set, not of a copy.
    lines_.goTo(row);
    const QString goodno = text(row, "goodno");
    QString name;
    // The goods row just read is reused when the shown line is this touch's own, which saves a
    // second read. Any other line is looked up by its number, and goods no longer in the table
    // give an empty name.
    if (touched && number(row, "pkno") == key_) {
        name = touched->goodname;
    } else {
        auto goods = reads_.goods().byNumber(goodno);
        if (!goods)
            return goods.error();
        name = *goods ? (*goods)->goodname : QString();
    }
    host_.setShownName(shownName(text::trimBlanks(name)));
    host_.setShownLineNumber(number(row, "line_no"));
    host_.setShownQuantity(number(row, "tradeqty"));
    if (!s_.display.on)
        return std::nullopt;
    // The display's name is the one just shown: the site takes it from the same goods table.
    DisplayLine line;
    // The name goes to the display as stored, while the host's box above gets it trimmed and
    // passed through shownName. The total includes the tax.
    line.name = name;
    line.quantity = number(row, "tradeqty");
    line.unitPrice = number(row, "saleprice");
    line.amount = lineAmount(line.quantity, line.unitPrice, d_);
    line.total = tax + totals.amount;
    (void)showCustomer(site(), s_.display, line, d_,
                       CustomerDevices{host_.poleDisplay(), host_.digitDisplay(), host_.displayPort()}, {},
                       OrderCounts{totals.lines, measure});
    return std::nullopt;
}

TouchOutcome UnitTouch::run(const QString& pgoodno)
{
    const QString item = text::trimBlanks(pgoodno);
    if (item.isEmpty())
        return {};
    // The stop mark and the goods come from the one row of the number (cut to its 20 places).
    auto goods = reads_.goods().byNumber(text::cutToWidth(item, 20));
    if (!goods)
        return failed(goods.error());
    // Stopped goods end the touch before anything is written, so the order and its figures stay as
    // they were.
    if (*goods && (*goods)->stopmark == 1) {
        // Chinese in both languages at these tiles: their English is never written.
        inform(QCoreApplication::translate("touch::timed_points_touch", "此品項目前停用狀態,請選擇其它品項"));
        return {TouchEnd::StopSale};
    }
    TouchEnd end = TouchEnd::Added;
    if (*goods) {
        append(**goods);
    } else {
        inform(QCoreApplication::translate("touch::timed_points_touch", "無此貨品,請重新輸入"));
        end = TouchEnd::NoGoods;
    }
    // Runs for unknown goods too, so the figures are refreshed even when no line was added. If it
    // fails after append, the new line stays in the order and the Failed outcome carries its key.
    if (auto e = figures(*goods))
        return failed(*e);
    // Unknown goods answer with key 0, not with the -1 that key_ still holds.
    return {end, end == TouchEnd::Added ? key_ : 0};
}

} // namespace

TouchOutcome touchTimedTile(SalesHost& host, const QString& pgoodno)
{
    return UnitTouch(host, Measure::Time).run(pgoodno);
}

TouchOutcome touchPointsTile(SalesHost& host, const QString& pgoodno)
{
    return UnitTouch(host, Measure::Points).run(pgoodno);
}

double linePoints(const GoodsRow& goods)
{
    // The sign carries through to the order's total: type 3 with pointqty 5 gives -5, and a line
    // quantity of 2 then adds -10.
    switch (goods.pointtype) {
    case 1: return 0;
    case 2: return goods.pointqty;
    case 3: return -goods.pointqty;
    default: return goods.pointqty;
    }
}

QString hoursText(double minutes)
{
    // Hours are decimal, not hours and minutes: 95 minutes is 1.5833, shown as (1.58). The number
    // is written to a width of 10, so its padding is trimmed before the brackets go on.
    return u"("_qs + text::trimBlanks(core::writeNumber(text::roundHalfAway(minutes / 60, 2), 10, 2)) + u")"_qs;
}

} // namespace deruriro::touch::tiles
