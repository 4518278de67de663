// Big5 and GB conversions of one text and of a whole table.
#include "core/code_conversion.h"

#include "core/scripted_messages.h"
#include "platform/db/data_session.h"
#include "support/english_texts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using db::FieldType;
using db::Value;

TEST(CodeConversion, TextsBetweenBig5AndGb)
{
    // In the first row big2gb turns 員工資料 into 员工资料 when simplifying and leaves it alone when not.
    // The flag whole is false in the row where a character had to give way to a question mark,
    // which is how a caller learns that the result is lossy.
    struct Case {
        QString text;
        QString gb;          // big2gb simplifying
        QString gbKept;      // big2gb keeping the traditional forms
        bool whole;
    };
    const Case cases[] = {
        {u"員工資料"_qs, u"员工资料"_qs, u"員工資料"_qs, true},
        {u"ABC 123"_qs, u"ABC 123"_qs, u"ABC 123"_qs, true},
        // Big5's name dot has no place in code page 936.
        {u"約翰‧史密斯"_qs, u"约翰?史密斯"_qs, u"約翰?史密斯"_qs, false},
        {u""_qs, u""_qs, u""_qs, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(big2gb(c.text, true), c.gb);
        EXPECT_EQ(big2gb(c.text, false), c.gbKept);
        // Only the simplifying call is asked for whole, although the kept form of the name-dot row
        // loses the same character.
        EXPECT_EQ(convertToGb(c.text, true).whole, c.whole);
    }

    struct Back {
        QString text;
        QString big5;
        // False where a character has no place in Big5: あ员工 keeps its length of three and only the
        // kana turns into a question mark.
        bool whole;
    };
    const Back back[] = {
        {u"员工资料"_qs, u"員工資料"_qs, true},
        {u"ABC 123 ,.;"_qs, u"ABC 123 ,.;"_qs, true}, // ASCII only: unchanged
        {u"員工"_qs, u"員工"_qs, true},               // already traditional
        {u"あ员工"_qs, u"?員工"_qs, false},           // kana: in GB, not in Big5
        {u"한"_qs, u"?"_qs, false},
    };
    for (const auto& c : back) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(gb2big(c.text), c.big5);
        EXPECT_EQ(convertToBig5(c.text).whole, c.whole);
    }
}

// Two text types stand beside a numeric and a date field, so a conversion reaching past the texts
// would show in rows(). insert() and rows() address the fields by position, 0 to 4, and must
// change together with this order.
db::TableDef salesTable()
{
    return {"SALES",
            {{"salesno", FieldType::Character, 10, 0},
             {"salesname", FieldType::Character, 12, 0},
             {"rem", FieldType::Memo, 0, 0},
             {"pay", FieldType::Numeric, 8, 2},
             {"startdate", FieldType::Date, 0, 0}},
            {}};
}

class SetdbCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::ContainerDef vk;
        vk.name = "VK";
        vk.tables = {salesTable()};
        auto opened = db::Database::openSqlite({folder.path(), 50});
        ASSERT_TRUE(opened.ok());
        db = std::move(opened).value();
        // The container is attached first because createTable refers to it by the name VK.
        ASSERT_TRUE(db->attach(vk, folder.file("VK.db")).ok());
        ASSERT_TRUE(db->createTable("VK", salesTable()).ok());
    }

    // Commits each row by itself, so it is stored before a conversion starts. Pay and date are the
    // same for each row, and the expected strings repeat them. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void insert(const QString& no, const QString& name, const QString& rem)
    {
        auto inserter = db->prepareInsert("VK", "SALES");
        ASSERT_TRUE(inserter.ok());
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        const Value row[] = {Value::character(no), Value::character(name), Value::memo(rem), Value::numeric(1234.5),
                             Value::date({2024, 1, 5})};
        ASSERT_TRUE(inserter->insert(*tx, row).ok());
        ASSERT_TRUE(tx->commit().ok());
    }

    // Every row as "no|name|rem|pay|date".
    QStringList rows()
    {
        db::DataSession session(*db);
        auto set = session.openTable("VK", "SALES", db::Buffering::Table);
        // A fatal ASSERT returns without a value and would not compile in a function that returns
        // a list, hence EXPECT.
        EXPECT_TRUE(set.ok());
        QStringList out;
        // QString::number prints six significant digits by default: 1234.5 comes out in full, but
        // 12345.67 would read 12345.7.
        for ((*set)->top(); !(*set)->eof(); (*set)->skip())
            out << QStringList{(*set)->value(0).toText(), (*set)->value(1).toText(), (*set)->value(2).toText(),
                               QString::number((*set)->value(3).toNumber()),
                               (*set)->value(4).toDate().toString(Qt::ISODate)}
                       .join(u'|');
        return out;
    }

    testing::TempFolder folder;
    // Declared after folder, so it is destroyed before the folder object whose path it was opened
    // on.
    std::unique_ptr<db::Database> db;
    ScriptedMessages messages;
};

TEST_F(SetdbCodeTest, ConvertsEveryTextFieldOfEveryRowAndNothingElse)
{
    insert(u"A01"_qs, u"陳國華"_qs, u"員工資料\n請假"_qs);
    insert(u"A02"_qs, u"黃麗"_qs, u""_qs);

    ASSERT_TRUE(setdb_code(*db, messages, u"SALES"_qs, u"gb"_qs).ok()); // any letter case
    EXPECT_EQ(rows(), (QStringList{u"A01|陈国华|员工资料\n请假|1234.5|2024-01-05"_qs, u"A02|黄丽||1234.5|2024-01-05"_qs}));

    // Works on the simplified rows stored by the call above, so this also checks the way back.
    ASSERT_TRUE(setdb_code(*db, messages, u"SALES"_qs, u"BIG"_qs).ok());
    EXPECT_EQ(rows(), (QStringList{u"A01|陳國華|員工資料\n請假|1234.5|2024-01-05"_qs, u"A02|黃麗||1234.5|2024-01-05"_qs}));

    // Keeping the traditional forms and an unknown target change nothing.
    for (const QString& target : {u"GB2"_qs, u"UTF8"_qs, u""_qs}) {
        ASSERT_TRUE(setdb_code(*db, messages, u"SALES"_qs, target).ok());
        EXPECT_EQ(rows().front(), u"A01|陳國華|員工資料\n請假|1234.5|2024-01-05"_qs);
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(SetdbCodeTest, ATextTheCodePageCannotHoldLeavesTheTableAsItWas)
{
    insert(u"A01"_qs, u"陳國華"_qs, u"員工"_qs);
    // The name dot sits in the second row, so A01 is converted before the failure comes. With the
    // rows swapped, the test would no longer show that earlier work is dropped.
    insert(u"A02"_qs, u"約翰‧史密斯"_qs, u""_qs);
    const QStringList before = rows();

    for (const QString& target : {u"GB"_qs, u"GB2"_qs}) {
        const db::Status s = setdb_code(*db, messages, u"SALES"_qs, target);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().message, u"SALES 欄位 salesname 有 GB 碼無法表示的字,檔案未轉換"_qs);
        EXPECT_EQ(rows(), before); // the first row, already converted in the buffer, is not stored either
    }
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(SetdbCodeTest, AnUnknownTableIsReported)
{
    // Lives to the end of the test, so the message below is the English one; the test above
    // compares Chinese text without it.
    const testing::EnglishTexts english;
    const db::Status s = setdb_code(*db, messages, u"NOSUCH"_qs, u"GB"_qs);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().message, u"File not found(NOSUCH)"_qs);
}

} // namespace
} // namespace deruriro::core
