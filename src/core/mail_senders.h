// The two mail senders. `zvmail` hands a message to the desktop mail client's compose window, where
// the user sends or discards it; `SendMailByGmail` sends straight to the SMTP server the settings
// name, with a blind copy to the sender, and says itself how it went. The server's password is
// kept sealed in the settings and never shown or logged.
#pragma once
#include "core/messages.h"
#include "core/settings.h"
#include "platform/mail/mail_transport.h"

#include <QString>

namespace deruriro::core {

// The settings of the SMTP sender. The password setting holds only the sealed text
// (platform/mail/sealed_secret.h); the encryption is "SSL" (the default: encrypted from the
// start), "STARTTLS" or "NONE".
inline constexpr QStringView kSmtpServerSetting = u"_xsmtpserver";
inline constexpr QStringView kSmtpPortSetting = u"_xsmtpport"; // 0 or missing: 465
inline constexpr QStringView kSmtpTlsSetting = u"_xsmtptls";
inline constexpr QStringView kSmtpAccountSetting = u"_xsmtpuser";
inline constexpr QStringView kSmtpPasswordSetting = u"_xsmtppwd";

// The server of the settings with their default account and sealed password.
mail::SmtpServer smtpServerFromSettings(const Settings& settings);

// The key file that seals the SMTP password: in the user's configuration folder, outside the
// program folder and every copy of it, so a copied settings file carries no usable password.
// Made readable by its owner only when the first password is sealed.
QString mailKeyFile();

// Each part only when it is not blank; all blank opens an empty compose window. A failure is the
// caller's to say (mailServiceMissing).
mail::ComposeResult zvmail(mail::ComposeWindow& window, const QString& recipient, const QString& subject,
                           const QString& text, const QString& attachment);

// What the callers of `zvmail` say when the compose window could not be shown.
Message mailServiceMissing();

// The attachments of an attachment text: names split at ';' (at most 99, ending at the first
// empty one), or the one name; each only when the file exists.
QStringList mailAttachments(const QString& attachments);

// Sends the message: the default account and password when the call gives no account; the body
// is HTML when it begins with "<HTML>" in any case. Shows "傳送成功" or "傳送失敗" itself and
// always returns true.
bool SendMailByGmail(const Settings& settings, MessageService& messages, mail::SmtpTransport& transport,
                     const QString& from, const QString& to, const QString& subject, const QString& body,
                     const QString& attachments, const QString& account = {}, const QString& password = {});

} // namespace deruriro::core
