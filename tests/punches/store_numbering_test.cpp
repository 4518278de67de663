/*
 * Checks the batch numbering against the counter row in VK.SEQNO1: a number handed out is written
 * back, and a refusal leaves the counter alone.
 */
#include "core/scripted_messages.h"
#include "punches/batch_numbering.h"
#include "store_fixture.h"

namespace deruriro::punches {
namespace {

using testing::C;

class BatchNumberingTest : public testing::StoreTest {
protected:
    core::ScriptedMessages messages;
    // Must stay declared after messages, which it is built with, since members are initialised in
    // declaration order.
    TakeNumber take = batchNumbering(*db, messages);

    QString counter() { return rows("SELECT dayseqno FROM VK.SEQNO1").at(0).at(0); }
};

TEST_P(BatchNumberingTest, TakesTheCountersNextNumberAndWritesItBack)
{
    EXPECT_EQ(take(u'D'), "D00001"); // a counter still blank
    EXPECT_EQ(counter(), "D00001");

    // An UPDATE is enough because the first take left a row in the empty table.
    exec("UPDATE VK.SEQNO1 SET dayseqno = 'D00041'");
    EXPECT_EQ(take(u'D'), "D00042");
    EXPECT_EQ(take(u'E'), "E00043"); // a new prefix goes on with the digits
    EXPECT_EQ(counter(), "E00043");
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

TEST_P(BatchNumberingTest, ARefusalIsShownAndGivesNoNumber)
{
    // All five digits are used up.
    put("VK", "SEQNO1", {"dayseqno"}, {{C("D99999")}});
    EXPECT_EQ(take(u'D'), std::nullopt);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
    EXPECT_EQ(counter(), "D99999");
}

DERURIRO_ON_EVERY_ENGINE(BatchNumberingTest);

} // namespace
} // namespace deruriro::punches
