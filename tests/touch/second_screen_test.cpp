// The second screen's tables: made once in their folder with the summary row the customer-screen
// program waits for, every summary row rewritten, a line's rows found again by its key, and a folder
// that cannot hold them said as a failure.
#include "pos_fixture.h"
#include "platform/db/query.h"
#include "support/temp_folder.h"
#include "touch/posdata/second_screen.h"

#include <QFile>

namespace deruriro::touch::testing {
namespace {

using posdata::SecondScreen;

// Every row of a table of the second screen, the fields joined by '|'.
QStringList rowsOf(SecondScreen& screen, const QString& table, const QStringList& fields)
{
    QStringList out;
    db::Rows rows = db::Select(screen.database(), QString::fromLatin1(posdata::kSecondScreenContainer), table)
                        .fields(fields)
                        .rows();
    for (const db::Row& row : rows) {
        QStringList cells;
        for (const db::Value& v : row.values())
            cells << (v.type() == db::FieldType::Character ? v.toText() : QString::number(v.toNumber()));
        out << cells.join(u'|');
    }
    EXPECT_TRUE(rows.ok());
    return out;
}

TEST(SecondScreen, MadeOnceWithItsSummaryRowThenOnlyRewritten)
{
    deruriro::testing::TempFolder folder;
    {
        auto screen = SecondScreen::open(folder.path());
        ASSERT_TRUE(screen.ok()) << screen.error().detail.toStdString();
        EXPECT_EQ(rowsOf(**screen, u"scr2_data"_qs, {"Autoexit", "ItemCount"}), QStringList{"-1|0"});
        ASSERT_TRUE((*screen)->writeSummary({u"紅茶"_qs, u"2 X 30=60"_qs, {}, 2, 60, 0, 0}).ok());
    }
    auto again = SecondScreen::open(folder.path());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(rowsOf(**again, u"scr2_data"_qs, {"Autoexit", "scr_line1", "scr_line2", "ItemCount", "Tamount"}),
              QStringList{u"-1|紅茶|2 X 30=60|2|60"_qs});

    // A summary that somebody gave a second row: both rows are rewritten.
    auto insert = (*again)->database().prepareInsert(u"SCR2"_qs, u"scr2_data"_qs, {u"Autoexit"_qs});
    ASSERT_TRUE(insert.ok());
    {
        auto tx = (*again)->database().begin();
        ASSERT_TRUE(tx.ok());
        const std::array<db::Value, 1> row{db::Value::integer(5)};
        ASSERT_TRUE(insert->insert(*tx, row).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    ASSERT_TRUE((*again)->writeSummary({u"綠茶"_qs, {}, {}, 1, 25.5, 100, 74.5}).ok());
    EXPECT_EQ(rowsOf(**again, u"scr2_data"_qs, {"Autoexit", "scr_line1", "Tamount", "Cashpay", "Retcash"}),
              (QStringList{u"-1|綠茶|25.5|100|74.5"_qs, u"5|綠茶|25.5|100|74.5"_qs}));
}

TEST(SecondScreen, ALineIsAppendedAndRewrittenByItsKey)
{
    deruriro::testing::TempFolder folder;
    auto screen = SecondScreen::open(folder.path());
    ASSERT_TRUE(screen.ok());
    SecondScreen& s = **screen;
    ASSERT_TRUE(s.appendLine({11, 1, u"紅茶"_qs, {}, {}, {}, 1, 30, 0}).ok());
    ASSERT_TRUE(s.appendLine({12, 1, u"珍珠"_qs, u"附"_qs, {}, {}, 2, 0, 0}).ok());
    ASSERT_TRUE(s.rewriteLine(11, u"紅茶"_qs, u"促"_qs, 3, 25).ok());
    EXPECT_EQ(rowsOf(s, u"scr2_datai"_qs, {"pkno", "goodname2", "okind", "tradeqty", "saleprice"}),
              (QStringList{u"11|紅茶|促|3|25"_qs, u"12|珍珠|附|2|0"_qs}));
    ASSERT_TRUE(s.rewriteLine(99, u"無"_qs, {}, 1, 1).ok()); // no such line: nothing changes
    EXPECT_EQ(rowsOf(s, u"scr2_datai"_qs, {"pkno"}), (QStringList{"11", "12"}));
}

TEST(SecondScreen, AFolderThatCannotHoldThemIsAFailure)
{
    deruriro::testing::TempFolder folder;
    const QString file = folder.write(u"plain"_qs, "not a folder");
    EXPECT_FALSE(SecondScreen::open(file + u"/inside"_qs).ok());
}

} // namespace
} // namespace deruriro::touch::testing
