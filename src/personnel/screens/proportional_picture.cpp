/*
 * Reads a picture file and paints it centred, scaled to fit the widget.
 */
#include "personnel/screens/proportional_picture.h"

#include "platform/text/big5_width.h"

#include <QImageReader>
#include <QPainter>

namespace deruriro::personnel {

ProportionalPicture::ProportionalPicture(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProportionalPicture::showFile(const QString& path)
{
    const QString file = text::trimBlanks(path);
    // A failed read gives a null image, which also replaces the earlier picture.
    image_ = file.isEmpty() ? QImage() : QImageReader(file).read();
    update();
}

void ProportionalPicture::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    // An 800 by 600 image in a 480 by 400 widget becomes 480 by 360, with 20 pixels free above and
    // below.
    const QSize size = image_.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
}

} // namespace deruriro::personnel
