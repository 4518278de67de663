/*
 * Shows one dining table with its texts, three small lights, a lock box and a time bar, and
 * reports a touch on it. Everything visible comes from display(), which the constructor also calls
 * once with a blank button. display() keeps the compact flag, bar width and border, because
 * placeChildren() needs the first two at each resize and eventFilter() needs the border at
 * painting time. The touch surface covers all the other children.
 */
#include "touch/screens/dining_table_button.h"

#include "framework/screens/icons.h"
#include "touch/screens/table_button_parts.h"

namespace deruriro::touch::screens {
namespace {

QLabel* lightOf(QWidget* parent, const char* name, const char* theme, const char* picture)
{
    auto* light = new QLabel(parent);
    light->setObjectName(QString::fromLatin1(name));
    light->setPixmap(framework::buttonIcon(theme, picture).pixmap(16, 16));
    // The picture is stretched to whatever size placeChildren() gives the label.
    light->setScaledContents(true);
    light->hide();
    return light;
}

} // namespace

DiningTableButton::DiningTableButton(QWidget* parent)
    : QFrame(parent), tableform_(new QFrame(this)), tbname_(new framework::SLabel(this)),
      tbintime_(tableDisplayBox(this, "tbintime", u"NOSHOW"_qs)), tbinpno_(tableDisplayBox(this, "tbinpno", u"NT$10000"_qs)),
      tbnowcond_(tableDisplayBox(this, "tbnowcond", u"  "_qs)),
      notelight_(lightOf(this, "notelight", "dialog-warning", "zvpoint.gif")), timebar_(new QFrame(this)),
      prnlight_(lightOf(this, "prnlight", "document-print", "zvbook1.gif")),
      notelight2_(lightOf(this, "notelight2", "dialog-error", "zvpoint.gif")),
      tbnowlock_(tableDisplayBox(this, "tbnowlock", u"  "_qs)), execbtn_(new framework::TileShape(this))
{
    dressTableButton(this, tableform_, tbname_, timebar_, execbtn_);
    connect(execbtn_, &framework::TileShape::clicked, this, &DiningTableButton::touched);
    execbtn_->raise();
    display({});
}

framework::STextBox* DiningTableButton::box(const char* name) const
{
    // Null when no direct child of this class has the name.
    return findChild<framework::STextBox*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QLabel* DiningTableButton::light(const char* name) const
{
    return findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void DiningTableButton::display(const buttons::tables::TableButton& b)
{
    tbname_->setText(b.tbname);
    tbintime_->setText(b.tbintime);
    tbinpno_->setText(b.tbinpno);
    tbnowcond_->setText(b.tbnowcond);
    tbnowlock_->setText(b.tbnowlock);
    notelight_->setVisible(b.notelight);
    notelight2_->setVisible(b.notelight2);
    prnlight_->setVisible(b.prnlight);
    faceColour_ = b.faceColour;
    curvature_ = b.curvature;
    compact_ = b.compact;
    // A compact face has no room for these two boxes; they are still given a place, so that
    // leaving compact mode only has to show them.
    tbinpno_->setVisible(!compact_);
    tbnowcond_->setVisible(!compact_);
    barWidth_ = b.barWidth;
    border_ = b.border;
    styleTableFace(tableform_, b.faceColour, curvature_, size());
    // Reads `compact_` and `barWidth_`, so it must come after both are set.
    placeChildren();
    execbtn_->update();
}

void DiningTableButton::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeChildren();
}

void DiningTableButton::placeChildren()
{
    const int w = width(), h = height();
    const int line = qMax(14, h / 6);
    tableform_->setGeometry(0, 0, w, h);
    // Room for three lines above the time bar: at a height of 90 a line is 15 and `top` is 39, so
    // the boxes start at 39, 54 and 69 and the bar at 85.
    const int top = h - 3 * line - 6;
    if (compact_) { // the small faces of a split: the name at 5,3 and the seating time at 14
        // A name that wants 20 pixels where a line is 15 gets 20, and the seating time then starts
        // at 23.
        const int nameHeight = qMax(line, tbname_->sizeHint().height());
        tbname_->setGeometry(5, 3, w - 6, nameHeight);
        tbintime_->setGeometry(2, qMax(14, 3 + nameHeight), w - 4, line); // a large name font pushes it down
    } else {
        tbname_->setGeometry(2, 2, w - 4, qMax(line, h - 3 * line - 8));
        tbintime_->setGeometry(2, top, w - 4, line);
    }
    tbinpno_->setGeometry(2, top + line, w - 4, line);
    tbnowcond_->setGeometry(2, top + 2 * line, w - 4, line);
    // Takes the right end of the status line, 18 pixels wide.
    tbnowlock_->setGeometry(w - 20, top + 2 * line, 18, line);
    timebar_->setGeometry(0, h - 5, barWidth_, 5); // wider than the face is clipped by the button
    // The two note lights stand side by side at the top right with a gap of 2 pixels; the print
    // light has the left corner.
    notelight_->setGeometry(w - 18, 2, 16, 16);
    notelight2_->setGeometry(w - 36, 2, 16, 16);
    prnlight_->setGeometry(2, 2, 16, 16);
    execbtn_->setGeometry(0, 0, w, h);
    // Keeps the surface on top, so that a touch on a text or light reaches it.
    execbtn_->raise();
}

bool DiningTableButton::eventFilter(QObject* watched, QEvent* event)
{
    // `border_` is read at each paint, which is why display() only has to ask the surface for an
    // update.
    if (paintSelectionBorder(watched, event, execbtn_, border_))
        return true;
    return QFrame::eventFilter(watched, event);
}

} // namespace deruriro::touch::screens
