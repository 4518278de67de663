/*
 * Takes one mail down one of two routes, picked by a setting: a compose window, or a message built
 * here for the SMTP transport. An empty return means success, and the different causes of failure
 * are not told apart for the caller.
 */
#include "unreached/single_mail.h"

#include "core/mail_senders.h"
#include "core/mark_catalogue.h"

#include <QFileInfo>

namespace deruriro::unreached {

std::optional<core::Message> sendSingleMail(const core::Settings& settings, mail::ComposeWindow& window,
                                            mail::SmtpTransport& transport, const SingleMail& m)
{
    const QString address = m.address.trimmed();
    const QString subject = m.subject.trimmed();
    const QString attachment = m.attachment.trimmed();
    // This route returns before the checks on the attachment and the server, so they apply to the
    // SMTP route alone.
    if (settings.isOn(core::Mark::MailWindowShown)) {
        if (!window.compose({address, subject, m.text, attachment}).ok)
            return core::mailServiceMissing();
        return std::nullopt;
    }
    // A file that cannot be read is a failure like any other of the send.
    if (!attachment.isEmpty() && !QFileInfo(attachment).isReadable())
        return core::mailServiceMissing();
    const mail::SmtpServer server = core::smtpServerFromSettings(settings);
    mail::MailMessage message;
    const QString company = settings.text(u"_xmail").trimmed();
    // A blank _xmail would leave the mail without a sender, so the server's account stands in.
    message.from = company.isEmpty() ? server.account : company;
    message.to = {address};
    message.subject = subject;
    message.body = m.text;
    if (!attachment.isEmpty())
        message.attachments = {attachment};
    // The tests run from left to right, so the transport is called only with a host and an
    // address; what it returns is true when sending failed.
    if (server.host.trimmed().isEmpty() || address.isEmpty() || transport.send(server, message))
        return core::mailServiceMissing();
    return std::nullopt;
}

} // namespace deruriro::unreached
