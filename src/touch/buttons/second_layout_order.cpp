/*
 * Turns one touch on a menu item into lines of the open order, then brings the totals and the
 * customer displays up to date. The work has two halves: dialogs, table reads and the scale fill
 * locals and ItemReads, then the counters are raised and the lines written from what was gathered.
 * The early ways out all lie in the first half, so a new read or question belongs above the first
 * raised counter. The second half shares the current row of the order lines, which appending,
 * keying and summing all move, so a step that depends on it has to set it first.
 */
#include "touch/buttons/second_layout_order.h"

#include "core/mark_catalogue.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/buttons/button_texts.h"
#include "touch/buttons/order_line_fields.h"
#include "touch/buttons/second_layout_reads.h"
#include "touch/posdata/second_screen.h"
#include "touch/tiles/customer_display.h"
#include "touch/tiles/line_view.h"
#include "touch/tiles/scale_read.h"
#include "touch/tiles/second_screen_record.h"
#include "touch/tiles/tile_settings.h"

namespace deruriro::touch::buttons {

using core::Mark;

QString secondItemPriceText(const SecondGoodsButton& button, const core::Settings& s, int priceDecimals)
{
    // Tested before the currency is built, so an unpriced button gets no lone dollar sign.
    if (button.pprice == 0)
        return {};
    const QString currency = s.character(Mark::TouchOwnCurrency) == u'!' ? QString() : u"NT"_qs;
    return currency + u'$' + priceText(button.pprice, priceDecimals);
}

namespace {

// The failing reads leave through here, which keeps the message and the answer paired; the caller
// returns the result as it stands.
SecondItemTouch failed(SecondLayoutHost& host)
{
    noConnection(host);
    return SecondItemTouch::Failed;
}

// A fixed component as its attached line will carry it.
struct ComponentLine {
    QString name;
    // Filled from the component's saleprice, but written to the line's listprice.
    double listprice = 0;
    QString menuName;
};

// Everything the touch reads, read before the order is touched.
struct ItemReads {
    QString menuName;
    SecondItemRow item; // all empty when the row is gone
    // Stays empty when no flavours were asked for; the line then gets an extra price of 0 and
    // blank texts.
    std::optional<FlavourFormAnswer> flavours;
    std::vector<ComponentLine> components;
};

// The second screen's line records, written one by one in the host's folder; a write that fails is
// passed over, as the customer display is.
void appendSecondScreenLine(const QString& folder, const posdata::SecondScreenLine& line)
{
    auto screen = posdata::SecondScreen::open(folder);
    if (screen)
        (void)(*screen)->appendLine(line);
}

} // namespace

SecondItemTouch touchSecondLayoutItem(SecondLayoutHost& host, const SecondGoodsButton& button, const core::Clock& clock)
{
    // 1, 2. The button.
    const QString name = text::trimBlanks(button.pgoodname);
    // Menu numbers are padded to width 10 before they serve as a key, here and for the components'
    // menus, and the padded form is also what the lines store.
    const QString menu = text::padToWidth(button.pvxmenuno, 10);
    const qint64 itemKey = button.pvxgno;
    if (name.isEmpty())
        return SecondItemTouch::Nothing;
    const core::Settings& set = host.settings();
    const LineKindWords words = set.isEnglish() ? host.englishKindWords() : LineKindWords{};
    const tiles::SaleDecimals& dec = host.decimals();
    db::RowSet& order = host.order();
    db::RowSet& lines = host.orderLines();
    // 3. The order's customer.
    const QString ctmno = text::padToWidth(txt(order, "ctmno").trimmed(), 10);

    // 4. The quantity.
    double quantity = 1;
    // Both the setting and the button's own mark are needed for the question; otherwise the
    // quantity stays 1.
    if (set.character(Mark::TouchAskQuantity) == u'1' && button.pimgmk) {
        quantity = host.askQuantity({});
        // A quantity of 0 means the dialog was given up. The grid is refreshed and focused again
        // because the dialog was open over it, and no counter has been raised yet.
        if (quantity == 0) {
            host.refreshLines();
            host.focusLineColumn(1);
            return SecondItemTouch::Cancelled;
        }
    }
    MenuReads* menuReads = readsOf(host);
    if (!menuReads)
        return failed(host);
    const bool server = host.serverMode();
    SecondLayoutReads reads(menuReads->road(), server);

    // 5, 6. The menu's name and the item row.
    ItemReads r;
    {
        auto menuName = reads.menuName(menu);
        if (!menuName)
            return failed(host);
        r.menuName = *menuName;
        auto item = reads.item(menu, itemKey);
        if (!item)
            return failed(host);
        // A missing row is not a failure: r.item keeps its zeros, so the flavour, weight and
        // set-meal tests below are false and the line is built at price 0.
        if (*item)
            r.item = **item;
        // Read on one mode only, as the item row's columns are.
        if (server)
            r.item.weightmk = 0;
        else
            r.item.mebprice = 0;
    }
    // 7. Flavours, on the host's own tables only.
    if (!server && set.character(Mark::TouchFlavours) == u'1' && set.character(Mark::TouchFlavoursOff) == u'0'
        && r.item.goodtype == 1) {
        // Asked first so that the flavour form opens only for an item that has sets to choose
        // from.
        auto sets = reads.hasFlavourSets(menu, itemKey);
        if (!sets)
            return failed(host);
        if (*sets)
            r.flavours = host.chooseFlavours({38, 98, menu, itemKey, name});
    }
    // 8. The weight, on the host's own tables only.
    bool weighingFailed = false;
    double weight = 0;
    const tiles::ScaleChoice scale = tiles::goodsScale(set);
    // The scale is read only for an item marked for weighing and when the settings give a scale to
    // read. A weight of 0 counts as a failed weighing, while an item that is not weighed also
    // keeps weight 0 but leaves the flag false.
    if (!server && scale.read && r.item.weightmk == 1) {
        weight = tiles::readScale(host.scale(), scale);
        weighingFailed = weight == 0;
    }
    // 9. Member pricing, on the server only; the item's no-discount mark is not asked.
    double price = r.item.saleprice;
    const QChar member = set.character(Mark::TouchMemberPricing);
    if (server && member != u'0') {
        // The rate is read for either kind of member pricing, although only kind 1 uses it, so a
        // failed read ends the touch for both.
        auto rate = reads.customerRate(ctmno);
        if (!rate)
            return failed(host);
        // The rate is the percentage to pay: a price of 200 with rate 90 becomes 200 * 90 * 0.01 =
        // 180. A rate of 0, which is also what an unknown customer yields, leaves the price alone
        // instead of making the item free.
        if (member == u'1' && *rate != 0)
            price = text::roundHalfAway(price * *rate * 0.01, dec.price);
        else if (member == u'2' && r.item.mebprice != 0)
            price = r.item.mebprice;
    }
    // 10, 11. The set meal's fixed components, in the order the road yields them.
    if (r.item.goodtype == 2) {
        auto components = reads.components(menu, itemKey);
        if (!components)
            return failed(host);
        // Each component's menu name is looked up here, while leaving is still possible without a
        // half-written set meal.
        for (const SetMealComponentRow& c : *components) {
            auto menuName = reads.menuName(text::padToWidth(c.vxmno, 10));
            if (!menuName)
                return failed(host);
            // The leading dash is part of the stored name and marks the line as attached to the
            // item above it.
            r.components.push_back({u'-' + text::trimBlanks(c.goodname), c.saleprice, *menuName});
        }
    }

    // 12. The keys.
    const double lineKey = tiles::raiseCounter(order, "imaxno");
    const double groupKey = tiles::raiseCounter(order, "bmaxno");
    // 13. The highest line number.
    const double lastNumber = tiles::LineView(lines).nextLineNumber() - 1;
    const bool secondScreen = tiles::displayChoice(tiles::DisplaySite::Tgmenubtn, set).secondScreen;
    const QString folder = host.secondScreenFolder();

    // 14. The item line and its components, unless the weighing failed (15).
    if (!weighingFailed) {
        const double oaddpri = r.flavours ? r.flavours->extraPrice : 0;
        // saleprice2 keeps the price without the flavours' extra: a price of 50 with an extra of
        // 10 gives saleprice2 50 and saleprice 60.
        double saleprice2 = price, saleprice = price + oaddpri;
        // Only the date counts and both end days are included: a promotion from the 1st to the 5th
        // still holds late on the 5th. If either date is invalid there is no promotion.
        const QDate today = clock.now().date();
        if (r.item.probdate.isValid() && r.item.proedate.isValid() && r.item.probdate <= today
            && today <= r.item.proedate)
            saleprice2 = saleprice = r.item.proprice;
        // The new row becomes the current one, and the puts that follow all write to it.
        lines.appendRow();
        put(lines, "goodname2", name);
        // A weighed item is sold by its weight, which takes the place of the quantity.
        put(lines, "tradeqty", weight != 0 ? weight : quantity);
        put(lines, "saleprice2", saleprice2);
        put(lines, "saleprice", saleprice);
        put(lines, "cost", r.item.cost);
        put(lines, "pkno", lineKey);
        put(lines, "bpkno", groupKey);
        put(lines, "line_no", lastNumber + 1);
        put(lines, "vxmno", menu);
        put(lines, "vxgno", double(itemKey));
        put(lines, "notdis", r.item.nodismk);
        put(lines, "mkdname", r.menuName);
        put(lines, "goodno", r.item.goodno);
        put(lines, "oaddpri", oaddpri);
        put(lines, "omemo", r.flavours ? r.flavours->memo : QString());
        put(lines, "rem", r.flavours ? r.flavours->text : QString());
        if (secondScreen) {
            // Built from the row just written, so it has to come after the puts above.
            posdata::SecondScreenLine shown = tiles::secondScreenLine(lines, lines.position());
            shown.goodname2 = name;
            appendSecondScreenLine(folder, shown);
        }
        double number = lastNumber + 1;
        for (const ComponentLine& c : r.components) {
            lines.appendRow();
            put(lines, "goodname2", c.name);
            put(lines, "listprice", c.listprice);
            // The word marks the line as attached and is handed on to the totals with the other
            // line fields, so it must come from the same words as in.secondLayoutWords.
            put(lines, "okind", words.attach);
            put(lines, "tradeqty", quantity);
            put(lines, "mkdname", c.menuName);
            // Ties the component to its item. No pkno is written here; the loop over all lines
            // below gives the component its own.
            put(lines, "bpkno", groupKey);
            put(lines, "vxmno", menu);
            put(lines, "vxgno", double(itemKey));
            put(lines, "line_no", ++number);
        }
    }
    // 16. A key for every line without one.
    for (int i = 0; i < lines.rowCount(); ++i) {
        lines.goTo(i);
        // The item line got its key above, so it is passed over here and is not sent to the second
        // screen twice. The lines caught are the new components and any older line still without a
        // key.
        if (num(lines, "pkno") != 0)
            continue;
        put(lines, "pkno", tiles::raiseCounter(order, "imaxno"));
        if (secondScreen) {
            posdata::SecondScreenLine shown = tiles::secondScreenLine(lines, i);
            shown.bpkno = groupKey;
            appendSecondScreenLine(folder, shown);
        }
    }
    // Told after the keys are settled; the steps below still run, so totals and displays are
    // worked out from the lines the order already had.
    if (weighingFailed)
        core::msgbox(host.messages(), core::parseMessage(tiles::zeroWeightText()));
    // 17.
    host.setShownName(weighingFailed ? QString() : name);
    host.setShownQuantity(weighingFailed ? 0 : quantity);

    // 18 to 20. The totals.
    TotalsInput in;
    // Sums the whole order, not just the new lines, and so walks the current row through all of
    // them.
    for (int i = 0; i < lines.rowCount(); ++i) {
        lines.goTo(i);
        in.lines.push_back({num(lines, "tradeqty"), num(lines, "saleprice"), txt(lines, "okind"), txt(lines, "goodname2")});
    }
    in.amountDecimals = dec.amount;
    in.quantityDecimals = dec.quantity;
    in.headerRate = num(order, "taxrate");
    in.invoiceKind = host.invoiceKind();
    in.taxBox = host.tax();
    in.secondLayoutWords = words;
    const RestaurantTotals totals = restaurantTotals(in);
    host.setTotalQuantity(totals.quantity);
    host.setAmount(totals.amount);
    host.setDiscountTotal(totals.discountTotal);
    host.setTotalWithTax(totals.amountWithTax);

    // 21, 22. The customer display and the second screen's summary, from the order's last line.
    if (lines.rowCount() > 0) {
        // The last line may be a component rather than the touched item, and after a failed
        // weighing it is an older line. An empty order shows nothing.
        lines.bottom();
        tiles::DisplayLine shown;
        shown.name = txt(lines, "goodname2");
        shown.flavour = txt(lines, "rem");
        shown.quantity = num(lines, "tradeqty");
        shown.unitPrice = num(lines, "saleprice");
        shown.amount = tiles::lineAmount(shown.quantity, shown.unitPrice, dec);
        shown.total = totals.amountWithTax;
        (void)tiles::showCustomer(tiles::DisplaySite::Tgmenubtn,
                                  tiles::displayChoice(tiles::DisplaySite::Tgmenubtn, set), shown, dec,
                                  {host.poleDisplay(), host.digitDisplay(), host.displayPort()}, folder,
                                  {totals.lineCount, totals.quantity});
    }

    // 23. The grid's next row.
    host.refreshLines();
    host.focusLineColumn(1);
    host.focusLineColumn(2);
    host.activateCell(host.activeRow() + 1, host.activeColumn());
    host.setActiveRow(host.activeRow() + 1);
    return weighingFailed ? SecondItemTouch::WeighingFailed : SecondItemTouch::Ordered;
}

} // namespace deruriro::touch::buttons
