// Where the ends of the range selector with lookups start: by the smallest and largest key when
// setting 1:61 is '1', by the first and last row of the table the screen holds open otherwise (in
// the order it holds it), one blank over an empty table, nothing for an end without a start value.
#include "core/settings.h"
#include "output/range_selector_start.h"
#include "platform/db/db_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

class RangeSelectorStartTest : public ::testing::Test {
protected:
    void storeEmployees(std::initializer_list<const char*> numbers)
    {
        for (const char* no : numbers) {
            auto stmt = db->prepare(u"INSERT INTO RZ.PERS (salesno, salesname) VALUES ('%1', 'n')"_qs.arg(no));
            ASSERT_TRUE(stmt.ok());
            ASSERT_TRUE(stmt->run().ok());
        }
    }
    db::Result<std::optional<QString>> start(char mark61, bool heldOpen, int pdispvalue, const char* table = "PERS",
                                             const char* key = "salesno")
    {
        (void)settings.setMark(u"1", 61, 1, QString(QChar(mark61)));
        db::DataSession session(*db);
        if (heldOpen) {
            EXPECT_TRUE(session.openTable(u"RZ"_qs, u"PERS"_qs, db::Buffering::Row).ok());
        }
        return lookupRangeStart(*db, settings, &session, QString::fromLatin1(table), QString::fromLatin1(key), pdispvalue,
                                core::DateFormat{});
    }

    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
    core::Settings settings;
};

TEST_F(RangeSelectorStartTest, EachEndStartsAtTheQueriedKeyOrTheHeldTablesRowInItsOwnOrder)
{
    storeEmployees({"S003", "S001", "S002"}); // the held table shows them in entry order
    struct Case {
        char mark61;
        bool heldOpen;
        int pdispvalue;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {'1', true, 1, u"S001"_qs},  {'1', true, 2, u"S003"_qs}, // the query, whatever the screen holds
        {'0', true, 1, u"S003"_qs},  {'0', true, 2, u"S002"_qs}, // first and last row as held
        {' ', true, 2, u"S002"_qs},
        {'0', false, 1, u"S001"_qs}, {'0', false, 2, u"S003"_qs}, // not held: its key order
        {'1', true, 0, std::nullopt}, {'0', true, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = start(c.mark61, c.heldOpen, c.pdispvalue);
        ASSERT_TRUE(got.ok()) << got.error().message.toStdString();
        EXPECT_EQ(*got, c.expected) << "1:61 '" << c.mark61 << "' held " << c.heldOpen << " pdispvalue " << c.pdispvalue;
    }
}

TEST_F(RangeSelectorStartTest, AnEmptyTableStartsBothEndsAsOneBlank)
{
    for (const char mark61 : {'1', '0'})
        for (const int end : {1, 2}) {
            const auto got = start(mark61, true, end);
            ASSERT_TRUE(got.ok());
            EXPECT_EQ(*got, u" "_qs) << mark61 << end;
        }
}

TEST_F(RangeSelectorStartTest, ATableOrKeyThatDoesNotExistIsADefinitionError)
{
    storeEmployees({"S001"});
    for (const auto& [mark61, table, key] : {std::tuple{'1', "NOSUCH", "salesno"}, std::tuple{'1', "PERS", "nokey"},
                                             std::tuple{'0', "PERS", "nokey"}}) {
        const auto got = start(mark61, true, 1, table, key);
        ASSERT_FALSE(got.ok()) << table << "." << key;
        EXPECT_EQ(got.error().kind, db::ErrorKind::Definition);
    }
}

} // namespace
} // namespace deruriro::output
