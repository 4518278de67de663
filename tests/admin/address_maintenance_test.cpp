// The address maintenance as a clerk walks it: the level the remembered choices load, the ticked
// rows updated by serial number or added under the parent of the moment, the enabling of "存檔",
// a refused write that keeps the list and stores nothing, new numbers above the table's largest
// (distinct for two workstations), and the last number refused.
#include "admin/address_maintenance.h"
#include "core/scripted_messages.h"
#include "core/work_table.h"
#include "personnel/work_tables.h"
#include "punches/store_fixture.h"

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

using punches::testing::C;

// Drives the address rules through a work list against a small seeded table, and checks what the
// list shows and what the table stores. A test builds a Screen, chooses a county or a district,
// loads that level, edits and ticks rows, saves, and reads the table back with tree(). The list
// and the rules work on one RowSet, so what the helpers type is what save() finds. Choices stay in
// the rules from one load or save to the next, and a reply to the closing question has to be
// scripted before the save that asks it.
class AddressMaintenanceTest : public punches::testing::StoreTest {
protected:
    AddressMaintenanceTest()
    {
        // Three levels linked by fatherno: two counties with a blank parent, three districts under
        // them, two roads under 200001. The largest number is 300002, so the first row added
        // anywhere gets 300003.
        put("RZ", "ADDR", {"serno", "fatherno", "name", "areano", "type", "scoop"},
            {{C("100001"), C(""), C("台北市"), C("100"), C("0"), C("")},
             {C("100002"), C(""), C("新竹縣"), C("300"), C("0"), C("")},
             {C("200001"), C("100001"), C("中正區"), C("100"), C("0"), C("")},
             {C("200002"), C("100001"), C("大安區"), C("106"), C("0"), C("")},
             {C("200003"), C("100002"), C("竹北市"), C("302"), C("0"), C("")},
             {C("300001"), C("200001"), C("重慶南路"), C("10041"), C("1"), C("一段")},
             {C("300002"), C("200001"), C("忠孝東路"), C("10049"), C("1"), C("")}});
    }

    // A work list of its own, opened as the screen opens it.
    struct Screen {
        Screen(db::Database& db, core::MessageService& messages) : session(db), table(session)
        {
            const db::Result<db::TableDef> def = addressWorkListDef(db, table.name());
            EXPECT_TRUE(def.ok());
            // The fill callback inserts nothing, so the work table opens without rows.
            auto rows = table.open(personnel::fillWorkTable(db, *def, [](db::RowInserter&, db::Transaction&) {
                return db::Status{};
            }));
            EXPECT_TRUE(rows.ok());
            list = *rows;
            list->setBuffering(db::Buffering::Table);
            // One blank row stands in the list before the first load. The first test then expects
            // just the two counties, so load() has to clear what was there.
            list->appendRow();
            rules = std::make_unique<AddressMaintenance>(db, messages, *list);
        }
        // Character values are trimmed because they may come back padded with blanks; numbers are
        // printed plainly, so a tick reads "1" and an unticked row "0".
        QStringList shown(const char* field) const
        {
            QStringList out;
            for (int p = 0; p < list->rowCount(); ++p) {
                const db::Value& v = list->valueAt(p, list->fieldIndex(QLatin1StringView(field)));
                out << (v.type() == db::FieldType::Numeric ? QString::number(v.toNumber()) : v.toText().trimmed());
            }
            return out;
        }
        // Positions count from 0. A failed ASSERT leaves this helper but not the test that called
        // it.
        void set(int position, const char* field, const QString& value) const
        {
            ASSERT_TRUE(list->goTo(position));
            ASSERT_TRUE(list->setValue(QLatin1StringView(field), db::Value::character(value)).ok());
        }
        void tick(int position) const
        {
            ASSERT_TRUE(list->goTo(position));
            ASSERT_TRUE(list->setValue("tranmk", db::Value::numeric(1)).ok());
        }
        // A new row at the end: its name, ticked.
        void add(const QString& name) const
        {
            // The append comes first, so rowCount() - 1 is the new row: after two loaded districts
            // it is position 2.
            list->appendRow();
            set(list->rowCount() - 1, "name", name);
            tick(list->rowCount() - 1);
        }

        // Members are destroyed in reverse order, so the session has to stay above the work table
        // that is built on it.
        db::DataSession session;
        core::ScopedWorkTable table;
        db::RowSet* list = nullptr;
        std::unique_ptr<AddressMaintenance> rules;
    };

    // The other two members stay empty, so whatever the rules do with a choice here follows from
    // its number.
    AddressNode node(const char* serno) { return {{}, QString::fromLatin1(serno), {}}; }
    // Gives one line for a row, with bars between the columns; an empty column leaves nothing
    // between its bars, as in "300003|200001|博愛路||1|".
    QStringList tree(const QString& where)
    {
        QStringList out;
        for (const QStringList& r : rows(u"SELECT serno, fatherno, name, areano, type, scoop FROM RZ.ADDR WHERE %1 "
                                         "ORDER BY serno"_qs.arg(where)))
            out << r.join(u'|');
        return out;
    }

    core::ScriptedMessages messages;
};

TEST_P(AddressMaintenanceTest, TheRememberedChoicesChooseTheLevelAndTheSaveItsParent)
{
    Screen s(*db, messages);
    // The blank row from opening does not count: saving stays off until a load has succeeded.
    EXPECT_FALSE(s.rules->saveEnabled());
    EXPECT_EQ(s.rules->load(), AddressLoadOutcome::Loaded);
    EXPECT_EQ(s.shown("name"), (QStringList{"台北市", "新竹縣"}));
    EXPECT_EQ(s.shown("tranmk"), (QStringList{"0", "0"}));
    EXPECT_TRUE(s.rules->saveEnabled());

    // Before a county the district list is the top level; a choice there is the district.
    EXPECT_EQ(s.rules->districtListKey(), "      ");
    s.rules->chooseDistrict(node("100002"));
    EXPECT_EQ(s.rules->load(), AddressLoadOutcome::Loaded);
    EXPECT_EQ(s.shown("name"), QStringList{"竹北市"});

    // The order matters: the district is chosen first and the county after it. The county moves
    // the district list to 100002, yet the load still follows district 200001 and shows its two
    // roads.
    s.rules->chooseDistrict(node("200001"));
    s.rules->chooseCounty(node("100002")); // another county keeps the district
    EXPECT_EQ(s.rules->districtListKey(), "100002");
    EXPECT_EQ(s.rules->load(), AddressLoadOutcome::Loaded);
    EXPECT_EQ(s.shown("name"), (QStringList{"重慶南路", "忠孝東路"}));

    s.set(0, "name", u"重慶南路一段"_qs);
    s.tick(0);
    s.set(1, "name", u"不存"_qs); // edited, not ticked: never written
    s.list->appendRow();           // a copy keeps its source's number: it overwrites the source
    // This row brings a number, a name and a tick but no areano, so after the save 300002 has lost
    // its 10049. Row 1 carries the same number but is unticked, so its text does not compete.
    s.set(2, "serno", u"300002"_qs);
    s.set(2, "name", u"忠孝東路二段"_qs);
    s.tick(2);
    // Becomes 300003 under 200003. That district has no children whose type could be taken over,
    // so the type stays blank.
    s.add(u"新生南路"_qs);
    s.list->appendRow(); // new, unticked: dropped without a word
    s.set(4, "name", u"無"_qs);

    // Another district chosen after the load: the new node goes under it.
    s.rules->chooseDistrict(node("200003"));
    // Yes to the closing question gives Continue, and the list is emptied for further work.
    messages.script(core::kYes);
    EXPECT_EQ(s.rules->save(), AddressSaveOutcome::Continue);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔完成,是否繼續"});
    EXPECT_EQ(messages.statuses().value(0).text, "存檔中,請稍候!!!!");
    EXPECT_EQ(tree(u"fatherno = '200001'"_qs),
              (QStringList{"300001|200001|重慶南路一段|10041|1|一段", "300002|200001|忠孝東路二段||1|"}));
    // Numbered above the largest of the whole tree, typed as the district's other children.
    EXPECT_EQ(tree(u"fatherno = '200003'"_qs), QStringList{"300003|200003|新生南路|||"});
    // Seven seeded rows and one new: the copy updated an existing row, and the unticked ones were
    // not written.
    EXPECT_EQ(count("RZ.ADDR"), 8);
    EXPECT_EQ(s.list->rowCount(), 0);
    EXPECT_FALSE(s.rules->saveEnabled());

    // An empty level after a good load leaves "存檔" as it was.
    messages.reset();
    // District 200003 is still the choice, so this load finds the road just saved and turns saving
    // on again.
    EXPECT_EQ(s.rules->load(), AddressLoadOutcome::Loaded);
    // 300001 is a road with no children, which makes its level empty.
    s.rules->chooseDistrict(node("300001"));
    EXPECT_EQ(s.rules->load(), AddressLoadOutcome::Empty);
    EXPECT_EQ(messages.boxTexts(), QStringList{"無此期間資料"});
    EXPECT_TRUE(s.rules->saveEnabled());
    messages.script(core::kNo);
    EXPECT_EQ(s.rules->save(), AddressSaveOutcome::Close);
    EXPECT_EQ(count("RZ.ADDR"), 8);
}

TEST_P(AddressMaintenanceTest, ARefusedWriteKeepsTheListAndStoresNothing)
{
    Screen s(*db, messages);
    s.rules->chooseCounty(node("100001"));
    ASSERT_EQ(s.rules->load(), AddressLoadOutcome::Loaded);
    s.set(1, "name", u"大安"_qs);
    s.tick(1);
    s.add(u"信義區"_qs);
    // Inserts are refused while updates are not. The ticked change to 200002 could therefore go
    // through alone, and the checks below show that it does not stay.
    refuseInserts(u"RZ.ADDR"_qs, u"1 = 1"_qs);
    EXPECT_EQ(s.rules->save(), AddressSaveOutcome::Failed);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功,請重存!"});
    EXPECT_EQ(tree(u"serno = '200002'"_qs), QStringList{"200002|100001|大安區|106|0|"});
    EXPECT_EQ(count("RZ.ADDR"), 7);
    EXPECT_EQ(s.shown("name"), (QStringList{"中正區", "大安", "信義區"}));
    EXPECT_EQ(s.shown("tranmk"), (QStringList{"0", "1", "1"}));
    EXPECT_EQ(s.list->position(), 0);
    // Saving is switched off after the failure, but the rules still accept the direct save() below
    // without a new load.
    EXPECT_FALSE(s.rules->saveEnabled());

    allowInserts(u"RZ.ADDR"_qs);
    messages.script(core::kYes);
    EXPECT_EQ(s.rules->save(), AddressSaveOutcome::Continue);
    // The new district gets 300003, so the refused attempt used up no number. It takes type 0 from
    // its neighbours.
    EXPECT_EQ(tree(u"fatherno = '100001'"_qs),
              (QStringList{"200001|100001|中正區|100|0|", "200002|100001|大安|106|0|", "300003|100001|信義區||0|"}));
}

TEST_P(AddressMaintenanceTest, TwoWorkstationsAddingUnderOneDistrictGetDistinctNumbers)
{
    std::unique_ptr<db::Database> other = data.connect(300);
    // Containers are attached for one connection at a time, so the second one needs both before
    // its screen opens.
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        punches::testing::require(other->attach(*def, other->storageLocation(data.folder(), def->name)));
    core::ScriptedMessages otherMessages;
    Screen mine(*db, messages);
    Screen theirs(*other, otherMessages);
    // Both lists are loaded before either saves, so neither has seen the other's rows. Numbers
    // fixed at the load would collide at 300003; the second save has to continue with 300004 and
    // 300005.
    for (Screen* s : {&mine, &theirs}) {
        s->rules->chooseDistrict(node("200001"));
        ASSERT_EQ(s->rules->load(), AddressLoadOutcome::Loaded);
    }
    mine.add(u"博愛路"_qs);
    theirs.add(u"延平南路"_qs);
    theirs.add(u"中華路"_qs);
    messages.script(core::kYes);
    otherMessages.script(core::kYes);
    EXPECT_EQ(mine.rules->save(), AddressSaveOutcome::Continue);
    EXPECT_EQ(theirs.rules->save(), AddressSaveOutcome::Continue);
    EXPECT_EQ(tree(u"fatherno = '200001' AND serno > '300002'"_qs),
              (QStringList{"300003|200001|博愛路||1|", "300004|200001|延平南路||1|", "300005|200001|中華路||1|"}));
}

TEST_P(AddressMaintenanceTest, PastTheLastNumberNothingIsAdded)
{
    // The row hangs under 200003, outside the level loaded below, so the limit has to be found in
    // the whole table and not in the list.
    put("RZ", "ADDR", {"serno", "fatherno", "name"}, {{C("999999"), C("200003"), C("末")}});
    Screen s(*db, messages);
    s.rules->chooseCounty(node("100001"));
    ASSERT_EQ(s.rules->load(), AddressLoadOutcome::Loaded);
    s.set(0, "name", u"中正"_qs);
    s.tick(0);
    // The next number would be 1000000, a seventh digit.
    s.add(u"信義區"_qs);
    EXPECT_EQ(s.rules->save(), AddressSaveOutcome::Failed);
    EXPECT_EQ(messages.boxTexts(), (QStringList{"地址序號已達999999,無法再新增", "存檔不成功,請重存!"}));
    // The ticked change to 200001 needs no new number, yet it is dropped together with the refused
    // addition.
    EXPECT_EQ(tree(u"serno = '200001'"_qs), QStringList{"200001|100001|中正區|100|0|"});
    EXPECT_EQ(count("RZ.ADDR"), 8);
}

DERURIRO_ON_EVERY_ENGINE(AddressMaintenanceTest);

} // namespace
} // namespace deruriro::admin
