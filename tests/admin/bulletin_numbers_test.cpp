// The bulletin's numbers at the save: new messages numbered past the list's largest in list order
// (also when the dates run the other way), the ticker place cleared outside the ticker; and two
// workstations saving new messages from lists read at the same time get distinct numbers, the
// later lifted past what the earlier stored, inside the save's own transaction; a copied row is
// numbered as new.
#include "admin/bulletin_numbers.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "punches/store_fixture.h"
#include "schema/schema_parser.h"

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;

class BulletinNumbersTest : public punches::testing::StoreTest {
protected:
    BulletinNumbersTest()
    {
        // Number 7 is the older message: numbers follow the save, not the date.
        put("RZ", "JQ_PUBMSG", {"pkno", "pubdate", "pubrem", "pubmark", "runmark", "runorder"},
            {{I(3), D(QDate(2024, 1, 5)), C(u"停車場整修"_qs), I(1), I(1), I(1)},
             {I(7), D(QDate(2024, 1, 1)), C(u"年終聚餐"_qs), I(1), I(0), I(0)}});
    }

    // The bulletin screen's list as it loads, on a connection of its own.
    struct Workstation {
        explicit Workstation(db::Database& db) : session(db)
        {
            auto opened = session.open(u"PUBMSG_V"_qs, db::Buffering::Table);
            EXPECT_TRUE(opened.ok());
            list = *opened;
        }
        void add(const QDate& date, const QString& text, int runmark, int runorder)
        {
            list->appendRow();
            EXPECT_TRUE(list->setValue("pubdate", db::Value::date(date)).ok());
            EXPECT_TRUE(list->setValue("pubrem", db::Value::character(text)).ok());
            EXPECT_TRUE(list->setValue("runmark", db::Value::integer(runmark)).ok());
            EXPECT_TRUE(list->setValue("runorder", db::Value::integer(runorder)).ok());
        }
        db::SaveOutcome save(db::Database& db)
        {
            EXPECT_TRUE(numberMessages(*list).ok());
            return db::Document::wholeView(*list)
                .beforeWriting([this, &db](db::Transaction&) { return liftNewNumbers(db, *list); })
                .save();
        }
        db::DataSession session;
        db::RowSet* list = nullptr;
    };

    QStringList stored()
    {
        QStringList out;
        for (const QStringList& row : rows(u"SELECT pkno, pubrem, runmark, runorder FROM RZ.JQ_PUBMSG ORDER BY pkno"_qs))
            out << row.join(u'|');
        return out;
    }
};

TEST_P(BulletinNumbersTest, NewMessagesFollowTheLargestNumberInListOrderAndLeaveTheTickerUnlessMarked)
{
    Workstation mine(*db);
    mine.add(QDate(2023, 12, 1), u"盤點"_qs, 0, 4); // unmarked: its typed place goes
    mine.add(QDate(2024, 2, 1), u"健檢"_qs, 1, 2);
    mine.add(QDate(2024, 2, 2), u"複製"_qs, 1, 5);
    ASSERT_TRUE(mine.list->setValue("pkno", db::Value::integer(3)).ok()); // a copy keeps its source's number
    ASSERT_TRUE(mine.list->goTo(0));
    ASSERT_TRUE(mine.list->setValue("runorder", db::Value::integer(9)).ok()); // a stored row unmarked too
    ASSERT_TRUE(mine.save(*db).committed());
    EXPECT_EQ(stored(), (QStringList{u"3|停車場整修|1|1"_qs, u"7|年終聚餐|0|0"_qs, u"8|盤點|0|0"_qs, u"9|健檢|1|2"_qs,
                                     u"10|複製|1|5"_qs}));
}

TEST_P(BulletinNumbersTest, TwoWorkstationsSavingNewMessagesGetDistinctNumbers)
{
    std::unique_ptr<db::Database> other = data.connect(300);
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        punches::testing::require(other->attach(*def, other->storageLocation(data.folder(), def->name)));
    Workstation mine(*db);
    Workstation theirs(*other);
    theirs.add(QDate(2024, 3, 1), u"消防演習"_qs, 0, 0);
    theirs.add(QDate(2024, 3, 2), u"電梯保養"_qs, 0, 0);
    mine.add(QDate(2024, 3, 3), u"尾牙"_qs, 0, 0);
    mine.add(QDate(2024, 3, 4), u"春酒"_qs, 0, 0);
    ASSERT_TRUE(theirs.save(*other).committed());
    ASSERT_TRUE(mine.save(*db).committed()); // read 7 as the largest, stores above their 9
    EXPECT_EQ(stored(), (QStringList{u"3|停車場整修|1|1"_qs, u"7|年終聚餐|0|0"_qs, u"8|消防演習|0|0"_qs,
                                     u"9|電梯保養|0|0"_qs, u"10|尾牙|0|0"_qs, u"11|春酒|0|0"_qs}));
    // The list shows what it stored.
    QStringList shown;
    for (int row = 0; row < mine.list->rowCount(); ++row)
        shown << QString::number(mine.list->valueAt(row, mine.list->fieldIndex("pkno")).toNumber());
    EXPECT_TRUE(shown.contains(u"10"_qs) && shown.contains(u"11"_qs)) << shown.join(u',').toStdString();
}

DERURIRO_ON_EVERY_ENGINE(BulletinNumbersTest);

} // namespace
} // namespace deruriro::admin
