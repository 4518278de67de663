// The batch mail to employees: the query on both engines (the postcode equal with trailing blanks
// aside, the address piece literal), the refill of a typed number that never reaches SALES, the
// select-all rule, and the send (rows dropped, the status lines, one message per row with the
// text in CR LF, a refused recipient named while the others go, no server told without a try),
// once through the tests' own SMTP server.
#include "modules/batch_mail.h"

#include "core/scripted_messages.h"
#include "personnel/work_tables.h"
#include "platform/db/data_session.h"
#include "platform/mail/curl_smtp.h"
#include "punches/store_fixture.h"
#include "support/smtp_test_server.h"

#include <gtest/gtest.h>

namespace deruriro::modules {
namespace {

using punches::testing::C;
using punches::testing::require;

// Records each message; refuses the addresses it is told to.
class RecordingTransport : public mail::SmtpTransport {
public:
    // The message is recorded before the refusal is decided, so sent counts attempts, not
    // deliveries. Only the first recipient is compared, and value(0) yields an empty string when
    // there is none.
    std::optional<mail::SendFailure> send(const mail::SmtpServer&, const mail::MailMessage& message) override
    {
        sent.push_back(message);
        if (refused.contains(message.to.value(0)))
            return mail::SendFailure{550, u"RCPT"_qs, u"550 5.1.1 mailbox unavailable"_qs};
        return std::nullopt;
    }
    std::vector<mail::MailMessage> sent;
    QStringList refused;
};

class BatchMailTest : public punches::testing::StoreTest {
protected:
    BatchMailTest()
    {
        // The rows differ where the filters must tell them apart: postcode 1001 begins with 100,
        // E3 has neither an address nor a department listed in DEPT, and E1 and E4 share D1.
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "tel", "add2", "email", "areacode"},
            {{C(u"E1"_qs), C(u"王小明"_qs), C(u"D1"_qs), C(u"02-1"_qs), C(u"台北市中山路1號"_qs), C(u"e1@example.com"_qs), C(u"100"_qs)},
             {C(u"E2"_qs), C(u"李四"_qs), C(u"D2"_qs), C(u""_qs), C(u"新北市板橋區Abc路"_qs), C(u"e2@example.com"_qs), C(u"1001"_qs)},
             {C(u"E3"_qs), C(u"張三"_qs), C(u"D9"_qs), C(u""_qs), C(u"台北市中正路"_qs), C(u""_qs), C(u"100"_qs)},
             {C(u"E4"_qs), C(u"陳五"_qs), C(u"D1"_qs), C(u""_qs), C(u"台中市"_qs), C(u"e4@example.com"_qs), C(u"400"_qs)}});
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C(u"D1"_qs), C(u"一課"_qs)}, {C(u"D2"_qs), C(u"二課"_qs)}});
        const db::Result<std::vector<db::FieldDef>> fields = batchMailFields(*db);
        require(fields ? db::Status() : db::Status(fields.error()));
        // The fill callback inserts nothing, so the grid starts empty and gets its rows from
        // queryBatchMail.
        db::Result<db::RowSet*> made = personnel::makeWorkTable(
            session, db::TableDef{u"mailgrid"_qs, *fields, {}}, [](db::RowInserter&, db::Transaction&) { return db::Status(); });
        require(made ? db::Status() : db::Status(made.error()));
        grid = *made;
    }
    // Only the upper bounds are set; ten Z sort after the employee and department numbers used
    // here, so the ranges shut nobody out.
    static BatchMailFilter everyone()
    {
        BatchMailFilter f;
        f.salesTo = f.deptTo = u"ZZZZZZZZZZ"_qs;
        return f;
    }
    // Cells are read by position, without a goTo, so the current row stays where a test put it.
    // Character values are trimmed because blanks may pad them, and numbers become plain text such
    // as "1".
    QStringList column(const char* field)
    {
        QStringList out;
        for (int p = 0; p < grid->rowCount(); ++p) {
            const db::Value& v = grid->valueAt(p, grid->fieldIndex(field));
            out << (v.type() == db::FieldType::Numeric ? QString::number(v.toNumber()) : v.toText().trimmed());
        }
        return out;
    }
    // Ticking moves the current row and leaves it on the last position given, so a test that edits
    // another row must call goTo first.
    void tick(const QList<int>& positions)
    {
        for (int p : positions) {
            grid->goTo(p);
            require(grid->setValue(u"sendmark", db::Value::numeric(1)));
        }
    }
    // The recording transport ignores this server and connects nowhere. The user name here is also
    // the sender expected in the messages.
    mail::SmtpServer server{u"smtp.example.com"_qs, 465, mail::SmtpTls::Implicit, u"office@example.com"_qs, {}, false};
    db::DataSession session{*db};
    db::RowSet* grid = nullptr;
    core::ScriptedMessages messages;
    RecordingTransport transport;
};

TEST_P(BatchMailTest, TheQueryTakesTheRangesThePostcodeWholeAndTheAddressPieceLiterally)
{
    const struct {
        const char* postcode;
        const char* piece;
        QStringList numbers;
    } cases[] = {
        {"", "", {"E1", "E2", "E3", "E4"}},
        {"100  ", "", {"E1", "E3"}}, // 100 keeps 100 and drops 1001
        {"", " 台北市 ", {"E1", "E3"}},
        {"", "abc", {}},             // case-sensitive
        {"100", "中正", {"E3"}},
    };
    // One grid serves all the cases, so each query must replace the rows of the one before. E3
    // appearing in the unfiltered case also shows that an employee whose department is not in DEPT
    // is kept.
    for (const auto& c : cases) {
        BatchMailFilter f = everyone();
        f.postcode = QString::fromUtf8(c.postcode);
        f.addressPiece = QString::fromUtf8(c.piece);
        const db::Result<int> found = queryBatchMail(*db, *grid, f);
        ASSERT_TRUE(found) << found.error().message.toStdString();
        EXPECT_EQ(column("salesno"), c.numbers) << c.postcode << "/" << c.piece;
    }
    // Equal bounds narrow the range to one department, which leaves E1 and E4.
    BatchMailFilter dept = everyone();
    dept.deptFrom = dept.deptTo = u"D1"_qs;
    ASSERT_TRUE(queryBatchMail(*db, *grid, dept));
    EXPECT_EQ(column("salesno"), (QStringList{u"E1"_qs, u"E4"_qs}));
    EXPECT_EQ(column("deptname"), (QStringList{u"一課"_qs, u"一課"_qs}));
    // Rows come from the query without a tick.
    EXPECT_EQ(grid->valueAt(1, grid->fieldIndex("sendmark")).toNumber(), 0);
}

TEST_P(BatchMailTest, ATypedNumberRefillsTheRowAndEditsStayInTheGrid)
{
    ASSERT_TRUE(queryBatchMail(*db, *grid, everyone()));
    tick({3});
    grid->goTo(3);
    // Position 3 holds E4; typing E2 over its number makes the refill fetch the name and address
    // of E2.
    require(grid->setValue(u"salesno", C(u"E2"_qs)));
    // The result has two layers: the outer one says whether the lookup worked, the inner one
    // whether the employee exists.
    const db::Result<bool> found = refillFromEmployee(*db, *grid);
    ASSERT_TRUE(found && *found);
    EXPECT_EQ(grid->value(u"salesname").toText().trimmed(), u"李四");
    EXPECT_EQ(grid->value(u"email").toText().trimmed(), u"e2@example.com");
    EXPECT_EQ(grid->value(u"sendmark").toNumber(), 1); // the tick and the department stay
    EXPECT_EQ(grid->value(u"deptname").toText().trimmed(), u"一課");
    // For an unknown number the refill answers false and leaves the row's earlier name in place.
    require(grid->setValue(u"salesno", C(u"X9"_qs)));
    EXPECT_FALSE(*refillFromEmployee(*db, *grid));
    EXPECT_EQ(grid->value(u"salesname").toText().trimmed(), u"李四");

    grid->goTo(0);
    require(grid->setValue(u"email", C(u"new@example.com"_qs)));
    tick({0});
    // Rows 0 and 3 are ticked, hence two messages, and the first goes to the address typed in the
    // grid.
    sendBatchMail(*grid, u"  通知  "_qs, u"a"_qs, server, messages, transport);
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(transport.sent[0].to, QStringList{u"new@example.com"_qs});
    // SALES still has the old address, so the edit stayed in the grid.
    EXPECT_EQ(rows(u"SELECT email FROM RZ.SALES WHERE salesno = 'E1'"_qs)[0][0].trimmed(), u"e1@example.com");
}

TEST_P(BatchMailTest, SelectAllTakesTheOppositeOfTheFirstRowsTick)
{
    toggleAllTicks(*grid); // an empty grid: nothing
    ASSERT_TRUE(queryBatchMail(*db, *grid, everyone()));
    // The ticks start as 1,0,1,0. The first row is ticked, so the first call clears all four; it
    // is then unticked, so the second call ticks all four, whatever the other rows held.
    tick({0, 2});
    toggleAllTicks(*grid);
    EXPECT_EQ(column("sendmark").join(u','), u"0,0,0,0");
    toggleAllTicks(*grid);
    EXPECT_EQ(column("sendmark").join(u','), u"1,1,1,1");
}

TEST_P(BatchMailTest, TheSendDropsRowsShowsEachStatusAndNamesWhomItDidNotReach)
{
    // With no rows to send, the outcome counts zero and a single box says so.
    EXPECT_EQ(sendBatchMail(*grid, u"s"_qs, u"t"_qs, server, messages, transport).sent, 0);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"傳送資料未建立!"_qs});
    // The box just checked is cleared, so that the later comparison sees only what the real send
    // shows.
    messages.reset();

    ASSERT_TRUE(queryBatchMail(*db, *grid, everyone()));
    tick({0, 1, 2}); // E3 has no address; E4 is not ticked
    transport.refused = {u"e2@example.com"_qs};
    const BatchMailOutcome out =
        sendBatchMail(*grid, u" 月會通知 "_qs, u"第一行\n第二行\n第三行"_qs, server, messages, transport);
    EXPECT_EQ(column("salesno"), (QStringList{u"E1"_qs, u"E2"_qs}));
    EXPECT_EQ(column("sendmark").join(u','), u"1,1"); // the rows sent stay ticked
    ASSERT_EQ(transport.sent.size(), 2u);
    // Both messages, the refused one included, carry the trimmed subject and a body whose line
    // feeds became CR LF.
    for (const mail::MailMessage& m : transport.sent) {
        EXPECT_EQ(m.from, u"office@example.com");
        EXPECT_EQ(m.subject, u"月會通知");
        EXPECT_EQ(m.body, u"第一行\r\n第二行\r\n第三行");
        EXPECT_TRUE(m.bcc.isEmpty());
        EXPECT_TRUE(m.attachments.isEmpty());
    }
    // Two attempts less one refusal gives 1.
    EXPECT_EQ(out.sent, 1);
    // There is one status per row sent, and its figures are padded to a width of five, so 2 is
    // shown after four blanks.
    ASSERT_EQ(messages.statuses().size(), 2);
    EXPECT_EQ(messages.statuses()[0].text, u"傳送郵件中,共    2筆/目前第    1筆");
    EXPECT_FALSE(messages.statuses()[0].wait);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"下列員工的郵件未送出:\nE2 李四: 550 5.1.1 mailbox unavailable"_qs});

    messages.reset();
    transport.sent.clear();
    // The grid still holds E1 and E2 ticked, so the same rows are sent again. With an empty host
    // the transport is not called at all, and each row is named with the reason.
    server.host.clear();
    sendBatchMail(*grid, u"s"_qs, u"t"_qs, server, messages, transport);
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"下列員工的郵件未送出:\nE1 王小明: 未設定郵件伺服器\nE2 李四: 未設定郵件伺服器"_qs});
}

TEST_P(BatchMailTest, TheTestServerReceivesTheMailOfATickedRow)
{
    ASSERT_TRUE(queryBatchMail(*db, *grid, everyone()));
    tick({3});
    mail::testing::SmtpTestServer smtp;
    ASSERT_NE(smtp.port(), 0);
    // The fixture's server is replaced by the local one, on the port it reports and without TLS,
    // because this test really connects.
    server = {u"127.0.0.1"_qs, smtp.port(), mail::SmtpTls::None, u"office@example.com"_qs, {}, false};
    mail::CurlSmtpTransport curl;
    sendBatchMail(*grid, u"通知"_qs, u"一\n二\n三"_qs, server, messages, curl);
    // The test server is finished before its recorded commands and data are read.
    smtp.finish();
    EXPECT_EQ(smtp.commands.count("RCPT TO:<e4@example.com>"), 1);
    EXPECT_EQ(smtp.commands.count("MAIL FROM:<office@example.com>"), 1);
    const auto message = mail::testing::parsePart(smtp.data);
    // The subject is not ASCII and travels as encoded words, so it is decoded before the
    // comparison.
    EXPECT_EQ(mail::testing::decodedWords(message.header("subject")), u"通知");
    const auto parts = mail::testing::mimeParts(message);
    ASSERT_FALSE(parts.isEmpty());
    EXPECT_EQ(QString::fromUtf8(parts[0].body), u"一\r\n二\r\n三");
    // value(0) gives an empty string if no box was shown, so the check fails instead of reading
    // past the list.
    EXPECT_TRUE(messages.boxTexts().value(0).startsWith(u"通知郵件傳送完成!"));
}

// A TEST_P body runs only once its suite is instantiated with parameters.
DERURIRO_ON_EVERY_ENGINE(BatchMailTest);

} // namespace
} // namespace deruriro::modules
