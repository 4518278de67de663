// The batch inserter of bulk writers: rows stored in the order given across whole and partial
// batches, values brought to their fields, and a refused row that leaves nothing behind.
#include "db_fixture.h"
#include "platform/db/batch_inserter.h"
#include "support/english_texts.h"

namespace deruriro::db::testing {
namespace {

class BatchInserterTest : public DbEngineTest {};

TEST_P(BatchInserterTest, RowsAreStoredInTheOrderGivenAcrossWholeAndPartialBatches)
{
    // The counts lie just below, at and just above 32, and 70 is two times 32 plus 6, so full
    // groups followed by a remainder are covered too.
    for (int rows : {1, 31, 32, 33, 70}) {
        SCOPED_TRACE(rows);
        // Each round compares the whole table with its own rows, so those of the round before must
        // go first.
        exec(u"DELETE FROM VK.LN1"_qs);
        auto ins = BatchInserter::prepare(*db, "VK", "LN1", {"tradeno", "line_no", "salesno", "name"});
        ASSERT_TRUE(ins.ok());
        auto tx = db->begin();
        QStringList given;
        for (int i = 1; i <= rows; ++i) {
            given << u"S%1"_qs.arg(i);
            ASSERT_TRUE(ins->add(*tx, std::vector{C("A00001"), N(i), Value::character(given.back()), C("陳大文先生")}).ok());
        }
        // `finish` has to follow the last `add` and come before the commit, in the same
        // transaction, so that rows of an incomplete batch are stored as well.
        ASSERT_TRUE(ins->finish(*tx).ok());
        ASSERT_TRUE(tx->commit().ok());
        EXPECT_EQ(column("VK.LN1", "salesno"), given);
        // The name given has five characters of two bytes each, 10 bytes in all. The field takes
        // 8, which leaves four whole characters.
        EXPECT_EQ(column("VK.LN1", "name"), QStringList(rows, u"陳大文先"_qs)); // cut to 8 bytes
    }
}

TEST_P(BatchInserterTest, ABadValueOrARefusedRowFailsAndTheRolledBackWriteLeavesNothing)
{
    const deruriro::testing::EnglishTexts english;
    const qint64 before = count("VK.LN1");
    for (bool refusedByDatabase : {false, true}) {
        SCOPED_TRACE(refusedByDatabase);
        // The first round fails on a value that does not fit its field, the second on a row the
        // database itself refuses, S40.
        if (refusedByDatabase)
            failWrites("VK.LN1", "INSERT", false, "NEW.salesno = 'S40'");
        auto ins = BatchInserter::prepare(*db, "VK", "LN1", {"tradeno", "salesno", "hours"});
        ASSERT_TRUE(ins.ok());
        // A status converts to true when it is ok, so despite its name `failed` starts out true
        // and the loop runs until an `add` turns it false.
        Status failed;
        {
            auto tx = db->begin();
            for (int i = 1; i <= 70 && failed; ++i) {
                const double hours = !refusedByDatabase && i == 40 ? 10000 : 1;
                failed = ins->add(*tx, std::vector{C("A00001"), Value::character(u"S%1"_qs.arg(i)), N(hours)});
            }
            // The refusal may show in an `add` or only in `finish`, so `finish` is called when
            // every `add` went well, and either may set the failure.
            if (failed)
                failed = ins->finish(*tx);
        } // rolled back
        ASSERT_FALSE(failed.ok());
        if (!refusedByDatabase) {
            EXPECT_EQ(failed.error().message, "Field hours: numeric overflow");
        }
        EXPECT_EQ(count("VK.LN1"), before);
    }
}

DERURIRO_ON_EVERY_ENGINE(BatchInserterTest);

} // namespace
} // namespace deruriro::db::testing
