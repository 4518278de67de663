// The choice table of a process goods on each engine: a copy the host's screen edits by its alias,
// read back for the rows it chose, and gone with the touch.
#include "core/scripted_messages.h"
#include "core/temp_names.h"
#include "support/temp_folder.h"
#include "support/test_engines.h"
#include "touch/tiles/process_choice.h"

#include <gtest/gtest.h>

namespace deruriro::touch::tiles {
namespace {

using deruriro::testing::TestEngine;

// The members depend on their order: names takes the path of folder and db is opened from data, so
// both sources must be declared first. Destruction runs the other way, and the folder and the data
// outlast what was built on them.
class ProcessChoiceTableTest : public ::testing::TestWithParam<TestEngine> {
protected:
    // Collects the temporary names in the work container, lower-cased so that one comparison
    // serves engines that fold names and engines that don't.
    QStringList tempTables()
    {
        auto names = db->tableNames(db->workContainer());
        // gtest's ASSERT macros can't be used in a function that returns a value, so a failed
        // listing is recorded here and the loop then runs over an empty list.
        EXPECT_TRUE(names);
        QStringList out;
        for (const QString& n : names ? *names : QStringList{})
            if (core::isTempName(n))
                out << n.toLower();
        return out;
    }

    deruriro::testing::TempFolder folder;
    deruriro::testing::TestData data{GetParam()};
    std::unique_ptr<db::Database> db = data.connect(300);
    core::ScriptedMessages messages;
    core::TempNames names{folder.path()};
};

TEST_P(ProcessChoiceTableTest, TheScreenChoosesOnTheCopyAndTheCopyGoesWithTheTouch)
{
    // The first and third rows carry a mkspec so that its clearing can be seen, and the second has
    // neither text, to show that empty values are copied too.
    const std::vector<posdata::ProcessRow> rows{{u"W1"_qs, u"M1"_qs, 3, u"old spec"_qs, u"切割"_qs},
                                                {u"W1"_qs, u"M2"_qs, 5, {}, {}},
                                                {u"W1"_qs, u"M3"_qs, 7, u"x"_qs, u"拋光"_qs}};
    {
        auto table = ProcessChoiceTable::make(*db, names, messages, rows);
        ASSERT_TRUE(table) << table.error().message.toStdString();
        const QString alias = (*table)->alias();
        EXPECT_EQ(alias, names.lastAlias());
        // Comparing the joined list also proves that exactly one temporary table was made.
        EXPECT_EQ(tempTables().join(u','), alias.toLower()) << "a server keeps names in lower case";

        const QString t = db->qualifiedTable(db->workContainer(), alias);
        // Numbers go through double and texts are trimmed, so the engines' own number formats and
        // blank padding don't show. The first row, entered with "old spec", must read 3|切割||0.
        auto copied = db->prepare(u"SELECT pkno, mkname, mkspec, chomk FROM %1 ORDER BY pkno"_qs.arg(t));
        ASSERT_TRUE(copied);
        QStringList seen;
        for (const db::Row& r : copied->rows())
            seen << u"%1|%2|%3|%4"_qs.arg(QString::number(r.text(0).toDouble()), r.text(1).trimmed(), r.text(2).trimmed(),
                                          QString::number(r.text(3).toDouble()));
        EXPECT_EQ(seen, (QStringList{u"3|切割||0"_qs, u"5|||0"_qs, u"7|拋光||0"_qs})) << "mkspec cleared";

        // What another screen of the run writes into the table by its alias.
        auto choose = db->prepare(u"UPDATE %1 SET chomk = 1, mkspec = 'thin' WHERE pkno IN (3, 7)"_qs.arg(t));
        ASSERT_TRUE(choose);
        ASSERT_TRUE(choose->run());
        // chosen() is called after the update, so it has to read the table again and not answer
        // from the rows given to make().
        auto chosen = (*table)->chosen();
        ASSERT_TRUE(chosen);
        ASSERT_EQ(chosen->size(), 2u);
        EXPECT_EQ((*chosen)[1].mkname, u"拋光"_qs);
        EXPECT_EQ((*chosen)[1].mkspec, u"thin"_qs);
        // Each key is followed by a comma, the last one too; an empty choice gives an empty text.
        EXPECT_EQ(chosenKeyList(*chosen), u"3,7,"_qs);
        EXPECT_EQ(chosenKeyList({}), QString());
    }
    // The block above has ended and destroyed the table object, which is what must remove the
    // temporary table.
    EXPECT_TRUE(tempTables().isEmpty());
}

DERURIRO_ON_EVERY_ENGINE(ProcessChoiceTableTest);

} // namespace
} // namespace deruriro::touch::tiles
