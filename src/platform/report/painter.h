// Paints display-list pages on any paint device (a widget, a printer, a PDF writer, a picture) at
// the device's own resolution, so every target draws the same texts at the same places. Fonts are
// sized from the device's logical resolution, never from a scaled painter, so a glyph is drawn at
// the size it is shown.
#pragma once
#include "platform/report/display_list.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <map>
#include <optional>
#include <vector>

namespace deruriro::report {

class PagePainter {
public:
    // The document must outlive the painter.
    explicit PagePainter(const Document& document) : document_(document) {}

    // Paints the page (an index from 0) with the paper's top left corner at the painter's origin,
    // `dotsPerMm` device pixels to the millimetre.
    void paint(QPainter& painter, int index, double dotsPerMm);

    // The picture of a document image, decoded once.
    const QImage& image(int index);

private:
    const QFont& font(int index, double dotsPerMm, double deviceDpi);

    const Document& document_;
    std::map<int, QImage> images_;
    std::vector<std::optional<QFont>> fonts_;
    double fontScale_ = 0;
};

// The rectangle a picture of `size` takes inside `box`: all of it, or centred keeping its shape.
QRectF pictureRect(const QRectF& box, const QSizeF& size, bool keepAspect);

} // namespace deruriro::report
