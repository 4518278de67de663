// `addmail`'s send: one mail to one address, with the attachment when the box names one. With
// setting 5:163 '1' the desktop mail client's compose window shows it filled in; otherwise it goes
// straight to the SMTP server of the settings. The address, subject and path lose their surrounding
// blanks, the text keeps every one; the attention line never travels. A send that works says
// nothing; any failure is the one message "電子郵件服務程式未安裝完整,請洽硬體資訊人員".
#pragma once
#include "core/messages.h"
#include "core/settings.h"
#include "platform/mail/mail_transport.h"

namespace deruriro::unreached {

struct SingleMail {
    QString address;
    QString subject;
    QString attachment;
    QString text;
};

// Nothing when the mail left (or the compose window showed it); else the message to show.
std::optional<core::Message> sendSingleMail(const core::Settings& settings, mail::ComposeWindow& window,
                                            mail::SmtpTransport& transport, const SingleMail& mail);

} // namespace deruriro::unreached
