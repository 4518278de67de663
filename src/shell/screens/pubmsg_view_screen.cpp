/*
 * Shows a given text in a form of its own until the exit button releases the screen.
 */
#include "shell/screens/pubmsg_view_screen.h"

#include "ui_pubmsg_view_screen.h"

namespace deruriro::shell {

PubmsgViewScreen::PubmsgViewScreen(framework::ScreenHost& host, const QString& text)
    : StdScreen(host, u"fpubmsg"_qs), ui_(std::make_unique<Ui::PubmsgViewScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    // Plain text, so any markup in the message appears as typed.
    ui_->edit1->setPlainText(text);
    ui_->edit1->setFocus(Qt::OtherFocusReason);
    connect(ui_->cmdexit, &QPushButton::clicked, this, [this] { release(); });
}

// Here Ui::PubmsgViewScreen is complete, as the unique_ptr's deletion requires.
PubmsgViewScreen::~PubmsgViewScreen() = default;

QPlainTextEdit* PubmsgViewScreen::textBox() const { return ui_->edit1; }

} // namespace deruriro::shell
