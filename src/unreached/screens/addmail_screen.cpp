/*
 * Runs a mail window for one address: the constructor fills the first four boxes from the caller's
 * values and wires the mail, file and exit buttons. The file button puts a picked path in box 7;
 * the mail button copies the boxes onto its own fields and hands them to sendSingleMail with the
 * compose window and the transport. Neither step releases the screen; the exit button does. The
 * console function supplies the window and the transport for the time of one modal run.
 */
#include "unreached/screens/addmail_screen.h"

#include "core/mail_senders.h"
#include "framework/screens/get_key.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/mail_button.h"
#include "platform/mail/curl_smtp.h"
#include "platform/mail/xdg_email.h"
#include "unreached/single_mail.h"

#include "ui_addmail_screen.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QToolButton>

namespace deruriro::unreached {

AddmailScreen::AddmailScreen(framework::ScreenHost& host, const AddmailOpening& opening, mail::ComposeWindow& window,
                             mail::SmtpTransport& transport)
    : StdScreen(host, u"addmail"_qs), ui_(std::make_unique<Ui::AddmailScreen>()), window_(window), transport_(transport)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    // One entry per box, 0 meaning no limit is set here: box 3 takes 50 characters, box 7 takes
    // 255. The limits come before the texts, so a name of 60 characters handed in is cut to its
    // first 50.
    const int limits[] = {0, 0, 50, 60, 30, 60, 255};
    for (int n = 1; n <= 7; ++n)
        if (limits[n - 1] > 0)
            box(n)->setMaxLength(limits[n - 1]);
    box(1)->setText(opening.code);
    box(2)->setText(opening.type);
    box(3)->setText(opening.name);
    box(4)->setText(opening.email);
    box(1)->setReadOnly(true);
    box(2)->setReadOnly(true);
    // An empty answer means the dialog was left without a file.
    chooseFile = [this]() -> std::optional<QString> {
        QFileDialog dialog(form(), tr("請選擇檔案:"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, tr("選擇"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    };
    mailButton()->press = [this] { send(); };
    connect(ui_->cmdfile, &QToolButton::clicked, this, &AddmailScreen::pickAttachment);
    connect(ui_->cmdexit, &QPushButton::clicked, this, [this] { release(); });
}

AddmailScreen::~AddmailScreen() = default;

QLineEdit* AddmailScreen::box(int number) const
{
    // The order of this array is what gives a box its number; `number` must be 1 to 7, as nothing
    // checks it.
    framework::GetKey* inputs[] = {ui_->getkey1, ui_->getkey2, ui_->getkey3, ui_->getkey4, ui_->getkey5, ui_->getkey6, ui_->getkey7};
    return inputs[number - 1]->textBox();
}
QPlainTextEdit* AddmailScreen::textBox() const { return ui_->textget1; }
output::MailButton* AddmailScreen::mailButton() const { return ui_->msmail1; }

void AddmailScreen::pickAttachment()
{
    // No chooser, or one left without a file, keeps the attachment already in the box.
    if (const std::optional<QString> chosen = chooseFile ? chooseFile() : std::nullopt)
        box(7)->setText(*chosen);
}

void AddmailScreen::send()
{
    output::MailButton* button = mailButton();
    // The mail is built from the button's fields, not from the boxes again, so these four must be
    // set before the call below.
    button->pmailaddr = box(4)->text();
    button->pmailattach = box(7)->text();
    button->pmailtext = textBox()->toPlainText();
    button->pmaisub = box(6)->text();
    if (const std::optional<core::Message> failed = sendSingleMail(
            services().settings, window_, transport_,
            {button->pmailaddr, button->pmaisub, button->pmailattach, button->pmailtext}))
        core::msgbox(services().messages, *failed);
}

void registerAddmail(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // `addmail(code, type, name, email)`; it answers nothing.
    catalogue.consoleFunctions().add(u"addmail"_qs, [&host](script::DataWorkspace&, const QVariantList& a) -> QVariant {
        // The screen holds both by reference, so they stay on this frame until execModalScreen has
        // returned. An argument the caller leaves out arrives as an empty string.
        mail::XdgEmailComposer window(host.services.launcher);
        mail::CurlSmtpTransport transport(core::mailKeyFile());
        (void)framework::execModalScreen(
            new AddmailScreen(host, {a.value(0).toString(), a.value(1).toString(), a.value(2).toString(), a.value(3).toString()},
                              window, transport),
            QApplication::activeWindow());
        return {};
    });
}

} // namespace deruriro::unreached
