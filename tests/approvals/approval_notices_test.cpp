// The notice mail after a sign-off: one message per signed document with an address, its exact
// subject and text per kind, one recipient and no copy, the status and completion messages, and
// the warning that replaces the completion when a notice did not go; once through the real SMTP
// transport to a local server.
#include "approvals_fixture.h"

#include "approvals/approval_chain.h"
#include "platform/mail/curl_smtp.h"
#include "support/smtp_test_server.h"

#include <QDir>

#include <algorithm>

namespace deruriro::approvals::testing {
namespace {

// Signs off loaded documents and checks the mail and messages that follow the save. A helper
// stores three documents, loads and ticks them and then clears the recorded messages, so the boxes
// and statuses a test reads come from its own sign-off. Whether a notice goes out depends on three
// things together: the row was signed, it holds an address, and the options allow sending. The
// last test sends through curl to a local server, while the others read a recording transport that
// can be told to refuse an address.
class ApprovalNoticeTest : public ApprovalTest {
protected:
    ApprovalNoticeTest()
    {
        options.sendsNotices = true;
        options.mailServer.host = u"mail.example.com"_qs;
        options.mailServer.account = u"office@example.com"_qs;
    }

    // Three documents loaded for A and ticked: N0001 ends its route at A, N0002 and N0003 go on to B.
    db::RowSet& loadThree(const KindDescriptor& kind, db::DataSession& screen)
    {
        db::RowSet& list = workList(kind, screen);
        // The days 1, 2 and 3 fix the row order, so a test can reach N0003 as row 2.
        store(kind, {u"N0001"_qs, {u"A"_qs}, {}, 1});
        store(kind, {u"N0002"_qs, {u"A"_qs, u"B"_qs}, {}, 2});
        store(kind, {u"N0003"_qs, {u"A"_qs, u"B"_qs}, {}, 3, u"Q99"_qs}); // an employee not on file
        // The ASSERT macros return without a value and do not compile in a function that returns a
        // reference, so a bad load throws, which fails the test before it goes on with a wrong
        // list.
        if (loadWorkList(kind, services(), u"A"_qs, list) != LoadOutcome::Loaded || list.rowCount() != 3)
            throw std::runtime_error("the three documents did not load");
        tickAll(list);
        messages.reset();
        return list;
    }
    db::RowSet& loadThree(const KindDescriptor& kind) { return loadThree(kind, session); }
};

TEST_P(ApprovalNoticeTest, EachSignedDocumentGoingOnGivesItsNextApproverOneNotice)
{
    // The body carries the number filled up with blanks to ten characters, N0002 and five blanks,
    // so the blanks before each line break belong to the expected text.
    const struct {
        DocumentKind kind;
        const char* subject; // of N0002
        const char* body;
    } cases[] = {
        {DocumentKind::Leave, "請假單:N0002,煩請簽核人員進行請假簽核處理",
         "簽核內容簡述:\r\n  請假單號:N0002     \r\n  員工名稱:王小明              "},
        {DocumentKind::OutsideWork, "外出單:N0002,煩請簽核人員進行外出簽核處理",
         "簽核內容簡述:\r\n  外出單號:N0002     \r\n  員工名稱:王小明              "},
        {DocumentKind::Overtime, "加班管理單:N0002,煩請簽核人員進行請假簽核處理",
         "簽核內容簡述:\r\n  加班管理單號:N0002     \r\n  員工名稱:王小明              "},
    };
    for (const auto& c : cases) {
        const KindDescriptor& kind = kindOf(c.kind);
        SCOPED_TRACE(kind.header.toStdString());
        transport.sent.clear();
        db::DataSession screen(*db);
        db::RowSet& list = loadThree(kind, screen);

        // The completion message ends with the working directory, which is noted before the
        // sign-off runs: /work would give a text ending in /work/.
        const QString before = QDir::currentPath();
        const SignOffResult result = signOff(kind, services(), options, u"A"_qs, day(9), list);
        // All three documents are signed, but N0001 ends its route at A and has nobody to notify,
        // which leaves two notices.
        EXPECT_EQ(result.notices.count, 2);
        ASSERT_EQ(transport.sent.size(), 2u);
        for (const mail::MailMessage& m : transport.sent) {
            EXPECT_EQ(m.to, QStringList{u"b@example.com"_qs});
            EXPECT_TRUE(m.bcc.isEmpty());
            EXPECT_EQ(m.from, u"office@example.com"_qs);
            EXPECT_TRUE(m.attachments.isEmpty());
        }
        EXPECT_EQ(transport.sent[0].subject, QString::fromUtf8(c.subject));
        EXPECT_EQ(transport.sent[0].body, QString::fromUtf8(c.body));
        EXPECT_EQ(transport.sent[1].subject, QString::fromUtf8(c.subject).replace(u"N0002"_qs, u"N0003"_qs));
        EXPECT_TRUE(transport.sent[1].body.endsWith(u"N0003     \r\n  員工名稱:"_qs)); // no name off file
        EXPECT_EQ(transport.servers[0].host, u"mail.example.com"_qs);

        ASSERT_EQ(messages.statuses().size(), 2);
        // Total and position are each right-aligned in five columns, so 2 appears as four blanks
        // and the digit.
        EXPECT_EQ(messages.statuses()[0].text, u"傳送郵件中,共    2筆/目前第    1筆"_qs);
        EXPECT_EQ(messages.statuses()[1].text, u"傳送郵件中,共    2筆/目前第    2筆"_qs);
        EXPECT_FALSE(messages.statuses()[0].wait);
        EXPECT_EQ(messages.boxTexts(),
                  QStringList({u"資料已更新完成"_qs, u"通知郵件傳送完成!"_qs + QDir::toNativeSeparators(before) + u'/'}));
        exec(u"DELETE FROM "_qs + db->qualifiedTable(u"VK"_qs, kind.header));
    }
}

TEST_P(ApprovalNoticeTest, NoAddressNoNoticeAndNoWord)
{
    const KindDescriptor& kind = kindOf(DocumentKind::Leave);
    db::RowSet& list = loadThree(kind);
    // The approver cleared the two addresses the load put in.
    for (int p = 0; p < list.rowCount(); ++p) {
        list.goTo(p);
        // An address of blanks only counts as none: the document is signed, and neither a mail nor
        // a warning follows.
        require(list.setValue("email", db::Value::character(u"   "_qs)));
    }
    signOff(kind, services(), options, u"A"_qs, day(9), list);
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"資料已更新完成"_qs});

    options.sendsNotices = false;
    // The leave table still holds N0001 to N0003 from the first half, so this half uses another
    // kind. Its rows keep B's address, which leaves the switched-off option as the only reason
    // that nothing is sent.
    db::RowSet& again = loadThree(kindOf(DocumentKind::OutsideWork));
    signOff(kindOf(DocumentKind::OutsideWork), services(), options, u"A"_qs, day(9), again);
    EXPECT_TRUE(transport.sent.empty());
}

// A row the sign-off left unsigned (the approver changed or cleared since the load) is not the
// next approver's yet, so nobody is asked to sign it.
TEST_P(ApprovalNoticeTest, OnlyADocumentTheSaveSignedGivesANotice)
{
    // B is on the route of N0002 and N0003, but A's slot before his is still unsigned, so his
    // signature fits no row; an empty signer fits none either. The save still succeeds with
    // nothing signed, and the addresses left in the rows must not lead to mail.
    for (const char* signer : {"B", ""}) {
        SCOPED_TRACE(signer);
        exec(u"DELETE FROM "_qs + db->qualifiedTable(u"VK"_qs, u"SREST"_qs));
        db::DataSession screen(*db);
        db::RowSet& list = loadThree(kindOf(DocumentKind::Leave), screen);
        const SignOffResult result =
            signOff(kindOf(DocumentKind::Leave), services(), options, QString::fromLatin1(signer), day(9), list);
        EXPECT_EQ(result.outcome, SignOffOutcome::Saved);
        EXPECT_TRUE(result.signedNumbers.empty());
        EXPECT_TRUE(transport.sent.empty());
        EXPECT_EQ(messages.boxTexts(), QStringList{u"資料已更新完成"_qs});
    }
}

TEST_P(ApprovalNoticeTest, ANoticeThatDidNotGoIsNamedInsteadOfTheCompletion)
{
    const KindDescriptor& kind = kindOf(DocumentKind::Leave);
    db::RowSet& list = loadThree(kind);
    list.goTo(2); // N0003: its address edited to one the server refuses
    // The blanks around the address must not matter: the refusal is set for the address without
    // them and still has to apply.
    require(list.setValue("email", db::Value::character(u" nobody@example.com "_qs)));
    transport.refuse = u"nobody@example.com"_qs;
    signOff(kind, services(), options, u"A"_qs, day(9), list);
    // The transport records attempts, so the two entries are N0002 and the refused N0003; N0001
    // has no address.
    EXPECT_EQ(transport.sent.size(), 2u); // the others still go
    ASSERT_EQ(messages.boxes().size(), 2);
    EXPECT_EQ(messages.boxes()[1].kind, core::MessageKind::Stop);
    EXPECT_EQ(messages.boxes()[1].text, u"下列單據的通知郵件未送出:\nN0003:550 5.1.1 mailbox unavailable"_qs);

    // Without a server nothing is tried, and every document is named.
    options.mailServer.host.clear();
    transport.sent.clear();
    db::RowSet& outside = loadThree(kindOf(DocumentKind::OutsideWork));
    signOff(kindOf(DocumentKind::OutsideWork), services(), options, u"A"_qs, day(9), outside);
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_TRUE(messages.statuses().isEmpty());
    // Each document that should have had a notice gets its own line with the reason. N0001 is not
    // listed, since nobody comes after A on its route.
    EXPECT_EQ(messages.boxTexts().value(1),
              u"下列單據的通知郵件未送出:\nN0002:未設定郵件伺服器\nN0003:未設定郵件伺服器"_qs);
}

TEST_P(ApprovalNoticeTest, ANoticeReachesAnSmtpServerIntactAndARefusalIsNamed)
{
    const KindDescriptor& kind = kindOf(DocumentKind::Leave);
    db::RowSet& list = workList(kind);
    store(kind, {u"S0001"_qs, {u"A"_qs, u"B"_qs}});
    ASSERT_EQ(loadWorkList(kind, services(), u"A"_qs, list), LoadOutcome::Loaded);
    tickAll(list);

    mail::testing::SmtpTestServer server;
    ASSERT_NE(server.port(), 0);
    options.mailServer = {u"127.0.0.1"_qs, server.port(), mail::SmtpTls::None, u"office@example.com"_qs, {}, false};
    mail::CurlSmtpTransport smtp;
    signOff(kind, {*db, messages, smtp}, options, u"A"_qs, day(9), list);
    server.finish();
    // The exact match shows that B is a recipient, and the count of all RCPT commands shows that
    // there is no other, such as a hidden copy.
    EXPECT_EQ(server.commands.count("RCPT TO:<b@example.com>"), 1);
    EXPECT_EQ(std::count_if(server.commands.begin(), server.commands.end(),
                            [](const QByteArray& c) { return c.startsWith("RCPT"); }),
              1);
    const auto message = mail::testing::parsePart(server.data);
    // Non-ASCII subjects travel as encoded words in a mail header, so the subject is decoded
    // before it is compared.
    EXPECT_EQ(mail::testing::decodedWords(message.header("subject")), u"請假單:S0001,煩請簽核人員進行請假簽核處理"_qs);
    const auto parts = mail::testing::mimeParts(message);
    ASSERT_FALSE(parts.isEmpty());
    EXPECT_EQ(QString::fromUtf8(parts[0].body),
              u"簽核內容簡述:\r\n  請假單號:S0001     \r\n  員工名稱:王小明              "_qs);
    EXPECT_TRUE(messages.boxTexts().last().startsWith(u"通知郵件傳送完成!"_qs));

    store(kind, {u"S0002"_qs, {u"A"_qs, u"B"_qs}});
    // S0001 already has A's signature and no longer loads for him, so this list holds S0002 alone
    // and the warning can name only that.
    ASSERT_EQ(loadWorkList(kind, services(), u"A"_qs, list), LoadOutcome::Loaded);
    tickAll(list);
    mail::testing::SmtpTestServer refusing("RCPT", "550 5.1.1 mailbox unavailable");
    options.mailServer.port = refusing.port();
    messages.reset();
    signOff(kind, {*db, messages, smtp}, options, u"A"_qs, day(9), list);
    refusing.finish();
    const QString warning = messages.boxTexts().last();
    // Only the start of the warning and the reply code are compared, because the wording after the
    // number comes from the real transport.
    EXPECT_TRUE(warning.startsWith(u"下列單據的通知郵件未送出:\nS0002:"_qs)) << warning.toStdString();
    EXPECT_TRUE(warning.contains(u"550"_qs)) << warning.toStdString();
}

DERURIRO_ON_EVERY_ENGINE(ApprovalNoticeTest);

} // namespace
} // namespace deruriro::approvals::testing
