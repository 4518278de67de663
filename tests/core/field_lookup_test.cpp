// Field lookups over open row sets: typed empty values, exact keys with trailing blanks ignored,
// the record pointer afterwards, several keys, row lists and memo joining.
#include "core/field_lookup.h"
#include "core/scripted_messages.h"
#include "core/sql_passthrough.h"
#include "scripted_sql_server.h"
#include "support/english_texts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using db::FieldType;
using db::Value;

// Decodes UTF-8, so the Chinese literals in the tests become proper text before they are compared.
Value C(const char* s) { return Value::character(QString::fromUtf8(s)); }
Value D(int y, int m, int d) { return Value::date(QDate(y, m, d)); }

db::ContainerDef container()
{
    // The field order matters: SetUp inserts its values by position, so a field added or moved
    // here needs the same change in the row lists there.
    db::ContainerDef c;
    c.name = "VK";
    c.tables = {{"SALES",
                 {{"salesno", FieldType::Character, 10, 0},
                  {"salesname", FieldType::Character, 12, 0},
                  {"startdate", FieldType::Date, 0, 0},
                  {"pay", FieldType::Numeric, 8, 2},
                  {"active", FieldType::Logical, 0, 0},
                  {"note", FieldType::Memo, 0, 0}},
                 {}},
                {"STITEM",
                 {{"salesno", FieldType::Character, 10, 0},
                  {"wdate", FieldType::Date, 0, 0},
                  {"line_no", FieldType::Numeric, 5, 1},
                  {"worktype", FieldType::Character, 4, 0}},
                 {}}};
    return c;
}

std::unique_ptr<db::Database> openDatabase(const testing::TempFolder& folder)
{
    auto db = db::Database::openSqlite({folder.path(), 50});
    // Throws instead of using ASSERT, which cannot be used in a function that returns a value;
    // this one also runs while the fixture's members are still being built.
    if (!db || !(*db)->attach(container(), folder.file("VK.db")).ok())
        throw std::runtime_error("cannot open the test database");
    for (const db::TableDef& t : container().tables)
        if (!(*db)->createTable("VK", t).ok())
            throw std::runtime_error("cannot create the test tables");
    // The database sits in the result as a unique_ptr, so it has to be moved out.
    return std::move(db).value();
}

// SALES holds A001 twice (the first is the one found); STITEM has two days per employee line.
class FieldLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tables are filled in one transaction, which is committed before the session opens
        // them.
        auto tx = db->begin();
        auto salesRows = db->prepareInsert("VK", "SALES");
        for (const auto& row : std::vector<std::vector<Value>>{
                 {C("A001"), C("王小明"), D(2020, 3, 1), Value::numeric(30000), Value::logical(true), Value::memo("x")},
                 {C("A002"), C("李大華"), D(2021, 7, 15), Value::numeric(28000), Value::logical(true), Value::memo("")},
                 {C("A001"), C("重複的"), D(2022, 1, 1), Value::numeric(1), Value::logical(false), Value::memo("")}})
            ASSERT_TRUE(salesRows->insert(*tx, row).ok());
        auto itemRows = db->prepareInsert("VK", "STITEM");
        int line = 0;
        for (const char* s : {"A001", "A001", "A002", "A001", "A001", "A001"})
            for (int day : {1, 2})
                ASSERT_TRUE(itemRows->insert(*tx, std::vector{C(s), D(2024, 1, day), Value::numeric(++line),
                                                           C(day == 1 ? "D1" : "N1")})
                                .ok());
        ASSERT_TRUE(tx->commit().ok());
        sales = session.openTable("VK", "SALES", db::Buffering::Row).value();
        items = session.openTable("VK", "STITEM", db::Buffering::Row).value();
    }

    // The order of these members is needed: the database is opened in the folder and the session
    // works on the database, and destruction then runs the other way round, session first.
    testing::TempFolder folder;
    std::unique_ptr<db::Database> db = openDatabase(folder);
    db::DataSession session{*db};
    db::RowSet* sales = nullptr;
    db::RowSet* items = nullptr;
};


TEST_F(FieldLookupTest, AMissingKeyGivesTheTypedEmptyValueOfTheResultField)
{
    struct Case {
        const char* field;
        Value expected;
    };
    // For a missing key getfldname answers by the type of the result field, so pay gives 0 and
    // startdate an empty date, while getname gives empty text for every one of these fields.
    const Case cases[] = {{"salesname", C("")},
                          {"pay", Value::numeric(0)},
                          {"startdate", Value::date(QDate())},
                          {"active", Value::logical(false)},
                          {"note", C("")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(getfldname(C("Z999"), *sales, u"salesno", QString(c.field)).value(), c.expected);
        EXPECT_EQ(getname(C("Z999"), *sales, u"salesno", QString(c.field)).value(), C(""));
    }
}

TEST_F(FieldLookupTest, KeysMatchExactlyApartFromTrailingBlanks)
{
    struct Case {
        const char* key;
        const char* name;
    };
    // Only blanks at the end of the key are forgiven. A shorter key such as A00 does not match as
    // a prefix, a leading blank and the letter case count, and an empty key finds nothing.
    const Case cases[] = {{"A002", "李大華"}, {"A002   ", "李大華"}, {"A00", ""}, {" A002", ""}, {"a002", ""}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(getfldname(C(c.key), *sales, u"salesno", u"salesname").value(), C(c.name));
    }
}

TEST_F(FieldLookupTest, TheFirstMatchInOrderIsFoundAndTheRowSetStaysOnIt)
{
    // Starts from the last row, which is also an A001. Landing on position 0 shows that the search
    // begins at the top and not at the current row.
    sales->bottom();
    EXPECT_EQ(getfldname(C("A001"), *sales, u"salesno", u"salesname").value(), C("王小明"));
    EXPECT_EQ(sales->position(), 0);
    EXPECT_EQ(getname(C("A001"), *sales, u"salesno", u"pay").value(), Value::numeric(30000));

    EXPECT_EQ(getfldname(C("A002"), *sales, u"salesno", u"salesname").value(), C("李大華"));
    EXPECT_EQ(sales->position(), 1);
    // A miss does not leave the pointer on the row found before; it runs past the end.
    EXPECT_EQ(getfldname(C("Z999"), *sales, u"salesno", u"salesname").value(), C(""));
    EXPECT_TRUE(sales->eof());
}

TEST_F(FieldLookupTest, DeletedRowsAreNotSeen)
{
    // This lookup is what places the pointer: deleteRow removes the row it stopped on, the first
    // A001. The next lookup then has to pass over it and reach the third row.
    ASSERT_TRUE(getfldname(C("A001"), *sales, u"salesno", u"salesname").ok());
    ASSERT_TRUE(sales->deleteRow().ok());
    EXPECT_EQ(getfldname(C("A001"), *sales, u"salesno", u"salesname").value(), C("重複的"));
}

TEST_F(FieldLookupTest, SeveralKeysMustAllBeEqual)
{
    EXPECT_EQ(get2fldname(C("A002"), D(2024, 1, 2), *items, u"salesno", u"wdate", u"worktype").value(), C("N1"));
    EXPECT_EQ(get2fldname(C("A002"), D(2024, 1, 3), *items, u"salesno", u"wdate", u"worktype").value(), C(""));
    EXPECT_EQ(get3fldname(C("A001"), D(2024, 1, 2), Value::numeric(8), *items, u"salesno", u"wdate", u"line_no",
                          u"worktype")
                  .value(),
              C("N1"));
    EXPECT_EQ(get3fldname(C("A001"), D(2024, 1, 2), Value::integer(7), *items, u"salesno", u"wdate", u"line_no",
                          u"line_no")
                  .value(),
              Value::numeric(0));
    // After the miss the row set stands on no row.
    EXPECT_EQ(items->position(), -1);
}

TEST_F(FieldLookupTest, WrongFieldsAndValuesAreErrorsNotCrashes)
{
    // An unknown key field, an unknown result field and a number sought in a character field each
    // come back as an error, unlike a key that is merely absent, which gives an empty value.
    EXPECT_FALSE(getfldname(C("A001"), *sales, u"nosuch", u"salesname").ok());
    EXPECT_FALSE(getfldname(C("A001"), *sales, u"salesno", u"nosuch").ok());
    EXPECT_FALSE(getfldname(Value::numeric(1), *sales, u"salesno", u"salesname").ok());
    // Has to be in place before the failing call, since the message is compared in English.
    const testing::EnglishTexts english;
    auto missing = lookupAlias(session, u"dept");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message, "Alias dept is not open");
    // The table was opened as SALES, so finding it as sales shows that the letter case of an alias
    // does not count.
    EXPECT_EQ(lookupAlias(session, u"sales").value(), sales);
}

TEST_F(FieldLookupTest, GetseeknameLooksInTheOpenEmployeeTable)
{
    EXPECT_EQ(getseekname(C("A002"), session, u"sales", u"salesno", u"salesname", u"salesn").value(), C("李大華"));
    // A missing key gives empty text even for the numeric pay, as getname does and getfldname does
    // not.
    EXPECT_EQ(getseekname(C("Z999"), session, u"sales", u"salesno", u"pay", u"salesn").value(), C(""));
    // With the table closed the same call is an error; getseekname does not open it by itself.
    session.close(u"sales");
    EXPECT_FALSE(getseekname(C("A002"), session, u"sales", u"salesno", u"salesname", u"salesn").ok());
}

TEST_F(FieldLookupTest, GetbfldnameListsTheFirstRowsOfAKey)
{
    const auto list = [&](const char* key, const char* fields, QChar type, int limit) {
        return getbfldname(C(key), *items, u"salesno", QString(fields), type, limit, DateFormat::YearMonthDay).value();
    };
    // With a limit of 1 the value stands alone; with a higher limit each value is followed by a
    // comma, the last one too.
    EXPECT_EQ(list("A002", "worktype", u'C', 1), C("D1"));
    EXPECT_EQ(list("A001", "worktype", u'C', 3), C("D1,N1,D1,"));
    // The field text may be an expression: worktype and salesno are joined within each row, giving
    // D1A001 and then N1A001.
    EXPECT_EQ(list("A001", "worktype + salesno", u'C', 2), C("D1A001,N1A001,"));
    EXPECT_EQ(list("A002", "wdate", u'D', 2), C("2024/01/01,2024/01/02,"));
    // The first three A001 rows hold line_no 1, 2 and 3. Type N answers with a number instead of a
    // comma list, and that number is 3, not the sum 6.
    EXPECT_EQ(list("A001", "line_no", u'N', 3), Value::numeric(3));
    // A blank key and an unknown key both give empty text, without a stray comma.
    EXPECT_EQ(list("  ", "worktype", u'C', 3), C(""));
    EXPECT_EQ(list("Z999", "worktype", u'C', 3), C(""));
}

TEST(Memotrim, JoinsTheLinesAndDropsTheOuterBlanks)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Line breaks are removed and nothing is put in their place. In " ab \n cd \r\n" the blanks on
    // both sides of the break remain, so two stand between ab and cd, and just the outer ones are
    // trimmed.
    const Case cases[] = {{"  abc  ", "abc"}, {"ab\r\ncd", "abcd"}, {" ab \n cd \r\n", "ab  cd"}, {"", ""},
                          {"\r\n", ""},     {"中文\n字", "中文字"}};
    for (const Case& c : cases)
        EXPECT_EQ(getmemotrim(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}



// Runs SqlPassThrough against a scripted server. Its failures count makes that many coming
// statements fail, replies gives one answer per try, and answer serves the rest. The user and
// password set here are the ones getcnt is expected to pass on.
class SqlPassThroughTest : public ::testing::Test {
protected:
    SqlPassThroughTest()
    {
        settings.bringMarksToForm();
        settings.set(u"_xnowuser", u"ADMIN"_qs);
        settings.set(u"_xnowpwd", u"s3cret"_qs);
    }
    int connect()
    {
        const int handle = sql.getcnt("server", "kavro");
        // The lookups take the connection from this setting, not from a parameter, so a test that
        // skips connect runs without one.
        settings.set(u"_xconnectionid", handle);
        return handle;
    }
    QStringList statusTexts() const
    {
        // Copies the texts in the order shown, so the length of the list is also the number of
        // failed tries.
        QStringList out;
        for (const auto& s : messages.statuses())
            out << s.text;
        return out;
    }

    Settings settings;
    ScriptedMessages messages;
    ScriptedSqlServer server;
    // Declared last because it is given the settings, the messages and the server, which must
    // exist before it and outlive it.
    SqlPassThrough sql{settings, messages, &server};
};

TEST_F(SqlPassThroughTest, WithoutAServerEveryCallAnswersAsWithNoConnection)
{
    // Left without a server. The handle is negative, sqlrun shows one box, and a lookup reports
    // each try as failure #3, the same number as for a statement that fails.
    SqlPassThrough none(settings, messages);
    EXPECT_LT(none.getcnt("server", "kavro"), 0);
    EXPECT_FALSE(none.sqlrun("UPDATE sales SET salesname = 'x'"));
    EXPECT_EQ(messages.boxTexts(), QStringList{"通道無法建立,請重新進入"});
    // The three characters from position 101 hold the number of tries for a lookup, here 3, hence
    // the three statuses below.
    settings.setMark(u"1", 101, 3, u"003");
    EXPECT_EQ(none.getsqlname(C("A001"), "sales", "salesno", "*", "salesname"), C(" "));
    EXPECT_EQ(statusTexts(), QStringList(3, "遠端存取中.........#3"));
    EXPECT_EQ(none.GetSQLServersList(), QStringList{""});
}

TEST_F(SqlPassThroughTest, LookupValuesAreBoundAndNamesMustBePlain)
{
    connect();
    EXPECT_EQ(server.user, "ADMIN");
    EXPECT_EQ(server.password, "s3cret");
    server.answer = {true, {"salesno", "salesname"}, {FieldType::Character, FieldType::Character},
                     {{C("A001"), C("王小明")}}};
    // The quotes in the key must reach the server unchanged as a parameter. The statement carries
    // just a question mark, so the key cannot alter its text.
    EXPECT_EQ(sql.getsqlname(C("A001' OR '1'='1"), "sales", "salesno", "salesno, salesname", "salesname"), C("王小明"));
    EXPECT_EQ(server.statements.back(), "SELECT salesno, salesname FROM sales WHERE salesno = ?");
    EXPECT_EQ(server.parameters.back().front(), C("A001' OR '1'='1"));

    // An answer without the field is failure #1, repeated up to the limit.
    settings.setMark(u"1", 101, 3, u"002");
    // The scripted answer still has salesno and salesname but no worktype. The number is bound
    // rounded to four decimals, 1.234567 becoming 1.2346.
    EXPECT_EQ(sql.get2sqlname(C("A001"), Value::numeric(1.234567), "stitem", "salesno", "line_no", "*", "worktype"),
              C(" "));
    EXPECT_EQ(server.parameters.back().back(), Value::numeric(1.2346));
    EXPECT_EQ(statusTexts(), QStringList(2, "遠端存取中.........#1"));

    // Names are checked before anything is sent, so the statement count must not move. A name with
    // a blank, a dash or a leading digit is refused, and so is a field list with a bracketed part.
    const size_t sent = server.statements.size();
    for (const char* bad : {"sales; drop table sales", "sales--", "1sales"})
        EXPECT_EQ(sql.getsqlname(C("A001"), bad, "salesno", "*", "salesname"), C(" ")) << bad;
    EXPECT_EQ(sql.getsqlname(C("A001"), "sales", "salesno", "salesname, (select 1)", "salesname"), C(" "));
    EXPECT_EQ(server.statements.size(), sent);
}

TEST_F(SqlPassThroughTest, LookupsRetryUpToTheLimitThenGiveOneBlank)
{
    connect();
    settings.setMark(u"1", 101, 3, u"003");
    // Far more failures than tries, so the limit is what ends the lookup.
    server.failures = 100;
    EXPECT_EQ(sql.getsqlname(C("A001"), "sales", "salesno", "*", "salesname"), C(" "));
    EXPECT_EQ(statusTexts(), QStringList(3, "遠端存取中.........#3"));

    // No row: the typed empty value of the field.
    server.failures = 0;
    server.answer = {true, {"pay"}, {FieldType::Numeric}, {}};
    EXPECT_EQ(sql.getsqlname(C("Z999"), "sales", "salesno", "pay", "pay"), Value::numeric(0));
    // A row is found but its value is null. That gives one blank even for a numeric field, whereas
    // finding no row gave 0.
    server.answer = {true, {"pay"}, {FieldType::Numeric}, {{std::nullopt}}};
    EXPECT_EQ(sql.getsqlname(C("A001"), "sales", "salesno", "pay", "pay"), C(" "));
}

// A lookup that gives up answers a blank like a row with a blank value; lastError tells them
// apart, whichever way the tries failed, and a try that finds a row or no row leaves it clear.
TEST_F(SqlPassThroughTest, ALookupThatGivesUpSaysWhyByEachWay)
{
    connect();
    settings.setMark(u"1", 101, 3, u"002");
    // This answer has a row, but under another field name; the next one has no result set at all.
    // They stand for failures #1 and #2.
    const SqlAnswer noField{true, {"other"}, {FieldType::Character}, {{C("x")}}};
    const SqlAnswer noResultSet{false, {}, {}, {}};
    struct Way {
        const char* name;
        std::optional<SqlAnswer> reply; // nullopt: the statement fails
        const char* status;
    };
    for (const Way& way : {Way{"statement failed", std::nullopt, "遠端存取中.........#3"},
                           Way{"no result set", noResultSet, "遠端存取中.........#2"},
                           Way{"no such field", noField, "遠端存取中.........#1"}}) {
        SCOPED_TRACE(way.name);
        // Drops the statuses of the way before, so that the count below covers this one alone.
        messages.reset();
        // One reply for each of the two tries the limit allows; both fail in the same way.
        server.replies = {way.reply, way.reply};
        EXPECT_EQ(sql.getsqlname(C("A001"), "sales", "salesno", "*", "salesname"), C(" "));
        EXPECT_EQ(statusTexts(), QStringList(2, way.status));
        EXPECT_TRUE(sql.lastError().has_value());
    }

    // A failed try followed by one that finds no row: no failure is left behind.
    server.replies = {std::nullopt, SqlAnswer{true, {"salesname"}, {FieldType::Character}, {}}};
    EXPECT_EQ(sql.getsqlname(C("Z999"), "sales", "salesno", "*", "salesname"), C(" "));
    EXPECT_FALSE(sql.lastError().has_value());
}

// The quiet query leaves the failure text to its caller: no box, no status, no second try.
TEST_F(SqlPassThroughTest, TheQuietQueryRunsOnceAndSaysNothing)
{
    EXPECT_FALSE(sql.query("SELECT 1").ok()); // no connection yet
    connect();
    server.answer = {true, {"goodno"}, {FieldType::Character}, {{C("A1")}}};
    db::Result<SqlAnswer> found = sql.query("SELECT goodno FROM zq_goods WHERE goodno = ?", {C("A1")});
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->rows.size(), 1u);
    EXPECT_EQ(server.parameters.back(), std::vector<Value>{C("A1")});
    EXPECT_FALSE(sql.lastError().has_value());

    // A single failure: a second try would succeed, so the failed result shows by itself that
    // there was none. The count below confirms it, since a failing statement is counted too.
    server.failures = 1;
    const size_t sent = server.statements.size();
    db::Result<SqlAnswer> failed = sql.query("SELECT goodno FROM zq_goods WHERE goodno = ?", {C("A1")});
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(server.statements.size(), sent + 1);
    // The server's own words are kept for the caller to show.
    EXPECT_EQ(sql.lastError()->detail, "server down");
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(messages.statuses().isEmpty());
}

TEST_F(SqlPassThroughTest, TabStopsALookupWithoutLimit)
{
    connect();
    // This test sets no limit at position 101, so just the stop request can end the first lookup.
    server.failures = 1000;
    int asked = 0;
    // Says yes at the 25th question. With 25 statuses shown, the question is asked once for each
    // failed try.
    sql.setStopRequested([&] { return ++asked == 25; });
    EXPECT_EQ(sql.getsqlname(C("A001"), "sales", "salesno", "*", "salesname"), C(" "));
    EXPECT_EQ(messages.statuses().size(), 25);

    // Where no Tab can be pressed the lookup still ends.
    messages.reset();
    // No stop function is set here, and the lookup gives up after 20 tries on its own. The object
    // opens its own connection, whose handle has to replace the one in the settings.
    SqlPassThrough unattended(settings, messages, &server);
    settings.set(u"_xconnectionid", unattended.getcnt("server", "kavro"));
    EXPECT_EQ(unattended.getsqlname(C("A001"), "sales", "salesno", "*", "salesname"), C(" "));
    EXPECT_EQ(messages.statuses().size(), 20);
}

TEST_F(SqlPassThroughTest, TransactionHelpersTryTwentyTimesCountingTheAttempts)
{
    const int handle = connect();
    server.failures = 100;
    EXPECT_EQ(sql.sqlsettrans(handle, 2), -1);
    const QStringList shown = statusTexts();
    // Twenty tries give 19 statuses: each one announces the coming attempt, from 2 to 20, with the
    // number padded to five places. The box comes once, after the last try.
    ASSERT_EQ(shown.size(), 19);
    EXPECT_EQ(shown.front(), "通道品質不良,請檢查通道<trans error>.....#    2");
    EXPECT_EQ(shown.back(), "通道品質不良,請檢查通道<trans error>.....#   20");
    EXPECT_EQ(messages.boxTexts(), QStringList{"通道連結不成功(Set Trans. Error),請重存"});

    messages.reset();
    // Position 81 holds the limit for the transaction helpers, separate from the one for lookups
    // at 101. With 3 tries and 2 failures the third attempt succeeds, so two statuses appear and
    // no box.
    settings.setMark(u"1", 81, 3, u"3");
    // The language is switched in two places, the mark in the settings and the installed texts,
    // and the tests keep both in step.
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    server.failures = 2;
    EXPECT_EQ(sql.sqlsetcomi(handle), 1);
    EXPECT_EQ(statusTexts(), (QStringList{"Connection quality is poor, check the connection<commimt error>...#    2",
                                          "Connection quality is poor, check the connection<commimt error>...#    3"}));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(SqlPassThroughTest, EveryFailureSpeaksTheLanguageOfTheSettings)
{
    struct Case {
        bool english;
        const char* noResultSet; // the server ran the lookup but gave no rows at all
        const char* sqlrun;
        const char* trans;
        const char* commit;
    };
    const Case cases[] = {
        {false, "遠端存取中.........#2", "通道無法建立,請重新進入", "通道連結不成功(Set Trans. Error),請重存",
         "存檔通道連結不成功(Set Commit. Error),請重存"},
        {true, "Remote Access.........#2", "Connection can not be established, please re-enter the",
         "Connection is not successful(Set Trans. Error),please re-save",
         "Save connection is not successful(Set Commit. Error),請重存"},
    };
    const int handle = connect();
    // One try for lookups and one for the transaction helpers, so each call below leaves exactly
    // one message to compare.
    settings.setMark(u"1", 101, 3, u"1");
    settings.setMark(u"1", 81, 3, u"1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        deruriro::testing::setEnglishMark(settings, c.english);
        const deruriro::testing::EnglishTexts installedLanguage(c.english);
        messages.reset();
        // A default answer counts as a statement that ran without a result set, which is failure
        // #2.
        server.answer = {};
        EXPECT_EQ(sql.getsqlname(C("A001"), "sales", "salesno", "*", "salesname"), C(" "));
        EXPECT_EQ(statusTexts(), QStringList{QString::fromUtf8(c.noResultSet)});
        // One failure for each of the three calls that follow; sqlrun, with no limit set for it
        // here, uses up just one.
        server.failures = 3;
        EXPECT_FALSE(sql.sqlrun("DELETE FROM sales"));
        EXPECT_EQ(sql.sqlsettrans(handle, 2), -1);
        EXPECT_EQ(sql.sqlsetcomi(handle), -1);
        EXPECT_EQ(messages.boxTexts(), (QStringList{QString::fromUtf8(c.sqlrun), QString::fromUtf8(c.trans),
                                                    QString::fromUtf8(c.commit)}));
    }
}

TEST_F(SqlPassThroughTest, SqlrunKeepsResultRowsUnderTheCursorName)
{
    connect();
    server.answer = {true, {"n"}, {FieldType::Integer}, {{Value::integer(3)}}};
    EXPECT_TRUE(sql.sqlrun("SELECT count(*) AS n FROM sales", "cnt"));
    // The rows were stored under cnt and are found as CNT too, so the letter case of a cursor name
    // does not count.
    ASSERT_TRUE(sql.cursor("CNT"));
    EXPECT_EQ(sql.cursor("cnt")->rows.size(), 1u);
    server.failures = 1;
    // A failing sqlrun returns false and leaves the server's text in lastError.
    EXPECT_FALSE(sql.sqlrun("DELETE FROM sales"));
    ASSERT_TRUE(sql.lastError());
    EXPECT_EQ(sql.lastError()->detail, "server down");
}

TEST_F(SqlPassThroughTest, TheServerListIsSortedWithoutRepeats)
{
    // Covers each rule once: (LOCAL) is replaced by the computer name, ZETA is dropped as a repeat
    // of zeta despite its case, and beta loses its blanks. The sorting does respect case, so MYPC
    // comes before beta.
    server.servers = {"zeta", "(LOCAL)", "Alpha", "ZETA", " beta "};
    qputenv("COMPUTERNAME", "MYPC");
    EXPECT_EQ(sql.GetSQLServersList(), (QStringList{"Alpha", "MYPC", "beta", "zeta"}));
    qunsetenv("COMPUTERNAME");
    EXPECT_EQ(statusTexts(), QStringList{"尋找可用的 SQL 伺服器 ... 請稍待"});
    // The waiting text stays in the history but must no longer be on show once the list is ready.
    EXPECT_FALSE(messages.currentStatus());
}

} // namespace
} // namespace deruriro::core
