/*
 * Prepares mail from settings and caller input and passes it to a compose window or an SMTP
 * transport. SendMailByGmail takes the server from smtpServerFromSettings, lets a given account
 * replace the stored one, collects the attachments that exist, sends, and shows the outcome
 * through the message service. zvmail instead fills a compose window and returns its result. The
 * transport is a parameter, so noMailTransport can stand in where no mail is to leave.
 */
#include "core/mail_senders.h"

#include "core/services.h"
#include "core/utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace deruriro::core {

mail::SmtpServer smtpServerFromSettings(const Settings& settings)
{
    mail::SmtpServer server;
    server.host = settings.text(kSmtpServerSetting).trimmed();
    const int port = int(settings.number(kSmtpPortSetting));
    // A missing, zero or negative port becomes 465, the usual port for implicit TLS, which is also
    // the mode chosen below for a blank or unknown TLS setting.
    server.port = port > 0 ? port : 465;
    const QString tls = settings.text(kSmtpTlsSetting).trimmed().toUpper();
    server.tls = tls == u"STARTTLS" ? mail::SmtpTls::StartTls : tls == u"NONE" ? mail::SmtpTls::None : mail::SmtpTls::Implicit;
    server.account = settings.text(kSmtpAccountSetting).trimmed();
    server.password = settings.text(kSmtpPasswordSetting).trimmed();
    // A password from the settings is marked as sealed; an empty one is not, as there is nothing
    // to unseal.
    server.passwordSealed = !server.password.isEmpty();
    return server;
}

// Only composes the path; neither the folder nor the file is created here.
QString mailKeyFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(u"smtp-password.key"_qs);
}

namespace {

class NoMailTransport final : public mail::SmtpTransport {
public:
    std::optional<mail::SendFailure> send(const mail::SmtpServer&, const mail::MailMessage&) override
    {
        return mail::SendFailure{0, u"transport"_qs, u"no mail transport in this run"_qs};
    }
};

} // namespace

mail::SmtpTransport& noMailTransport()
{
    // The transport holds no data, so one static object serves all callers and the returned
    // reference stays valid.
    static NoMailTransport none;
    return none;
}

mail::ComposeResult zvmail(mail::ComposeWindow& window, const QString& recipient, const QString& subject,
                           const QString& text, const QString& attachment)
{
    // Blank arguments become null strings; others are passed on with their surrounding blanks
    // intact.
    auto given = [](const QString& s) { return s.trimmed().isEmpty() ? QString() : s; };
    return window.compose({given(recipient), given(subject), given(text), given(attachment)});
}

Message mailServiceMissing()
{
    return {MessageKind::Stop,
            QCoreApplication::translate("core::mail_senders", "電子郵件服務程式未安裝完整,請洽硬體資訊人員")};
}

QStringList mailAttachments(const QString& attachments)
{
    QStringList files;
    if (attachments.isEmpty())
        return files;
    // Without a semicolon the whole text is one file name. A name that is no existing file is left
    // out without an error, here and in the loop.
    if (!attachments.contains(u';'))
        return QFileInfo(attachments.trimmed()).isFile() ? QStringList{attachments.trimmed()} : files;
    for (const QString& part : M_Carray(attachments, u";"_qs, 99)) {
        const QString name = part.trimmed();
        // The first blank part ends the list, so names after it are not read.
        if (name.isEmpty())
            break;
        if (QFileInfo(name).isFile())
            files << name;
    }
    return files;
}

bool SendMailByGmail(const Settings& settings, MessageService& messages, mail::SmtpTransport& transport,
                     const QString& from, const QString& to, const QString& subject, const QString& body,
                     const QString& attachments, const QString& account, const QString& password)
{
    mail::SmtpServer server = smtpServerFromSettings(settings);
    // Account and password are replaced together. The caller's password is plain, so the sealed
    // mark set from the settings has to be cleared.
    if (!account.trimmed().isEmpty()) {
        server.account = account.trimmed();
        server.password = password;
        server.passwordSealed = false;
    }
    mail::MailMessage message;
    message.from = from.trimmed();
    message.to = {to.trimmed()};
    // The sender gets a blind copy of each mail sent this way.
    message.bcc = {from.trimmed()};
    message.subject = subject;
    message.body = body;
    // Only the first six characters decide: a body with a leading blank, or with attributes in its
    // opening tag, is sent as plain text.
    message.html = body.left(6).compare(u"<HTML>", Qt::CaseInsensitive) == 0;
    message.attachments = mailAttachments(attachments);

    BoxRequest box;
    if (const std::optional<mail::SendFailure> failure = transport.send(server, message)) {
        box.kind = MessageKind::Stop;
        box.icon = MessageIcon::Stop;
        box.title = QCoreApplication::translate("core::mail_senders", "傳送失敗");
        box.text = QCoreApplication::translate("core::mail_senders", "錯誤代號: %1\n錯誤行號: %2\n錯誤訊息: %3")
                       .arg(QString::number(failure->code), failure->place, failure->message);
    } else {
        box.kind = MessageKind::Information;
        box.icon = MessageIcon::Information;
        box.title = QCoreApplication::translate("core::mail_senders", "傳送成功");
        box.text = QCoreApplication::translate("core::mail_senders", "郵件已傳送成功至\n%1").arg(to.trimmed());
    }
    messages.ask(box);
    return true;
}

} // namespace deruriro::core
