/*
 * Builds the two tiles that carry more than a caption. Each constructor adds its own boxes to the
 * layout supplied by CaptionTile and calls settleLayers() last, when all its children exist.
 */
#include "touch/screens/button_tiles.h"

#include "touch/screens/display_box.h"

#include <QHBoxLayout>

namespace deruriro::touch::screens {

GoodsButtonTile::GoodsButtonTile(QWidget* parent)
    : CaptionTile(3, parent, u"Shape3"_qs), gnote_(displayBox(this, u"gnote"_qs)), gprice_(displayBox(this, u"gprice"_qs))
{
    tileLayout()->addWidget(gnote_);
    tileLayout()->addWidget(gprice_);
    settleLayers();
}

ChoiceButtonTile::ChoiceButtonTile(QWidget* parent)
    : CaptionTile(1, parent, u"Shape3"_qs), chkbox1_(new framework::ChkBox(this)), gnote_(displayBox(this, u"gnote"_qs)),
      gprice_(displayBox(this, u"gprice"_qs))
{
    chkbox1_->setObjectName(u"Chkbox1"_qs);
    chkbox1_->setText({});
    chkbox1_->setFocusPolicy(Qt::NoFocus);
    // Index 0 puts the check mark ahead of everything the base class has already laid out.
    tileLayout()->insertWidget(0, chkbox1_);
    auto* figures = new QHBoxLayout;
    figures->addWidget(gnote_);
    figures->addWidget(gprice_);
    tileLayout()->addLayout(figures);
    settleLayers();
}

} // namespace deruriro::touch::screens
