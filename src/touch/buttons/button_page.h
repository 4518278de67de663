// The paged button containers of the ordering screens and the one page rule they all keep. A
// container holds N numbered buttons and one pager; a group of more rows than one page shows is
// paged, and every page then shows at most N − 1 rows (P = ⌈count ÷ (N − 1)⌉, the first page N rows
// when P ≤ 1). Every fill and page turn clears its container before it reads anything, so a read
// that fails leaves it empty with its pager hidden. A page turn reads its rows again: page C holds
// rows (N − 1)(C − 1) + 1 … (N − 1)C of the group in its order.
#pragma once
#include "framework/tile_rules.h"
#include "touch/buttons/menu_reads.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace deruriro::touch::buttons {

// What a fill writes on a button's face. Colours are numbers (red + 256 × green + 65536 × blue);
// a caption colour of 0 is black.
struct ButtonFace {
    bool visible = false;
    QString caption;       // gname.Caption
    QString fontName;      // gname.FontName
    int fontSize = 0;      // gname.FontSize
    qint64 textColour = 0; // gname.ForeColor
    qint64 backColour = 0; // BackColor
};

// A container: buttons 1 to N (held from index 0), its pager `point1`, and the page count P and
// current page C the host keeps for it.
template <class Button>
struct ButtonPage {
    std::vector<Button> buttons;
    bool pagerShown = false; // point1.Visible
    int pagerMode = 0;       // point1.ppmode: which container the pager turns
    int pages = 0;           // P
    int current = 0;         // C, 1 the first page

    int size() const { return int(buttons.size()); } // N
    Button& button(int number) { return buttons.at(size_t(number - 1)); }
};

enum class Turn { Back, Next };

// How a container's Part fills it: one button cleared, and one button from one row (false when a
// read of its own failed; the buttons before it stay filled).
template <class Button, class Row>
struct PageFill {
    std::function<void(Button&)> clear;
    std::function<bool(Button&, const Row&)> fill;
};

template <class Button, class Clear>
void clearPage(ButtonPage<Button>& page, const Clear& clear)
{
    page.pagerShown = false;
    for (Button& b : page.buttons)
        clear(b);
}

// The first fill of a container: cleared, counted into P (and C = 1 where `restart`), its first
// page read and filled, the pager shown in `mode` when the group is paged. `rowsRead` sees the rows
// of the page before they fill any button. A failed read is its error, the container as it then
// stands.
template <class Button, class Row>
db::Status fillFirstPage(ButtonPage<Button>& page, const RowGroup<Row>& group, const PageFill<Button, Row>& how,
                         int mode, bool restart,
                         const std::type_identity_t<std::function<void(const std::vector<Row>&)>>& rowsRead = {})
{
    clearPage(page, how.clear);
    db::Result<int> count = group.count();
    if (!count)
        return count.error();
    const framework::PageCount first = framework::firstPageCount(*count, page.size());
    page.pages = first.pages;
    if (restart)
        page.current = 1;
    db::Result<std::vector<Row>> rows = group.first(first.shown);
    if (!rows)
        return rows.error();
    if (rowsRead)
        rowsRead(*rows);
    const size_t filled = std::min(rows->size(), size_t(std::max(first.shown, 0)));
    for (size_t i = 0; i < filled; ++i) {
        if (page.pages > 1) {
            page.pagerShown = true;
            page.pagerMode = mode;
        }
        if (!how.fill(page.buttons[i], (*rows)[i]))
            return db::Error{db::ErrorKind::Engine, {}, u"a button's own read"_qs};
    }
    return {};
}

// Page `number` of a container: its rows read again and filled into buttons 1 to N − 1, the pager
// shown with every filled button. A number of 0 or less shows nothing.
template <class Button, class Row>
db::Status showPage(ButtonPage<Button>& page, int number, const RowGroup<Row>& group, const PageFill<Button, Row>& how)
{
    const int perPage = page.size() - 1;
    if (perPage < 1 || number < 1)
        return {};
    db::Result<std::vector<Row>> rows = group.first(perPage * number);
    if (!rows)
        return rows.error();
    const size_t skipped = size_t(perPage) * size_t(number - 1);
    for (size_t i = skipped; i < rows->size() && i < skipped + size_t(perPage); ++i) {
        page.pagerShown = true;
        if (!how.fill(page.buttons[i - skipped], (*rows)[i]))
            return db::Error{db::ErrorKind::Engine, {}, u"a button's own read"_qs};
    }
    return {};
}

// A pager's touch: the container cleared, C moved (back down to 1, next up to P; at either end it
// stays) and page C shown; back on the first page (or before it) shows the first page again.
template <class Button, class Row>
db::Status turnPage(ButtonPage<Button>& page, Turn turn, const RowGroup<Row>& group, const PageFill<Button, Row>& how)
{
    clearPage(page, how.clear);
    if (turn == Turn::Back) {
        if (page.current > 1)
            --page.current;
        return showPage(page, std::max(page.current, 1), group, how);
    }
    if (page.current < page.pages)
        ++page.current;
    return showPage(page, page.current, group, how);
}

} // namespace deruriro::touch::buttons
