// The phrase number a blank "項次" takes as it is entered while editing: the row's position in five
// digits; a set number, another column or a browsing grid leave the row alone.
#include "admin/phrases.h"
#include "platform/db/db_fixture.h"
#include "schema/schema_parser.h"

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

TEST(Phrases, ABlankNumberEnteredWhileEditingTakesTheRowsPosition)
{
    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
    ASSERT_TRUE(db->createTable(u"RZ"_qs, *schema::rzSchema().table(u"PHRASE"_qs)).ok());
    db::DataSession session(*db);
    auto rows = session.openTable(u"RZ"_qs, u"PHRASE"_qs, db::Buffering::Table);
    ASSERT_TRUE(rows.ok());
    for (int i = 0; i < 12; ++i)
        (*rows)->appendRow();
    ASSERT_TRUE((*rows)->goTo(2));
    ASSERT_TRUE((*rows)->setValue("phraseno", db::Value::character(u"00009"_qs)).ok());

    struct Case {
        const char* name;
        int row;
        int column;
        framework::ScreenState state;
        const char* number; // afterwards
    };
    const Case cases[] = {
        {"the twelfth row", 11, 0, framework::ScreenState::Editing, "00012"},
        {"a set number stays", 2, 0, framework::ScreenState::Editing, "00009"},
        {"the text column", 4, 1, framework::ScreenState::Editing, ""},
        {"browsing", 5, 0, framework::ScreenState::Browsing, ""},
        {"the first row", 0, 0, framework::ScreenState::Editing, "00001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (*rows)->goTo(7);
        ASSERT_TRUE(enterPhraseCell(**rows, c.row, c.column, c.state).ok());
        EXPECT_EQ((*rows)->position(), 7); // the current row stays
        EXPECT_EQ((*rows)->valueAt(c.row, (*rows)->fieldIndex("phraseno")).toText(), QString::fromLatin1(c.number));
    }
}

} // namespace
} // namespace deruriro::admin
