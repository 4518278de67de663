/*
 * Carries a flavour touch through to the order line or the choice screen, and fills the pages of
 * flavour buttons. Either touch flips one code in a memo, marks the buttons from it, then reads
 * the flavour rows and derives text and extra price from the memo. On the ordering screen the
 * extra next enters a line's price, and the totals are worked out after that. Fields are written
 * to the current line of the row set, so its position matters between the steps; numAt and kindAt
 * read by index instead.
 */
#include "touch/buttons/flavour_touch.h"

#include "platform/text/big5_width.h"
#include "touch/buttons/button_settings.h"
#include "touch/buttons/flavours.h"
#include "touch/buttons/order_line_fields.h"

namespace deruriro::touch::buttons {
namespace {

double numAt(const db::RowSet& rows, int row, const char* field)
{
    const db::Value& v = rows.valueAt(row, rows.fieldIndex(QString::fromLatin1(field)));
    return v.isEmpty() ? 0 : v.toNumber();
}

QString kindAt(const db::RowSet& rows, int row)
{
    return text::trimBlanks(rows.valueAt(row, rows.fieldIndex(u"okind"_qs)).toText());
}

// The current line priced from its list price and both extras.
void reprice(db::RowSet& lines)
{
    // With a list price of 100 and extras of 10 and 5 the line sells at 115. Starting from the
    // list price each time keeps extras from piling up over repeated touches.
    put(lines, "saleprice", num(lines, "saleprice2") + num(lines, "oaddpri") + num(lines, "paddpri"));
}

// A component's flavours price its set's main line: the components' extras summed onto the first
// line of the group that is no component. The key of the line to show after, -1 for the last.
double carryToMainLine(db::RowSet& lines, double group, const QString& attach)
{
    double sum = 0;
    for (int i = 0; i < lines.rowCount(); ++i)
        if (kindAt(lines, i) == attach && numAt(lines, i, "bpkno") == group)
            sum += numAt(lines, i, "oaddpri");
    for (int i = 0; i < lines.rowCount(); ++i) {
        if (numAt(lines, i, "bpkno") != group || kindAt(lines, i) == attach)
            continue;
        // The main line has to be made current before it is written and repriced, so the caller
        // must restore the position if it still needs it.
        lines.goTo(i);
        put(lines, "oaddpri", sum);
        reprice(lines);
        return num(lines, "pkno");
    }
    return -1;
}

void goToLine(db::RowSet& lines, double key)
{
    // A negative key, or one no line has, falls through to the last line.
    for (int i = 0; i < lines.rowCount(); ++i)
        if (key >= 0 && numAt(lines, i, "pkno") == key) {
            lines.goTo(i);
            return;
        }
    lines.bottom();
}

void showTotals(RestaurantHost& host, const LineKindWords& words)
{
    db::RowSet& lines = host.orderLines();
    TotalsInput in;
    // Reads the lines by index, so the current line stays where the caller put it.
    for (int i = 0; i < lines.rowCount(); ++i) {
        auto text = [&](const char* f) { return lines.valueAt(i, lines.fieldIndex(QString::fromLatin1(f))).toText(); };
        in.lines.push_back({numAt(lines, i, "tradeqty"), numAt(lines, i, "saleprice"), text("okind"), text("goodname2")});
    }
    in.amountDecimals = host.decimals().amount;
    in.headerRate = num(host.order(), "taxrate");
    in.invoiceKind = host.invoiceKind();
    in.taxBox = host.tax();
    in.flavourWords = words;
    in.quantityDecimals = host.decimals().quantity;
    const RestaurantTotals totals = restaurantTotals(in);
    host.setAmount(totals.amount);
    host.setDiscountTotal(totals.discountTotal);
    host.setTotalQuantity(totals.quantity);
    host.setTotalWithTax(totals.amountWithTax);
}

// The button's flavour flipped in `memo`, and every button marked anew from it.
QString toggle(std::vector<FlavourButton>& buttons, int number, const QString& memo)
{
    // Button numbers start at 1 and the vector at 0; the callers check the range first.
    FlavourButton& b = buttons.at(size_t(number - 1));
    // Flipped before the memo is changed, because toggledMemo is given the new state: true for a
    // flavour now chosen.
    b.pselect = !b.pselect;
    const QString changed = toggledMemo(memo, b.ptasteno, b.pselect);
    markFlavourButtons(buttons, changed);
    return changed;
}

} // namespace

bool touchFlavourOnLine(RestaurantHost& host, FlavourMenu& menu, int number)
{
    db::RowSet& lines = host.orderLines();
    ButtonPage<FlavourButton>& page = menu.flavours();
    // Without a current line there is nothing to flavour, so the touch stops before any button
    // changes.
    if (lines.position() < 0 || number < 1 || number > page.size())
        return false;
    const double key = num(lines, "pkno");
    const double group = num(lines, "bpkno");
    const QString kind = text::trimBlanks(txt(lines, "okind"));
    const QString memo = toggle(page.buttons, number, txt(lines, "omemo"));
    menu.refreshFlavours();

    MenuReads* reads = readsOf(host);
    if (!reads)
        return noConnection(host);
    const db::Result<std::vector<FlavourRow>> rows = flavourRows(reads->road()).all();
    if (!rows)
        return noConnection(host);
    // The line is written only from here on, so a failed read above leaves its text, extra and
    // memo as they were.
    const FlavourSummary summary = flavourSummary(memo, *rows);
    // Kept because carryToMainLine may move the current line to the set's main line.
    const int row = lines.position();
    put(lines, "rem", summary.text);
    put(lines, "oaddpri", summary.extra);
    put(lines, "omemo", memo);
    menu.setFlavourMemo(memo);

    // Outside English mode the words keep their defaults. They decide below whether the line is a
    // component, so they must be settled before the pricing.
    LineKindWords words;
    if (host.settings().isEnglish()) {
        words = menu.englishKindWords();
        words.taxedInvoice = u"Plus_tax"_qs;
    }
    double shown = key;
    // A line that is no component takes the extra in its own price. A component keeps its price,
    // and its extra goes to the main line of its set.
    if (kind != words.attach) {
        reprice(lines);
    } else {
        shown = carryToMainLine(lines, group, words.attach);
        lines.goTo(row);
    }
    // Comes after the repricing, since the totals are built from the sale prices of the lines.
    showTotals(host, words);

    // Ends on the touched line, or for a component on its set's main line, where the changed price
    // stands.
    goToLine(lines, shown);
    menu.refreshFlavours();
    host.refreshLines();
    host.focusLineColumn(1);
    host.focusLineColumn(2);
    return true;
}

bool touchFlavourChoice(FlavourChoiceHost& host, int number)
{
    ButtonPage<FlavourButton>& page = host.flavourButtons();
    // The lower of the page's size and the fixed button count is the limit, so a number past
    // either is refused.
    if (number < 1 || number > std::min(page.size(), kFlavourChoiceButtons))
        return false;
    const QString memo = toggle(page.buttons, number, host.memo());
    host.refreshFlavourButtons();
    const db::Result<std::vector<FlavourRow>> rows = flavourRows(host.localReads().road()).all();
    if (!rows)
        return noConnection(host);
    // The screen's text, memo and extra price are set together once the rows are read, so they
    // describe the same choice.
    const FlavourSummary summary = flavourSummary(memo, *rows);
    host.showFlavourText(summary.text);
    host.setMemo(memo);
    host.setFlavourText(summary.text);
    host.setExtraPrice(summary.extra);
    return true;
}

PageFill<FlavourButton, FlavourRow> flavourPageFill(ButtonHost& host, const QString& memo, Turn turn)
{
    // The clearing and filling functions keep a reference to the host's styles, so the host must
    // outlive the fill; the memo, the turn and the row settings are copied into it.
    const ButtonStyles& styles = host.styles();
    const RowLookSettings keep = rowLookSettings(host.settings());
    return {[&styles](FlavourButton& b) {
                clearFace(b.face, styles, styles.menuColour);
                b.priceColour = 0;
                b.pshowname.clear();
                b.ptasteno.clear();
                b.paddprice = 0;
                b.pselect = false;
            },
            [&styles, keep, memo, turn](FlavourButton& b, const FlavourRow& row) {
                b.face.visible = true;
                b.pshowname = row.taname;
                b.ptasteno = row.tasteno;
                b.paddprice = row.taprice;
                // Next captions the button at once; back leaves it to the button's refresh.
                if (turn == Turn::Next)
                    b.face.caption = row.taname;
                b.pselect = memoHolds(memo, row.tasteno);
                applySecondLayoutStyle(b.face, row.look, keep, styles, styles.menuColour);
                // Taken after the style is applied, so the price follows the caption's colour: the
                // row's own, or the cleared black when the row gives none.
                b.priceColour = b.face.textColour;
                return true;
            }};
}

bool turnFlavourPage(RestaurantHost& host, FlavourMenu& menu, Turn turn)
{
    // Made before the server is looked for, because its clearing half also empties the page when
    // there is no connection.
    const PageFill<FlavourButton, FlavourRow> fill = flavourPageFill(host, menu.flavourMemo(), turn);
    ButtonPage<FlavourButton>& page = menu.flavours();
    MenuReads* reads = readsOf(host);
    if (!reads) {
        clearPage(page, fill.clear);
        menu.refreshFlavours();
        return noConnection(host);
    }
    const db::Status turned = turnPage(page, turn, flavourRows(reads->road()), fill);
    // Redrawn before the result is tested, so the screen shows the buttons as the turn left them
    // even when it failed.
    menu.refreshFlavours();
    if (!turned)
        return noConnection(host);
    if (turn == Turn::Back)
        host.refreshScreen();
    return true;
}

} // namespace deruriro::touch::buttons
