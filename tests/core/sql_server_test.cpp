// The SQL road on a real connection: the pass-through, the settings strings kept on the server and
// the change log's server edition, over libpq to the test server; and the same road without a
// connection.
#include "core/change_log.h"
#include "core/scripted_messages.h"
#include "core/settings_server.h"
#include "core/sql_passthrough.h"
#include "platform/db/pg_connection.h"
#include "support/test_engines.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using db::Value;

Value C(const QString& s) { return Value::character(s); }

// Gives cells of different types one text form, so that a column can be compared with a
// QStringList. A null becomes the word NULL, which keeps it apart from an empty text.
QString shown(const std::optional<Value>& v)
{
    if (!v)
        return u"NULL"_qs;
    switch (v->type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return QString::number(v->toNumber());
    case db::FieldType::Date: return v->toDate().toString(Qt::ISODate);
    case db::FieldType::Logical: return v->toBool() ? u"t"_qs : u"f"_qs;
    default: return v->toText();
    }
}

// What a workstation can do against that database behind the program's back.
class Admin {
public:
    // Opens a connection of its own, so its queries show what the server has committed and not the
    // work still open on the connection under test.
    explicit Admin(const db::ServerSetting& s) : c_(db::ServerConnection::open(s, {}, u"admin"_qs).value()) {}
    void run(const QString& sql, const std::vector<Value>& parameters = {})
    {
        auto r = c_->execute(sql, parameters);
        // A failed ASSERT returns from run alone. The calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(r.ok()) << r.error().detail.toStdString();
    }
    // Takes the first column of each row. A refused query records a failure and gives an empty
    // list.
    QStringList column(const QString& sql)
    {
        auto r = c_->execute(sql, {});
        EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().detail.toStdString());
        QStringList out;
        if (r)
            for (const auto& row : r->rows)
                out << shown(row.front());
        return out;
    }

private:
    std::unique_ptr<db::ServerConnection> c_;
};

// If this were pasted into the text of a statement, its quotes would end the literal early and the
// rest would be read as SQL. Bound as a value, it has to come back letter for letter.
const QString kHostile = u"O'Brien'; DROP TABLE sales;--"_qs;

class SqlServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip comes before anything is opened, and GoogleTest then leaves out the test body,
        // so no test runs with these pointers still null.
        if (!testing::postgresAvailable())
            GTEST_SKIP() << "the PostgreSQL runs are skipped: " << testing::postgresMissing().toStdString();
        data_ = std::make_unique<testing::TestData>(testing::TestEngine::PostgreSql);
        admin_ = std::make_unique<Admin>(data_->server());
        admin_->run(u"CREATE TABLE sales (salesno text, salesname text, hours numeric(6,2), startdate date, pay integer)"_qs);
        // E1 and E2 have pay 3 and 4, a sum of 7 that later shows whether a refused update got
        // through. The nulls in E2 serve the lookups that must turn a null into a typed empty
        // value.
        admin_->run(u"INSERT INTO sales VALUES ('E1', '王小明', 7.5, '2024-01-05', 3), ('E2', NULL, 1.25, NULL, 4)"_qs);
        // Brings the mark strings to their full length before positions 101-103 of set 1 are
        // written.
        settings.bringMarksToForm();
        settings.set(u"_xnowuser", data_->server().user);
        settings.setMark(u"1", 101, 3, u"003");
        driver = libpqDriver(data_->server());
        sql = std::make_unique<SqlPassThrough>(settings, messages, driver.get());
    }

    // A connection to the test database as the parameter console opens one.
    int connect()
    {
        // sqlrun and getsqlname are called without a handle, so the one from getcnt goes into the
        // settings that the pass-through was built over. A failed connection gives -1, which is
        // why callers check for more than 0.
        const int handle = sql->getcnt(data_->server().host, data_->server().database);
        settings.set(u"_xconnectionid", handle);
        return handle;
    }

    // Members are destroyed from the last to the first: the pass-through goes before the driver
    // whose plain pointer it was given, and the test database's data_ goes last, after both
    // connections.
    std::unique_ptr<testing::TestData> data_;
    std::unique_ptr<Admin> admin_;
    Settings settings;
    ScriptedMessages messages;
    std::unique_ptr<SqlDriver> driver;
    std::unique_ptr<SqlPassThrough> sql;
};

TEST_F(SqlServerTest, WithoutAConnectionTheRoadAnswersAsNoServerIs)
{
    // connect() is not called here, so these calls find no handle in the settings. The lookup
    // answers a single blank although row E1 exists.
    EXPECT_FALSE(sql->sqlrun(u"UPDATE sales SET pay = 0"_qs));
    EXPECT_EQ(messages.boxTexts(), QStringList{u"通道無法建立,請重新進入"_qs});
    EXPECT_EQ(sql->getsqlname(C(u"E1"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"salesname"_qs), C(u" "_qs));
    EXPECT_EQ(sql->sqlsettrans(0, 2), -1);
    EXPECT_EQ(sql->getcnt(data_->server().host, u"no_such_database"_qs), -1);
    EXPECT_TRUE(sql->lastError()->detail.contains(u"no_such_database")) << sql->lastError()->detail.toStdString();
    // 3 + 4 is still 7: the update did not reach the table by some other way.
    EXPECT_EQ(admin_->column(u"SELECT sum(pay) FROM sales"_qs), QStringList{u"7"_qs});
}

TEST_F(SqlServerTest, ValuesAreBoundSoQuotesAndStatementsInThemStayValues)
{
    ASSERT_GT(connect(), 0);
    ASSERT_TRUE(sql->sqlrun(u"INSERT INTO sales (salesno, salesname, hours) VALUES (?, ?, ?)"_qs, {},
                            {C(u"E3"_qs), C(kHostile), Value::numeric(2.5)}));
    // The hostile text is first read back as a result and then used as the key itself. The count
    // of 3 shows that the table is still there and took one new row.
    EXPECT_EQ(sql->getsqlname(C(u"E3"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"salesname"_qs), C(kHostile));
    EXPECT_EQ(sql->getsqlname(C(kHostile), u"sales"_qs, u"salesname"_qs, u"salesno"_qs, u"salesno"_qs), C(u"E3"_qs));
    EXPECT_EQ(admin_->column(u"SELECT count(*) FROM sales"_qs), QStringList{u"3"_qs});

    // Found, found with a null, and not found: the typed empty values of the SQL lookups.
    EXPECT_EQ(sql->getsqlname(C(u"E1"_qs), u"sales"_qs, u"salesno"_qs, u"salesname, hours"_qs, u"hours"_qs),
              Value::numeric(7.5));
    EXPECT_EQ(sql->getsqlname(C(u"E1"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"startdate"_qs),
              Value::date(QDate(2024, 1, 5)));
    EXPECT_EQ(sql->getsqlname(C(u"E2"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"salesname"_qs), C(u" "_qs));
    // There is no row E9 and so no value to take a type from, yet the answer still follows the
    // column: 0 for numeric and integer, an empty date for startdate.
    EXPECT_EQ(sql->getsqlname(C(u"E9"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"hours"_qs), Value::numeric(0));
    EXPECT_EQ(sql->getsqlname(C(u"E9"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"pay"_qs), Value::integer(0));
    EXPECT_EQ(sql->getsqlname(C(u"E9"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"startdate"_qs), Value::date(QDate()));
    // Two keys, the number compared with four decimals.
    EXPECT_EQ(sql->get2sqlname(C(u"E2"_qs), Value::numeric(1.250004), u"sales"_qs, u"salesno"_qs, u"hours"_qs, u"*"_qs,
                               u"pay"_qs),
              Value::integer(4));

    // A statement the server refuses: the message, and the server's reason kept.
    messages.reset();
    EXPECT_FALSE(sql->sqlrun(u"UPDATE nosuch SET x = 1"_qs));
    EXPECT_EQ(messages.boxTexts(), QStringList{u"通道無法建立,請重新進入"_qs});
    // The box has the same text as when there is no connection. What tells the two apart is
    // lastError, which here names the table.
    EXPECT_TRUE(sql->lastError()->detail.contains(u"nosuch"));
    // Rows kept under a cursor.
    ASSERT_TRUE(sql->sqlrun(u"SELECT salesno FROM sales ORDER BY salesno"_qs, u"c1"_qs));
    // Stops the test on a missing cursor before the next line reads through the pointer.
    ASSERT_NE(sql->cursor(u"c1"_qs), nullptr);
    EXPECT_EQ(sql->cursor(u"c1"_qs)->rows.size(), 3u);
}

TEST_F(SqlServerTest, AManualTransactionIsSeenOnlyOnceCommitted)
{
    const int handle = connect();
    // Mode 2 holds changes back until sqlsetcomi. The admin connection therefore still reads pay 3
    // after the update and reads 9 once it is committed.
    ASSERT_EQ(sql->sqlsettrans(handle, 2), 1);
    ASSERT_TRUE(sql->sqlrun(u"UPDATE sales SET pay = ? WHERE salesno = ?"_qs, {}, {Value::integer(9), C(u"E1"_qs)}));
    EXPECT_EQ(admin_->column(u"SELECT pay FROM sales WHERE salesno = 'E1'"_qs), QStringList{u"3"_qs});
    ASSERT_EQ(sql->sqlsetcomi(handle), 1);
    EXPECT_EQ(admin_->column(u"SELECT pay FROM sales WHERE salesno = 'E1'"_qs), QStringList{u"9"_qs});
    ASSERT_EQ(sql->sqlsettrans(handle, 1), 1);
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

// A command that fails half way drops what it wrote, also after the server aborted the
// transaction at the failed statement, and the connection goes on in manual mode.
TEST_F(SqlServerTest, AManualTransactionRolledBackLeavesNothing)
{
    const int handle = connect();
    // Rolling back with nothing open counts as success, so a caller need not know whether anything
    // was written.
    EXPECT_EQ(sql->sqlrollback(handle), 1); // nothing open yet
    ASSERT_EQ(sql->sqlsettrans(handle, 2), 1);
    ASSERT_TRUE(sql->sqlrun(u"UPDATE sales SET pay = ? WHERE salesno = ?"_qs, {}, {Value::integer(9), C(u"E1"_qs)}));
    // After a failed statement PostgreSQL refuses the rest of the transaction until it is rolled
    // back. The rollback must therefore work in that state and also undo the earlier update of E1.
    EXPECT_FALSE(sql->sqlrun(u"UPDATE nosuch SET x = 1"_qs));
    ASSERT_EQ(sql->sqlrollback(handle), 1);
    EXPECT_EQ(admin_->column(u"SELECT pay FROM sales WHERE salesno = 'E1'"_qs), QStringList{u"3"_qs});

    // No new call to sqlsettrans is made. That E2 still reads 4 from outside and turns to 5 at the
    // commit shows that the rollback left manual mode on.
    ASSERT_TRUE(sql->sqlrun(u"UPDATE sales SET pay = ? WHERE salesno = ?"_qs, {}, {Value::integer(5), C(u"E2"_qs)}));
    EXPECT_EQ(admin_->column(u"SELECT pay FROM sales WHERE salesno = 'E2'"_qs), QStringList{u"4"_qs});
    ASSERT_EQ(sql->sqlsetcomi(handle), 1);
    EXPECT_EQ(admin_->column(u"SELECT pay FROM sales WHERE salesno = 'E2'"_qs), QStringList{u"5"_qs});
    // A handle that was not given out answers -1 and puts up no box, as the list of boxes below
    // confirms.
    EXPECT_EQ(sql->sqlrollback(handle + 99), -1);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"通道無法建立,請重新進入"_qs}); // the failed statement's only
}

TEST_F(SqlServerTest, ALookupWhoseConnectionWasLostIsRetriedOnANewOne)
{
    // The connection is opened and used first, so the later lookup meets one that had worked and
    // was then lost. The statement that ends it selects by application name because the admin
    // session running it is on the same database and would otherwise end itself.
    ASSERT_GT(connect(), 0);
    ASSERT_EQ(sql->getsqlname(C(u"E1"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"pay"_qs), Value::integer(3));
    // The server drops the road's connection (this test's database only: other tests share the server).
    admin_->run(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                u"AND application_name = 'deruriro'"_qs);
    EXPECT_EQ(sql->getsqlname(C(u"E1"_qs), u"sales"_qs, u"salesno"_qs, u"*"_qs, u"pay"_qs), Value::integer(3));
    // One status line in all: the first lookup put up none, and the second needed a single retry.
    ASSERT_EQ(messages.statuses().size(), 1);
    EXPECT_EQ(messages.statuses().front().text, u"遠端存取中.........#3"_qs);
}

TEST_F(SqlServerTest, TheSettingsStringsKeptOnTheServer)
{
    // The table has one text column for the program's name and 21 for the marks. Set 1 has the
    // bare name sysmark, as it has in the settings, and sysmark1 is a column besides.
    QStringList columns{u"prgname text"_qs};
    for (const char* c : {"sysmark", "sysmark1", "sysmark2", "sysmark3", "sysmark4", "sysmark5", "sysmark6", "sysmark7",
                          "sysmark8", "sysmark9", "sysmark0", "sysmarka", "sysmarkb", "sysmarkc", "sysmarkd",
                          "sysmarke", "sysmarkf", "sysmarkg", "sysmarkh", "sysmarki", "sysmarkj"})
        columns << QLatin1String(c) + u" text"_qs;
    admin_->run(u"CREATE TABLE sysinit (%1)"_qs.arg(columns.join(u", ")));
    ASSERT_GT(connect(), 0);
    // The text is plain single-byte characters without blanks at its ends, so its size is also its
    // Big5 width and the writer neither cuts nor trims it.
    ASSERT_EQ(settings.setMark(u"2", 1, int(kHostile.size()), kHostile), MarkWrite::Written);
    EXPECT_EQ(getsqlmark(*sql, settings, u"KAVRO_V60"_qs), -2); // no row yet: nothing changes
    // The first save has to insert the row and the second to update it. A second insert would make
    // the count below 2.
    ASSERT_EQ(savesqlmark(*sql, settings, u"KAVRO_V60"_qs, u"sysmark2"_qs), 1);
    ASSERT_EQ(savesqlmark(*sql, settings, u"KAVRO_V60"_qs, u"sysmark2"_qs), 1); // the row is there now
    EXPECT_EQ(admin_->column(u"SELECT count(*) FROM sysinit"_qs), QStringList{u"1"_qs});
    // The trailing blanks are stored too. If they were lost, positions read back from the server
    // could lie past the end of the string.
    EXPECT_EQ(admin_->column(u"SELECT length(sysmark2) FROM sysinit"_qs), QStringList{u"500"_qs});

    // A second set of settings with its own connection, so the hostile text in it can have come
    // from nowhere but the server.
    Settings other;
    other.bringMarksToForm();
    ScriptedMessages quiet;
    SqlPassThrough road(other, quiet, driver.get());
    other.set(u"_xnowuser", data_->server().user);
    other.set(u"_xconnectionid", road.getcnt(data_->server().host, data_->server().database));
    ASSERT_EQ(getsqlmark(road, other, u"KAVRO_V60"_qs), 1);
    EXPECT_EQ(other.text(u"_xsysmark2"), settings.text(u"_xsysmark2"));
    EXPECT_TRUE(other.text(u"_xsysmark2").startsWith(kHostile));
}

TEST_F(SqlServerTest, TheChangeLogsServerEditionWritesItsRowThere)
{
    admin_->run(u"CREATE TABLE syszvlog_hq (datadate text, sysname text, tradeno text, starttime text, cmdname text, "
                u"hostid text, osuser text, dbuser text, okmark text, transnote text)"_qs);
    ASSERT_GT(connect(), 0);
    // Position 104 of set 1 turns the change log on.
    settings.setMark(u"1", 104, 1, u"1");
    settings.set(u"_xtoday", QDate(2024, 1, 5));
    // This value picks the table: HQ leads to syszvlog_hq, the one created above.
    settings.set(u"_xlog_head", u"HQ"_qs);
    FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41, 30))};
    ChangeLog log(QFileInfo(data_->folder()).path(), settings, clock, messages, Workstation{"PC01", "mary"}, sql.get(), 50);
    ASSERT_EQ(log.insertlog({kHostile, u"A00001"_qs, u"savebtn"_qs, u"COMMIT"_qs, {}, {}, u"SQL"_qs, {}}).outcome,
              LogOutcome::Written);
    // The name is cut to 20 characters, which leaves O'Brien'; DROP TABLE and still has to be
    // stored as plain text.
    EXPECT_EQ(admin_->column(u"SELECT sysname FROM syszvlog_hq"_qs), QStringList{kHostile.left(20)});
    // The row holds the date as eight digits and the button savebtn under its shown name 存檔.
    EXPECT_EQ(admin_->column(u"SELECT datadate || ' ' || cmdname || ' ' || okmark FROM syszvlog_hq"_qs),
              QStringList{u"20240105 存檔 COMMIT"_qs});
    EXPECT_EQ(admin_->column(u"SELECT count(*) FROM sales"_qs), QStringList{u"2"_qs});
}

TEST_F(SqlServerTest, TheServerListIsTheInstallationsServer)
{
    EXPECT_EQ(sql->GetSQLServersList(), QStringList{computerName()}); // its host is a socket folder: this computer
    // A driver without a server setting gives a list of one empty text, not an empty list, so a
    // caller can still read the first entry.
    const std::unique_ptr<SqlDriver> unconfigured = libpqDriver();
    SqlPassThrough none(settings, messages, unconfigured.get());
    EXPECT_EQ(none.GetSQLServersList(), QStringList{QString()});
}

} // namespace
} // namespace deruriro::core
