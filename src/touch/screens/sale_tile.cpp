/*
 * Draws a sales tile from its goods properties and its host's switches, and passes a click on its
 * surface on as touched. refresh gathers the properties, lets tiles::saleTileLook decide texts and
 * visibility, and applies the result; placeChildren sets the geometry separately on each resize.
 * Subclasses connect their touch rule to the signal, as GoodsSaleTile does. A changed property or
 * host shows only after the next refresh.
 */
#include "touch/screens/sale_tile.h"

#include "touch/tiles/goods_touch.h"

#include <QPixmap>

namespace deruriro::touch::screens {

// Siblings made later lie on top, and members are initialised in the order the header declares
// them, so that order puts each box over its band.
SaleTile::SaleTile(QWidget* parent)
    : QFrame(parent), image_(new QLabel(this)), label_(new framework::SLabel(this)), priceBand_(new QFrame(this)),
      priceBox_(new framework::STextBox(this)), nameBand_(new QFrame(this)), nameBox_(new framework::STextBox(this)),
      shape_(new framework::TileShape(this))
{
    setFrameShape(QFrame::NoFrame);
    image_->setObjectName(u"Image1"_qs);
    image_->setScaledContents(true);
    label_->setObjectName(u"Slabel1"_qs);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    priceBand_->setObjectName(u"Shape1"_qs);
    priceBand_->setFrameShape(QFrame::NoFrame);
    priceBand_->setAutoFillBackground(true);
    priceBox_->setObjectName(u"Stextbox1"_qs);
    priceBox_->setEnabled(false);
    priceBox_->setAlignment(Qt::AlignRight);
    nameBand_->setObjectName(u"Shape2"_qs);
    nameBand_->setFrameShape(QFrame::NoFrame);
    nameBand_->setAutoFillBackground(true);
    nameBox_->setObjectName(u"Stextbox2"_qs);
    nameBox_->setEnabled(false);
    // The framework's shape is born Shape1; on this tile that name is the price band's.
    shape_->setObjectName(u"Shape3"_qs);
    shape_->raise();
    connect(shape_, &framework::TileShape::clicked, this, &SaleTile::touched);
    refresh();
}

void SaleTile::refresh()
{
    // Without a host, as in the constructor's call, pictures and prices count as switched off and
    // the mask is empty.
    const tiles::SaleTileLook look = tiles::saleTileLook({pgoodno, pgoodname, ppath, pprice},
                                                         host_ && host_->showPictures(), host_ && host_->showPrices());
    // The three switches are results: whatever was set on them before is overwritten here.
    pshowpic = look.pshowpic;
    pshowpri = look.pshowpri;
    pshowname = look.pshowname;
    label_->setText(look.caption);
    priceBox_->setText(tiles::maskedNumber(host_ ? host_->decimals().priceMask : QString(), look.price));
    nameBox_->setText(look.name);
    nameBox_->setCursorPosition(0); // a long name shows its start
    image_->setPixmap(look.picture.isEmpty() ? QPixmap() : QPixmap(look.picture));
    image_->setVisible(look.image);
    label_->setVisible(look.label);
    priceBand_->setVisible(look.priceBand);
    priceBox_->setVisible(look.priceBox);
    nameBand_->setVisible(look.nameBand);
    nameBox_->setVisible(look.nameBox);
}

void SaleTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeChildren();
}

// The picture and the name fill the tile; the price band lies along its top, the name band along
// its foot; the touch surface covers all.
void SaleTile::placeChildren()
{
    const QRect r = rect();
    // A band is at most a quarter of the tile: with a size hint of 22, a height of 100 gives 22
    // and a height of 60 gives 15.
    const int band = std::min(r.height() / 4, priceBox_->sizeHint().height());
    image_->setGeometry(r);
    label_->setGeometry(r.adjusted(2, band, -2, -band));
    priceBand_->setGeometry(0, 0, r.width(), band);
    // Subtracting the rounded third keeps the right edge flush: a width of 100 gives x = 33 and
    // width 67.
    priceBox_->setGeometry(r.width() / 3, 0, r.width() - r.width() / 3, band);
    nameBand_->setGeometry(0, r.height() - band, r.width(), band);
    nameBox_->setGeometry(0, r.height() - band, r.width(), band);
    shape_->setGeometry(r);
    shape_->raise();
}

GoodsSaleTile::GoodsSaleTile(QWidget* parent) : SaleTile(parent)
{
    connect(this, &SaleTile::touched, this, [this] {
        // pgoodno is read at the touch, so a tile given other goods needs no new connection; the
        // outcome is dropped.
        if (sales_)
            (void)tiles::touchGoodsTile(*sales_, pgoodno);
    });
}

} // namespace deruriro::touch::screens
