// The address input's decisions over a small tree (two counties, three districts, five roads): what
// each level button lists and what a choice does to the text and the remembered nodes, the word
// buttons, and one level read into a work table.
#include "admin/address_input.h"
#include "core/work_table.h"
#include "platform/db/db_fixture.h"
#include "platform/db/query.h"
#include "schema/schema_parser.h"

#include <gtest/gtest.h>

#include <array>

namespace deruriro::admin {
namespace {

// serno, fatherno, name, areano, scoop
const std::vector<std::array<const char*, 5>> kTree = {
    {"100001", "", "台北市", "100", " 首都 "},
    {"100002", "", "新竹縣", "300", ""},
    {"200001", "100001", "中正區", "100", ""},
    {"200002", "100001", "大安區", "106", ""},
    {"200003", "100002", "竹北市", "302", ""},
    {"300001", "200001", "重慶南路", "10041", "一段"},
    {"300002", "200001", "忠孝東路", "10049", ""},
    {"300003", "200002", "信義路", "10653", ""},
    {"300004", "200003", "光明六路", "30264", ""},
    {"300005", "200003", "縣政二路", "30265", ""},
};

// Looks a node up by serial number and returns its name, serial number and code in that order. An
// unknown number gives an empty node without a failure, so a mistyped serno shows up only in the
// values compared later.
AddressNode node(const char* serno)
{
    for (const auto& r : kTree)
        if (QString::fromUtf8(r[0]) == QLatin1String(serno))
            return {QString::fromUtf8(r[2]), QString::fromUtf8(r[0]), QString::fromUtf8(r[3])};
    return {};
}

TEST(AddressInput, LevelButtonsListAndChooseAsTheTreeSays)
{
    // One press of a level button: the text beforehand, the parent key the button lists, and the
    // text and remembered nodes after the choice.
    struct Step {
        const char* name;
        const char* typed;   // the text as the clerk left it; nullptr: as the last step left it
        AddressLevel level;
        const char* listed;  // the parent key the button lists (six characters)
        const char* chosen;  // serno chosen; nullptr: the list was quit
        const char* text;    // the text afterwards
        const char* county;
        const char* district;
    };
    // Each inner list is played on a single AddressInput, so its steps build on each other. In the
    // first walk 信義路 goes to the end of the text while its code 10653 goes in front. The button
    // pressed decides what is remembered, not the node picked: 100002 chosen through the district
    // button becomes the district and leaves the county empty.
    const std::vector<std::vector<Step>> walks = {
        {{"county, district, road", "", AddressLevel::County, "      ", "100001", "台北市", "100001", ""},
         {"", nullptr, AddressLevel::District, "100001", "200002", "台北市大安區", "100001", "200002"},
         {"", nullptr, AddressLevel::Road, "200002", "300003", "10653台北市大安區信義路", "100001", "200002"}},
        {{"district before any county lists the top level and remembers it as the district", "",
          AddressLevel::District, "      ", "100002", "新竹縣", "", "100002"},
         {"road lists the county's districts; its code goes in front", nullptr, AddressLevel::Road, "100002",
          "200003", "302新竹縣竹北市", "", "100002"}},
        {{"road before anything lists the top level", "  ", AddressLevel::Road, "      ", "100001", "100台北市", "",
          ""}},
        {{"", "", AddressLevel::District, "      ", "100001", "台北市", "", "100001"},
         {"still the top level: no county is chosen", nullptr, AddressLevel::District, "      ", "200001",
          "台北市中正區", "", "200001"},
         {"another county keeps the earlier district", nullptr, AddressLevel::County, "      ", "100002",
          "台北市中正區新竹縣", "100002", "200001"},
         {"so the roads are the earlier district's", nullptr, AddressLevel::Road, "200001", "300001",
          "10041台北市中正區新竹縣重慶南路", "100002", "200001"},
         {"twice: two codes in front", nullptr, AddressLevel::Road, "200001", "300002",
          "1004910041台北市中正區新竹縣重慶南路忠孝東路", "100002", "200001"}},
        {{"a quit list changes nothing, typed blanks included", "  台北 ", AddressLevel::County, "      ", nullptr,
          "  台北 ", "", ""}},
        {{"a choice trims the typed text", "  台北 ", AddressLevel::County, "      ", "100002", "台北新竹縣",
          "100002", ""}},
    };
    for (const std::vector<Step>& walk : walks) {
        // A new input for each walk, so no county or district is carried over from the one before.
        AddressInput input;
        for (const Step& s : walk) {
            SCOPED_TRACE(s.name);
            if (s.typed)
                input.text = QString::fromUtf8(s.typed);
            // The key is read before the choice, because choosing can replace the remembered nodes
            // it depends on.
            EXPECT_EQ(input.listKey(s.level), QString::fromUtf8(s.listed));
            // A quit list never reaches choose(), so the typed blanks survive; a choice would trim
            // them.
            if (s.chosen)
                input.choose(s.level, node(s.chosen));
            EXPECT_EQ(input.text, QString::fromUtf8(s.text));
            EXPECT_EQ(input.county(), QString::fromUtf8(s.county));
            EXPECT_EQ(input.district(), QString::fromUtf8(s.district));
        }
    }
}

TEST(AddressInput, WordButtonsAppendToTheTrimmedText)
{
    const QStringList& captions = addressWordCaptions();
    // The captions are checked by position, counted from 0: both ends, and 26 and 27, where the
    // digits begin.
    ASSERT_EQ(captions.size(), 41);
    EXPECT_EQ(captions.mid(0, 3), (QStringList{"縣", "市", "鄉"}));
    EXPECT_EQ(captions.value(14), "室");
    EXPECT_EQ(captions.value(26), "仟");
    EXPECT_EQ(captions.value(27), "0");
    EXPECT_EQ(captions.value(40), "萬");

    AddressInput input;
    input.text = u"  中山 "_qs;
    // The first word drops the typed blanks, so 中山, 路, 1 and 號 join up without gaps.
    input.appendWord(u"路"_qs);
    input.appendWord(u"1"_qs);
    input.appendWord(u"號"_qs);
    EXPECT_EQ(input.text, "中山路1號");
    // Eight blanks follow the four-character name, then the serial number and the code with
    // nothing between them.
    EXPECT_EQ(addressPickEntry(node("300001")), u"重慶南路        300001%1"_qs.arg(u"10041"_qs));
    // Seven characters are cut to six, the length of a serial number.
    EXPECT_EQ(addressParentKey(u"1234567"_qs), "123456");
}

// Reads levels from a real ADDR table, created from the schema and filled with kTree.
class AddressLevelRead : public ::testing::Test {
protected:
    AddressLevelRead()
    {
        EXPECT_TRUE(db->createTable(u"RZ"_qs, *schema::rzSchema().table(u"ADDR"_qs)).ok());
        auto insert = db->prepareInsert(u"RZ"_qs, u"ADDR"_qs);
        auto tx = db->begin();
        // Stored out of serial order: the list is by serno.
        for (auto it = kTree.rbegin(); it != kTree.rend(); ++it) {
            const auto& r = *it;
            // Values follow the order of the table's fields, where a type stands between code and
            // remark. kTree has no type, so it is worked out from the first digit of the serial
            // number: "1" for the roads, which begin with 3, and "0" for the rest.
            const db::Value row[] = {db::testing::C(r[0]), db::testing::C(r[1]), db::testing::C(r[2]),
                                     db::testing::C(r[3]), db::testing::C(r[0][0] == '3' ? "1" : "0"),
                                     db::testing::C(r[4])};
            EXPECT_TRUE(insert->insert(*tx, row).ok());
        }
        // level() reads through a session of its own, so the rows are committed before a test body
        // runs.
        EXPECT_TRUE(tx->commit().ok());
    }

    // Fills a work table with the children of one parent, opens it and collects one field from top
    // to end. Session and work table live only as long as the call, so levels read one after
    // another do not mix.
    QStringList level(const QString& parentKey, const char* field)
    {
        db::DataSession session(*db);
        core::ScopedWorkTable table(session);
        db::Result<db::RowSet*> rows = table.open(fillAddressLevel(*db, table.name(), parentKey));
        EXPECT_TRUE(rows.ok());
        QStringList out;
        // EXPECT_TRUE records a failure but does not stop, so this return keeps the loop from
        // using a result that is not there.
        if (!rows)
            return out;
        for ((*rows)->top(); !(*rows)->eof(); (*rows)->skip())
            out << (*rows)->value(field).toText();
        return out;
    }

    // Must stay above db: members are destroyed in reverse order, so the database goes before the
    // folder it was connected with.
    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
};

TEST_F(AddressLevelRead, OneLevelBySerialNumberWithItsRemarkTrimmed)
{
    // An empty key finds the two counties, whose stored parent is empty. They were inserted in
    // reverse, so the ascending answer cannot come from the stored order.
    EXPECT_EQ(level(addressParentKey({}), "serno"), (QStringList{"100001", "100002"}));
    EXPECT_EQ(level(addressParentKey({}), "scoop"), (QStringList{"首都", ""}));
    EXPECT_EQ(level(addressParentKey(u"200003"_qs), "name"), (QStringList{"光明六路", "縣政二路"}));
    EXPECT_EQ(level(addressParentKey(u"300005"_qs), "name"), QStringList{}); // a road has no children
    auto tx = db->begin();
    ASSERT_TRUE(tx.ok());
    // A delete without a condition removes every row. A level of the emptied table must then read
    // as an empty list and not as an error.
    EXPECT_TRUE(db::Delete(*db, u"RZ"_qs, u"ADDR"_qs).run(*tx).ok());
    ASSERT_TRUE(tx->commit().ok());
    EXPECT_EQ(level(addressParentKey({}), "name"), QStringList{});
}

} // namespace
} // namespace deruriro::admin
