/*
 * Fills and turns the pages of group buttons and of the item buttons under them, for option groups
 * and set-meal groups alike; a GroupKind picks the page, the rows and the memo. The first fills
 * and the pagers share one way of filling a group button. ChoiceGroupTiles lets a framework group
 * tile read item rows and hand back a finished page. The tile's touch stores the current group on
 * the host, and the item pager later reads it from there, so the group must be set before item
 * pages are turned.
 */
#include "touch/buttons/group_pages.h"

#include "core/field_lookup.h"
#include "platform/text/big5_width.h"
#include "touch/buttons/button_settings.h"
#include "touch/buttons/choice_buttons.h"

namespace deruriro::touch::buttons {
namespace {

using framework::GroupKind;

// An option group's name: the open `vxtst` in local mode, `vx_vxtst` on the server; blank without
// a row (a display lookup, whose own retries decide on a server).
QString optionGroupName(ChoiceHost& host, const QString& group)
{
    const db::Value code = db::Value::character(group);
    if (host.serverMode()) {
        core::SqlPassThrough* sql = host.passThrough();
        return sql ? text::trimBlanks(sql->getsqlname(code, u"vx_vxtst"_qs, u"gtstno"_qs, u"gtstname"_qs,
                                                      u"gtstname"_qs).toText())
                   : QString();
    }
    // A failed lookup gives a blank caption and does not fail the page.
    db::Result<db::Value> name = core::getfldname(code, host.optionGroupNames(), u"gtstno", u"gtstname");
    return name ? text::trimRight(name->toText()) : QString();
}

// Back clears the group buttons' captions and keys only; next gives them the cleared look too.
PageFill<GroupButton, ChoiceGroupRow> groupFill(ChoiceHost& host, GroupKind kind, Turn clearing)
{
    // The host is captured by reference, so the fill must not outlive it; the turn is copied
    // because it decides how much the clearing resets.
    return {[&host, clearing](GroupButton& b) {
                b.face.visible = false;
                b.face.caption.clear();
                b.pvxmenuno.clear();
                b.pvxkno = 0;
                if (clearing == Turn::Next)
                    clearFace(b.face, host.styles(), host.styles().kindColour);
            },
            [&host, kind](GroupButton& b, const ChoiceGroupRow& row) {
                b.face.visible = true;
                b.face.caption = kind == GroupKind::Flavours ? optionGroupName(host, row.gtstno) : row.pkname;
                b.pvxgsno = row.gtstno;
                b.pprice = 0;
                // True tells the page that the button was filled; a missing name does not count as
                // a failure here.
                return true;
            }};
}

// Answers nothing only when the host has no reads; a kind with no groups still gives a row group,
// so callers can tell the two apart.
std::optional<RowGroup<ChoiceGroupRow>> groupsOf(ChoiceHost& host, GroupKind kind)
{
    MenuReads* reads = readsOf(host);
    if (!reads)
        return std::nullopt;
    // An option source of "0" is handed on as a flag; set-meal groups have no such choice.
    if (kind == GroupKind::Flavours)
        return reads->optionGroups(host.optionSource() == u"0", host.menuNumber(), host.kindKey(), host.itemKey());
    return reads->setMealGroups(host.menuNumber(), host.kindKey(), host.itemKey());
}

ButtonPage<GroupButton>& groupsPage(ChoiceHost& host, GroupKind kind)
{
    return kind == GroupKind::Flavours ? host.optionGroups() : host.setMealGroups();
}

ButtonPage<ChoiceButton>& itemsPage(ChoiceHost& host, GroupKind kind)
{
    return kind == GroupKind::Flavours ? host.optionItems() : host.setMealItems();
}

bool showGroups(ChoiceHost& host, GroupKind kind)
{
    ButtonPage<GroupButton>& page = groupsPage(host, kind);
    // Turn::Next asks for the fuller clearing, so a first fill also resets the look of the
    // buttons.
    const PageFill<GroupButton, ChoiceGroupRow> fill = groupFill(host, kind, Turn::Next);
    const std::optional<RowGroup<ChoiceGroupRow>> groups = groupsOf(host, kind);
    if (!groups) {
        // Without reads the old captions and keys are still taken away, so no button keeps a group
        // of an earlier item.
        clearPage(page, fill.clear);
        return noConnection(host);
    }
    const db::Status filled = fillFirstPage(page, *groups, fill, 2, true);
    // The refresh comes before the result is looked at, so the screen shows the page as the fill
    // left it even after a failed read.
    host.refreshScreen();
    return filled ? true : noConnection(host);
}

// Turns the container that `mode` names with the same row source as its first fill. A failure
// returns through noConnection before the closing refresh; a mode other than 2 or 3 goes straight
// to that refresh.
bool turnGroupPage(ChoiceHost& host, GroupKind kind, int mode, Turn turn)
{
    if (mode == 2) {
        ButtonPage<GroupButton>& page = groupsPage(host, kind);
        const PageFill<GroupButton, ChoiceGroupRow> fill = groupFill(host, kind, turn);
        const std::optional<RowGroup<ChoiceGroupRow>> groups = groupsOf(host, kind);
        if (!groups) {
            clearPage(page, fill.clear);
            return noConnection(host);
        }
        if (!turnPage(page, turn, *groups, fill))
            return noConnection(host);
    } else if (mode == 3) {
        ButtonPage<ChoiceButton>& page = itemsPage(host, kind);
        const ButtonStyles& styles = host.styles();
        // The group is widened to 20 characters once, and the same text serves for reading the
        // rows and for filling each button.
        const QString group = text::padToWidth(host.currentGroup(), 20);
        const ChoiceState& state = host.choices();
        const QString& memo = kind == GroupKind::Flavours ? state.optionMemo : state.setMealMemo;
        const bool ownStyles = itemPagerSettings(host.settings()).ownStyles;
        const QString currency = choiceButtonSettings(host.settings()).currency;
        // The lambdas capture locals of this block by reference, which holds because the fill is
        // used up before the block ends.
        const PageFill<ChoiceButton, ChoiceItemRow> fill{
            [&styles](ChoiceButton& b) { clearChoiceButton(b, styles); },
            [&](ChoiceButton& b, const ChoiceItemRow& row) {
                // fillItemButton works on the whole item, so the button's mode is saved before it
                // and put back after it; turning a page must not change the mode. The refresh
                // comes last, when the item is complete.
                const int kept = b.item.mode;
                framework::fillItemButton(b.item, kind, group, row.item, memo, ownStyles);
                b.item.mode = kept;
                refreshChoiceButton(b, currency, host.decimals());
                return true;
            }};
        MenuReads* reads = readsOf(host);
        if (!reads) {
            clearPage(page, fill.clear);
            return noConnection(host);
        }
        const RowGroup<ChoiceItemRow> items =
            kind == GroupKind::Flavours ? reads->optionItems(group) : reads->setMealItems(group);
        if (!turnPage(page, turn, items, fill))
            return noConnection(host);
    }
    host.refreshScreen();
    return true;
}

} // namespace

int ChoiceGroupTiles::itemButtonCount() { return items().size(); }

framework::HostButtonStyle ChoiceGroupTiles::defaultStyle()
{
    const ButtonStyles& styles = host_.styles();
    return {styles.fontName, styles.fontSize, styles.itemColour};
}

// This is the value turnGroupPage reads in mode 3, so the pager continues in the group that was
// touched.
void ChoiceGroupTiles::setCurrentDocument(const QString& document) { host_.setCurrentGroup(document); }

void ChoiceGroupTiles::rememberFirstRow(qint64 key) { host_.setFirstItemKey(key); }

QString ChoiceGroupTiles::orderLineText()
{
    return kind_ == GroupKind::Flavours ? host_.choices().optionMemo : host_.choices().setMealMemo;
}

// Shared by the count and the first rows, so both work from the same source for a document. It
// answers nothing when the host has no reads.
std::optional<RowGroup<ChoiceItemRow>> ChoiceGroupTiles::rowsOf(const QString& document)
{
    MenuReads* reads = readsOf(host_);
    if (!reads)
        return std::nullopt;
    return kind_ == GroupKind::Flavours ? reads->optionItems(document) : reads->setMealItems(document);
}

// The kind passed in is ignored: the tiles' own `kind_` decides, as it does for the page and the
// memo. No reads and a failed count both come back as nothing, which keeps them apart from a count
// of 0.
std::optional<int> ChoiceGroupTiles::countRows(GroupKind, const QString& document)
{
    const std::optional<RowGroup<ChoiceItemRow>> rows = rowsOf(document);
    if (!rows)
        return std::nullopt;
    db::Result<int> count = rows->count();
    return count ? std::optional<int>(*count) : std::nullopt;
}

std::optional<std::vector<framework::GroupItemRow>> ChoiceGroupTiles::firstRows(GroupKind, const QString& document,
                                                                                 int count)
{
    const std::optional<RowGroup<ChoiceItemRow>> rows = rowsOf(document);
    if (!rows)
        return std::nullopt;
    db::Result<std::vector<ChoiceItemRow>> read = rows->first(count);
    if (!read)
        return std::nullopt;
    // The framework knows only its own item row, so that part is copied out of each choice row and
    // the rest is dropped.
    std::vector<framework::GroupItemRow> out;
    for (const ChoiceItemRow& row : *read)
        out.push_back(row.item);
    return out;
}

// Takes over a page the framework has worked out: buttons first, then pager and page numbers, and
// the refresh at the end so that it draws the finished state.
void ChoiceGroupTiles::showPage(const framework::ItemPage& page)
{
    ButtonPage<ChoiceButton>& shown = items();
    const QString currency = choiceButtonSettings(host_.settings()).currency;
    // The loop stops at the shorter list: with 12 buttons and a page of 10, the last two are left
    // as they are. Hidden buttons take their item but skip the text refresh.
    for (size_t i = 0; i < shown.buttons.size() && i < page.buttons.size(); ++i) {
        shown.buttons[i].item = page.buttons[i];
        if (page.buttons[i].visible)
            refreshChoiceButton(shown.buttons[i], currency, host_.decimals());
    }
    shown.pagerShown = page.pageButtonShown;
    // The pager's mode changes only when the pager is shown; otherwise it keeps its former mode.
    if (page.pageButtonShown)
        shown.pagerMode = page.pageMode;
    shown.pages = page.pages;
    shown.current = 1;
    host_.refreshButtons();
}

ButtonPage<ChoiceButton>& ChoiceGroupTiles::items() { return itemsPage(host_, kind_); }

bool showOptionGroups(ChoiceHost& host) { return showGroups(host, GroupKind::Flavours); }

bool showSetMealGroups(ChoiceHost& host) { return showGroups(host, GroupKind::SetMeals); }

bool turnOptionPage(ChoiceHost& host, int mode, Turn turn)
{
    return turnGroupPage(host, GroupKind::Flavours, mode, turn);
}

bool turnSetMealPage(ChoiceHost& host, int mode, Turn turn)
{
    return turnGroupPage(host, GroupKind::SetMeals, mode, turn);
}

} // namespace deruriro::touch::buttons
