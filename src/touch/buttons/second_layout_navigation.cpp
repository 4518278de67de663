/*
 * Fills and pages the second layout's two button containers: the menus, and the items of the menu
 * last touched. Each action pairs a function that blanks a button with one that loads a row into
 * it, and passes both to the shared paging functions along with the rows to read. The chosen
 * menu's number is kept in the host, so a menu touch has to set it before item pages can be
 * turned. Without a connection the container is blanked and the noConnection answer is returned.
 */
#include "touch/buttons/second_layout_navigation.h"

#include "platform/text/big5_width.h"
#include "touch/buttons/button_settings.h"
#include "touch/buttons/second_layout_reads.h"

namespace deruriro::touch::buttons {
namespace {

// The styles are captured by reference and must outlive the returned pair; the look settings are
// copied.
PageFill<SecondMenuButton, MenuRow> menuFill(const ButtonStyles& styles, RowLookSettings keep)
{
    return {[&styles](SecondMenuButton& b) {
                clearFace(b.face, styles, styles.kindColour);
                b.pvxmenuno.clear();
            },
            [&styles, keep](SecondMenuButton& b, const MenuRow& row) {
                b.face.visible = true;
                b.face.caption = row.vxmname;
                b.pvxmenuno = row.vxmno;
                applySecondLayoutStyle(b.face, row.look, keep, styles, styles.kindColour);
                return true;
            }};
}

PageFill<SecondGoodsButton, SecondItemRow> itemFill(const ButtonStyles& styles, RowLookSettings keep)
{
    return {[&styles](SecondGoodsButton& b) {
                clearFace(b.face, styles, styles.goodsColour);
                b.pvxmenuno.clear();
                // The name has to go along with the caption, because a button with an empty
                // pgoodname ignores touches; a stale one would leave a blank button live.
                b.pgoodname.clear();
                b.pvxgno = 0;
                b.pprice = 0;
                b.noteColour = b.priceColour = 0;
            },
            [&styles, keep](SecondGoodsButton& b, const SecondItemRow& row) {
                b.face.visible = true;
                b.face.caption = b.pgoodname = row.goodname;
                b.pvxmenuno = row.vxmno;
                b.pvxgno = row.pkno;
                b.pprice = row.saleprice;
                applySecondLayoutStyle(b.face, row.look, keep, styles, styles.goodsColour);
                // Taken after the style call, so note and price follow the text colour the face
                // ends up with.
                b.noteColour = b.priceColour = b.face.textColour;
                return true;
            }};
}

SecondLayoutReads readsFor(SecondLayoutHost& host, MenuReads& reads) { return {reads.road(), host.serverMode()}; }

// Item reads look menus up by the number widened to 10, so a number of width 2 gains 8.
QString currentMenu(const SecondLayoutHost& host) { return text::padToWidth(host.menuNumber(), 10); }

// After a turn of either pager: the screen, then the order grid on its next row.
void closeTurn(SecondLayoutHost& host)
{
    host.refreshScreen();
    host.refreshLines();
    host.focusLineColumn(1);
    host.focusLineColumn(2);
    host.activateCell(host.activeRow() + 1, host.activeColumn());
    host.setActiveRow(host.activeRow() + 1);
}

} // namespace

bool showSecondLayoutMenus(SecondLayoutHost& host)
{
    // Built before the connection check because its clear half is needed to blank the page when
    // there is none.
    const auto fill = menuFill(host.styles(), rowLookSettings(host.settings()));
    ButtonPage<SecondMenuButton>& menus = host.menuButtons();
    menus.pagerMode = 1;
    MenuReads* reads = readsOf(host);
    if (!reads) {
        clearPage(menus, fill.clear);
        return noConnection(host);
    }
    const db::Status filled = fillFirstPage(menus, readsFor(host, *reads).menus(), fill, 1, true);
    // Refreshed even when the read failed, before the failure is reported.
    host.refreshMenuButtons();
    return filled ? true : noConnection(host);
}

bool touchSecondLayoutMenu(SecondLayoutHost& host, int number)
{
    // Comes first because currentMenu reads the number back from the host for the query below.
    host.setMenuNumber(host.menuButtons().button(number).pvxmenuno);
    const auto fill = itemFill(host.styles(), rowLookSettings(host.settings()));
    ButtonPage<SecondGoodsButton>& items = host.itemButtons();
    MenuReads* reads = readsOf(host);
    if (!reads) {
        clearPage(items, fill.clear);
        return noConnection(host);
    }
    const db::Status filled = fillFirstPage(items, readsFor(host, *reads).items(currentMenu(host)), fill, 2, false,
                                            [&](const std::vector<SecondItemRow>& rows) {
                                                // The first item becomes the current one: rows with
                                                // keys 7 and 9 set 7. A menu without items leaves
                                                // the earlier key in place.
                                                if (!rows.empty())
                                                    host.setItemKey(rows.front().pkno);
                                            });
    // A failed read returns before the page number and both refreshes, though the menu number has
    // already changed.
    if (!filled)
        return noConnection(host);
    host.refreshMenuButtons();
    items.current = 1;
    host.refreshItemButtons();
    return true;
}

bool turnSecondLayoutPage(SecondLayoutHost& host, int mode, Turn turn)
{
    const ButtonStyles& styles = host.styles();
    const RowLookSettings keep = rowLookSettings(host.settings());
    MenuReads* reads = readsOf(host);
    db::Status turned;
    // Mode 1 turns the menus, mode 2 the items of the current menu.
    if (mode == 1) {
        const auto fill = menuFill(styles, keep);
        if (!reads) {
            clearPage(host.menuButtons(), fill.clear);
            return noConnection(host);
        }
        turned = turnPage(host.menuButtons(), turn, readsFor(host, *reads).menus(), fill);
    } else if (mode == 2) {
        const auto fill = itemFill(styles, keep);
        if (!reads) {
            clearPage(host.itemButtons(), fill.clear);
            return noConnection(host);
        }
        // Unlike a menu touch, a turn passes no row callback, so the host's item key is not set
        // from the new page here.
        turned = turnPage(host.itemButtons(), turn, readsFor(host, *reads).items(currentMenu(host)), fill);
    }
    // On failure closeTurn is skipped, so the order grid keeps its row.
    if (!turned)
        return noConnection(host);
    closeTurn(host);
    return true;
}

} // namespace deruriro::touch::buttons
