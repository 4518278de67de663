// SMTP sends reaching a local test server: what the server was told (envelope, authentication) and
// the message it received (headers, the body, the attachments as MIME parts, the subject as UTF-8
// encoded words), through the transport alone and through the sender of the settings.
#include "core/mail_senders.h"
#include "core/scripted_messages.h"
#include "platform/mail/curl_smtp.h"
#include "platform/mail/sealed_secret.h"
#include "support/smtp_test_server.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::mail {
namespace {

using testing::decodedWords;
using testing::mimeParts;
using testing::parsePart;
using testing::SmtpTestServer;

// Settings for reaching the test server without encryption. The port is copied from the server, so
// the server has to exist first.
SmtpServer local(const SmtpTestServer& server)
{
    SmtpServer s;
    s.host = u"127.0.0.1"_qs;
    s.port = server.port();
    s.tls = SmtpTls::None;
    return s;
}

TEST(SmtpSend, TheServerReceivesEnvelopeHeadersBodyAndAttachments)
{
    deruriro::testing::TempFolder folder;
    // The length is given because the bytes hold a NUL, where a plain C string would end: 9 for
    // the first line, 3 control bytes and 7 for " binary" make 19.
    const QByteArray pdf("%PDF-1.4\n\x00\x01\x02 binary", 19);
    const QString report = folder.write("出勤報表.pdf", pdf);
    // SMTP ends a message at a line holding a single dot, so a leading dot has to be escaped on
    // the way and restored on arrival. This file and the lone dot in the body below check both
    // ends of that.
    const QString notes = folder.write("notes.txt", ".a line starting with a dot\r\n");

    SmtpTestServer server;
    ASSERT_NE(server.port(), 0);
    SmtpServer to = local(server);
    to.account = u"clerk@example.com"_qs;
    to.password = u"s3cret pass"_qs;
    MailMessage m;
    m.from = u"clerk@example.com"_qs;
    m.to = {u"boss@example.com"_qs};
    // The blind copy goes to the sender's own address, which lets the checks tell it from the
    // ordinary recipient.
    m.bcc = {u"clerk@example.com"_qs};
    m.subject = u"一月份出勤報表 January attendance report for every department of the company"_qs;
    m.body = u"附件為出勤報表。\n.\nThe dot line above stays."_qs;
    m.attachments = {report, notes};
    const std::optional<SendFailure> failure = CurlSmtpTransport().send(to, m);
    // send returns when the exchange is over, so the server answers alongside it. What the server
    // recorded is read after finish.
    server.finish();
    ASSERT_FALSE(failure) << failure->message.toStdString();

    // The PLAIN login is a NUL, the account, a NUL and the password: 1 + 17 + 1 + 11 = 30 bytes,
    // counted by hand because of the NULs.
    EXPECT_EQ(server.authPlain, QByteArray("\0clerk@example.com\0s3cret pass", 30));
    EXPECT_TRUE(server.commands.contains("MAIL FROM:<clerk@example.com>"));
    EXPECT_EQ(server.commands.count("RCPT TO:<boss@example.com>"), 1);
    EXPECT_EQ(server.commands.count("RCPT TO:<clerk@example.com>"), 1); // the blind copy

    const auto message = parsePart(server.data);
    EXPECT_EQ(message.header("from"), "clerk@example.com");
    EXPECT_EQ(message.header("to"), "boss@example.com");
    EXPECT_TRUE(message.header("bcc").isEmpty());
    // A blind recipient belongs in the envelope alone. The raw data is searched too, in case the
    // line stands somewhere other than the parsed headers.
    EXPECT_FALSE(server.data.contains("Bcc:"));
    EXPECT_TRUE(message.header("subject").startsWith("=?UTF-8?B?"));
    EXPECT_EQ(decodedWords(message.header("subject")), m.subject);
    EXPECT_FALSE(message.header("date").isEmpty());
    EXPECT_EQ(message.header("mime-version"), "1.0");
    EXPECT_TRUE(message.header("content-type").startsWith("multipart/mixed"));

    const auto parts = mimeParts(message);
    // The body comes first, then the attachments in the order of the list; the indexes below rely
    // on it.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].header("content-type"), "text/plain; charset=utf-8");
    // Mail lines end in CR LF, so the body's bare line feeds arrive changed and the expected text
    // is converted to match.
    EXPECT_EQ(QString::fromUtf8(parts[0].body), QString(m.body).replace(u"\n"_qs, u"\r\n"_qs));
    EXPECT_TRUE(parts[1].header("content-disposition").contains("attachment"));
    const QByteArray disposition = parts[1].header("content-disposition");
    const qsizetype name = disposition.indexOf("filename=\"");
    ASSERT_GE(name, 0);
    // The 10 skips filename=" and chopped(1) drops the closing quote, which works as long as the
    // file name is the last parameter of the header.
    EXPECT_EQ(decodedWords(disposition.mid(name + 10).chopped(1)), "出勤報表.pdf");
    EXPECT_EQ(parts[1].body, pdf);
    EXPECT_EQ(parts[2].body, ".a line starting with a dot\r\n");
}

TEST(SmtpSend, AHeaderTextCannotStartAHeaderOfItsOwn)
{
    EXPECT_EQ(encodedHeaderText("Report 2024"), "Report 2024");
    const QByteArray injected = encodedHeaderText("Hi\r\nBcc: spy@example.com");
    EXPECT_FALSE(injected.contains('\n'));
    EXPECT_FALSE(injected.contains('\r'));
    // CR and LF each turn into a blank, which is why two blanks follow "Hi". The rest stays as
    // harmless text inside the same header.
    EXPECT_EQ(decodedWords(injected), "Hi  Bcc: spy@example.com");
    // A long text is cut into words between characters, never inside one.
    const QString long_ = QString(40, u'報');
    const QByteArray words = encodedHeaderText(long_);
    // Forty characters of three UTF-8 bytes are 120 bytes, or 160 in base64, while one encoded
    // word may have at most 75 characters.
    EXPECT_GT(words.count("=?UTF-8?B?"), 1);
    EXPECT_EQ(decodedWords(words), long_);

    MailMessage m;
    m.from = u"a@example.com"_qs;
    // Put between angle brackets, this address would close the first command and begin a second
    // RCPT TO.
    m.to = {u"b@example.com>\r\nRCPT TO:<c@example.com"_qs};
    const auto refused = CurlSmtpTransport().send({}, m);
    ASSERT_TRUE(refused);
    // The place is "address" and not "send": the refusal is about the address itself, and no test
    // server takes part.
    EXPECT_EQ(refused->place, "address");
}

TEST(SmtpSend, ARefusalComesBackWithTheServersWordAndNeverThePassword)
{
    // The server answers the RCPT command with this reply in place of an acceptance.
    SmtpTestServer server("RCPT", "550 5.1.1 mailbox unavailable");
    SmtpServer to = local(server);
    to.account = u"clerk"_qs;
    to.password = u"hunter2"_qs;
    MailMessage m;
    m.from = u"clerk@example.com"_qs;
    m.to = {u"nobody@example.com"_qs};
    const std::optional<SendFailure> failure = CurlSmtpTransport().send(to, m);
    server.finish();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->code, 0);
    EXPECT_EQ(failure->place, "send");
    EXPECT_TRUE(failure->message.contains("550")) << failure->message.toStdString();
    EXPECT_FALSE(failure->message.contains("hunter2"));
    // With its one recipient refused, the send must stop before any message text is handed over.
    EXPECT_TRUE(server.data.isEmpty());
}

// The sender of the settings: its server, account and sealed password, the blind copy to the
// sender, the HTML body, the attachment list and its own message box.
TEST(SmtpSend, SendMailByGmailSendsWithTheSettingsServerAndSealedPassword)
{
    deruriro::testing::TempFolder folder;
    // The path goes both to sealSecret and to the transport, since a text sealed under one key
    // file does not open with another.
    const QString key = folder.file("keys/mail.key");
    const SecretResult sealed = sealSecret(u"p@ss 密碼"_qs, key);
    ASSERT_TRUE(sealed.ok) << sealed.detail.toStdString();
    const QString a = folder.write("a.txt", "first");
    const QString b = folder.write("b.txt", "second");

    SmtpTestServer server;
    core::Settings settings;
    settings.set(core::kSmtpServerSetting, core::SettingValue(u"127.0.0.1"_qs));
    settings.set(core::kSmtpPortSetting, core::SettingValue(int(server.port())));
    settings.set(core::kSmtpTlsSetting, core::SettingValue(u"none"_qs));
    settings.set(core::kSmtpAccountSetting, core::SettingValue(u"office"_qs));
    settings.set(core::kSmtpPasswordSetting, core::SettingValue(sealed.value));
    core::ScriptedMessages messages;
    // The settings carry the sealed text only. The transport is given the key file, and the login
    // checked below shows the password was opened on the way.
    CurlSmtpTransport transport(key);
    EXPECT_TRUE(core::SendMailByGmail(settings, messages, transport, "office@example.com", "boss@example.com",
                                      "月報", "<html><body>報表</body></html>", a + ";;" + b));
    server.finish();

    // "\0office\0" is 8 bytes, and the password follows as UTF-8 without a closing NUL.
    EXPECT_EQ(server.authPlain, QByteArray("\0office\0", 8) + u"p@ss 密碼"_qs.toUtf8());
    EXPECT_TRUE(server.commands.contains("RCPT TO:<office@example.com>"));
    const auto parts = mimeParts(parsePart(server.data));
    ASSERT_EQ(parts.size(), 2); // the body and the first file: the empty name ends the list
    // This sender marks its body as HTML, where the plain message of the first test went out as
    // text/plain.
    EXPECT_EQ(parts[0].header("content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(parts[1].body, "first");
    // A successful send tells the user exactly once.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].title, "傳送成功");
    EXPECT_EQ(messages.boxes()[0].text, "郵件已傳送成功至\nboss@example.com");
}

} // namespace
} // namespace deruriro::mail
