/*
 * Lays out three pictures over three buttons and runs the tool behind whichever is clicked. Both
 * kinds of click end in use(), which picks the calculator, the help topic or the calendar. Each
 * tool looks up the screen around the bar at the moment of the click and takes services or colours
 * from it, so a bar outside a screen does nothing. The topic and calendar windows are modal and
 * live only for the call.
 */
#include "framework/screens/help_bar.h"

#include "core/messages.h"
#include "framework/button_captions.h"
#include "framework/screens/date_picker.h"
#include "framework/screens/icons.h"
#include "framework/screens/std_screen.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace deruriro::framework {
namespace {

// The value is used directly as an index into the three-slot button and picture arrays, so it must
// lie between 0 and 2.
int indexOf(HelpTool tool) { return int(tool); }

} // namespace

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the label that took the press, even when the pointer has moved off
    // it. The rectangle test lets a person cancel by dragging away, as with a real button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

HelpTopicWindow::HelpTopicWindow(const HelpTopic& topic, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"helpTopicWindow"_qs);
    // A blank title falls back to the topic's number, so neither the window nor the heading is
    // left empty.
    const QString title = topic.topic.trimmed().isEmpty() ? topic.helpno : topic.topic.trimmed();
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(u"topic"_qs);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* details = new QTextBrowser(this);
    details->setObjectName(u"details"_qs);
    // Set as plain text, so something like "<b>" in a topic is shown as typed rather than read as
    // formatting.
    details->setPlainText(topic.details);
    auto* close = new QPushButton(tr("關閉"), this);
    close->setObjectName(u"closebtn"_qs);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(heading);
    layout->addWidget(details, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(560, 420);
}

HelpBar::HelpBar(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    for (const HelpBarPicture& p : helpBarPictures()) {
        auto* picture = new ClickablePicture(this);
        picture->setObjectName(QString::fromLatin1(p.objectName));
        picture->setPixmap(buttonIcon(p.themeIcon, p.picture).pixmap(24, 24));
        picture->setAlignment(Qt::AlignCenter);
        // The lambda captures this copy by value, so it does not depend on the loop entry after
        // the constructor ends.
        const HelpTool tool = p.tool;
        connect(picture, &ClickablePicture::clicked, this, [this, tool] { use(tool); });
        pictures_[indexOf(tool)] = picture;
    }
    for (const HelpBarButton& b : helpBarButtons()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(b.objectName));
        button->setText(withAccessKey(b.shownCaption()));
        button->setToolTip(b.shownToolTip());
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        const HelpTool tool = b.tool;
        connect(button, &QToolButton::clicked, this, [this, tool] { use(tool); });
        buttons_[indexOf(tool)] = button;
    }
    // Each picture above the button that does the same, in the buttons' order.
    for (int column = 0; column < 3; ++column) {
        // Pictures are looked up by tool and not by position, so their table may be in another
        // order. Both loops above must have filled the slots first.
        const HelpTool tool = helpBarButtons()[size_t(column)].tool;
        layout->addWidget(pictures_[indexOf(tool)], 0, column);
        layout->addWidget(buttons_[indexOf(tool)], 1, column);
    }
}

QToolButton* HelpBar::button(HelpTool tool) const { return buttons_[indexOf(tool)]; }
ClickablePicture* HelpBar::picture(HelpTool tool) const { return pictures_[indexOf(tool)]; }

StdScreen* screenHolding(const QObject* control)
{
    // The search starts at the parent, so a screen passed in is not its own answer, and the
    // nearest screen wins when they are nested.
    for (QObject* p = control ? control->parent() : nullptr; p; p = p->parent())
        if (auto* s = qobject_cast<StdScreen*>(p))
            return s;
    return nullptr;
}

void HelpBar::use(HelpTool tool)
{
    switch (tool) {
    case HelpTool::Calculator: startCalculator(); break;
    case HelpTool::Topic: showTopic(); break;
    case HelpTool::Calendar: showCalendar(); break;
    }
}

void HelpBar::startCalculator()
{
    // The qualified name reaches the free function; unqualified, it would find this method.
    if (StdScreen* s = screenHolding(this))
        (void)framework::startCalculator(s->services().launcher, s->services().messages, calculatorPaths);
}

void HelpBar::showTopic()
{
    StdScreen* s = screenHolding(this);
    // Trimming serves only this blank test; the lookup below receives ptopic as it was set.
    if (!s || ptopic.trimmed().isEmpty())
        return;
    const HelpLookup lookup = lookUpHelpTopic(s->services().environment.helpFile(), ptopic);
    // Any status but Found ends in a message box, and no help window is made.
    if (lookup.status != HelpLookupStatus::Found) {
        core::msgbox(s->services().messages, helpLookupMessage(lookup, ptopic));
        return;
    }
    // The window is on the stack and exec() blocks until it closes, so it is destroyed on return,
    // before its parent could delete it.
    HelpTopicWindow help(lookup.topic, window());
    help.exec();
}

void HelpBar::showCalendar()
{
    StdScreen* s = screenHolding(this);
    if (!s)
        return;
    // CustomizeWindowHint drops the default title bar hints, so the wanted ones are listed;
    // minimising is not among them.
    QDialog calendarWindow(window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    calendarWindow.setObjectName(u"calendarWindow"_qs);
    calendarWindow.setWindowTitle(calendarTitle());
    calendarWindow.setWindowIcon(QApplication::windowIcon());
    QPalette palette = calendarWindow.palette();
    // The window takes the background colour of the screen's form, so it matches the screen it was
    // opened from.
    palette.setColor(QPalette::Window, s->form()->palette().color(QPalette::Window));
    calendarWindow.setPalette(palette);
    calendarWindow.setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(&calendarWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    // Month and day names in the language of the screens, whatever the desktop's locale.
    QCalendarWidget* calendar = makeScreenCalendar(&calendarWindow);
    // The same size as the window gets below; with no layout margins the calendar fills it
    // exactly.
    calendar->setMinimumSize(300, 192);
    layout->addWidget(calendar);
    // The window takes the calendar's size; maximised, the calendar fills the screen.
    calendarWindow.resize(300, 192);
    // Centres on the area free of taskbars. With 1920 by 1040 available from the origin, the
    // centre is (959, 519) and the 300 by 192 frame starts at (810, 424). Without a screen the
    // position is left to the system.
    if (const QScreen* on = window()->screen()) {
        QRect frame(QPoint(), calendarWindow.size());
        frame.moveCenter(on->availableGeometry().center());
        calendarWindow.move(frame.topLeft());
    }
    calendarWindow.exec();
    s->form()->update();
}

} // namespace deruriro::framework
