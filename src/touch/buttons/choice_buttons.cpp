/*
 * Fills the size buttons and carries out touches on sizes, option items and set-meal items. A
 * touch settles the memo in ChoiceState first, marks the buttons of the shown page from that memo,
 * redraws them, and then reads rows from the server to rebuild the summary and the price. The memo
 * is the record of what is chosen; the buttons mirror it for one page. Items are held in it under
 * the key chosenEntry makes from the group, padded to 20, and the item key, while a size is held
 * as its key padded to 10.
 */
#include "touch/buttons/choice_buttons.h"

#include "core/messages.h"
#include "core/utilities.h"
#include "framework/choice_memo.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "touch/buttons/button_settings.h"
#include "touch/buttons/button_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace deruriro::touch::buttons {
namespace {

using framework::chosenEntry;

// Works out the texts from what the items hold now, so it has to run after prices, modes and
// quantities are set and before the host redraws. The currency is looked up once for the whole
// page.
void refreshAll(ChoiceHost& host, ButtonPage<ChoiceButton>& page)
{
    const QString currency = choiceButtonSettings(host.settings()).currency;
    for (ChoiceButton& b : page.buttons)
        refreshChoiceButton(b, currency, host.decimals());
}

// A summary's entry: the name in at most 60 bytes, and a price that is not 0 as "(+n)".
QString summaryEntry(const QString& name, double price)
{
    // Blanks are trimmed before the cut, so they do not use up the width allowed.
    QString entry = text::cutToWidth(text::trimBlanks(name), 60);
    if (price != 0)
        entry += u"(+"_qs + QString::number(qint64(text::roundHalfAway(price, 0))) + u')';
    return entry;
}

// The keys of the chosen buttons of the shown page other than `touched`.
QStringList othersChosen(const ButtonPage<ChoiceButton>& page, const QString& group, const QString& memo,
                         const QString& touched)
{
    // Tests the memo rather than the selected marks. Hidden buttons are passed over, since a
    // cleared one has key 0 and stands for no item.
    QStringList keys;
    for (const ChoiceButton& b : page.buttons) {
        const QString key = chosenEntry(group, b.item.key);
        if (b.item.visible && key != touched && framework::memoHolds(memo, key))
            keys << key;
    }
    return keys;
}

// Answers false in every case, so a touch can show the message and stop in one return.
bool limitReached(ChoiceHost& host, int maximum)
{
    core::msgbox(host.messages(), core::MessageKind::Information,
                 QCoreApplication::translate("ChoiceButtons", "最多只能選%1項").arg(maximum));
    return false;
}

// Goes through every option group of the item, not just the one shown, because the memo holds the
// choices of them all. The state is written only after the last read, so a failed read leaves the
// earlier summary and price standing.
bool optionSummary(ChoiceHost& host, MenuReads& reads)
{
    ChoiceState& state = host.choices();
    db::Result<std::vector<ChoiceGroupRow>> groups =
        reads.optionGroups(host.optionSource() == u"0", host.menuNumber(), host.kindKey(), host.itemKey()).asStored();
    if (!groups)
        return noConnection(host);
    QStringList summary;
    double sum = 0;
    for (const ChoiceGroupRow& group : *groups) {
        db::Result<std::vector<ChoiceItemRow>> items = reads.optionItems(group.gtstno).all();
        if (!items)
            return noConnection(host);
        for (const ChoiceItemRow& row : *items) {
            if (!framework::memoHolds(state.optionMemo, chosenEntry(row.gtstno, row.item.key)))
                continue;
            // The sum keeps up to four decimals while the summary shows whole numbers: a price of
            // 10.5 appears as (+11) but adds 10.5.
            const double price = text::roundHalfAway(row.item.price, 4);
            summary << summaryEntry(row.item.name, price);
            sum += price;
        }
    }
    state.optionSummary = summary.join(u',');
    host.showOptionSummary(state.optionSummary);
    state.optionPrice = sum;
    host.showOptionPrice(sum);
    return true;
}

// The summary and extra price of every set-meal group of the item, priced by `addmark` of the
// group touched.
bool setMealSummary(ChoiceHost& host, MenuReads& reads, int addmark)
{
    ChoiceState& state = host.choices();
    db::Result<std::vector<ChoiceGroupRow>> groups =
        reads.setMealGroups(host.menuNumber(), host.kindKey(), host.itemKey()).asStored();
    if (!groups)
        return noConnection(host);
    QStringList summary;
    double sum = 0;
    for (const ChoiceGroupRow& group : *groups) {
        db::Result<std::vector<ChoiceItemRow>> items = reads.setMealItems(group.gtstno).all();
        if (!items)
            return noConnection(host);
        for (const ChoiceItemRow& row : *items) {
            const QString key = chosenEntry(row.gtstno, row.item.key);
            if (!framework::memoHolds(state.setMealMemo, key))
                continue;
            const double price = text::roundHalfAway(row.item.price, 4);
            // With addmark 0 an item counts once whatever its quantity; otherwise its price is
            // multiplied. A price of 15 taken 3 times adds 15 in the first case and 45 in the
            // second.
            if (addmark == 0) {
                summary << summaryEntry(row.item.name, price);
                sum += price;
            } else {
                const double each = price * framework::memoQuantity(state.setMealMemo, key);
                summary << summaryEntry(row.item.name, each);
                // Each item is rounded before it is added, so the sum can differ from rounding
                // once at the end: two items of 2.4 with no decimals add 2 + 2 = 4, not 5.
                sum += text::roundHalfAway(each, host.decimals().amount);
            }
        }
    }
    state.setMealSummary = summary.join(u',');
    host.showChoiceSummary(state.setMealSummary);
    state.setMealPrice = sum;
    host.showChoicePrice(sum);
    return true;
}

} // namespace

// With currency NT and no decimals, a price of 50 reads NT$50 in mode 0 and +50 in mode 1 or 2.
void refreshChoiceButton(ChoiceButton& b, const QString& currency, const tiles::SaleDecimals& decimals)
{
    const framework::ItemButton& item = b.item;
    if (item.price == 0)
        b.priceText.clear();
    else if (item.mode == 0)
        b.priceText = currency + u'$' + priceText(item.price, decimals.price);
    else if (item.mode == 1 || item.mode == 2)
        b.priceText = u'+' + priceText(item.price, decimals.price);
    b.noteText = item.quantity != 0 ? u'X' + priceText(item.quantity, decimals.quantity) : QString();
}

void clearChoiceButton(ChoiceButton& b, const ButtonStyles& styles)
{
    framework::ItemButton& item = b.item;
    item.visible = false;
    item.caption.clear();
    item.key = 0;
    // Price and quantity at 0 make the next refreshChoiceButton blank both texts, which this
    // function does not touch itself.
    item.price = 0;
    item.selected = false;
    item.quantity = 0;
    item.fontName = styles.fontName;
    item.fontSize = styles.fontSize;
    item.textColour = 0;
    item.backColour = styles.itemColour;
}

bool showSizes(ChoiceHost& host)
{
    ButtonPage<ChoiceButton>& sizes = host.sizes();
    const ButtonStyles& styles = host.styles();
    // Cleared before the read, so no button keeps an earlier item's size when the read fails or
    // brings fewer rows than there are buttons.
    for (ChoiceButton& b : sizes.buttons) {
        clearChoiceButton(b, styles);
        // Mode 0 makes the refresh write the price with the currency; the clear leaves the mode
        // alone, so it is set here.
        b.item.mode = 0;
    }
    sizes.pagerShown = false;
    MenuReads* reads = readsOf(host);
    if (!reads)
        return noConnection(host);
    db::Result<std::vector<SizeRow>> rows = reads->sizes(host.menuNumber(), host.kindKey(), host.itemKey());
    if (!rows)
        return noConnection(host);
    const QString& memo = host.choices().sizeMemo;
    // Stops at the shorter of the two lists: sizes beyond the last button are not shown, and the
    // pager is hidden.
    for (size_t i = 0; i < rows->size() && i < sizes.buttons.size(); ++i) {
        framework::ItemButton& b = sizes.buttons[i].item;
        const SizeRow& row = (*rows)[i];
        b.visible = true;
        b.caption = row.sizename;
        b.key = row.pkno;
        b.price = row.listprice;
        // An empty memo is ruled out before it is parsed, so no key can match it.
        b.selected = !memo.isEmpty() && row.pkno == qint64(core::leadingNumber(memo));
    }
    refreshAll(host, sizes);
    host.refreshButtons();
    return true;
}

bool touchSize(ChoiceHost& host, int number)
{
    ButtonPage<ChoiceButton>& sizes = host.sizes();
    ChoiceState& state = host.choices();
    framework::ItemButton& touched = sizes.button(number).item;
    if (!touched.selected) {
        touched.selected = true;
        // The memo is replaced, not added to, which is what keeps the choice to one size.
        state.sizeMemo = text::padLeftToWidth(QString::number(touched.key), 10);
    } else {
        touched.selected = false;
        state.sizeMemo.clear();
        host.showChoicePrice(0);
    }
    // The marks are set again from the memo, so choosing key 12 takes the mark off the size chosen
    // before.
    for (ChoiceButton& b : sizes.buttons)
        b.item.selected = !state.sizeMemo.isEmpty() && b.item.key == qint64(core::leadingNumber(state.sizeMemo));
    refreshAll(host, sizes);
    host.refreshButtons();

    // The buttons are already redrawn here, so the touch shows without waiting for the server.
    MenuReads* reads = readsOf(host);
    if (!reads)
        return noConnection(host);
    db::Result<std::vector<SizeRow>> rows = reads->sizes(host.menuNumber(), host.kindKey(), host.itemKey());
    if (!rows)
        return noConnection(host);
    QStringList summary;
    // Padding both sides to 10 keeps short keys from matching inside longer ones: a memo holding
    // key 12 contains "12" after eight blanks, but not "2" after nine, so size 2 is not taken.
    for (const SizeRow& row : *rows) {
        if (!state.sizeMemo.contains(text::padLeftToWidth(QString::number(row.pkno), 10)))
            continue;
        summary << text::trimBlanks(row.sizename);
        host.showChoicePrice(row.listprice);
        state.sizePrice = row.listprice;
    }
    state.sizeName = summary.join(u',');
    host.showChoiceSummary(state.sizeName);
    return true;
}

bool touchOptionItem(ChoiceHost& host, int number)
{
    ButtonPage<ChoiceButton>& items = host.optionItems();
    ChoiceState& state = host.choices();
    // The same padding must be used wherever a key is built, or the memo would not find its own
    // entries.
    const QString group = text::padToWidth(host.currentGroup(), 20);
    framework::ItemButton& touched = items.button(number).item;
    const QString key = chosenEntry(group, touched.key);
    MenuReads* reads = readsOf(host);
    if (!reads)
        return noConnection(host);
    posdata::Read<ChoiceItemRow> row = reads->optionItem(group, touched.key);
    if (!row)
        return noConnection(host);
    // When the item has no row both rules are 0, and the touch goes on without a limit.
    const int oneOnly = *row ? (*row)->oneflag : 0;
    const int maximum = *row ? (*row)->maxflag : 0;

    const QStringList others = othersChosen(items, group, state.optionMemo, key);
    // One-only comes before the maximum: the other items are dropped from the memo and the limit
    // is not looked at.
    if (oneOnly > 0) {
        for (const QString& other : others)
            state.optionMemo = framework::withoutOption(state.optionMemo, other);
    } else if (maximum > 0 && others.size() >= maximum) {
        // The touched item is not among the others, so one of a full set can still be unchosen:
        // with a maximum of 2 and both chosen, only 1 other is counted.
        return limitReached(host, maximum);
    }
    if (!touched.selected)
        state.optionMemo = framework::withOption(state.optionMemo, key);
    else
        state.optionMemo = framework::withoutOption(state.optionMemo, key);
    // Hidden buttons are left out, as they carry no item to look up.
    for (ChoiceButton& b : items.buttons)
        if (b.item.visible)
            b.item.selected = framework::memoHolds(state.optionMemo, chosenEntry(group, b.item.key));
    refreshAll(host, items);
    host.refreshButtons();
    // Runs last because it reads the memo as this touch has left it.
    return optionSummary(host, *reads);
}

bool touchSetMealItem(ChoiceHost& host, int number)
{
    ButtonPage<ChoiceButton>& items = host.setMealItems();
    ChoiceState& state = host.choices();
    const QString group = text::padToWidth(host.currentGroup(), 20);
    framework::ItemButton& touched = items.button(number).item;
    const QString key = chosenEntry(group, touched.key);
    MenuReads* reads = readsOf(host);
    if (!reads)
        return noConnection(host);
    posdata::Read<ChoiceItemRow> row = reads->setMealItem(group, touched.key);
    if (!row)
        return noConnection(host);
    const int oneOnly = *row ? (*row)->oneflag : 0;
    const int maximum = *row ? (*row)->maxflag : 0;
    const bool askQuantity = *row && (*row)->qtyflag == 1;

    const QStringList others = othersChosen(items, group, state.setMealMemo, key);
    // The limit is tested before the quantity is asked, so the guest is not asked for an item that
    // would then be refused.
    if (oneOnly <= 0 && maximum > 0 && others.size() >= maximum)
        return limitReached(host, maximum);
    int quantity = 1;
    // Only choosing asks for a quantity; unchoosing goes straight on to remove the item.
    if (!touched.selected && askQuantity) {
        // Asked before anything changes, so a cancelled quantity leaves the choices as they were.
        state.quantity = touched.quantity;
        const std::optional<int> answer = host.askQuantity({host.mobile(), touched.quantity});
        // No answer, or one outside 1 to kMaxChoiceQuantity, ends the touch with the memo and the
        // buttons unchanged.
        if (!answer || *answer < 1 || *answer > framework::kMaxChoiceQuantity)
            return false;
        state.quantity = *answer;
        quantity = *answer;
    }
    if (oneOnly > 0) {
        // The quantities of the dropped items are zeroed here because the marking loop further
        // down resets only the selected mark; without this their X texts would stay.
        for (ChoiceButton& b : items.buttons)
            if (others.contains(chosenEntry(group, b.item.key))) {
                b.item.selected = false;
                b.item.quantity = 0;
            }
        for (const QString& other : others)
            state.setMealMemo = framework::withoutSetMealItem(state.setMealMemo, other);
    }
    if (!touched.selected) {
        state.setMealMemo = framework::withSetMealQuantity(state.setMealMemo, key, quantity);
    } else {
        // Zeroed for the same reason: once out of the memo, the item gets no quantity from the
        // loop below.
        touched.quantity = 0;
        state.setMealMemo = framework::withoutSetMealItem(state.setMealMemo, key);
    }
    for (ChoiceButton& b : items.buttons) {
        if (!b.item.visible)
            continue;
        b.item.selected = false;
        const QString own = chosenEntry(group, b.item.key);
        if (framework::memoHolds(state.setMealMemo, own)) {
            b.item.selected = true;
            // The quantity comes back from the memo, so the button shows what was recorded, not
            // what was typed.
            b.item.quantity = framework::memoQuantity(state.setMealMemo, own);
        }
    }
    refreshAll(host, items);
    host.refreshButtons();

    posdata::Read<SetMealSettings> settings = reads->setMealSettings(group);
    if (!settings)
        return noConnection(host);
    // A group without a settings row is priced with the defaults of SetMealSettings.
    const SetMealSettings groupSettings = settings->value_or(SetMealSettings{});
    if (!setMealSummary(host, *reads, groupSettings.addmark))
        return false;
    // A positive taddpri replaces the summed price, so this must follow setMealSummary, which
    // writes the sum to the same places. With items adding 45 and taddpri 30, the price ends as 30
    // and the summary text stays as built.
    if (groupSettings.taddpri > 0) {
        state.setMealPrice = groupSettings.taddpri;
        host.showChoicePrice(groupSettings.taddpri);
    }
    return true;
}

} // namespace deruriro::touch::buttons
