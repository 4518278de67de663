/*
 * Decides what goods tiles and group item buttons show and what a click on a goods tile does,
 * leaving data access and drawing to host objects. clickGoodsTile() lends or takes back and then
 * updates the tile's properties, which goodsTileLook() turns into texts, colour and visible boxes.
 * fillItemPage() counts the rows, sizes the page, reads the rows, fills one button for each and
 * hands the page to the host. There an empty optional from the count or the read is reported as a
 * missing connection.
 */
#include "framework/tile_rules.h"

#include "core/messages.h"
#include "core/utilities.h"
#include "framework/choice_memo.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace deruriro::framework {
namespace {

ItemButton clearedButton(const HostButtonStyle& style)
{
    ItemButton b;
    b.fontName = style.fontName;
    b.fontSize = style.fontSize;
    b.backColour = style.buttonColour;
    return b;
}

} // namespace

core::Message noConnectionMessage()
{
    return {core::MessageKind::Information,
            QCoreApplication::translate("framework::tile_rules", "無法建立通道,請重新進入系統")};
}

// Missing or unreadable parts count as 0 and the rest are held to 0..255, so "300, 20" gives {255,
// 20, 0}.
Rgb parseRgb(const QString& text)
{
    const QStringList parts = text.split(u',');
    auto part = [&](int i) { return std::clamp(parts.value(i).trimmed().toInt(), 0, 255); };
    return {part(0), part(1), part(2)};
}

GoodsTileLook goodsTileLook(const GoodsTileProperties& tile)
{
    GoodsTileLook look;
    look.texts = {tile.pgoodno, tile.pgoodname, tile.pctmno.trimmed() + u'/' + tile.pctmname.trimmed(), tile.pbedate};
    look.background = parseRgb(tile.prgb);
    const std::array<bool, kGoodsBoxes> goodsOnly{true, true, false, false};
    // pshow is tested first and wins over pgstatus when both are set; with a blank goods number
    // look.shown keeps its initial value.
    if (tile.pshow) {
        look.opaque = false;
        if (!tile.pgoodno.trimmed().isEmpty())
            look.shown = goodsOnly;
    } else if (tile.pgstatus) {
        look.opaque = true;
        look.shown = goodsOnly;
    } else {
        look.opaque = false;
        look.shown = {true, true, true, true};
    }
    return look;
}

// pgstatus picks the direction: when set the goods are lent, otherwise they are taken back, and
// success flips it. Unchanged means the host did not carry out the step. The tile's properties are
// written only after the reads are done, so NoConnection leaves them as they were.
GoodsClick clickGoodsTile(GoodsTileProperties& tile, GoodsSource source, GoodsTileHost& host,
                          core::MessageService& messages)
{
    if (tile.pgoodno.trimmed().isEmpty())
        return GoodsClick::Ignored;
    const bool overSql = source == GoodsSource::SqlConnection;
    auto noConnection = [&] {
        core::msgbox(messages, noConnectionMessage());
        return GoodsClick::NoConnection;
    };

    if (tile.pgstatus) {
        if (!host.lend(tile.pgoodno, tile.pctmno))
            return GoodsClick::Unchanged;
        std::optional<GoodsRow> row = host.goodsRow(tile.pgoodno);
        if (!row && overSql)
            return noConnection();
        // Reached without a row only for sources other than SQL, where an empty row stands in and
        // the tile takes its default fields.
        if (!row)
            row = GoodsRow{};
        std::optional<QString> member = host.memberName(row->ctmno);
        if (!member && overSql)
            return noConnection();
        tile.pctmno = row->ctmno;
        tile.ptradeno = row->tradeno;
        tile.pbedate = row->bedate;
        tile.pgoodname = row->goodname;
        tile.pctmname = member.value_or(QString());
        tile.pgstatus = false;
        host.refreshScreen();
        return GoodsClick::Lent;
    }

    if (!host.takeBack(tile.pgoodno, tile.pctmno, tile.ptradeno))
        return GoodsClick::Unchanged;
    QString goodname;
    // For the other sources the name is not read and goodname stays empty, which blanks the name
    // on the tile.
    if (overSql) {
        const std::optional<GoodsRow> row = host.goodsRow(tile.pgoodno);
        if (!row)
            return noConnection();
        goodname = row->goodname;
    }
    tile.pctmno.clear();
    tile.pctmname.clear();
    tile.ptradeno.clear();
    tile.pgoodname = goodname;
    tile.pgstatus = true;
    return GoodsClick::Returned;
}

// Keeps one button free for paging, so 12 buttons hold 11 items a page: 25 rows give (25 + 10) /
// 11 = 3 pages, the first showing 11. Even 12 rows need 2 pages, while 11 rows fit on one.
PageCount firstPageCount(int rows, int buttons)
{
    rows = std::max(rows, 0);
    if (buttons < 1 || rows == 0)
        return {0, 0};
    // Without room for a page button beside an item, the one page shows what fits.
    if (buttons == 1)
        return {1, 1};
    const int perPage = buttons - 1;
    const int pages = (rows + perPage - 1) / perPage;
    return {pages, pages > 1 ? perPage : rows};
}

// The fixed widths matter because fillItemButton() looks this text up in the order line: the
// document fills 20 columns and the key is set right in 10, so key 42 gets eight blanks before it.
QString chosenEntry(const QString& document, qint64 key)
{
    return text::padToWidth(document, 20) + text::padLeftToWidth(QString::number(key), 10);
}

// Changes only what it can read. "Serif,12,x" sets both name and size, but "Serif,12" sets the
// name alone, because the size counts only with a second comma after it. Without a comma or a name
// both values stay, and a size of 0 or less is ignored.
void applyFontString(QString& fontName, int& fontSize, const QString& fontString)
{
    const QString font = text::trimBlanks(fontString);
    const qsizetype first = font.indexOf(u',');
    if (first < 0)
        return;
    const QString name = text::trimBlanks(QStringView(font).left(first));
    if (name.isEmpty())
        return;
    fontName = name;
    const qsizetype second = font.indexOf(u',', first + 1);
    if (second < 0)
        return;
    if (const int size = int(core::leadingNumber(QStringView(font).mid(first + 1, second - first - 1))); size > 0)
        fontSize = size;
}

// A colour of 0 counts as not set and leaves the button's present one, so a row cannot ask for the
// value 0 itself.
void applyItemStyle(ItemButton& b, const GroupItemRow& row)
{
    if (row.buttonColour != 0)
        b.backColour = row.buttonColour;
    applyFontString(b.fontName, b.fontSize, row.font);
    if (row.fontColour != 0)
        b.textColour = row.fontColour;
}

// Expects a button fresh from clearedButton(): selected and quantity are set only when the order
// line holds the entry and are not reset here.
void fillItemButton(ItemButton& b, GroupKind kind, const QString& document, const GroupItemRow& row,
                    const QString& orderLine, bool ownStyles)
{
    b.visible = true;
    b.key = row.key;
    b.caption = row.name;
    b.price = row.price;
    b.mode = kind == GroupKind::Flavours ? 1 : 2;
    if (ownStyles)
        applyItemStyle(b, row);
    const QString entry = chosenEntry(document, row.key);
    if (memoHolds(orderLine, entry)) {
        b.selected = true;
        if (kind == GroupKind::SetMeals)
            b.quantity = memoQuantity(orderLine, entry);
    }
}

bool fillItemPage(GroupKind kind, const QString& document, GroupTileHost& host, bool ownStyles,
                  core::MessageService& messages)
{
    const int buttons = std::max(host.itemButtonCount(), 0);
    const QString current = text::padToWidth(document, 20);
    host.setCurrentDocument(current);
    ItemPage page;
    page.buttons.assign(size_t(buttons), clearedButton(host.defaultStyle()));
    // Captures the page by reference and shows it as built so far: after a failed count it holds
    // only cleared buttons, after a failed read the page count as well.
    auto noConnection = [&] {
        host.showPage(page);
        core::msgbox(messages, noConnectionMessage());
        return false;
    };

    const std::optional<int> rows = host.countRows(kind, current);
    if (!rows)
        return noConnection();
    const PageCount count = firstPageCount(*rows, buttons);
    page.pages = count.pages;
    std::vector<GroupItemRow> shown;
    if (count.shown > 0) {
        std::optional<std::vector<GroupItemRow>> read = host.firstRows(kind, current, count.shown);
        if (!read)
            return noConnection();
        shown = std::move(*read);
    }
    if (!shown.empty())
        host.rememberFirstRow(shown.front().key);

    const QString orderLine = host.orderLineText();
    // The host may return a different number of rows than asked for, so the smaller count bounds
    // the loop. firstPageCount() shows no more than there are buttons, which keeps the index
    // within page.buttons.
    const size_t filled = std::min(shown.size(), size_t(count.shown));
    for (size_t i = 0; i < filled; ++i)
        fillItemButton(page.buttons[i], kind, current, shown[i], orderLine, ownStyles);
    // With two or more buttons, firstPageCount() has left one unfilled in this case.
    if (count.pages > 1) {
        page.pageButtonShown = true;
        page.pageMode = 3;
    }
    host.showPage(page);
    return true;
}

} // namespace deruriro::framework
