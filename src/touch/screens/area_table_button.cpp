/*
 * Shows one dining table's state on a button and reports a touch on it. The constructor builds the
 * children and gives them a blank state through display(), which writes the texts, keeps the
 * curvature, bar width and border, and lays the children out again. The surface `execbtn_` covers
 * the whole button, so its click is passed on as touched(), and eventFilter() paints the border
 * kept by the last display().
 */
#include "touch/screens/area_table_button.h"

#include "framework/screens/colour_number.h"
#include "touch/buttons/tables/area_table_touch.h"
#include "touch/screens/table_button_parts.h"

namespace deruriro::touch::screens {
namespace {

QLabel* hiddenImage(QWidget* parent, const char* name)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->hide();
    return image;
}

} // namespace

AreaTableButton::AreaTableButton(QWidget* parent)
    : QFrame(parent), image2_(hiddenImage(this, "Image2")), image1_(hiddenImage(this, "Image1")),
      tableform_(new QFrame(this)), tbname_(new framework::SLabel(this)),
      tbintime_(tableDisplayBox(this, "tbintime", u"NOSHOW"_qs)), tbinpno_(tableDisplayBox(this, "tbinpno", u"NT$10000"_qs)),
      tbnowcond_(tableDisplayBox(this, "tbnowcond", u"  "_qs)), timebar_(new QFrame(this)),
      execbtn_(new framework::TileShape(this))
{
    dressTableButton(this, tableform_, tbname_, timebar_, execbtn_);
    connect(execbtn_, &framework::TileShape::clicked, this, &AreaTableButton::touched);
    display({});
}

framework::STextBox* AreaTableButton::box(const char* name) const
{
    // Null when no direct child of this class bears the name, so a caller with a free name must
    // check.
    return findChild<framework::STextBox*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void AreaTableButton::display(const buttons::tables::TableButton& b)
{
    tbname_->setText(b.tbname);
    tbintime_->setText(b.tbintime);
    tbinpno_->setText(b.tbinpno);
    tbnowcond_->setText(b.tbnowcond);
    curvature_ = b.curvature;
    barWidth_ = b.barWidth;
    border_ = b.border;
    styleTableFace(tableform_, b.faceColour, curvature_, size());
    // Needs the new `barWidth_`, so it follows the assignments above.
    placeChildren();
    execbtn_->update();
}

void AreaTableButton::mousePressEvent(QMouseEvent* event)
{
    const QColor text = framework::colourFromNumber(buttons::tables::statusTextColour(tbnowcond_->text()));
    // A new style sheet replaces the widget's old one whole, so the transparent background is
    // stated again with the colour.
    tbnowcond_->setStyleSheet(u"background: transparent; color: %1;"_qs.arg(text.name()));
    QFrame::mousePressEvent(event);
}

void AreaTableButton::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeChildren();
}

// The texts are stacked up from the bottom edge. At a height of 120 a line is 20 and `top` is 54:
// the name fills 2 to 54, the boxes start at 54, 74 and 94, and the bar takes the last 5 pixels
// from 115.
void AreaTableButton::placeChildren()
{
    const int w = width(), h = height();
    const int line = qMax(14, h / 6);
    tableform_->setGeometry(0, 0, w, h);
    tbname_->setGeometry(2, 2, w - 4, qMax(line, h - 3 * line - 8));
    const int top = h - 3 * line - 6;
    tbintime_->setGeometry(2, top, w - 4, line);
    tbinpno_->setGeometry(2, top + line, w - 4, line);
    tbnowcond_->setGeometry(2, top + 2 * line, w - 4, line);
    timebar_->setGeometry(0, h - 5, barWidth_, 5); // wider than the face is clipped by the button
    execbtn_->setGeometry(0, 0, w, h);
    execbtn_->raise();
}

bool AreaTableButton::eventFilter(QObject* watched, QEvent* event)
{
    // True ends the event here, so the surface does not handle it again.
    if (paintSelectionBorder(watched, event, execbtn_, border_))
        return true;
    return QFrame::eventFilter(watched, event);
}

} // namespace deruriro::touch::screens
