/*
 * Paints a seal of two rings and tilted text afresh at each paint event, with its measures taken
 * from the widget's fixed size.
 */
#include "approvals/screens/approved_picture.h"

#include <QPainter>

namespace deruriro::approvals {

ApprovedPicture::ApprovedPicture(QWidget* parent) : QLabel(parent)
{
    setFixedSize(sizeHint());
    setToolTip(tr("核准"));
}

void ApprovedPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor seal(200, 30, 30);
    const QRectF ring = QRectF(rect()).adjusted(3, 3, -3, -3);
    p.setPen(QPen(seal, 3));
    p.drawEllipse(ring);
    p.setPen(QPen(seal, 1));
    p.drawEllipse(ring.adjusted(5, 5, -5, -5));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(int(ring.height() / 3.2));
    p.setFont(font);
    // The origin moves to the ring's centre first, so that the tilt turns about the middle and the
    // text rectangle lies evenly around it.
    p.translate(ring.center());
    p.rotate(-12); // a stamp is seldom straight
    p.drawText(QRectF(-ring.width() / 2, -ring.height() / 2, ring.width(), ring.height()), Qt::AlignCenter,
               tr("核准"));
}

} // namespace deruriro::approvals
