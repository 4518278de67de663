/*
 * Builds the second layout's menu and goods buttons on CaptionTile, adding a picture and, for
 * goods, a note and a price box. The constructors only arrange the children; refresh later applies
 * the English font, the price text and the picture flag, so the host sets the properties before
 * calling it.
 */
#include "touch/screens/second_layout_tiles.h"

#include "platform/text/language.h"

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

framework::STextBox* displayBox(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* box = new framework::STextBox(parent);
    box->setObjectName(name);
    box->setEnabled(false);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    box->setText(text);
    // Drawn on the button's own colour, black until a fill colours it.
    QPalette palette = box->palette();
    // The box is disabled, so its colours must be set in the Disabled group to show.
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

void englishFont(QWidget* w)
{
    // Outside English mode the font is left untouched.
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
    // Index 0 puts the picture ahead of the caption the base class made; note and price follow it.
    tileLayout()->insertWidget(0, image1_);
    tileLayout()->addWidget(gnote_);
    tileLayout()->addWidget(gprice_);
    settleLayers();
}

void SecondGoodsButtonTile::refresh(const QString& priceText)
{
    // The text arrives finished: pprice is not read here, so changing it alone does not alter the
    // box.
    gprice_->setText(priceText);
    for (QWidget* w : {static_cast<QWidget*>(gname()), static_cast<QWidget*>(gnote_), static_cast<QWidget*>(gprice_)})
        englishFont(w);
    if (pimgmk)
        image1_->show();
}

} // namespace deruriro::touch::screens
