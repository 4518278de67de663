// The bulletin board's fifteen newest published lines, the detail text read at the click, and the
// ticker message of an order number, with the board's and the ticker's flags apart.
#include "shell/bulletin.h"

#include "schema/schema_parser.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

// Runs the bulletin queries against a real SQLite file that starts with an empty JQ_PUBMSG table
// for each test. A test adds its rows with add and then reads them back through the same
// connection. The connection is declared after the folder, so it is destroyed first, while the
// folder that holds its file still exists.
class BulletinTest : public ::testing::Test {
protected:
    BulletinTest()
    {
        db::ContainerDef rz;
        rz.name = "RZ";
        rz.tables = {*schema::rzSchema().table(u"JQ_PUBMSG"_qs)};
        db = db::Database::openSqlite({folder.path(), 300}).value();
        // A throw stands in for ASSERT_TRUE here, because the ASSERT macros return from the
        // function and do not compile in a constructor.
        if (!db->attach(rz, folder.file(u"RZ.db"_qs)) || !db->createTable(u"RZ"_qs, rz.tables[0]))
            throw std::runtime_error("no bulletin table");
    }
    void add(int pkno, const char* date, const char* rem, int pubmark, int runmark, int runorder, const char* memo = "")
    {
        auto stmt = db->prepare(u"INSERT INTO RZ.JQ_PUBMSG (pkno, pubdate, pubrem, pubmemo, pubmark, runmark, runorder) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs);
        stmt->bindInteger(1, pkno).bindText(2, QString::fromLatin1(date)).bindText(3, QString::fromUtf8(rem));
        stmt->bindText(4, QString::fromUtf8(memo)).bindInteger(5, pubmark).bindInteger(6, runmark).bindInteger(7, runorder);
        ASSERT_TRUE(stmt->run().ok());
    }

    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db;
};

TEST_F(BulletinTest, TheBoardShowsTheFifteenNewestPublishedMessagesNewestFirst)
{
    for (int i = 1; i <= 20; ++i)
        add(i, u"202401%1"_qs.arg(i, 2, 10, QChar('0')).toLatin1().constData(), "公告", 1, 0, 0);
    // The latest date of all but pubmark 0: a query that sorted before it filtered, or filtered by
    // runmark, would put this row first.
    add(99, "20991231", "not on the board", 0, 1, 1);
    const auto lines = boardLines(*db, core::DateFormat::TaiwanYear).value();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0].pkno, 20);
    EXPECT_EQ(lines[0].text, core::formatDate(QDate(2024, 1, 20), core::DateFormat::TaiwanYear) + u" 公告"_qs);
    // Days 20 down to 6 make fifteen lines, so messages 1 to 5 fall off the end.
    EXPECT_EQ(lines[14].pkno, 6);
}

TEST_F(BulletinTest, DetailTextAndTickerMessagesByTheirOwnFlags)
{
    add(1, "20240105", "board only", 1, 0, 0, "詳細內容");
    add(2, "20240105", "ticker only", 0, 1, 1, "   ");
    add(3, "20240105", "ticker off", 0, 0, 2);
    EXPECT_EQ(detailText(*db, 1).value(), "詳細內容");
    // An unknown pkno gives an empty text, not an error.
    EXPECT_EQ(detailText(*db, 7).value(), "");
    // The argument is a runorder, not a pkno: order 1 finds message 2.
    EXPECT_EQ(tickerText(*db, 1).value(), std::optional<QString>(u"ticker only"_qs));
    EXPECT_FALSE(tickerText(*db, 2).value()); // runmark 0 never shows
    EXPECT_FALSE(tickerText(*db, 0).value());
    EXPECT_EQ(boardLines(*db, core::DateFormat::TaiwanYear).value().size(), 1u);
}

} // namespace
} // namespace deruriro::shell
