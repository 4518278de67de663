/*
 * Draws touchable tiles and turns clicks on them into actions. A `TileShape` stretched over the
 * tile catches the left button and emits `clicked()`. A `GoodsTile` answers by passing its
 * properties through `clickGoodsTile` and redrawing when goods were lent or returned; a
 * `CaptionTile` passes the click on as `touched()`, on which `GroupTile` fills an item page. Both
 * actions need `host_` set and a screen around the tile, and do nothing otherwise.
 */
#include "framework/screens/unused_tiles.h"

#include "core/mark_catalogue.h"
#include "framework/screens/help_bar.h"
#include "framework/screens/std_screen.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace deruriro::framework {

TileShape::TileShape(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"Shape1"_qs);
    // No background is painted, so the tile's content stays visible through the shape lying over
    // it.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TileShape::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position is tested: dragging off the tile before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

GoodsTile::GoodsTile(GoodsSource source, QWidget* parent) : QFrame(parent), source_(source), shape_(new TileShape(this))
{
    setFrameShape(QFrame::NoFrame);
    const QString captions[kGoodsBoxes] = {tr("貨號:"), tr("貨名:"), tr("會員:"), tr("有效止日:")};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setVerticalSpacing(1);
    for (int i = 0; i < kGoodsBoxes; ++i) {
        captions_[size_t(i)] = new QLabel(captions[i], this);
        captions_[size_t(i)]->setObjectName(u"Slabel%1"_qs.arg(i + 1));
        boxes_[size_t(i)] = new QLineEdit(this);
        boxes_[size_t(i)]->setObjectName(u"Stextbox%1"_qs.arg(i + 1));
        boxes_[size_t(i)]->setEnabled(false);
        grid->addWidget(captions_[size_t(i)], i, 0);
        grid->addWidget(boxes_[size_t(i)], i, 1);
    }
    // The shape was created before the captions and boxes and would lie beneath them; raised, it
    // receives the clicks meant for the whole tile.
    shape_->raise();
    connect(shape_, &TileShape::clicked, this, [this] { (void)click(); });
    refresh();
}

void GoodsTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The shape is in no layout, so it must be fitted by hand at each resize.
    shape_->setGeometry(rect());
}

GoodsTileProperties GoodsTile::properties() const
{
    // Filled by position: the order must match the member order of `GoodsTileProperties`. A
    // property added here belongs in `take()` too, or a click would lose its change.
    return {pgoodno, pgoodname, pctmno, pctmname, ptradeno, pbedate, prgb, pgstatus, pshow};
}

void GoodsTile::take(const GoodsTileProperties& tile)
{
    pgoodno = tile.pgoodno;
    pgoodname = tile.pgoodname;
    pctmno = tile.pctmno;
    pctmname = tile.pctmname;
    ptradeno = tile.ptradeno;
    pbedate = tile.pbedate;
    prgb = tile.prgb;
    pgstatus = tile.pgstatus;
    pshow = tile.pshow;
}

// Carries the properties over to the widgets. Changing a property alone alters nothing on screen
// until this runs.
void GoodsTile::refresh()
{
    const GoodsTileLook look = goodsTileLook(properties());
    for (int i = 0; i < kGoodsBoxes; ++i) {
        boxes_[size_t(i)]->setText(look.texts[size_t(i)]);
        boxes_[size_t(i)]->setVisible(look.shown[size_t(i)]);
        captions_[size_t(i)]->setVisible(look.shown[size_t(i)]);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(look.background.red, look.background.green, look.background.blue));
    setPalette(palette);
    // The colour set above is painted only while this is on; a tile that is not opaque shows what
    // lies behind it.
    setAutoFillBackground(look.opaque);
    update();
}

GoodsClick GoodsTile::click()
{
    StdScreen* screen = screenHolding(this);
    if (!host_ || !screen)
        return GoodsClick::Ignored;
    GoodsTileProperties tile = properties();
    // Works on a copy, which `take()` writes back whatever the outcome; the redraw is kept for the
    // two outcomes tested below.
    const GoodsClick done = clickGoodsTile(tile, source_, *host_, screen->services().messages);
    take(tile);
    if (done == GoodsClick::Lent || done == GoodsClick::Returned)
        refresh();
    return done;
}

CaptionTile::CaptionTile(int border, QWidget* parent, const QString& shapeName)
    : QFrame(parent), gname_(new QLabel(this)), shape_(new TileShape(this)), layout_(new QVBoxLayout(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(border);
    shape_->setObjectName(shapeName);
    gname_->setObjectName(u"gname"_qs);
    gname_->setWordWrap(true);
    gname_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // One pixel more than the frame's line width, so a border of 3 gives margins of 4 and the
    // caption stays clear of the frame.
    layout_->setContentsMargins(border + 1, border + 1, border + 1, border + 1);
    layout_->addWidget(gname_);
    layout_->addStretch(1);
    gname_->installEventFilter(this);
    settleLayers();
    connect(shape_, &TileShape::clicked, this, &CaptionTile::touched);
}

// The order of the two calls matters: whichever is raised last lies on top.
void CaptionTile::settleLayers()
{
    shape_->raise();
    // The caption lies over the shape, so a click on its text reaches the caption.
    gname_->raise();
}

void CaptionTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    shape_->setGeometry(rect());
}

bool CaptionTile::eventFilter(QObject* watched, QEvent* event)
{
    // A release on the caption, with any button, sinks the frame and is consumed here. It never
    // reaches the shape, so `touched()` is not emitted for it.
    if (watched == gname_ && event->type() == QEvent::MouseButtonRelease) {
        setFrameShadow(QFrame::Sunken);
        update();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

GroupTile::GroupTile(GroupKind kind, QWidget* parent) : CaptionTile(3, parent), kind_(kind)
{
    connect(this, &CaptionTile::touched, this, [this] { (void)touch(); });
}

// False without a host or screen, otherwise the answer of `fillItemPage`. The style setting is
// read at each touch, so a change to it counts from the next one.
bool GroupTile::touch()
{
    StdScreen* screen = screenHolding(this);
    if (!host_ || !screen)
        return false;
    const bool ownStyles = screen->services().settings.isOn(core::Mark::TouchOwnButtonStyles);
    const bool filled = fillItemPage(kind_, pvxgsno, *host_, ownStyles, screen->services().messages);
    update();
    return filled;
}

} // namespace deruriro::framework
