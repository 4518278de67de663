/*
 * Shows one page of a report, painted afresh from the display list whenever Qt asks. The setters
 * store state and request a repaint; sizeHint and paintEvent both scale by dotsPerMm, so the size
 * asked for matches the paper drawn.
 */
#include "platform/report/page_view.h"

#include <QPainter>

namespace deruriro::report {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole widget itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setDocument(const Document* document)
{
    document_ = document;
    painter_ = document ? std::make_unique<PagePainter>(*document) : nullptr;
    page_ = 0;
    updateGeometry();
    update();
}

void PageView::setPage(int index)
{
    const int last = document_ ? document_->pageTotal() - 1 : 0;
    // A document without pages gives last = -1; the inner max keeps the clamp's bounds in order
    // and yields page 0.
    page_ = std::clamp(index, 0, std::max(0, last));
    update();
}

void PageView::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    updateGeometry();
    update();
}

// At 96 dpi and zoom 1 this is about 3.78 dots to the millimetre.
double PageView::dotsPerMm() const { return logicalDpiX() / 25.4 * zoom_; }

QSize PageView::sizeHint() const
{
    const QSizeF paper = document_ ? document_->paper : QSizeF(210, 297);
    return QSize(qCeil(paper.width() * dotsPerMm()), qCeil(paper.height() * dotsPerMm()));
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
    if (!document_ || document_->pages.empty())
        return;
    const double scale = dotsPerMm();
    p.fillRect(QRectF(0, 0, document_->paper.width() * scale, document_->paper.height() * scale), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    painter_->paint(p, page_, scale);
}

} // namespace deruriro::report
