/*
 * Builds the flavour buttons and draws them from their properties. showFlavourPage hands a
 * button's data to its tile's showButton, which copies it into the properties, sets the face and
 * the price colour, and ends in refresh. That packs the properties again, asks
 * buttons::flavourLook for the look and applies it. The price digits of the last refresh are kept,
 * so a release on the caption can redraw without the host.
 */
#include "touch/screens/flavour_tiles.h"

#include "framework/screens/colour_number.h"
#include "framework/screens/icons.h"
#include "platform/text/language.h"
#include "touch/screens/button_panel.h"
#include "touch/screens/button_views.h"
#include "touch/screens/display_box.h"

#include <QEvent>

namespace deruriro::touch::screens {
namespace {

QLabel* selectionMark(QWidget* parent)
{
    auto* mark = new QLabel(parent);
    mark->setObjectName(u"selimg"_qs);
    mark->setPixmap(framework::buttonIcon("object-select", "tselect.png").pixmap(24, 24));
    mark->setScaledContents(true);
    mark->setFixedSize(20, 20);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents); // a touch on the mark is the button's
    mark->hide();
    return mark;
}


} // namespace

FlavourTileBase::FlavourTileBase(buttons::FlavourClass kind, int border, const QString& shapeName, QWidget* parent)
    : CaptionTile(border, parent, shapeName), kind_(kind), gprice_(displayBox(this, u"gprice"_qs)), selimg_(selectionMark(this))
{
    tileLayout()->addWidget(gprice_);
}

void FlavourTileBase::resizeEvent(QResizeEvent* event)
{
    CaptionTile::resizeEvent(event);
    // With a width of 100 and a line width of 3, the 20-pixel mark lands at x = 75, y = 5, two
    // pixels inside the border.
    selimg_->move(width() - selimg_->width() - lineWidth() - 2, lineWidth() + 2);
    selimg_->raise();
}

void FlavourTileBase::refresh(int priceDecimals)
{
    priceDecimals_ = priceDecimals;
    buttons::FlavourButton b;
    b.paddprice = paddprice;
    b.pselect = pselect;
    b.pshowname = pshowname;
    b.ptasteno = ptasteno;
    b.pimgmk = pimgmk;
    b.pselmk = pselmk;
    const buttons::FlavourLook look = buttons::flavourLook(b, kind_, priceDecimals, text::englishInstalled());
    gname()->setText(look.caption);
    gprice_->setText(look.priceText);
    setFrameShadow(look.sunken ? QFrame::Sunken : QFrame::Raised);
    // An unset markShown leaves the mark as it was, which differs from a false one that hides it.
    if (look.markShown)
        selimg_->setVisible(*look.markShown);
    if (look.showImage)
        showImage();
    // Only the family changes, so size and weight stay; an empty name keeps both fonts.
    if (!look.fontName.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(gname()), static_cast<QWidget*>(gprice_)}) {
            QFont font = w->font();
            font.setFamily(look.fontName);
            w->setFont(font);
        }
    }
    update();
}

bool FlavourTileBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gname() && event->type() == QEvent::MouseButtonRelease) {
        refresh(priceDecimals_);
        // Ends the release here, so CaptionTile's own filter does not handle it as well.
        return true;
    }
    return CaptionTile::eventFilter(watched, event);
}

void FlavourTileBase::showButton(const buttons::FlavourButton& b, int priceDecimals)
{
    paddprice = b.paddprice;
    pselect = b.pselect;
    pshowname = b.pshowname;
    ptasteno = b.ptasteno;
    pimgmk = b.pimgmk;
    pselmk = b.pselmk;
    showFace(*this, b.face);
    QPalette palette = gprice_->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, framework::colourFromNumber(b.priceColour));
    gprice_->setPalette(palette);
    // Runs last, so the caption, shadow and font it decides win over what the face set.
    refresh(priceDecimals);
}

FlavourMenuTile::FlavourMenuTile(QWidget* parent)
    : FlavourTileBase(buttons::FlavourClass::MenuButton, 3, u"Shape1"_qs, parent), image1_(new QLabel(this))
{
    image1_->setObjectName(u"Image1"_qs);
    image1_->setScaledContents(true);
    image1_->hide();
    tileLayout()->insertWidget(0, image1_);
    gprice()->setText(u"NT$10000"_qs);
    // Called by the concrete classes, not the base constructor, because a subclass may still add
    // children, as the picture here.
    settleLayers();
}

void showFlavourPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::FlavourButton>& page, int priceDecimals)
{
    // Tiles count from 1 and the page's buttons from 0, so tile 3 takes buttons[2]. The loop stops
    // at the shorter of the two, and a null tile is skipped.
    for (int k = 1; k <= panel.size() && k <= page.size(); ++k)
        if (auto* tile = panel.tile<FlavourTileBase>(k))
            tile->showButton(page.buttons[size_t(k - 1)], priceDecimals);
    showPager(panel, page.pagerShown, page.pagerMode);
}

void FlavourMenuTile::showImage() { image1_->show(); }

FlavourChoiceTile::FlavourChoiceTile(QWidget* parent)
    : FlavourTileBase(buttons::FlavourClass::ChoiceButton, 0, u"Shape3"_qs, parent)
{
    settleLayers();
}

} // namespace deruriro::touch::screens
