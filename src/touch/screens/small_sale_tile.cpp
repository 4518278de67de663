#include "touch/screens/small_sale_tile.h"

#include "touch/tiles/tile_settings.h"
#include "touch/tiles/timed_points_touch.h"

namespace deruriro::touch::screens {

SmallSaleTile::SmallSaleTile(QWidget* parent)
    : QFrame(parent), label_(new framework::SLabel(this)), priceBox_(new framework::STextBox(this)),
      shape_(new framework::TileShape(this)), figureBox_(new framework::STextBox(this))
{
    setFrameShape(QFrame::NoFrame);
    label_->setObjectName(u"Slabel1"_qs);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    priceBox_->setObjectName(u"Stextbox2"_qs);
    priceBox_->setEnabled(false);
    priceBox_->setAlignment(Qt::AlignRight);
    shape_->setObjectName(u"Shape1"_qs);
    figureBox_->setObjectName(u"Stextbox1"_qs);
    figureBox_->setEnabled(false);
    figureBox_->setAlignment(Qt::AlignRight);
    // The figure box lies over the touch surface, as it was made after it: a touch on it still
    // reaches the surface.
    figureBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    priceBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(shape_, &framework::TileShape::clicked, this, [this] {
        if (host_)
            last_ = touch(*host_);
    });
    showLook(tiles::SmallTileLook{});
}

void SmallSaleTile::setSalesHost(tiles::SalesHost* host)
{
    host_ = host;
    // A text shown in a disabled box is not rewritten by the mask: it only travels with the box.
    figureBox_->setProperty("InputMask", host ? host->decimals().priceMask : QString());
}

void SmallSaleTile::refresh()
{
    showLook(look(host_ ? host_->decimals() : tiles::SaleDecimals{}));
    if (host_)
        host_->setHolderLabelFontSize(tiles::timedTileSettings(host_->settings()).labelFontSize);
}

void SmallSaleTile::showLook(const tiles::SmallTileLook& look)
{
    label_->setText(look.caption);
    figureBox_->setText(look.figure);
    priceBox_->setText(look.price);
    for (QWidget* w : std::initializer_list<QWidget*>{label_, priceBox_, shape_, figureBox_})
        w->setVisible(look.shown);
}

// The name fills the tile between the figure along its top and the price along its foot; the
// touch surface covers all.
void SmallSaleTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QRect r = rect();
    const int band = std::min(r.height() / 4, priceBox_->sizeHint().height());
    figureBox_->setGeometry(0, 0, r.width(), band);
    label_->setGeometry(r.adjusted(2, band, -2, -band));
    priceBox_->setGeometry(0, r.height() - band, r.width(), band);
    shape_->setGeometry(r);
}

tiles::SmallTileLook TimedGoodsTile::look(const tiles::SaleDecimals& decimals) const
{
    return tiles::timedTileLook(pgoodno, pgoodname, ptunitqty, pprice, decimals);
}

tiles::TouchOutcome TimedGoodsTile::touch(tiles::SalesHost& host) { return tiles::touchTimedTile(host, pgoodno); }

tiles::SmallTileLook PointsGoodsTile::look(const tiles::SaleDecimals& decimals) const
{
    return tiles::pointsTileLook(pgoodno, pgoodname, ppoint, pprice, decimals);
}

tiles::TouchOutcome PointsGoodsTile::touch(tiles::SalesHost& host) { return tiles::touchPointsTile(host, pgoodno); }

} // namespace deruriro::touch::screens
