// The area-record map's test host: one button per placed table painted from its area's record and
// repainted by the timer, and a change of table touched on the widgets, within and across areas.
#include "host_fixture.h"
#include "area_table_map_test_host.h"

#include "touch/buttons/tables/area_table_touch.h"

namespace deruriro::touch::testing {
namespace {

using namespace buttons::tables;

// The tests change map after the screen is open and read it back after touches, so the fixture and
// the host work on the same kit.
class AreaTableMapScreen : public HostFixture {
protected:
    AreaTableMapScreen()
    {
        const QString container = QString::fromLatin1(posdata::kPosContainer);
        // Reads and writes go to the same database and container, so a change of table made by
        // touch is seen by the next repaint.
        map.road = posdata::localRoad(*db, container);
        map.writes = localAreaWrites(*db, container, messages);
        map.clock = &clock; // 11:30
        // Buttons A01 to A06 stand in one row, 180 apart and 150 wide; that width is what the time
        // bar is measured against.
        for (qint64 n = 1; n <= 6; ++n)
            map.tables.push_back({n, u"A0%1"_qs.arg(n), QRect(20 + 180 * int(n - 1), 40, 150, 110)});
        // One area record holds the columns of many tables, and areaColumns gives the field names
        // for a table's number. Table 1 is seated at 10:30 with 4 diners, table 2 has only a
        // colour, and table 3 is left unset as the free target of the change. Fields and values
        // are matched by position.
        const AreaColumns one = *areaColumns(1), two = *areaColumns(2), four = *areaColumns(4);
        put(kAreaRecords,
            {u"areano"_qs, u"usetime"_qs, one.seated, one.diners, one.amount, two.colour, four.seated, four.diners,
             four.amount},
            {C(u"A"_qs), N(120), C(u"10:30"_qs), N(4), N(1250), N(0x40FF40), C(u"11:00"_qs), N(2), N(0)});
        put(kAreaRecords, {u"areano"_qs}, {C(u"B"_qs)});
        put(u"toutp"_qs, {u"tradeno"_qs, u"deskno"_qs}, {C(u"T1"_qs), C(u"A01"_qs)});
    }

    static db::Value C(const QString& s) { return db::Value::character(s); }
    static db::Value N(double v) { return db::Value::numeric(v); }

    // Each row is inserted and committed in its own transaction, so it is stored before a screen
    // is opened.
    void put(const QString& table, const QStringList& fields, const std::vector<db::Value>& row)
    {
        auto in = db->prepareInsert(QString::fromLatin1(posdata::kPosContainer), table, fields);
        require(in ? db::Status() : db::Status(in.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        auto done = in->insert(*tx, row);
        require(done ? db::Status() : db::Status(done.error()));
        require(tx->commit());
    }

    AreaTableMapTestHost* open()
    {
        auto* s = new AreaTableMapTestHost(host, map);
        framework::showMainScreen(s, std::nullopt);
        QApplication::setActiveWindow(&area);
        return s;
    }
    static void touch(AreaTableMapTestHost* s, qint64 pkno)
    {
        QTest::mouseClick(s->tableWidget(pkno)->touchSurface(), Qt::LeftButton);
    }

    AreaMapKit map;
};

TEST_F(AreaTableMapScreen, EveryTableIsPaintedFromItsColumnsInEitherLanguage)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        // The language is set before the screen is opened, and each language gets a screen of its
        // own.
        setEnglish(english);
        AreaTableMapTestHost* s = open();
        screens::AreaTableButton* dining = s->tableWidget(1);
        EXPECT_EQ(dining->box("tbnowcond")->text(), english ? u"Dine In"_qs : u"用餐中"_qs);
        EXPECT_EQ(dining->box("tbinpno")->text(), u"4人$1250"_qs);
        EXPECT_EQ(dining->box("tbintime")->text(), u"10:30"_qs);
        // Seated at 10:30 with the clock at 11:30, 60 of the 120 minutes in usetime are gone, so
        // the bar covers half of 150.
        EXPECT_EQ(dining->timeBar()->width(), 75) << "an hour of two on a face 150 wide";
        EXPECT_EQ(s->tableWidget(2)->box("tbnowcond")->text(), QString());
        EXPECT_FALSE(s->tableWidget(1)->findChild<QWidget*>(u"Image1"_qs)->isVisibleTo(dining));
        if (!screenshotFolder().isEmpty()) {
            map.commandMode = int(CommandMode::Change);
            touch(s, 1); // the chosen source shows the command border
            shoot(s, english ? u"area_table_map_en"_qs : u"area_table_map_zh"_qs);
            // The map is shared by both passes, so the mode is put back before the next language
            // opens its screen.
            map.commandMode = 0;
        }
        closeHost(s);
    }
}

TEST_F(AreaTableMapScreen, AChangeTouchedOnTheWidgetsMovesTheTableAndRedrawsTheSource)
{
    AreaTableMapTestHost* s = open();
    map.commandMode = int(CommandMode::Change);
    // The first touch only marks the source and stops the timer, so no timed repaint comes between
    // the two touches.
    touch(s, 1);
    EXPECT_EQ(s->tableWidget(1)->border(), Selection::Command);
    EXPECT_FALSE(s->timer()->isActive());
    // The answer must be queued before the second touch, because the question is asked while that
    // click is being handled.
    messages.script(core::kYes);
    touch(s, 3);
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"確定換桌至A03?"_qs, u"換桌完成!"_qs}));
    EXPECT_EQ(s->tableWidget(1)->border(), Selection::None);
    // The source is already redrawn here, before any full repaint, and the timer runs again.
    EXPECT_EQ(s->tableWidget(1)->timeBar()->width(), 0);
    EXPECT_TRUE(s->timer()->isActive());
    EXPECT_EQ(map.commandMode, 0);
    // The target is checked only after a repaint from the stored record, which proves that the
    // diners and the amount were really moved there.
    s->repaintAll();
    EXPECT_EQ(s->tableWidget(3)->box("tbinpno")->text(), u"4人$1250"_qs);
    EXPECT_EQ(s->tableWidget(1)->box("tbinpno")->text(), u"0人"_qs);
    if (!screenshotFolder().isEmpty())
        shoot(s, u"area_table_map_changed"_qs);
    closeHost(s);
}

} // namespace
} // namespace deruriro::touch::testing
