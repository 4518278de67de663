/*
 * Carries one touch of a goods tile through to the host's order rows. run() reads the goods, the
 * stop-sale period and the customer's terms, prices the goods, raises a matching line or adds one,
 * then applies quantity breaks, components and promotions before recomputing the figures. The
 * steps share price_, preset_, pkno_ and added_: unitPrice must run before addLine, and a line
 * must exist before a later step looks up pkno_. Steps that read data return false once take() has
 * shown an error, and run() then ends with Failed.
 */
#include "touch/tiles/goods_touch.h"

#include "core/messages.h"
#include "core/utilities.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/posdata/second_screen.h"
#include "touch/tiles/customer_display.h"
#include "touch/tiles/goods_promotions.h"
#include "touch/tiles/line_view.h"
#include "touch/tiles/sale_messages.h"
#include "touch/tiles/sale_pricing.h"
#include "touch/tiles/sale_totals.h"
#include "touch/tiles/sale_touch_steps.h"
#include "touch/tiles/scale_read.h"

#include <QCoreApplication>

#include <set>

namespace deruriro::touch::tiles {
namespace {

using posdata::GoodsRow;

// The first three are okind values, while kCounted is written to gnote15. On component lines
// addComponents writes the quantity per unit into gnote15 instead, and raise reads it back from
// there.
const QString kComponent = u"附"_qs;
const QString kPromoted = u"促"_qs;
const QString kDiscount = u"折"_qs;
const QString kCounted = u"Y"_qs;

// The "tiles" context must match the one in the QT_TRANSLATE_NOOP calls, otherwise Qt finds no
// translation and returns the source text.
QString say(const char* text) { return QCoreApplication::translate("tiles", text); }
void show(SalesHost& host, const QString& text) { core::msgbox(host.messages(), core::parseMessage(text)); }

// One pass of a touch over its host: the settings and reads it takes afresh, and the lines it wrote.
class Touch {
public:
    // Members initialise in declaration order, so lines_ must stay declared before view_, which is
    // built on it.
    Touch(SalesHost& host) : host_(host), s_(thobjSettings(host.settings())), d_(host.decimals()),
        reads_(host.localReads()), lines_(host.orderLines()), order_(host.order()), view_(lines_)
    {
    }

    TouchOutcome run(const QString& pgoodno);

private:
    // The read's value, or its message shown and the touch ended.
    template <class T>
    bool take(db::Result<T>& r)
    {
        // Callers leave at once on false, since r then holds an error and no value to dereference.
        if (r)
            return true;
        show(host_, u"S "_qs + r.error().message);
        return false;
    }

    double round(double v, int decimals) const { return text::roundHalfAway(v, decimals); }
    QString goodsName(const QString& goodno)
    {
        // An unknown goods and a failed read both give an empty name without a message, so a
        // missing name does not end the touch.
        auto g = reads_.goods().byNumber(goodno);
        return g && *g ? text::trimBlanks((*g)->goodname) : QString();
    }
    std::unique_ptr<posdata::SecondScreen> secondScreen()
    {
        // Null when the screen can't be opened; callers then skip their second-screen step and the
        // order goes on.
        auto screen = posdata::SecondScreen::open(host_.secondScreenFolder());
        return screen ? std::move(screen).value() : nullptr;
    }
    void appendSecondScreenLine(int row)
    {
        if (!s_.secondScreenLines)
            return;
        // The record is filled from the row, so the row's fields must be set before the call. Its
        // pkno is the key by which rewriteLine and removeLine address it later.
        if (auto screen = secondScreen()) {
            posdata::SecondScreenLine line;
            line.pkno = view_.number(row, "pkno");
            line.goodname2 = goodsName(view_.text(row, "goodno"));
            line.okind = view_.text(row, "okind");
            line.tradeqty = view_.number(row, "tradeqty");
            line.saleprice = view_.number(row, "saleprice");
            (void)screen->appendLine(line);
        }
    }
    void rewriteSecondScreenLine(posdata::SecondScreen& screen, int row)
    {
        (void)screen.rewriteLine(view_.number(row, "pkno"), goodsName(view_.text(row, "goodno")), view_.text(row, "okind"),
                                 view_.number(row, "tradeqty"), view_.number(row, "saleprice"));
    }
    void warnSafetyStock(const GoodsRow& g, double lineQuantity)
    {
        const double left = g.quantity - lineQuantity;
        if (s_.safetyStockWarning && left < g.safeqty)
            show(host_, say(QT_TRANSLATE_NOOP("tiles", "S注意!銷售後庫存量:")) + u' ' + core::writeNumber(left, 13, d_.quantity).trimmed() + u' '
                            + say(QT_TRANSLATE_NOOP("tiles", "將小於安全庫存")));
    }

    bool unitPrice(const GoodsRow& g, const ResolvedGoods& resolved);
    bool raise(int row, const GoodsRow& g);
    bool addLine(const GoodsRow& g, const ResolvedGoods& resolved, double quantity);
    bool addComponents(const GoodsRow& g);
    bool promotions(const GoodsRow& g, bool added);
    bool quantityPromotion(const GoodsRow& g);
    void refuse();
    bool figures(double pkno);

    SalesHost& host_;
    const ThobjSettings s_;
    const SaleDecimals& d_;
    posdata::PosReads& reads_;
    db::RowSet& lines_;
    db::RowSet& order_;
    LineView view_;
    QString customer_;
    // Customer terms, set by run() before unitPrice uses them. Grade 0 never counts as a preset
    // price in mode 1, and a factor of 1 never does in mode 3.
    int grade_ = 0;
    double customerFactor_ = 1;
    double price_ = 0;
    // True when the price came from customer or goods terms. It makes promote() take the lower
    // price, and it keeps quantityPromotion from running.
    bool preset_ = false;
    double pkno_ = 0;            // the touch's line
    std::vector<double> added_;  // the component lines this touch added
};

// Sources are tried in a fixed order: the barcode's own price, a negative list price of a 折扣 kind,
// then the price mode. The first two leave preset_ false. Only a failed read returns false.
bool Touch::unitPrice(const GoodsRow& g, const ResolvedGoods& resolved)
{
    // discrate is a percentage and 0 means none: 85 gives 0.85, 0 gives 1.
    const double goodsFactor = g.discrate == 0 ? 1 : g.discrate * 0.01;
    const double level = levelPrice(g, grade_);
    preset_ = false;
    if (resolved.barcodePrice) {
        price_ = *resolved.barcodePrice;
    } else if (g.listprice < 0 && g.kindno.startsWith(u"折扣"_qs)) {
        price_ = g.listprice;
    } else if (s_.priceMode == u'1') {
        price_ = level;
        preset_ = grade_ != 0 && level != 0;
    } else if (s_.priceMode == u'2') {
        // A level price of 200 with discrate 85 becomes 170 and is preset; with a factor of 1 the
        // level price stands and is not.
        price_ = round(level * goodsFactor, d_.price);
        preset_ = goodsFactor != 1;
    } else if (s_.priceMode == u'3') {
        price_ = round(level * customerFactor_, d_.price);
        preset_ = customerFactor_ != 1;
    } else if (s_.priceMode == u'4') {
        auto row = reads_.customers().priceList(g.goodno, customer_);
        if (!take(row))
            return false;
        // The price list is judged by the clock's date, not the working date.
        preset_ = *row && posdata::priceHolds(**row, host_.clock().today());
        // Without a price row that holds today the price is 0, which the fallback below turns into
        // the list price.
        price_ = preset_ ? (*row)->saleprice : 0;
    } else if (s_.priceMode == u'5') {
        auto last = reads_.customers().lastPrice(g.goodno, customer_);
        if (!take(last))
            return false;
        preset_ = last->has_value();
        price_ = last->value_or(0);
    } else {
        price_ = g.listprice;
    }
    // Zero from whichever branch counts as no price and falls back to the list price; preset_
    // keeps what the branch decided.
    if (price_ == 0)
        price_ = g.listprice;
    return true;
}

// Adds one, or the weight read, to an existing line and brings its components along. The line's
// price is not touched here.
bool Touch::raise(int row, const GoodsRow& g)
{
    pkno_ = view_.number(row, "pkno");
    double more = 1;
    if (s_.scale.read && g.weightmk == 1) {
        // A zero reading shows the message and adds nothing, so the quantity stays as it was.
        more = readScale(host_.scale(), s_.scale, scaleTare(ScaleSite::Thobj, g));
        if (more == 0)
            show(host_, zeroWeightText());
    }
    const double quantity = round(view_.number(row, "tradeqty") + more, d_.quantity);
    view_.set(row, "tradeqty", db::Value::numeric(quantity));
    warnSafetyStock(g, quantity);
    // Components are recomputed from their per-unit quantity rather than incremented: 2 per unit
    // on a line raised to 3 gives 6, whatever stood there before.
    for (int i = 0; i < lines_.rowCount(); ++i)
        if (view_.text(i, "prodno") == g.goodno && view_.text(i, "okind") == kComponent)
            view_.set(i, "tradeqty", db::Value::numeric(round(view_.text(i, "gnote15").trimmed().toDouble() * quantity, d_.quantity)));
    // Component quantities changed as well, so every line is rewritten, not just the raised one.
    if (s_.secondScreenLines)
        if (auto screen = secondScreen())
            for (int i = 0; i < lines_.rowCount(); ++i)
                rewriteSecondScreenLine(*screen, i);
    return true;
}

bool Touch::addLine(const GoodsRow& g, const ResolvedGoods& resolved, double quantity)
{
    // line_no follows the highest on the order, so a number can return once its line is deleted.
    // pkno comes from the header's rising counter and therefore serves as the line's key.
    const double lineNo = view_.nextLineNumber();
    pkno_ = raiseCounter(order_, "imaxno");
    const int row = view_.append();
    // saleprice2 starts equal to saleprice; promotions() takes its base price from it.
    for (const auto& [field, value] :
         {std::pair{"line_no", db::Value::numeric(lineNo)}, std::pair{"goodno", db::Value::character(g.goodno)},
          std::pair{"tradeqty", db::Value::numeric(quantity)}, std::pair{"saleprice", db::Value::numeric(price_)},
          std::pair{"saleprice2", db::Value::numeric(price_)}, std::pair{"pkno", db::Value::numeric(pkno_)},
          std::pair{"rem", db::Value::character(resolved.remark)},
          std::pair{"cost", db::Value::numeric(s_.standardCost ? g.scost : g.cost)},
          std::pair{"stax", db::Value::numeric(g.stax)}})
        view_.set(row, field, value);
    // Must follow the field writes above, as it reads the row back. promotions() rewrites the
    // record once the price may have changed.
    appendSecondScreenLine(row);
    warnSafetyStock(g, quantity);
    return true;
}

// Adds one line per bill line at price 0, tied to the goods by prodno. Goods without a bill count
// as success.
bool Touch::addComponents(const GoodsRow& g)
{
    auto has = reads_.goods().hasBill(g.goodno);
    if (!take(has))
        return false;
    if (!*has)
        return true;
    auto bill = reads_.goods().billLines(g.goodno);
    if (!take(bill))
        return false;
    for (const posdata::BillLine& part : *bill) {
        auto component = reads_.goods().byNumber(part.goodno);
        if (!take(component))
            return false;
        // A component not found among the goods still gets its line, at cost 0.
        const double cost = *component ? (s_.standardCost ? (*component)->scost : (*component)->cost) : 0;
        const double n = raiseCounter(order_, "imaxno");
        const int row = view_.append();
        // The counter's value serves as both line_no and pkno here. gnote15 keeps the per-unit
        // quantity that raise() multiplies later.
        for (const auto& [field, value] :
             {std::pair{"line_no", db::Value::numeric(n)}, std::pair{"goodno", db::Value::character(part.goodno)},
              std::pair{"tradeqty", db::Value::numeric(part.bomqty)}, std::pair{"saleprice", db::Value::numeric(0)},
              std::pair{"pkno", db::Value::numeric(n)}, std::pair{"cost", db::Value::numeric(cost)},
              std::pair{"okind", db::Value::character(kComponent)}, std::pair{"prodno", db::Value::character(g.goodno)},
              std::pair{"gnote15", db::Value::character(core::writeNumber(part.bomqty, 13, d_.quantity))}})
            view_.set(row, field, value);
        // Remembered so that refuse() can take the component out again with its goods.
        added_.push_back(n);
        appendSecondScreenLine(row);
    }
    return true;
}

// A raised line keeps the price its first touch gave it: the lowest-price rule, the time-limited
// promotion and the refusal run on an added line only, so a percentage is never taken twice.
bool Touch::promotions(const GoodsRow& g, bool added)
{
    // With preset_ cleared, a promotional price replaces the line's price even when higher, and
    // the quantity promotion is no longer held back by a preset price.
    if (s_.promotionsOverridePreset)
        preset_ = false;
    bool refused = false;
    int row = view_.rowOf(pkno_);
    if (added && !s_.timedPromotions && !s_.quantityPromotions)
        view_.setPrice(row, atLeastLowest(view_.number(row, "saleprice2"), preset_, g.limitprice));
    if (added && s_.timedPromotions) {
        auto rows = reads_.promotions().timed(g.goodno);
        if (!take(rows))
            return false;
        const QDateTime now = host_.clock().now();
        const auto current = firstCurrent(*rows, now);
        // The base is the line's price as it stands now, so a quantity break set in run() is
        // already in it.
        const double f = view_.number(row, "saleprice2");
        if (!current) {
            view_.setPrice(row, atLeastLowest(f, preset_, g.limitprice));
        } else if (const TimedVerdict verdict = timedVerdict(*current, now.date()); verdict == TimedVerdict::Refuse) {
            // Only noted here; the line is removed at the end, because row would no longer be
            // valid for the steps between.
            refused = true;
        } else if (verdict == TimedVerdict::Apply) {
            // A row with neither a price nor a percentage gives nothing, and the line keeps its
            // price and stays unmarked.
            if (const auto p = promotionalPrice(*current, f, d_.price)) {
                const PromotedPrice promoted = promote(f, *p, preset_, g.limitprice);
                view_.setPrice(row, promoted.price);
                // The mark also keeps this line out of the count in quantityPromotion.
                if (promoted.promoted)
                    view_.set(row, "okind", db::Value::character(kPromoted));
            }
        }
    }
    // A raised line passes here too, so a new quantity-break price reaches the screen. A refused
    // line is skipped, as refuse() removes its record.
    if (s_.secondScreenLines && !refused)
        if (auto screen = secondScreen())
            rewriteSecondScreenLine(*screen, row);
    // Unlike the rules above, this runs for raised lines as well, since a raise can bring the
    // quantity up to the offer.
    if (s_.quantityPromotions && !refused && !preset_ && !quantityPromotion(g))
        return false;
    if (refused)
        refuse();
    return true;
}

// Offers an add-on goods once enough of this goods stands on the order. No offer, too small a
// quantity and a declined choice all return true; only a failed read returns false.
bool Touch::quantityPromotion(const GoodsRow& g)
{
    auto rows = reads_.promotions().quantity(g.goodno);
    if (!take(rows))
        return false;
    const QDateTime now = host_.clock().now();
    const auto offer = firstCurrent(*rows, now);
    if (!offer || !quantityApplies(*offer, now.date()))
        return true;
    double counted = 0;
    // Sums over all lines of the goods, leaving out components, discounts, promoted lines and
    // those already counted for an earlier add-on. Lines of 2 and 1 together meet an offer that
    // asks for 3.
    for (int i = 0; i < lines_.rowCount(); ++i) {
        const QString kind = view_.text(i, "okind");
        if (view_.text(i, "goodno") == g.goodno && kind != kComponent && kind != kDiscount && kind != kPromoted
            && view_.text(i, "gnote15") != kCounted)
            counted += round(view_.number(i, "tradeqty"), d_.quantity);
    }
    // An earning quantity of zero or less would be met by any order, so such a row makes no offer.
    if (offer->tradeqty <= 0 || offer->tradeqty > counted)
        return true;
    auto addOn = reads_.goods().byNumber(offer->goodno2);
    if (!take(addOn))
        return false;
    const GoodsRow a = addOn->value_or(GoodsRow{});
    AddOnOffer ask;
    ask.goodsName = g.goodname;
    ask.addOnNumber = offer->goodno2;
    ask.addOnName = a.goodname;
    ask.addOnListPrice = a.listprice;
    ask.addOnCost = a.cost;
    // It only informs the picker, which does not cap the quantity with it.
    ask.maximum = offerMaximum(offer->tradeqty, counted, offer->tradeqty2);
    ask.promotionPrice = offer->promprice;
    ask.promotionPercent = offer->promdis;
    ask.earningQuantity = offer->tradeqty;
    ask.addOnPerEarning = offer->tradeqty2;
    ask.quantity = 1;
    const AddOnAnswer answer = host_.pickAddOn(ask);
    // Leaving here writes nothing: the lines stay uncounted, so a later touch can make the offer
    // again.
    if (answer.ok != 1 || answer.quantity <= 0)
        return true;
    const double lastLine = lines_.rowCount() ? view_.number(lines_.rowCount() - 1, "line_no") : 0;
    const double n = raiseCounter(order_, "imaxno");
    // Marks the quantity as used; without it the next touch would earn another add-on from the
    // same lines.
    for (int i = 0; i < lines_.rowCount(); ++i)
        if (view_.text(i, "goodno") == g.goodno)
            view_.set(i, "gnote15", db::Value::character(kCounted));
    // A fixed promotion price wins; otherwise the percentage is taken of the add-on's list price:
    // 50 percent of 80 gives 40.
    const double price = offer->promprice > 0 ? offer->promprice : round(offer->promdis * 0.01 * a.listprice, d_.price);
    const int row = view_.append();
    // Marked both promoted and counted, so the add-on can't count towards an offer itself. pkno_
    // is left alone and still names the touched line.
    for (const auto& [field, value] :
         {std::pair{"line_no", db::Value::numeric(lastLine + 1)}, std::pair{"goodno", db::Value::character(offer->goodno2)},
          std::pair{"tradeqty", db::Value::numeric(answer.quantity)}, std::pair{"saleprice", db::Value::numeric(price)},
          std::pair{"saleprice2", db::Value::numeric(price)}, std::pair{"cost", db::Value::numeric(a.cost)},
          std::pair{"okind", db::Value::character(kPromoted)}, std::pair{"gnote15", db::Value::character(kCounted)},
          std::pair{"pkno", db::Value::numeric(n)}})
        view_.set(row, field, value);
    appendSecondScreenLine(row);
    return true;
}

// The refused line goes with the components this touch added for it, and their second-screen
// records, so nothing of it is left on the order.
void Touch::refuse()
{
    show(host_, say(QT_TRANSLATE_NOOP("tiles", "S 此商品為限時促銷")));
    std::vector<double> gone = added_;
    gone.push_back(pkno_);
    for (double pkno : gone) {
        // Each key is looked up afresh, since a row number found earlier need not hold after a
        // deletion.
        if (const int row = view_.rowOf(pkno); row >= 0) {
            lines_.goTo(row);
            (void)lines_.deleteRow();
        }
    }
    if (s_.secondScreenLines)
        if (auto screen = secondScreen())
            for (double pkno : gone)
                (void)screen->removeLine(pkno);
}

// Recomputes totals and invoice tax from the lines, hands them to the host, then shows one line to
// the cashier and the customer. It needs the lines in their final state, so it runs after
// promotions(). False means the invoice read failed.
bool Touch::figures(double pkno)
{
    const OrderTotals t = orderTotals(lines_, d_);
    host_.setLineCount(t.lines);
    host_.setTotalQuantity(t.quantity);
    host_.setAmount(t.amount);
    auto invoice = invoiceAmounts(lines_, reads_.goods(), s_.invoiceByTaxFlags, t.amount, d_);
    if (!take(invoice))
        return false;
    (void)order_.setValue("taxamount", db::Value::numeric(invoice->invoice));
    (void)order_.setValue("taxamount0", db::Value::numeric(invoice->zeroRated));
    // Comes after invoiceAmounts, whose result it takes together with the header's tax rate and
    // the amount before tax.
    const double tax = invoiceTax(host_.invoiceKind(), s_.invoiceByTaxFlags, t.amount, *invoice,
                                  order_.value("taxrate").toNumber(), host_.tax(), d_);
    host_.setTax(tax);
    host_.setTotalWithTax(tax + t.amount);
    host_.refreshLines();
    // With no row to show, the totals above are already set and only the line and customer display
    // are skipped.
    const int row = shownRow(lines_, pkno);
    if (row < 0)
        return true;
    const QString goodno = view_.text(row, "goodno");
    const QString name = goodsName(goodno);
    host_.setShownName(shownName(name));
    host_.setShownLineNumber(view_.number(row, "line_no"));
    host_.setShownQuantity(view_.number(row, "tradeqty"));

    DisplayLine line;
    line.name = tiles::shownName(DisplaySite::Thobj, reads_, nullptr, false, goodno, name);
    line.quantity = view_.number(row, "tradeqty");
    line.unitPrice = view_.number(row, "saleprice");
    line.amount = lineAmount(line.quantity, line.unitPrice, d_);
    line.total = tax + t.amount;
    // The result is ignored on purpose of flow: a display that fails does not turn the touch into
    // a failure.
    if (s_.display.on || s_.display.secondScreen)
        (void)showCustomer(DisplaySite::Thobj, s_.display, line, d_,
                           CustomerDevices{host_.poleDisplay(), host_.digitDisplay(), host_.displayPort()},
                           host_.secondScreenFolder(), OrderCounts{t.lines, t.quantity});
    return true;
}

TouchOutcome Touch::run(const QString& pgoodno)
{
    const QString tileNumber = text::trimBlanks(pgoodno);
    if (tileNumber.isEmpty())
        return {};
    customer_ = text::trimBlanks(host_.customerNumber());

    auto first = reads_.goods().byNumber(tileNumber);
    if (!take(first))
        return {TouchEnd::Failed};
    // Taken from the goods under the tile's own number, before barcode resolution may lead to
    // another goods; an unknown number gives 0.
    const int followUp = *first ? (*first)->pgmark : 0;

    auto period = reads_.stopSales().firstPeriod(tileNumber);
    if (!take(period))
        return {TouchEnd::Failed};
    // Judged by the host's today(), whereas mode 4's price list uses the clock's date. It stands
    // ahead of pricing and line changes, so a stopped goods leaves the order untouched.
    if (*period && posdata::stopsSale(**period, host_.today())) {
        show(host_, stopSaleText(**period, host_.settings()));
        return {TouchEnd::StopSale};
    }

    auto customer = reads_.customers().customer(customer_);
    if (!take(customer))
        return {TouchEnd::Failed};
    const CustomerPricing pricing = customerPricing(*customer, s_.dealerPricesOff);
    grade_ = pricing.grade;
    customerFactor_ = pricing.factor;

    auto resolved = resolveGoods(reads_.goods(), tileNumber, s_.combinationBarcode, s_.barcode);
    if (!take(resolved))
        return {TouchEnd::Failed};
    auto goods = reads_.goods().byNumber(resolved->goodno);
    if (!take(goods))
        return {TouchEnd::Failed};
    if (!*goods) {
        show(host_, noGoodsText());
        return {figures(-1) ? TouchEnd::NoGoods : TouchEnd::Failed};
    }
    GoodsRow g = **goods;
    // g is a copy. Clearing weightmk here switches off the scale branches both in raise() and for
    // a new line below.
    if (!s_.scale.weighing)
        g.weightmk = 0, g.wgw = 0;
    if (!unitPrice(g, *resolved))
        return {TouchEnd::Failed};

    showGoodsPhoto(host_, g);

    // The first line of the goods that is not a component is raised. A component line must not
    // match, because its quantity follows its parent's.
    int raised = -1;
    if (s_.raiseLine)
        for (int i = 0; i < lines_.rowCount() && raised < 0; ++i)
            if (view_.text(i, "goodno") == g.goodno && view_.text(i, "okind") != kComponent)
                raised = i;
    bool added = false;
    if (raised >= 0) {
        raise(raised, g);
    } else {
        double quantity = 1;
        if (s_.scale.read && g.weightmk == 1) {
            quantity = readScale(host_.scale(), s_.scale, scaleTare(ScaleSite::Thobj, g));
            if (quantity == 0) {
                show(host_, zeroWeightText());
                // No line was made, so the counter's present value, the last key issued, goes to
                // figures() in place of a new one.
                return {figures(order_.value("imaxno").toNumber()) ? TouchEnd::NoWeight : TouchEnd::Failed};
            }
        }
        addLine(g, *resolved, quantity);
        added = true;
    }

    // Also runs for a raised line, whose new quantity may reach another break. It must precede
    // promotions(), which starts from the price set here.
    if (s_.quantityBreaks) {
        auto breaks = reads_.goods().breaks(g.goodno);
        if (!take(breaks))
            return {TouchEnd::Failed};
        if (*breaks) {
            const int row = view_.rowOf(pkno_);
            view_.setPrice(row, *breakPrice(**breaks, view_.number(row, "tradeqty")));
            view_.set(row, "discrate", db::Value::numeric(100));
        }
    }
    if (followUp == 1) {
        // Makes the touched line the current row before the host's follow-up runs.
        lines_.goTo(view_.rowOf(pkno_));
        host_.runGoodsFollowUp();
    }
    // Added lines only; on a raised line raise() has already rescaled the components.
    if (added && s_.expandComponents && g.cobmk == 1 && !addComponents(g))
        return {TouchEnd::Failed};
    if (!promotions(g, added))
        return {TouchEnd::Failed};
    // refuse() deletes the line, so its missing key is how the refusal shows here.
    const bool refused = view_.rowOf(pkno_) < 0;
    if (!figures(pkno_))
        return {TouchEnd::Failed};
    if (s_.lineEdit)
        host_.runLineEdit();
    return {refused ? TouchEnd::Refused : added ? TouchEnd::Added : TouchEnd::Raised, pkno_};
}

} // namespace

// A new Touch for each call, so price, key and component list never carry over from one touch to
// the next.
TouchOutcome touchGoodsTile(SalesHost& host, const QString& pgoodno) { return Touch(host).run(pgoodno); }

} // namespace deruriro::touch::tiles
