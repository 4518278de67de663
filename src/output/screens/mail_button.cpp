/*
 * Builds a button that hands a message to the desktop's mail client and records the outcome on the
 * owning screen. A click runs `press` when one is set, otherwise compose(). The four properties
 * are read only inside compose(), so they can be filled up to that moment.
 */
#include "output/screens/mail_button.h"

#include "framework/screens/icons.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/std_screen.h"
#include "output/mail_button_press.h"
#include "platform/mail/xdg_email.h"

#include <QEvent>
#include <QHBoxLayout>

namespace deruriro::output {

MailButton::MailButton(QWidget* parent) : QWidget(parent), button_(new QPushButton(this))
{
    button_->setObjectName(u"SCMDBTN1"_qs);
    button_->setIcon(framework::buttonIcon("mail-send", "zvemail.ico"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [this] {
        if (press)
            press();
        else
            compose();
    });
    // A form builds its controls on the screen, so the language is known as the button is made,
    // before the screen's start program may change the caption.
    setCaption();
}

void MailButton::setCaption()
{
    const framework::StdScreen* screen = framework::owningScreen(this);
    button_->setText(tr("傳郵件"));
    // Stays false while no owning screen is found, which lets event() set the caption again later.
    captioned_ = screen != nullptr;
}

bool MailButton::event(QEvent* event)
{
    // Polish comes before the widget is first shown. A button captioned on its screen is skipped,
    // so a caption changed since then survives.
    if (event->type() == QEvent::Polish && !captioned_)
        setCaption();
    return QWidget::event(event);
}

void MailButton::compose()
{
    framework::StdScreen* screen = framework::owningScreen(this);
    if (!screen)
        return;
    core::Services& services = screen->services();
    mail::XdgEmailComposer window(services.launcher);
    const bool composed =
        pressMailButton(window, services.messages, {pmailaddr, pmaisub, pmailtext, pmailattach});
    screen->pKeyvalue = successMark(composed);
}

} // namespace deruriro::output
