/*
 * Works on widgets the caller owns and keeps no state of its own. dressTableButton comes first: it
 * gives the face the object name that styleTableFace selects by, and it installs the button as the
 * surface's event filter. That filter is where paintSelectionBorder belongs, since it judges each
 * event by the object watched and the event's type.
 */
#include "touch/screens/table_button_parts.h"

#include "framework/screens/colour_number.h"

#include <QEvent>
#include <QPainter>

namespace deruriro::touch::screens {

framework::STextBox* tableDisplayBox(QWidget* parent, const char* name, const QString& value)
{
    auto* box = new framework::STextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(value);
    box->setEnabled(false); // display only: never takes the focus
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(u"background: transparent; color: black;"_qs);
    return box;
}

void dressTableButton(QFrame* button, QFrame* face, framework::SLabel* name, QFrame* timeBar,
                      framework::TileShape* surface)
{
    button->setFrameShape(QFrame::NoFrame);
    face->setObjectName(u"tableform"_qs);
    name->setObjectName(u"tbname"_qs);
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    timeBar->setObjectName(u"timebar"_qs);
    timeBar->setStyleSheet(u"background: rgb(255, 128, 0);"_qs);
    surface->setObjectName(u"execbtn"_qs);
    surface->setCursor(Qt::PointingHandCursor);
    surface->installEventFilter(button);
}

void styleTableFace(QFrame* face, qint64 faceColour, int curvature, QSize buttonSize)
{
    const QColor back = framework::colourFromNumber(faceColour);
    // The curvature, held to 0 to 99, is a percentage of half the smaller side: a 120 by 80 button
    // with curvature 50 gets 80 * 50 / 200 = 20 pixels.
    face->setStyleSheet(u"#tableform { background: %1; border-radius: %2px; }"_qs.arg(back.name())
                            .arg(qMin(buttonSize.width(), buttonSize.height()) * qBound(0, curvature, 99) / 200));
}

bool paintSelectionBorder(QObject* watched, QEvent* event, framework::TileShape* surface,
                          buttons::tables::Selection border)
{
    if (watched != surface || event->type() != QEvent::Paint)
        return false;
    const buttons::tables::Border line = buttons::tables::borderOf(border);
    // Qt draws a pen of width 0 as a one-pixel line, so a zero width must skip the drawing.
    if (line.width > 0) {
        QPainter p(surface);
        QPen pen(QColor(line.red, line.green, line.blue), line.width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const int inset = line.width / 2;
        p.drawRect(surface->rect().adjusted(inset, inset, -inset - 1 + line.width % 2, -inset - 1 + line.width % 2));
    }
    // True even when no border was drawn: the event stops here and the surface's own paint handler
    // does not run.
    return true;
}

} // namespace deruriro::touch::screens
