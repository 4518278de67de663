/*
 * Draws one display-list page on whatever device the painter is open on, turning millimetres into
 * device pixels item by item. Pictures are decoded on first use and kept for the life of the
 * object; fonts are kept for one scale at a time, so repainting at an unchanged zoom builds
 * neither again. Items are drawn in list order, later ones over earlier ones.
 */
#include "platform/report/painter.h"

#include "platform/report/fonts.h"

#include <QPaintDevice>

namespace deruriro::report {

QRectF pictureRect(const QRectF& box, const QSizeF& size, bool keepAspect)
{
    if (!keepAspect || size.isEmpty())
        return box;
    // A square picture in a box of 100 x 50 is fitted to 50 x 50 and moved 25 to the right.
    const QSizeF fitted = size.scaled(box.size(), Qt::KeepAspectRatio);
    return {box.left() + (box.width() - fitted.width()) / 2, box.top() + (box.height() - fitted.height()) / 2,
            fitted.width(), fitted.height()};
}

const QImage& PagePainter::image(int index)
{
    // A picture that fails to decode is kept as a null image, so it is not tried again. Adding to
    // the map leaves references handed out earlier valid.
    auto it = images_.find(index);
    if (it == images_.end())
        it = images_.emplace(index, QImage::fromData(document_.images.at(size_t(index)))).first;
    return it->second;
}

const QFont& PagePainter::font(int index, double dotsPerMm, double deviceDpi)
{
    // Qt turns points into pixels by the device's logical resolution; the size asked for is the
    // one that gives the layout's points at `dotsPerMm`.
    const double scale = dotsPerMm * 25.4 / deviceDpi;
    // A new scale drops every font. The starting scale of 0 makes the first call size the list to
    // the document's fonts.
    if (scale != fontScale_) {
        fonts_.assign(document_.fonts.size(), std::nullopt);
        fontScale_ = scale;
    }
    std::optional<QFont>& f = fonts_.at(size_t(index));
    if (!f)
        f = toQFont(document_.fonts[size_t(index)], document_.fonts[size_t(index)].pointSize * scale);
    return *f;
}

void PagePainter::paint(QPainter& painter, int index, double dotsPerMm)
{
    const Page& page = document_.pages.at(size_t(index));
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 72.0;
    auto px = [dotsPerMm](const QRectF& r) {
        return QRectF(r.x() * dotsPerMm, r.y() * dotsPerMm, r.width() * dotsPerMm, r.height() * dotsPerMm);
    };
    auto pen = [&](double mm) {
        QPen p(Qt::black);
        p.setWidthF(mm * dotsPerMm);
        p.setCapStyle(Qt::FlatCap);
        return p;
    };
    painter.save();
    painter.setPen(Qt::black);
    // No font has index -1, so the first text sets its font; after that setFont runs only when the
    // font changes.
    int currentFont = -1;
    for (const Item& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            if (t->font != currentFont) {
                painter.setFont(font(t->font, dotsPerMm, dpi));
                currentFont = t->font;
            }
            int flags = Qt::AlignTop;
            flags |= t->align == HAlign::Right ? Qt::AlignRight : (t->align == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft);
            QString shown = t->text;
            if (t->wrap) {
                flags |= Qt::TextWordWrap;
                // Stored lists end their lines with a bare carriage return, which the painter
                // would draw as a blank.
                shown.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
            }
            painter.drawText(px(t->rect), flags, shown);
        } else if (const auto* l = std::get_if<LineItem>(&item)) {
            // Text is drawn with the current pen, so each shape puts black back when it is done.
            painter.setPen(pen(l->pen));
            painter.drawLine(QLineF(l->line.p1() * dotsPerMm, l->line.p2() * dotsPerMm));
            painter.setPen(Qt::black);
        } else if (const auto* b = std::get_if<BoxItem>(&item)) {
            // Qt draws a pen of width 0 as a line one pixel wide, so a box without outline needs
            // NoPen.
            painter.setPen(b->pen > 0 ? pen(b->pen) : QPen(Qt::NoPen));
            painter.setBrush(b->fill.isValid() ? QBrush(b->fill) : QBrush(Qt::NoBrush));
            painter.drawRect(px(b->rect));
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::black);
        } else if (const auto* p = std::get_if<PictureItem>(&item)) {
            const QImage& img = image(p->image);
            if (!img.isNull())
                painter.drawImage(pictureRect(px(p->rect), img.size(), p->keepAspect), img);
        }
    }
    painter.restore();
}

} // namespace deruriro::report
