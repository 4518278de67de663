// `addmail`'s send with a fake compose window and SMTP transport: the window or the server by
// 5:163, no attachment when the box is blank, blanks dropped but in the text, the one failure message.
#include "unreached/single_mail.h"

#include "core/mail_senders.h"
#include "core/mark_catalogue.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

// Checks sendSingleMail with a compose window and an SMTP transport that record what they are
// given and send nothing. The fixture's send() sets the window mark and then makes the call, so
// each test picks the route per call and sees from the two records which one was used. A test
// makes a route fail through compose.ok or transport.failure. No value returned means the mail
// went out; a message means it did not.
class FakeWindow : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft& draft) override
    {
        drafts.push_back(draft);
        return {ok, {}};
    }
    std::vector<mail::MailDraft> drafts;
    bool ok = true;
};

// Keeps the host beside the message, so a test can see that the server from the settings reached
// the transport. Its answer is a success until a test fills failure.
class FakeTransport : public mail::SmtpTransport {
public:
    std::optional<mail::SendFailure> send(const mail::SmtpServer& server, const mail::MailMessage& message) override
    {
        servers.push_back(server.host);
        messages.push_back(message);
        return failure;
    }
    QStringList servers;
    std::vector<mail::MailMessage> messages;
    std::optional<mail::SendFailure> failure;
};

class SingleMailTest : public ::testing::Test {
protected:
    SingleMailTest()
    {
        // A server is set from the start, so the window mark alone decides the route until a test
        // blanks this setting.
        settings.set(core::kSmtpServerSetting, u"smtp.example.com"_qs);
        QFile f(attachment());
        // The attachment has to exist on disk, as a path to a missing file makes the send fail.
        // The file is closed, and its text written out, when f goes out of scope.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("report");
    }
    QString attachment() const { return folder.file(u"report.pdf"_qs); }
    std::optional<core::Message> send(bool window, const SingleMail& m)
    {
        settings.setMark(core::Mark::MailWindowShown, window ? u"1" : u"0");
        return sendSingleMail(settings, compose, transport, m);
    }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    FakeWindow compose;
    FakeTransport transport;
};

TEST_F(SingleMailTest, TheSettingChoosesTheWindowOrTheServerAndOnlyTheTextKeepsItsBlanks)
{
    // Each field has blanks around it; the text also ends in a line break, which must survive with
    // its blanks.
    const SingleMail m{u"  amy@example.com "_qs, u" 月報 "_qs, u"  "_qs + attachment() + u" "_qs, u"  內容 \n"_qs};
    EXPECT_FALSE(send(true, m).has_value());
    ASSERT_EQ(compose.drafts.size(), 1u);
    EXPECT_EQ(compose.drafts[0].recipient, u"amy@example.com"_qs);
    EXPECT_EQ(compose.drafts[0].subject, u"月報"_qs);
    EXPECT_EQ(compose.drafts[0].attachment, attachment());
    EXPECT_EQ(compose.drafts[0].text, u"  內容 \n"_qs);
    EXPECT_TRUE(transport.messages.empty());

    EXPECT_FALSE(send(false, m).has_value());
    ASSERT_EQ(transport.messages.size(), 1u);
    EXPECT_EQ(transport.servers, QStringList{u"smtp.example.com"_qs});
    EXPECT_EQ(transport.messages[0].to, QStringList{u"amy@example.com"_qs});
    EXPECT_EQ(transport.messages[0].subject, u"月報"_qs);
    EXPECT_EQ(transport.messages[0].body, u"  內容 \n"_qs);
    EXPECT_EQ(transport.messages[0].attachments, QStringList{attachment()});
    EXPECT_TRUE(transport.messages[0].bcc.isEmpty()); // the sender gets no copy
    // Still the one draft from the first call: the server route opened no window.
    EXPECT_EQ(compose.drafts.size(), 1u);

    // A path of blanks counts as no attachment, not as a file that cannot be found.
    EXPECT_FALSE(send(false, {u"amy@example.com"_qs, u"s"_qs, u"   "_qs, u"t"_qs}).has_value());
    EXPECT_TRUE(transport.messages.back().attachments.isEmpty());
}

TEST_F(SingleMailTest, EveryFailureIsTheOneMessage)
{
    const QString missing = core::mailServiceMissing().text;
    const SingleMail m{u"amy@example.com"_qs, u"s"_qs, {}, u"t"_qs};
    compose.ok = false;
    // A send that goes through gives an empty Message here, so a failure that goes unreported
    // shows up as differing text.
    EXPECT_EQ(send(true, m).value_or(core::Message{}).text, missing);
    transport.failure = mail::SendFailure{};
    EXPECT_EQ(send(false, m).value_or(core::Message{}).text, missing);
    // Cleared so that the missing attachment is the only cause of the next failure.
    transport.failure.reset();
    EXPECT_EQ(send(false, {u"amy@example.com"_qs, u"s"_qs, folder.file(u"gone.pdf"_qs), u"t"_qs}).value_or(core::Message{}).text,
              missing);
    // A server name of one blank counts as no server. The transport would succeed by now, so the
    // failure comes from the setting.
    settings.set(core::kSmtpServerSetting, u" "_qs);
    EXPECT_EQ(send(false, m).value_or(core::Message{}).text, missing);
    EXPECT_EQ(core::mailServiceMissing().kind, core::MessageKind::Stop);
}

} // namespace
} // namespace deruriro::unreached
