// `addmail` ("郵件傳送視窗"): one mail to the address the caller hands, with an optional attachment
// picked by Qt's file dialog; its mail button sends through unreached/single_mail.h and the window
// stays open with what was typed.
#pragma once
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/std_screen.h"
#include "platform/mail/mail_transport.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class AddmailScreen;
}

namespace deruriro::output {
class MailButton;
}

namespace deruriro::unreached {

struct AddmailOpening {
    QString code;
    QString type;
    QString name;
    QString email;
};

class AddmailScreen : public framework::StdScreen {
    Q_OBJECT
public:
    // The window and the transport outlive the screen.
    AddmailScreen(framework::ScreenHost& host, const AddmailOpening& opening, mail::ComposeWindow& window,
                  mail::SmtpTransport& transport);
    ~AddmailScreen() override;

    QLineEdit* box(int number) const; // 1 code .. 7 attachment
    QPlainTextEdit* textBox() const;
    output::MailButton* mailButton() const;
    void send();
    void pickAttachment();

    // The file chooser; Qt's own unless a test puts another.
    std::function<std::optional<QString>()> chooseFile;

private:
    std::unique_ptr<Ui::AddmailScreen> ui_;
    mail::ComposeWindow& window_;
    mail::SmtpTransport& transport_;
};

void registerAddmail(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
