/*
 * Builds the login form and runs the attempt to log in. The constructor fills and wires the
 * widgets; after that a button leads either to enter(), which hands the two typed texts to
 * login(), or to giveUp(). Both end the screen through release(), and loggedIn_ carries the result
 * to answer(). A refused attempt leaves the screen open for another try.
 */
#include "shell/screens/login_screen.h"

#include "core/messages.h"
#include "framework/screens/icons.h"
#include "shell/login.h"

#include "ui_login_screen.h"

#include <QCoreApplication>

#include <algorithm>

namespace deruriro::shell {

// Computer PC1 and user u1 end the caption with `]#PC1 # u1`.
QString loginCaption(const QDateTime& now, const QString& computer, const QString& user)
{
    return QCoreApplication::translate("shell::login_screen", "系統登入處理") + QString(10, u' ') + u'[' + now.toString(u"yyyyMMdd-HH:mm:ss") + u"]#"_qs + computer
           + u" # "_qs + user;
}

LoginScreen::LoginScreen(framework::ScreenHost& host, HashCost cost)
    : StdScreen(host, u"getpass"_qs), ui_(std::make_unique<Ui::LoginScreen>()), cost_(cost)
{
    // Creates the widgets, so it comes before anything that reaches through ui_.
    ui_->setupUi(form());
    const core::Workstation workstation = core::Workstation::current();
    form()->setWindowTitle(loginCaption(services().clock.now(), workstation.computer, workstation.user));
    pxytype = 5;
    setCondflag(int(framework::ScreenState::Editing));
    ui_->getkey1->textBox()->setText(services().settings.text(u"_xversion"));
    ui_->getkey1->textBox()->setReadOnly(true);
    // Read-only alone would still let Tab and the mouse put the focus in the version box.
    ui_->getkey1->textBox()->setFocusPolicy(Qt::NoFocus);
    // The three captions stand one under the other, their boxes aligned.
    int labelWidth = 0;
    // The widest caption sets the width of all three: hints of 60, 72 and 48 give 72.
    for (framework::GetKey* input : {ui_->getkey1, ui_->getkey2, ui_->getkey3})
        labelWidth = std::max(labelWidth, input->label()->sizeHint().width());
    for (framework::GetKey* input : {ui_->getkey1, ui_->getkey2, ui_->getkey3})
        input->label()->setMinimumWidth(labelWidth);
    ui_->getkey3->textBox()->setEchoMode(QLineEdit::Password);
    ui_->Image1->setIcon(framework::buttonIcon("dialog-ok", "zvsave.bmp"));
    ui_->Image2->setIcon(framework::buttonIcon("dialog-cancel", "zvclose.bmp"));
    ui_->Image1->setIconSize(QSize(32, 32));
    ui_->Image2->setIconSize(QSize(32, 32));
    connect(ui_->cmdlogin, &QPushButton::clicked, this, &LoginScreen::enter);
    connect(ui_->Image1, &QToolButton::clicked, this, &LoginScreen::enter);
    connect(ui_->cmdcancel, &QPushButton::clicked, this, &LoginScreen::giveUp);
    connect(ui_->Image2, &QToolButton::clicked, this, &LoginScreen::giveUp);
    ui_->cmdlogin->setDefault(true);
    ui_->getkey2->textBox()->setFocus();
}

// Defined here because the unique_ptr needs the complete Ui::LoginScreen to delete it.
LoginScreen::~LoginScreen() = default;

void LoginScreen::enter()
{
    const LoginResult r = login(services().database, ui_->getkey2->textBox()->text(), ui_->getkey3->textBox()->text(), cost_);
    if (r.outcome == LoginOutcome::LoggedIn) {
        // The settings and loggedIn_ are set before release(), so whoever waits for the screen to
        // close finds both ready.
        applyLogin(services().settings, r.values);
        loggedIn_ = true;
        release();
        return;
    }
    // The login's texts are Chinese in both modes; only the box's own title follows the language.
    const core::Message message = r.outcome == LoginOutcome::Failed ? core::Message{core::MessageKind::Stop, r.error->message}
                                                                    : loginMessage(r.outcome);
    core::msgbox(services().messages, message);
    ui_->getkey2->textBox()->setFocus();
}

void LoginScreen::giveUp()
{
    loggedIn_ = false;
    release();
}

} // namespace deruriro::shell
