// The rules of the mail senders over recording fakes of the compose window and the SMTP server:
// the server, account and sealed password of the settings, the blind copy to the sender, the HTML
// body, the attachment list, and the boxes that say how a send went.
#include "core/mail_senders.h"
#include "core/scripted_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

// Stands in for the SMTP server without any network. Each send adds one entry to both lists, so
// the same index in `servers` and `messages` belongs to one send.
class RecordingTransport : public mail::SmtpTransport {
public:
    std::optional<mail::SendFailure> send(const mail::SmtpServer& server, const mail::MailMessage& message) override
    {
        // Recorded before the answer is given, so a send that is made to fail leaves its entry
        // too.
        servers.push_back(server);
        messages.push_back(message);
        return answer;
    }
    std::vector<mail::SmtpServer> servers;
    std::vector<mail::MailMessage> messages;
    // Empty means the send succeeded. Once set, it is the answer to every later send until a test
    // changes it.
    std::optional<mail::SendFailure> answer;
};

TEST(MailSenders, TheServerComesFromTheSettings)
{
    // Port 0 stands for "not set" and becomes 465. The encryption word is compared without outer
    // blanks and in any case, so " NONE " counts as none. An unknown word must not switch
    // encryption off.
    const struct {
        const char* name;
        QString tls;
        int port;
        mail::SmtpTls expectedTls;
        int expectedPort;
    } cases[] = {
        {"nothing set: encrypted from the start on 465", "", 0, mail::SmtpTls::Implicit, 465},
        {"STARTTLS in any case", "starttls", 587, mail::SmtpTls::StartTls, 587},
        {"no encryption", " NONE ", 25, mail::SmtpTls::None, 25},
        {"an unknown word stays encrypted", "yes", 0, mail::SmtpTls::Implicit, 465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        // The blanks around the host are there to be trimmed, as the expectation below shows.
        settings.set(kSmtpServerSetting, SettingValue(u" smtp.example.com "_qs));
        settings.set(kSmtpTlsSetting, SettingValue(c.tls));
        settings.set(kSmtpPortSetting, SettingValue(c.port));
        settings.set(kSmtpAccountSetting, SettingValue(u"office"_qs));
        // The stored password is handed on exactly as it stands and marked as sealed. Reading the
        // settings does not open it.
        settings.set(kSmtpPasswordSetting, SettingValue(u"sealed:1:abc"_qs));
        const mail::SmtpServer s = smtpServerFromSettings(settings);
        EXPECT_EQ(s.host, "smtp.example.com");
        EXPECT_EQ(s.tls, c.expectedTls);
        EXPECT_EQ(s.port, c.expectedPort);
        EXPECT_EQ(s.account, "office");
        EXPECT_EQ(s.password, "sealed:1:abc");
        EXPECT_TRUE(s.passwordSealed);
    }
}

TEST(MailSenders, SendMailByGmailUsesTheDefaultAccountUnlessTheCallGivesOne)
{
    Settings settings;
    settings.set(kSmtpAccountSetting, SettingValue(u"office"_qs));
    settings.set(kSmtpPasswordSetting, SettingValue(u"sealed:1:abc"_qs));
    ScriptedMessages messages;
    RecordingTransport transport;
    EXPECT_TRUE(SendMailByGmail(settings, messages, transport, "a@example.com", "b@example.com", "s", "t", ""));
    // An account given in the call brings its own password, which is plain text. The sealed mark
    // must then be false, or the transport would be told to treat "my pass" as sealed.
    EXPECT_TRUE(SendMailByGmail(settings, messages, transport, "a@example.com", "b@example.com", "s", "t", "", "me",
                                "my pass"));
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(transport.servers.size(), 2u);
    EXPECT_EQ(transport.servers[0].account, "office");
    EXPECT_TRUE(transport.servers[0].passwordSealed);
    EXPECT_EQ(transport.servers[1].account, "me");
    EXPECT_EQ(transport.servers[1].password, "my pass");
    EXPECT_FALSE(transport.servers[1].passwordSealed);
    // The sender always receives a blind copy.
    for (const mail::MailMessage& m : transport.messages) {
        EXPECT_EQ(m.from, "a@example.com");
        EXPECT_EQ(m.to, QStringList{"b@example.com"});
        EXPECT_EQ(m.bcc, QStringList{"a@example.com"});
    }
}

TEST(MailSenders, ABodyBeginningWithTheHtmlTagInAnyCaseIsHtml)
{
    // The complete tag has to stand at the very first character. A leading blank, a cut-off tag or
    // text before it makes the mail plain, and so does an empty body.
    const struct {
        const char* body;
        bool html;
    } cases[] = {{"<HTML><body>x</body></HTML>", true}, {"<html>x", true}, {"<Html>", true},
                 {" <html>x", false}, {"<htm>", false}, {"text <HTML>", false}, {"", false}};
    for (const auto& c : cases) {
        ScriptedMessages messages;
        RecordingTransport transport;
        EXPECT_TRUE(SendMailByGmail({}, messages, transport, "a@x.com", "b@x.com", "s", c.body, ""));
        // at() throws when nothing was recorded, where an index into the empty list would be
        // undefined.
        EXPECT_EQ(transport.messages.at(0).html, c.html) << c.body;
    }
}

TEST(MailSenders, AttachmentsAreSplitAtSemicolonsUpToTheFirstEmptyNameAndMustExist)
{
    // Real files are needed because names are kept only when the file exists. `missing` is just a
    // path in the same folder, with no file written to it.
    deruriro::testing::TempFolder folder;
    const QString a = folder.write("a.txt", "a");
    const QString b = folder.write("b.txt", "b");
    const QString missing = folder.file("missing.txt");
    // Two different rules meet here. A name whose file does not exist is passed over and the list
    // goes on, while an empty or blank name ends it: with "a;;b" the second file is never reached,
    // although it exists.
    const struct {
        const char* name;
        QString text;
        QStringList files;
    } cases[] = {
        {"one file", a, {a}},
        {"one missing file", missing, {}},
        {"two files", a + ";" + b, {a, b}},
        {"two semicolons end the list", a + ";;" + b, {a}},
        {"a missing file is skipped", missing + ";" + b, {b}},
        {"a blank name ends the list too", a + "; ;" + b, {a}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mailAttachments(c.text), c.files) << c.name;
}

TEST(MailSenders, TheBoxesSayHowTheSendWent)
{
    ScriptedMessages messages;
    RecordingTransport transport;
    // The recipient has blanks around it, and the box is expected to name it without them.
    EXPECT_TRUE(SendMailByGmail({}, messages, transport, "a@x.com", " b@x.com ", "s", "t", ""));
    // Set between the two sends, so that the first box reports success and the second this
    // failure.
    transport.answer = mail::SendFailure{67, u"send"_qs, u"Login denied"_qs};
    // Returns true although the send failed. The result therefore does not tell a caller whether
    // the mail went out; only the box does.
    EXPECT_TRUE(SendMailByGmail({}, messages, transport, "a@x.com", "b@x.com", "s", "t", ""));
    ASSERT_EQ(messages.boxes().size(), 2);
    const auto& sent = messages.boxes()[0];
    EXPECT_EQ(sent.title, "傳送成功");
    EXPECT_EQ(sent.text, "郵件已傳送成功至\nb@x.com");
    EXPECT_EQ(sent.icon, MessageIcon::Information);
    const auto& failed = messages.boxes()[1];
    EXPECT_EQ(failed.title, "傳送失敗");
    // The three fields of the failure fill the three lines in their order, so the step name "send"
    // stands on the line labelled 錯誤行號.
    EXPECT_EQ(failed.text, "錯誤代號: 67\n錯誤行號: send\n錯誤訊息: Login denied");
    EXPECT_EQ(failed.kind, MessageKind::Stop);
    EXPECT_EQ(failed.icon, MessageIcon::Stop);
}

// Keeps each draft instead of opening a window. It returns a default ComposeResult, which the test
// below relies on being ok.
class RecordingWindow : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft& draft) override
    {
        drafts.push_back(draft);
        return {};
    }
    std::vector<mail::MailDraft> drafts;
};

TEST(MailSenders, ZvmailLeavesBlankPartsOut)
{
    RecordingWindow window;
    // Blanks and a tab alone count as nothing entered. The window still opens once, with the
    // subject as the only part filled in.
    ASSERT_TRUE(zvmail(window, "  ", "月報", " ", "\t").ok);
    ASSERT_EQ(window.drafts.size(), 1u);
    EXPECT_TRUE(window.drafts[0].recipient.isEmpty());
    EXPECT_EQ(window.drafts[0].subject, "月報");
    EXPECT_TRUE(window.drafts[0].text.isEmpty());
    EXPECT_TRUE(window.drafts[0].attachment.isEmpty());
}

} // namespace
} // namespace deruriro::core
