// The table-map test host: one button per table record at its place, painted by the status rule
// and repainted by its timer, and a touch that opens the ordering screen and starts the timer again.
#include "host_fixture.h"
#include "table_map_test_host.h"

#include "framework/screens/get_key.h"
#include "platform/db/query.h"
#include "touch/buttons/tables/table_records.h"

#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using namespace buttons::tables;

// The constructor seeds five tables of area A1 and fills the map kit; a test then adjusts the kit
// and calls open(), which builds the host from it. What the host copies while it is built must be
// set before open(), while commandMode and the callbacks are read at each use and can change
// later.
class TableMapScreen : public HostFixture {
protected:
    TableMapScreen()
    {
        map.road = posdata::localRoad(*db, QString::fromLatin1(posdata::kPosContainer));
        map.writes = localTableWrites(*db, QString::fromLatin1(posdata::kPosContainer), messages);
        map.commandWrites = localCommandWrites(*db, QString::fromLatin1(posdata::kPosContainer), messages);
        map.clock = &clock; // 11:30
        map.launcher = &launcher;
        kit.settings.setMark(core::Mark::TouchVerificationOpen, u"1");
        kit.settings.setMark(core::Mark::TouchTableAmountShown, u"1");
        insert(u"jhusermark"_qs, {u"logno"_qs, u"salesno"_qs}, {{C(u"U01"_qs), C(u"S001"_qs)}});
        const QStringList fields{u"areano"_qs, u"pkno"_qs,   u"tableno"_qs, u"tbtype"_qs,  u"tbwidth"_qs,
                                 u"tbHeight"_qs, u"tbleft"_qs, u"tbtop"_qs,  u"tbfont"_qs, u"nowcond"_qs,
                                 u"intime"_qs,  u"inpeople"_qs, u"Tamount"_qs, u"usetime"_qs, u"prncond"_qs};
        // The values must follow the order of the field list above. Only what differs between the
        // tables is a parameter; size, top, font and type are the same for all five.
        auto row = [](double pkno, const QString& tableno, double left, const QString& status, const QString& intime,
                      double people, double amount, double usetime, double printed) {
            return std::vector<db::Value>{C(u"A1"_qs), N(pkno),   C(tableno),   N(30),    N(150),
                                          N(110),      N(left),   N(40),        C(u"Sans,14,"_qs), C(status),
                                          C(intime),   N(people), N(amount),    N(usetime), N(printed)};
        };
        // The lefts step by 180 from 20, which leaves 30 between faces 150 wide; the geometry
        // check in the first test computes the same places.
        insert(u"vxtable"_qs, fields,
               {row(1, u"A01"_qs, 20, {}, {}, 0, 0, 0, 0), row(2, u"A02"_qs, 200, kReserved, {}, 0, 0, 0, 0),
                row(3, u"A03"_qs, 380, kDining, u"10:30"_qs, 4, 1250, 120, 0),
                row(4, u"A04"_qs, 560, kAwaitingCheckout, u"09:00"_qs, 2, 480, 120, 1),
                row(5, u"A05"_qs, 740, kPaid, u"08:00"_qs, 6, 3000, 90, 1)});
    }

    static db::Value C(const QString& s) { return db::Value::character(s); }
    static db::Value N(double v) { return db::Value::numeric(v); }

    // All rows go in within one transaction, and each result passes through require before it is
    // dereferenced. An empty row list still prepares the insert and commits, with nothing written.
    void insert(const QString& table, const QStringList& fields, const std::vector<std::vector<db::Value>>& rows)
    {
        auto in = db->prepareInsert(QString::fromLatin1(posdata::kPosContainer), table, fields);
        require(in ? db::Status() : db::Status(in.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& r : rows) {
            auto done = in->insert(*tx, r);
            require(done ? db::Status() : db::Status(done.error()));
        }
        require(tx->commit());
    }

    // The host reads the table records in its constructor, so rows inserted after this call get no
    // button by themselves.
    TableMapTestHost* open()
    {
        auto* s = new TableMapTestHost(host, map);
        framework::showMainScreen(s, std::nullopt);
        QApplication::setActiveWindow(&area);
        return s;
    }

    TableMapKit map{kit.settings};
};

TEST_F(TableMapScreen, EveryRecordHasItsButtonAtItsPlacePaintedAndRepaintedByTheTimer)
{
    TableMapTestHost* s = open();
    for (qint64 pkno = 1; pkno <= 5; ++pkno) {
        screens::DiningTableButton* w = s->tableWidget(pkno);
        ASSERT_TRUE(w) << pkno;
        EXPECT_EQ(w->geometry(), QRect(20 + 180 * int(pkno - 1), 40, 150, 110));
        EXPECT_EQ(w->name()->text(), u"A0%1"_qs.arg(pkno));
    }
    screens::DiningTableButton* dining = s->tableWidget(3);
    EXPECT_EQ(dining->box("tbinpno")->text(), u"4人$1250"_qs);
    EXPECT_EQ(dining->box("tbintime")->text(), u"10:30"_qs);
    // From 10:30 to the clock's 11:30 is 60 of the 120 allowed, so the bar covers half of 150.
    EXPECT_EQ(dining->timeBar()->width(), 75) << "an hour of two on a face 150 wide";
    EXPECT_TRUE(s->tableWidget(4)->light("prnlight")->isVisibleTo(s->tableWidget(4)));
    EXPECT_TRUE(s->tableWidget(4)->light("notelight")->isVisibleTo(s->tableWidget(4)));

    // The record changes behind the host's back, with no touch and no call to it, so only a
    // repaint that reads the database again can bring the 5 to the button.
    db::Update change(*db, QString::fromLatin1(posdata::kPosContainer), u"vxtable"_qs);
    change.set(u"inpeople"_qs, N(5)).equals(u"pkno"_qs, N(3));
    {
        auto tx = db->begin();
        ASSERT_TRUE(change.run(*tx));
        ASSERT_TRUE(tx->commit());
    }
    ASSERT_TRUE(s->timer()->isActive());
    // The host's interval is 30000 ms, longer than the 5000 ms waited below; 1 ms lets the timer
    // fire as soon as the event loop runs.
    s->timer()->setInterval(1);
    // Waits for the old text to go rather than for the new one to come, so a wrong repaint fails
    // on the next line with the text it drew.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dining->box("tbinpno")->text() != u"4人$1250"_qs; }, 5000));
    EXPECT_EQ(dining->box("tbinpno")->text(), u"5人$1250"_qs);

    if (!screenshotFolder().isEmpty()) {
        map.commandMode = 1; // a table gathered for clearing shows the command border
        QTest::mouseClick(s->tableWidget(2)->touchSurface(), Qt::LeftButton);
        shoot(s, u"table_map_zh"_qs);
        setEnglish(true);
        shoot(s, u"table_map_en"_qs);
    }
    closeHost(s);
}

TEST_F(TableMapScreen, ATouchOpensTheOrderingScreenUnderTheHoldAndStartsTheTimerAgain)
{
    TableMapTestHost* s = open();
    // Starts false, so the test also fails if the callback never runs.
    bool heldWhileOpen = false;
    // The host calls this from openOrdering, in the middle of the touch, while the hold should
    // still be on the record. The read must succeed and find the record before opmark is compared
    // with 1.
    map.whileOrdering = [&] {
        auto r = tableRecord(*map.road, u"A1"_qs, u"A01"_qs);
        heldWhileOpen = r && *r && (*r)->whole(u"opmark") == 1;
    };
    QTest::mouseClick(s->tableWidget(1)->touchSurface(), Qt::LeftButton);
    ASSERT_EQ(map.orderings.size(), 1u);
    EXPECT_EQ(map.orderings[0].table, u"A01"_qs);
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_TRUE(s->timer()->isActive());

    messages.reset();
    // A05 is seeded as paid, so the touch is refused with a message that asks for clearing first,
    // and the count of orderings stays at 1.
    QTest::mouseClick(s->tableWidget(5)->touchSurface(), Qt::LeftButton);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"請先清桌後,再行點餐!"_qs});
    EXPECT_EQ(map.orderings.size(), 1u);
    closeHost(s);
}

TEST_F(TableMapScreen, ASetupTouchFillsTheTenInputsAndDrawsTheRedBorder)
{
    // Must come before open(), since the host copies the run mode into each button as it builds
    // the map.
    map.runMode = 1;
    TableMapTestHost* s = open();
    QTest::mouseClick(s->tableWidget(3)->touchSurface(), Qt::LeftButton);
    EXPECT_EQ(s->tableWidget(3)->border(), Selection::Setup);
    EXPECT_EQ(s->findChild<framework::GetKey*>(u"getkey7"_qs)->textBox()->text(), u"A03"_qs);
    EXPECT_EQ(s->findChild<framework::GetKey*>(u"getkey10"_qs)->textBox()->text(), u"380"_qs);
    QTest::mouseClick(s->tableWidget(1)->touchSurface(), Qt::LeftButton);
    EXPECT_EQ(s->tableWidget(3)->border(), Selection::None);
    EXPECT_EQ(s->pprepkno, 1);
    closeHost(s);
}

// The split adds the children's buttons at their layout places and moves the mother; the undo takes
// them away again and draws the mother empty at its design place.
TEST_F(TableMapScreen, ASplitAddsTheChildrensButtonsAndItsUndoRemovesThem)
{
    // imaxno equals the highest pkno seeded, 5; the two children of the split are then looked up
    // as 6 and 7.
    insert(u"vxarea"_qs, {u"areano"_qs, u"imaxno"_qs}, {{C(u"A1"_qs), N(5)}});
    // Answers in place of a layout screen, with the mother first at her old place and two children
    // below her at top 200.
    map.splitLayout = [](const SplitLayoutRequest& request) {
        SplitLayout layout;
        const std::tuple<QString, int, int> rows[] = {{u"A03"_qs, 380, 40}, {u"A03-1"_qs, 380, 200}, {u"A03-2"_qs, 540, 200}};
        for (const auto& [tableno, left, top] : rows) {
            std::vector<db::Value> values;
            // Each row is built along the structure in the request, so its values are complete and
            // in the right order. Names are lowered before comparing because tbHeight is spelt
            // with a capital. Fields not listed, such as pkno, get the empty value of their type,
            // so the children's numbers do not come from here.
            for (const db::FieldDef& f : request.structure->fields) {
                const QString n = f.name.toLower();
                values.push_back(n == u"tableno" ? C(tableno)
                                 : n == u"tbleft" ? N(left)
                                 : n == u"tbtop" ? N(top)
                                 : n == u"tbwidth" ? N(150)
                                 : n == u"tbheight" ? N(110)
                                 : n == u"usetime" ? N(120)
                                                   : db::Value::empty(f.type));
            }
            layout.rows.emplace_back(*request.structure, std::move(values));
        }
        return layout;
    };
    kit.settings.setMark(core::Mark::TouchTableFace, u"0");
    TableMapTestHost* s = open();
    map.commandMode = 4;
    QTest::mouseClick(s->tableWidget(3)->touchSurface(), Qt::LeftButton);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"A03拆桌作業完成!"_qs});
    ASSERT_TRUE(s->tableWidget(6) && s->tableWidget(7));
    EXPECT_EQ(s->tableWidget(7)->geometry(), QRect(540, 200, 150, 110));
    EXPECT_EQ(s->tableWidget(6)->name()->text(), u"A03-1"_qs);
    EXPECT_FALSE(s->tableWidget(6)->box("tbinpno")->isVisibleTo(s->tableWidget(6))) << "the compact face";
    EXPECT_EQ(s->tableWidget(3)->box("tbintime")->text(), u"10:30"_qs) << "the mother keeps its state";
    EXPECT_TRUE(s->timer()->isActive());
    if (!screenshotFolder().isEmpty())
        shoot(s, u"table_map_split"_qs);

    messages.reset();
    // The undo asks before it acts, so the yes has to be scripted before the touch that raises the
    // question.
    messages.script(core::kYes);
    // Set again because the host's setCommandMode writes this same field, so the split may have
    // changed it.
    map.commandMode = 4;
    insert(u"toutp"_qs, {u"tradeno"_qs, u"deskno"_qs}, {}); // nothing is asked of the orders
    db::Update seat(*db, QString::fromLatin1(posdata::kPosContainer), u"vxtable"_qs);
    seat.set(u"nowcond"_qs, C(QString())).equals(u"pkno"_qs, N(3));
    {
        auto tx = db->begin();
        ASSERT_TRUE(seat.run(*tx));
        ASSERT_TRUE(tx->commit());
    }
    QTest::mouseClick(s->tableWidget(3)->touchSurface(), Qt::LeftButton);
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"確定執行還原拆桌處理?"_qs, u"桌位併桌已取消完成!"_qs}));
    // A removed widget loses its object name at once, so the lookup finds nothing even though its
    // deletion waits for the event loop.
    EXPECT_FALSE(s->tableWidget(6) || s->tableWidget(7));
    EXPECT_EQ(s->tableWidget(3)->geometry(), QRect(380, 40, 150, 110));
    EXPECT_EQ(s->tableWidget(3)->box("tbinpno")->text(), u"0人"_qs);
    if (!screenshotFolder().isEmpty())
        shoot(s, u"table_map_undone"_qs);
    closeHost(s);
}

} // namespace
} // namespace deruriro::touch::testing
