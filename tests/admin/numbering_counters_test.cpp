// The counters of the numbering page: shown as stored, written as typed (the record made first on an
// empty table) under the counter table's lock, and read by the numbering as the page describes.
#include "admin/numbering_counters.h"
#include "core/document_number.h"
#include "core/releasing_messages.h"
#include "core/scripted_messages.h"
#include "platform/db/db_fixture.h"
#include "schema/schema_parser.h"

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

// Types counters in as the numbering page would, then checks them three ways: as the page shows
// them, as the column holds them, and by the number the program's own numbering gives next. The
// fixture creates an empty SEQNO1 table in a temporary database, and the payroll test adds the
// personnel tables itself. The folder is declared before the connection, so the connection is
// closed before the folder goes.
class NumberingCountersTest : public ::testing::Test {
protected:
    NumberingCountersTest() { EXPECT_TRUE(db->createTable(u"VK"_qs, *schema::vkSchema().table(u"SEQNO1"_qs)).ok()); }

    // Asks the numbering for one number from a SEQNO1 counter. A failure is reported here and
    // gives an empty string, so the caller's comparison fails as well.
    QString next(const char* field, QChar prefix)
    {
        auto n = core::getbotno(*db, messages, {u"seqno1"_qs, QString::fromLatin1(field), prefix, u'0', {}, {}});
        EXPECT_TRUE(n.ok());
        return n.ok() ? *n : QString();
    }
    // Reads the column directly, one text for each record, so a single-element list also proves
    // that no second record was made. The values come without the padding to ten that readCounters
    // gives.
    QStringList rows(const char* field)
    {
        return db::testing::texts(*db, u"SELECT %1 FROM VK.SEQNO1"_qs.arg(QLatin1String(field)));
    }

    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
    core::ScriptedMessages messages;
};

TEST_F(NumberingCountersTest, AnEmptyTableShowsBlankCountersAndItsFirstWriteMakesTheRecord)
{
    const auto shown = readCounters(*db);
    ASSERT_TRUE(shown.ok());
    EXPECT_EQ(shown->size(), 8);
    EXPECT_EQ(shown->value(u"setseqno"_qs), QString(10, u' '));
    EXPECT_EQ(next("setseqno", u'A'), "A00001"); // blank: the prefix and 00001

    ASSERT_TRUE(storeCounter(*db, messages, u"dayseqno"_qs, u"A00012"_qs).ok());
    ASSERT_TRUE(storeCounter(*db, messages, u"srnoseqno"_qs, u"12"_qs).ok());
    EXPECT_EQ(rows("dayseqno"), QStringList{"A00012"});
    EXPECT_EQ(readCounters(*db)->value(u"srnoseqno"_qs), "12        ");
    EXPECT_EQ(next("dayseqno", u'B'), "B00013");  // the first character is not read
    EXPECT_EQ(next("srnoseqno", u'A'), "A00003"); // characters 2 to 6 hold "2"
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(NumberingCountersTest, ATypedCounterReplacesTheStoredOneWhateverWasTakenMeanwhile)
{
    // From B00100 the three numbers taken move the counter on to B00103. The typed B00050 must
    // still win, although it is lower, and the next number follows from it.
    ASSERT_TRUE(storeCounter(*db, messages, u"bcrseqno"_qs, u"B00100"_qs).ok());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(core::getbotno(*db, messages, {u"seqno1"_qs, u"bcrseqno"_qs, u'B', u'1', {}, {}}).ok());
    ASSERT_TRUE(storeCounter(*db, messages, u"bcrseqno"_qs, u"B00050"_qs).ok());
    EXPECT_EQ(rows("bcrseqno"), QStringList{"B00050"});
    EXPECT_EQ(next("bcrseqno", u'B'), "B00051");
    // Wider than the field: cut to its ten positions.
    ASSERT_TRUE(storeCounter(*db, messages, u"tpcno"_qs, u"T000010000099"_qs).ok());
    EXPECT_EQ(rows("tpcno"), QStringList{"T000010000"});
}

TEST_F(NumberingCountersTest, AWriteWaitsForTheCounterLockOfAnotherWorkstation)
{
    // Makes the record first, so that the locked write further down only has to replace a value.
    ASSERT_TRUE(storeCounter(*db, messages, u"overseqno"_qs, u"W00001"_qs).ok());
    auto other = db::testing::connect(folder, false);
    // The open transaction of the second connection is what holds the lock. Everything runs on one
    // thread, so it has to end from within a message box while storeCounter is still waiting; the
    // optional makes that possible.
    std::optional<db::Transaction> held;
    held.emplace(other->begin().value());
    core::ReleasingMessages released(2, held);
    ASSERT_TRUE(storeCounter(*db, released, u"overseqno"_qs, u"W00040"_qs).ok());
    // Two boxes, both asking for a retry because the file is locked, come before the write goes
    // through.
    EXPECT_EQ(released.boxTexts(), QStringList(2, u"目前檔案被鎖定,請重試"_qs));
    EXPECT_EQ(rows("overseqno"), QStringList{"W00040"});
}

// The payroll transfer's counter lives in the personnel database; set back, its next block passes
// over the numbers the total rows already bear.
TEST_F(NumberingCountersTest, ThePayrollCounterIsShownAndSetBackWithoutIssuingAUsedNumber)
{
    // The payroll counter is left out altogether while its table does not exist. Once the table is
    // there without a record, it shows ten blanks like the others.
    EXPECT_FALSE(readCounters(*db)->contains(u"wkdayseqno"_qs)); // no personnel counter table yet
    for (const char* table : {"SEQNO", "WKDAY"})
        ASSERT_TRUE(db->createTable(u"RZ"_qs, *schema::rzSchema().table(QString::fromLatin1(table))).ok());
    EXPECT_EQ(readCounters(*db)->value(u"wkdayseqno"_qs), QString(10, u' '));
    // The last two values name the table and column whose existing numbers the block must avoid.
    core::CounterRequest block{u"seqno"_qs, u"wkdayseqno"_qs, u'W', u'1', u"WKDAY"_qs, u"tradeno"_qs};
    block.count = 3;
    // Starting from blank, a block of three takes W00001 to W00003 and leaves the counter at the
    // last of them.
    ASSERT_TRUE(core::getbotnoBlock(*db, messages, block).ok());
    EXPECT_EQ(readCounters(*db)->value(u"wkdayseqno"_qs), "W00003    ");
    ASSERT_TRUE(db->prepare(u"INSERT INTO RZ.WKDAY (tradeno) VALUES ('W00002')"_qs)->run().ok());

    // The name is given in capitals here and still reaches the same counter, this time in
    // RZ.SEQNO.
    ASSERT_TRUE(storeCounter(*db, messages, u"WKDAYSEQNO"_qs, u"W00001"_qs).ok());
    EXPECT_EQ(db::testing::texts(*db, u"SELECT wkdayseqno FROM RZ.SEQNO"_qs), QStringList{"W00001"});
    const auto numbers = core::getbotnoBlock(*db, messages, block);
    ASSERT_TRUE(numbers.ok());
    // Set back to W00001, the counter would go on with W00002, but the row inserted above bears
    // that number, so the block runs from W00003 to W00005.
    EXPECT_EQ(QStringList(numbers->begin(), numbers->end()), (QStringList{"W00003", "W00004", "W00005"}));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(NumberingCountersTest, AnUnknownCounterIsRefused)
{
    // An unknown name comes back as an error status whose message names the table and the field
    // asked for.
    const db::Status s = storeCounter(*db, messages, u"noseqno"_qs, u"1"_qs);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().message, "找不到序號檔(SEQNO1.noseqno)");
}

} // namespace
} // namespace deruriro::admin
