#include "touch/screens/second_layout_tiles.h"

#include "platform/text/language.h"
#include "touch/screens/display_box.h"

#include <QVBoxLayout>

namespace deruriro::touch::screens {
namespace {

QLabel* pictureOf(QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setObjectName(u"Image1"_qs);
    image->setAlignment(Qt::AlignCenter);
    image->hide();
    return image;
}


void englishFont(QWidget* w)
{
    if (!text::englishInstalled())
        return;
    QFont font = w->font();
    font.setFamily(u"Arial"_qs);
    w->setFont(font);
}

} // namespace

SecondMenuButtonTile::SecondMenuButtonTile(QWidget* parent) : CaptionTile(3, parent), image1_(pictureOf(this))
{
    tileLayout()->insertWidget(0, image1_);
    settleLayers();
}

void SecondMenuButtonTile::refresh()
{
    englishFont(gname());
    if (pimgmk)
        image1_->show();
}

SecondGoodsButtonTile::SecondGoodsButtonTile(QWidget* parent)
    : CaptionTile(3, parent, u"Shape3"_qs), image1_(pictureOf(this)), gnote_(displayBox(this, u"gnote"_qs)),
      gprice_(displayBox(this, u"gprice"_qs, u"NT$10000"_qs))
{
    tileLayout()->insertWidget(0, image1_);
    tileLayout()->addWidget(gnote_);
    tileLayout()->addWidget(gprice_);
    settleLayers();
}

void SecondGoodsButtonTile::refresh(const QString& priceText)
{
    gprice_->setText(priceText);
    for (QWidget* w : {static_cast<QWidget*>(gname()), static_cast<QWidget*>(gnote_), static_cast<QWidget*>(gprice_)})
        englishFont(w);
    if (pimgmk)
        image1_->show();
}

} // namespace deruriro::touch::screens
