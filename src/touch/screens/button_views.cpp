/*
 * Copies pages of button data onto the tiles of a container. Each showPage() overload hands
 * showButtons() a function that writes one button's properties and face, and showButtons() then
 * sets the pager. The panel must already be built, and with the tile class the overload expects:
 * before build() there is no pager, and a tile of another class comes back null from the cast.
 */
#include "touch/screens/button_views.h"

#include "framework/screens/colour_number.h"
#include "touch/screens/button_tiles.h"
#include "touch/screens/second_layout_tiles.h"

namespace deruriro::touch::screens {
namespace {

using framework::colourFromNumber;

template <class Button>
void showPager(ButtonPanel& panel, const buttons::ButtonPage<Button>& page)
{
    // The qualified name selects the three-argument function declared in the header, not this
    // template.
    screens::showPager(panel, page.pagerShown, page.pagerMode);
}

template <class Button, class Show>
void showButtons(ButtonPanel& panel, const buttons::ButtonPage<Button>& page, Show show)
{
    // Stops at the shorter of the two: with 12 tiles and 10 buttons, tiles 11 and 12 are not
    // touched. To hide a tile, the page needs an entry for it whose face is not visible. Numbers
    // count from 1, the vector from 0.
    for (int k = 1; k <= panel.size() && k <= page.size(); ++k)
        show(k, page.buttons[size_t(k - 1)]);
    showPager(panel, page);
}

void showDisabledColour(QWidget* box, qint64 colour)
{
    QPalette palette = box->palette();
    // Only the disabled group is changed, because these boxes are disabled and draw their text
    // from it.
    palette.setColor(QPalette::Disabled, QPalette::Text, colourFromNumber(colour));
    box->setPalette(palette);
}

buttons::ButtonFace faceOf(const framework::ItemButton& item)
{
    // The values are matched by position, so their order must follow the fields of ButtonFace.
    return {item.visible, item.caption, item.fontName, item.fontSize, item.textColour, item.backColour};
}

} // namespace

void showPager(ButtonPanel& panel, bool shown, int mode)
{
    ButtonPager* pager = panel.pager();
    pager->ppmode = mode;
    // Run for each page shown, so the captions follow a language changed since the last one.
    pager->refresh();
    pager->setVisible(shown);
    // The pager shares its grid cell with the last tile and must lie above it to be seen and
    // pressed.
    if (shown)
        pager->raise();
}

void showFace(framework::CaptionTile& tile, const buttons::ButtonFace& face)
{
    tile.gname()->setText(face.caption);
    // Starts from the label's present font, so a blank name or a size of 0 or less leaves that
    // part as it was.
    QFont font = tile.gname()->font();
    if (!face.fontName.isEmpty())
        font.setFamily(face.fontName);
    if (face.fontSize > 0)
        font.setPointSize(face.fontSize);
    tile.gname()->setFont(font);
    QPalette caption = tile.gname()->palette();
    caption.setColor(QPalette::WindowText, colourFromNumber(face.textColour));
    tile.gname()->setPalette(caption);
    QPalette back = tile.palette();
    back.setColor(QPalette::Window, colourFromNumber(face.backColour));
    tile.setPalette(back);
    // Without this a child widget does not paint its own Window colour and the back colour would
    // not show.
    tile.setAutoFillBackground(true);
    tile.setVisible(face.visible);
}

void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::MenuButton>& page)
{
    showButtons(panel, page, [&](int k, const buttons::MenuButton& b) {
        auto* tile = panel.tile<MenuButtonTile>(k);
        tile->pvxmenuno = b.pvxmenuno;
        showFace(*tile, b.face);
    });
}

void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::KindButton>& page)
{
    showButtons(panel, page, [&](int k, const buttons::KindButton& b) {
        auto* tile = panel.tile<KindButtonTile>(k);
        tile->pvxmenuno = b.pvxmenuno;
        tile->pvxkno = double(b.pvxkno);
        showFace(*tile, b.face);
    });
}

void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::GoodsButton>& page)
{
    showButtons(panel, page, [&](int k, const buttons::GoodsButton& b) {
        auto* tile = panel.tile<GoodsButtonTile>(k);
        tile->pvxmenuno = b.pvxmenuno;
        tile->pvxkno = double(b.pvxkno);
        tile->pvxgno = double(b.pvxgno);
        tile->pgoodno = b.pgoodno;
        tile->pgoodname = b.pgoodname;
        tile->pprice = b.pprice;
        showDisabledColour(tile->gnote(), b.noteColour);
        showDisabledColour(tile->gprice(), b.priceColour);
        showFace(*tile, b.face);
    });
}

void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::GroupButton>& page)
{
    showButtons(panel, page, [&](int k, const buttons::GroupButton& b) {
        // The cast serves as the test of which group tile the panel was built with. An option
        // group keeps `pvxkno` as text, a set-meal group as a number; the fields common to both
        // are written below through GroupTile.
        if (auto* options = panel.tile<framework::FlavourGroupTile>(k)) {
            options->pvxmenuno = b.pvxmenuno;
            options->pvxkno = QString::number(b.pvxkno);
        } else if (auto* meals = panel.tile<framework::SetMealGroupTile>(k)) {
            meals->pvxkno = double(b.pvxkno);
        }
        auto* tile = panel.tile<framework::GroupTile>(k);
        tile->pvxgsno = b.pvxgsno;
        tile->pprice = b.pprice;
        showFace(*tile, b.face);
    });
}

void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::ChoiceButton>& page)
{
    showButtons(panel, page, [&](int k, const buttons::ChoiceButton& b) {
        auto* tile = panel.tile<ChoiceButtonTile>(k);
        const framework::ItemButton& item = b.item;
        tile->pgoodno = b.pgoodno;
        tile->pgoodname = b.pgoodname;
        tile->pprice = item.price;
        tile->pmode = item.mode;
        // The property and the check mark are both set from `item.selected`, so they agree after
        // each page.
        tile->pselect = item.selected;
        tile->ppkno = double(item.key);
        tile->pqty = item.quantity;
        tile->chkbox1()->setChecked(item.selected);
        tile->gnote()->setText(b.noteText);
        tile->gprice()->setText(b.priceText);
        showFace(*tile, faceOf(item));
    });
}

void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::SecondMenuButton>& page)
{
    showButtons(panel, page, [&](int k, const buttons::SecondMenuButton& b) {
        auto* tile = panel.tile<SecondMenuButtonTile>(k);
        tile->pvxmenuno = b.pvxmenuno;
        tile->pimgmk = b.pimgmk;
        showFace(*tile, b.face);
        tile->refresh();
    });
}

// `priceText` is called once for each button written and must hold a function, since calling an
// empty std::function throws.
void showPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::SecondGoodsButton>& page,
              const std::function<QString(const buttons::SecondGoodsButton&)>& priceText)
{
    showButtons(panel, page, [&](int k, const buttons::SecondGoodsButton& b) {
        auto* tile = panel.tile<SecondGoodsButtonTile>(k);
        tile->pvxmenuno = b.pvxmenuno;
        tile->pvxgno = double(b.pvxgno);
        tile->pgoodname = b.pgoodname;
        tile->pprice = b.pprice;
        tile->pimgmk = b.pimgmk;
        showDisabledColour(tile->gnote(), b.noteColour);
        showDisabledColour(tile->gprice(), b.priceColour);
        showFace(*tile, b.face);
        tile->refresh(priceText(b));
    });
}

} // namespace deruriro::touch::screens
