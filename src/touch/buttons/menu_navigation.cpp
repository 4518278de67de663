/*
 * Drives three levels of buttons, menus, kinds and items, where a touch on one level refills those
 * below it. The host's menu number and kind key carry the choice from step to step: a touch sets
 * them first, and the reads that follow take them from the host. The pager uses the same keys and
 * turns one level without changing the choice. Each level has one pair of clearing and filling
 * steps, shared by its first page and its pager, and failures go through noConnection.
 */
#include "touch/buttons/menu_navigation.h"

namespace deruriro::touch::buttons {
namespace {

// The kind a menu item falls back on for its caption colour and font.
struct KindLook {
    // 0 and a blank font mean that the kind sets nothing, and goodsFill then falls back further.
    qint64 colour = 0;
    QString font;
};

// The styles are captured by reference and must outlive the fill; the callers take them from the
// host.
PageFill<MenuButton, MenuRow> menuFill(const ButtonStyles& styles)
{
    return {[&styles](MenuButton& b) {
                clearFace(b.face, styles, styles.menuColour);
                b.pvxmenuno.clear();
            },
            [&styles](MenuButton& b, const MenuRow& row) {
                b.face.visible = true;
                b.face.caption = row.vxmname;
                b.pvxmenuno = row.vxmno;
                applyMenuStyle(b.face, row.look, styles, styles.menuColour);
                return true;
            }};
}

PageFill<KindButton, KindRow> kindFill(const ButtonStyles& styles)
{
    return {[&styles](KindButton& b) {
                clearFace(b.face, styles, styles.kindColour);
                b.pvxmenuno.clear();
                b.pvxkno = 0;
            },
            [&styles](KindButton& b, const KindRow& row) {
                b.face.visible = true;
                b.face.caption = row.mkdname;
                // The button keeps its menu number beside the kind key, because touchKind sets
                // both on the host from the button alone.
                b.pvxmenuno = row.vxmno;
                b.pvxkno = row.pkno;
                applyMenuStyle(b.face, row.look, styles, styles.kindColour);
                return true;
            }};
}

// Kept apart from the fill because the touches and the pager clear the item page before the kind's
// look, which the fill needs, has been read.
void clearGoods(GoodsButton& b, const ButtonStyles& styles)
{
    clearFace(b.face, styles, styles.goodsColour);
    b.pvxmenuno.clear();
    b.pgoodno.clear();
    b.pgoodname.clear();
    b.pvxkno = 0;
    b.pvxgno = 0;
    b.pprice = 0;
    b.noteColour = 0;
    b.priceColour = 0;
}

// One item button from its row: the item's look before its kind's, the master's price on a page a
// touch fills (`master`), the row's own on a page the pager shows.
PageFill<GoodsButton, MenuItemRow> goodsFill(const ButtonStyles& styles, const KindLook& kind, MenuReads* master)
{
    // The kind's look is copied into the lambda, as it is a local of the caller; the styles stay a
    // reference.
    return {[&styles](GoodsButton& b) { clearGoods(b, styles); },
            [&styles, kind, master](GoodsButton& b, const MenuItemRow& row) {
                b.face.visible = true;
                b.face.caption = row.goodname2;
                b.pgoodname = row.goodname2;
                b.pgoodno = row.goodno;
                b.pvxmenuno = row.vxmno;
                b.pvxkno = row.kpkno;
                b.pvxgno = row.pkno;
                if (styles.rowsStyled()) {
                    // The row's colour wins when it is not 0, else the kind's. The caption, the
                    // note and the price share the result.
                    qint64 colour = kind.colour;
                    if (row.look.colour != 0)
                        colour = row.look.colour;
                    b.face.textColour = b.noteColour = b.priceColour = colour;
                    // The font falls from the row to the kind to the general font string, passing
                    // over blank ones.
                    QString font = row.look.font;
                    if (font.trimmed().isEmpty())
                        font = kind.font;
                    if (font.trimmed().isEmpty())
                        font = styles.fontString;
                    framework::applyFontString(b.face.fontName, b.face.fontSize, font);
                    // The back colour skips the kind, as KindLook carries none, and goes straight
                    // to the general goods colour.
                    b.face.backColour = row.look.backColour != 0 ? row.look.backColour : styles.goodsColour;
                } else {
                    b.face.fontName = styles.fontName;
                    b.face.fontSize = styles.fontSize;
                }
                // The row's list price stands unless the master has one that is not 0: list 50 and
                // master 45 show 45, while a master price of 0 or a missing row shows 50.
                b.pprice = row.listprice;
                if (master) {
                    posdata::Read<double> price = master->masterPrice(row.goodno);
                    // False reports a failed read to the page fill, unlike a missing master price,
                    // which is accepted.
                    if (!price)
                        return false;
                    if (*price && **price != 0)
                        b.pprice = **price;
                }
                return true;
            }};
}

// The kind's own look (`vxmmk` of the current menu and kind); nothing after a failed read.
std::optional<KindLook> kindLook(RestaurantHost& host, MenuReads& reads)
{
    posdata::Read<KindRow> kind = reads.kind(host.menuNumber(), host.kindKey());
    if (!kind)
        return std::nullopt;
    // A kind without a row gives an empty look, so its items still show; only a failed read
    // answers nothing.
    return *kind ? KindLook{(*kind)->look.colour, (*kind)->look.font} : KindLook{};
}

// The items of the current kind on their first page, priced from the goods master.
bool showItemsOfKind(RestaurantHost& host, MenuReads& reads)
{
    const ButtonStyles& styles = host.styles();
    // Clearing comes before the read of the kind's look, so if that read fails the items of the
    // former kind are already gone.
    clearPage(host.goods(), [&](GoodsButton& b) { clearGoods(b, styles); });
    const std::optional<KindLook> kind = kindLook(host, reads);
    if (!kind)
        return noConnection(host);
    const db::Status filled = fillFirstPage(host.goods(), reads.items(host.menuNumber(), host.kindKey()),
                                            goodsFill(styles, *kind, &reads), 3, true,
                                            [&](const std::vector<MenuItemRow>& rows) {
                                                // The first item shown becomes the host's current
                                                // item; an empty page leaves the item key as it was.
                                                if (!rows.empty())
                                                    host.setItemKey(rows.front().pkno);
                                            });
    return filled ? true : noConnection(host);
}

} // namespace

bool showMenus(RestaurantHost& host)
{
    MenuReads* reads = readsOf(host);
    ButtonPage<MenuButton>& menus = host.menus();
    const PageFill<MenuButton, MenuRow> fill = menuFill(host.styles());
    // Set before the reads are tested, so the pager stands for menus even when the fill cannot
    // start.
    menus.pagerMode = 1;
    if (!reads) {
        clearPage(menus, fill.clear);
        return noConnection(host);
    }
    const db::Status filled = fillFirstPage(menus, reads->menus(), fill, 1, true);
    // Refreshed before the result is checked, so a failed fill is drawn too.
    host.refreshContainers();
    return filled ? true : noConnection(host);
}

bool touchMenu(RestaurantHost& host, int number)
{
    // The menu number goes first, because the reads of the kinds and the items below take it from
    // the host.
    host.setMenuNumber(host.menus().button(number).pvxmenuno);
    const ButtonStyles& styles = host.styles();
    const PageFill<KindButton, KindRow> kinds = kindFill(styles);
    // Both lower levels are cleared before the reads are looked up, so a lost connection leaves no
    // kinds or items of the former menu.
    clearPage(host.kinds(), kinds.clear);
    clearPage(host.goods(), [&](GoodsButton& b) { clearGoods(b, styles); });
    MenuReads* reads = readsOf(host);
    if (!reads)
        return noConnection(host);
    // The callback makes the first kind current. It has to run before showItemsOfKind, which reads
    // the kind key from the host to choose the items.
    const db::Status filled = fillFirstPage(host.kinds(), reads->kinds(host.menuNumber()), kinds, 2, true,
                                            [&](const std::vector<KindRow>& rows) {
                                                if (!rows.empty())
                                                    host.setKindKey(rows.front().pkno);
                                            });
    if (!filled)
        return noConnection(host);
    // showItemsOfKind has already called noConnection, so a second call here would repeat it.
    if (!showItemsOfKind(host, *reads))
        return false;
    host.refreshContainers();
    return true;
}

bool touchKind(RestaurantHost& host, int number)
{
    const KindButton& touched = host.kinds().button(number);
    host.setMenuNumber(touched.pvxmenuno);
    host.setKindKey(touched.pvxkno);
    const ButtonStyles& styles = host.styles();
    // showItemsOfKind clears the page as well, but it is not reached when there are no reads.
    clearPage(host.goods(), [&](GoodsButton& b) { clearGoods(b, styles); });
    MenuReads* reads = readsOf(host);
    if (!reads)
        return noConnection(host);
    if (!showItemsOfKind(host, *reads))
        return false;
    host.refreshContainers();
    return true;
}

bool turnMenuPage(RestaurantHost& host, int mode, Turn turn)
{
    const ButtonStyles& styles = host.styles();
    MenuReads* reads = readsOf(host);
    // A default status counts as success, so an unknown mode turns nothing and still reaches the
    // refresh.
    db::Status turned;
    switch (mode) {
    case 1: {
        const PageFill<MenuButton, MenuRow> fill = menuFill(styles);
        if (!reads) {
            clearPage(host.menus(), fill.clear);
            return noConnection(host);
        }
        turned = turnPage(host.menus(), turn, reads->menus(), fill);
        break;
    }
    case 2: {
        const PageFill<KindButton, KindRow> fill = kindFill(styles);
        if (!reads) {
            clearPage(host.kinds(), fill.clear);
            return noConnection(host);
        }
        turned = turnPage(host.kinds(), turn, reads->kinds(host.menuNumber()), fill);
        break;
    }
    case 3: {
        // The page is cleared ahead of turnPage, because the kind's look is read in between and
        // may fail.
        clearPage(host.goods(), [&](GoodsButton& b) { clearGoods(b, styles); });
        if (!reads)
            return noConnection(host);
        const std::optional<KindLook> kind = kindLook(host, *reads);
        if (!kind)
            return noConnection(host);
        // With nullptr as master the buttons keep the row's list price, and no price is read per
        // button.
        turned = turnPage(host.goods(), turn, reads->items(host.menuNumber(), host.kindKey()),
                          goodsFill(styles, *kind, nullptr));
        break;
    }
    default: break;
    }
    if (!turned)
        return noConnection(host);
    // Reached only after a successful turn or an unknown mode; the failure paths return earlier.
    host.refreshScreen();
    return true;
}

} // namespace deruriro::touch::buttons
