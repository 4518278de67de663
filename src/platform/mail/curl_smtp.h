// SMTP through libcurl: a MIME message (the body as UTF-8 text or HTML, the files as base64
// parts, the subject and non-ASCII file names as UTF-8 encoded words), the envelope recipients
// apart from the headers, encryption as the server entry says with the certificate checked, and
// the password opened from its sealed form only for the send. Nothing is logged.
#pragma once
#include "platform/mail/mail_transport.h"

namespace deruriro::mail {

class CurlSmtpTransport : public SmtpTransport {
public:
    // `keyFile` opens a sealed password (sealed_secret.h).
    explicit CurlSmtpTransport(QString keyFile = {}) : keyFile_(std::move(keyFile)) {}
    std::optional<SendFailure> send(const SmtpServer& server, const MailMessage& message) override;

private:
    QString keyFile_;
};

// A header text as it may stand in a header line: ASCII without line breaks as it is, anything
// else as UTF-8 encoded words ("=?UTF-8?B?...?="), so no text can start a header of its own.
QByteArray encodedHeaderText(const QString& text);

} // namespace deruriro::mail
