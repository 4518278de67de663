// The lighter table map, one record per area: the paint from a table's columns, the touches by
// mode, and the change of table within and across areas, carried out whole on the host's tables and
// on a database server.
#include "fake_table_basics.h"
#include "pos_fixture.h"

#include "core/clock.h"
#include "platform/db/query.h"
#include "support/english_texts.h"
#include "touch/buttons/tables/area_table_touch.h"

#include <gtest/gtest.h>

#include <map>

namespace deruriro::touch::testing {
namespace {

using namespace touch::buttons::tables;

// The map under test, with the choice of road made once in the constructor. After that the touch
// code meets just the TableRoad and AreaWrites interfaces, so the same test body runs against the
// host's own tables and against the server's.
class FakeAreaMap final : public FakeTableBasics<AreaTableHost> {
public:
    explicit FakeAreaMap(PosData& pos) : pos_(pos)
    {
        // The tests start in area A. The ordering test expects this value back as the request's
        // area, and the changes of table take their source from it.
        pnowareano = u"A"_qs;
        const QString container = QString::fromLatin1(posdata::kPosContainer);
        // Reads and writes must come from the same road, or a change would be written to tables
        // that the paint does not read. The local writes also take the message service; the
        // server's are built from the SQL connection alone.
        if (pos.road() == Road::Local) {
            road_ = posdata::localRoad(pos.database(), container);
            writes_ = localAreaWrites(pos.database(), container, pos.messages);
        } else {
            road_ = posdata::serverRoad(*pos.sql);
            writes_ = serverAreaWrites(*pos.sql);
        }
    }

    core::MessageService& messages() override { return pos_.messages; }
    posdata::TableRoad& road() override { return *road_; }
    AreaWrites& writes() override { return *writes_; }
    QString loginId() const override { return u"U01"_qs; }
    // No ordering screen opens. The request is kept, so a test can check what would have been
    // handed over, or that nothing was.
    void openOrdering(const OrderingRequest& request) override { orderings.push_back(request); }

    // Held by reference, so the PosData must outlive this host.
    PosData& pos_;
    std::unique_ptr<posdata::TableRoad> road_;
    std::unique_ptr<AreaWrites> writes_;
    std::vector<OrderingRequest> orderings;
};

// A table's columns in an area record.
struct Seat {
    // The one-based key that picks the column group. The helper below dereferences
    // areaColumns(table) unchecked, so the key must lie between 1 and areaColumnCount().
    qint64 table;
    QString seated;
    double diners = 0;
    double amount = 0;
    double colour = 0;
};

// Each test here runs once per road. The helpers put rows in and read them back through
// pos.database(), while the touches go through the host, so a check looks at the stored rows and
// not at what the map remembers.
class AreaTableTest : public ::testing::TestWithParam<Road> {
protected:
    AreaTableTest() : pos(GetParam()), host(pos) {}

    // One area record with these tables filled (the others empty).
    void area(const QString& areano, double usetime, const std::vector<Seat>& seats)
    {
        // Names and values grow side by side and must keep the same order. Two seats, for example,
        // give 2 + 4 + 4 = 10 names and 10 values, still forming one row.
        QStringList fields{u"areano"_qs, u"usetime"_qs};
        std::vector<db::Value> values{C(areano), N(usetime)};
        for (const Seat& s : seats) {
            const AreaColumns c = *areaColumns(s.table);
            fields << c.seated << c.diners << c.amount << c.colour;
            values.insert(values.end(), {C(s.seated), N(s.diners), N(s.amount), N(s.colour)});
        }
        pos.put(kAreaRecords, fields, {values});
    }
    void order(const QString& tradeno, const QString& deskno)
    {
        pos.put(u"toutp"_qs, {u"tradeno"_qs, u"deskno"_qs}, {{C(tradeno), C(deskno)}});
    }

    QString deskOf(const QString& tradeno)
    {
        const Stored s = where(u"toutp"_qs);
        auto row = db::Select(pos.database(), s.container, s.name)
                       .fields({u"deskno"_qs})
                       .equals(u"tradeno"_qs, C(tradeno))
                       .first();
        // A failed read and a missing order both end the test here. An empty text returned instead
        // could pass for an order that stands on no table.
        if (!row || !*row)
            throw std::runtime_error("no order");
        return (**row)[0].toText().trimmed();
    }

    // A change of table from A07 (dining, order T1) in area A, touched and answered.
    void chooseA07()
    {
        // The first half of a change: the touch in change mode must leave key 7 pending, and that
        // pending key makes the next touch the choice of a target. The ASSERT lines need a void
        // function and return from this helper only.
        host.pcmdtype = int(CommandMode::Change);
        TableButton& source = host.place(7, u"A07"_qs, areaDiningText());
        ASSERT_TRUE(touchAreaTable(source, host));
        ASSERT_EQ(host.pending.pkno, 7);
    }

    // Where `table` (its local name) is stored on this road, as engine and schema name it.
    struct Stored {
        QString container, name, qualified, schema;
    };
    Stored where(const QString& table)
    {
        // The road decides both the container and the table name, since the server keeps its
        // tables under names of its own. For instance, the area records are vx_vxtable there.
        const bool server = pos.road() == Road::Server;
        Stored s;
        s.container = QString::fromLatin1(server ? posdata::kServerContainer : posdata::kPosContainer);
        s.name = server ? posdata::serverTableName(table) : table;
        s.qualified = pos.database().qualifiedTable(s.container, s.name);
        // The part before the first dot of the qualified name; the triggers below are created in
        // this schema.
        s.schema = s.qualified.section(u'.', 0, 0);
        return s;
    }

    // A trigger that refuses an update of `table` when `when` holds of its NEW row.
    void refuseUpdates(const QString& table, const QString& when)
    {
        const Stored s = where(table);
        // SQLite takes the condition in the trigger itself. RAISE(ABORT) undoes just the refused
        // statement and leaves the transaction open, so taking back the earlier statements of a
        // change is left to the code under test.
        if (!pos.data().postgres()) {
            exec(u"CREATE TRIGGER %1.refuse BEFORE UPDATE ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs
                     .arg(s.schema, pos.database().quoteName(s.name), when));
            return;
        }
        // PostgreSQL needs a function for the trigger to call, and the condition moves into its
        // IF. The text of `when` therefore has to be valid in both dialects, as trim(NEW.deskno) =
        // 'B03' is.
        exec(u"CREATE FUNCTION %1.refuse() RETURNS trigger LANGUAGE plpgsql AS "
             u"$$BEGIN IF %2 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END$$"_qs.arg(s.schema, when));
        exec(u"CREATE TRIGGER refuse BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION %2.refuse()"_qs.arg(
            s.qualified, s.schema));
    }
    void allowUpdates(const QString& table)
    {
        // The trigger has the fixed name "refuse", so one refusal must be lifted before the same
        // table can be given another.
        const Stored s = where(table);
        if (!pos.data().postgres()) {
            exec(u"DROP TRIGGER %1.refuse"_qs.arg(s.schema));
            return;
        }
        // The trigger goes first, because PostgreSQL will not drop a function that a trigger still
        // depends on.
        exec(u"DROP TRIGGER refuse ON %1"_qs.arg(s.qualified));
        exec(u"DROP FUNCTION %1.refuse()"_qs.arg(s.schema));
    }
    void exec(const QString& sql)
    {
        // Preparing and running can fail separately, so each result is turned into a status and
        // checked. The single next() is what carries the statement out.
        auto stmt = pos.database().prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        auto done = stmt->next();
        require(done ? db::Status() : db::Status(done.error()));
    }

    // A table's columns as another connection than the map's finds them: only what was committed.
    AreaTableState committed(const QString& areano, qint64 table)
    {
        const Stored s = where(kAreaRecords);
        const AreaColumns c = *areaColumns(table);
        auto row = db::Select(pos.database(), s.container, s.name)
                       .fields({c.seated, c.diners, c.amount, c.colour})
                       .equals(u"areano"_qs, C(areano))
                       .first();
        if (!row || !*row)
            throw std::runtime_error("no area record");
        // The positions follow the field list above: seated, diners, amount, colour. A change to
        // that list has to be made here too, as nothing else ties the two together.
        const std::vector<db::Value>& v = **row;
        return {v[0].toText().trimmed(), v[1].toNumber(), v[2].toNumber(), v[3].toNumber()};
    }

    // Declared before the host because members are built in this order, and the host's constructor
    // already reads the road and the connections from it.
    PosData pos;
    FakeAreaMap host;
};

// -- the paint

TEST_P(AreaTableTest, PaintShowsATablesColumnsInEitherLanguage)
{
    struct Case {
        bool english;
        qint64 table;
        int digits;
        QString status, intime, diners;
        qint64 face;
        int bar;
    };
    // Table 3 is taken with an amount, 8 is taken without one, 5 is empty with a colour of its
    // own, and 6 is empty with colour 0.
    area(u"A"_qs, 120,
         {{3, u"12:00"_qs, 4, 1250.5, 0x123456}, {5, {}, 0, 0, 0x654321}, {6, {}, 0, 0, 0}, {8, u"12:00"_qs, 2, 0}});
    // The amount 1250.5 shows as 1251 with no decimals and as 1250.50 with two. A zero amount
    // drops the "$" part, so table 8 shows 2人 alone. Colour 0 on an empty table comes out as
    // white, 0xFFFFFF.
    const Case cases[] = {
        {false, 3, 0, u"用餐中"_qs, u"12:00"_qs, u"4人$1251"_qs, 0x00FF00, 25}, // the dining colour, not its own
        {true, 3, 2, u"Dine In"_qs, u"12:00"_qs, u"4人$1250.50"_qs, 0x00FF00, 25},
        {true, 8, 0, u"Dine In"_qs, u"12:00"_qs, u"2人"_qs, 0x00FF00, 25},
        {false, 5, 0, {}, {}, u"0人"_qs, 0x654321, 77}, // an empty table keeps its bar
        {true, 6, 0, {}, {}, u"0人"_qs, 0xFFFFFF, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        deruriro::testing::EnglishTexts language(c.english);
        host.digits = c.digits;
        TableButton& b = host.place(c.table, u"A0%1"_qs.arg(c.table));
        // Set before each paint so that a bar left alone can be told from one that was drawn: the
        // empty tables must still have 77, the taken ones 25.
        b.barWidth = 77;
        ASSERT_TRUE(paintAreaTable(b, host));
        EXPECT_EQ(b.tbnowcond, c.status);
        EXPECT_EQ(b.pnowcond, c.status);
        EXPECT_EQ(b.tbintime, c.intime);
        EXPECT_EQ(b.tbinpno, c.diners);
        EXPECT_EQ(b.faceColour, c.face);
        EXPECT_EQ(b.barWidth, c.bar);
        EXPECT_FALSE(b.notelight || b.notelight2 || b.prnlight);
    }
}

TEST_P(AreaTableTest, AKeyOutsideTheRecordsColumnsIsRefusedBeforeAnyStatement)
{
    area(u"A"_qs, 0, {});
    order(u"T1"_qs, u"A41"_qs);
    // The two keys that lie just outside the range, one on each side.
    for (qint64 key : {qint64(0), areaColumnCount() + 1}) {
        SCOPED_TRACE(key);
        pos.messages.reset();
        // The count is taken before both calls and compared after them, which shows that the key
        // was checked before anything was sent to the database.
        const int statements = pos.faults->run;
        TableButton& b = host.place(key, u"A41"_qs);
        EXPECT_FALSE(paintAreaTable(b, host));
        // Change mode is the case that matters most, since a wrong key kept as the pending source
        // would be used by the next touch. The refusal must leave nothing pending and drop the
        // mode.
        host.pcmdtype = int(CommandMode::Change);
        host.pending = {};
        EXPECT_FALSE(touchAreaTable(b, host));
        EXPECT_EQ(host.pending.pkno, 0);
        EXPECT_EQ(host.pcmdtype, 0);
        EXPECT_EQ(pos.faults->run, statements);
        // One box from the paint and one from the touch; the text names the permitted range.
        ASSERT_EQ(pos.messages.boxTexts().size(), 2);
        EXPECT_TRUE(pos.messages.boxTexts().at(0).contains(u"1至%1"_qs.arg(areaColumnCount())));
    }
    // The highest key itself is still accepted, so the limit is inclusive.
    EXPECT_TRUE(areaColumns(areaColumnCount()).has_value());
}

TEST_P(AreaTableTest, AFailedReadOfTheServerEndsTheTouchWithTheTimerStopped)
{
    if (pos.road() == Road::Local)
        GTEST_SKIP() << "the host's own tables have no connection to lose";
    area(u"A"_qs, 0, {{7, u"11:40"_qs, 4, 500}});
    order(u"T1"_qs, u"A07"_qs);
    struct Case {
        int mode;
        const char* step;
    };
    // The two modes fail at different reads: mode 0 while the table is painted, mode 3 while the
    // order of the source table is looked up.
    for (const Case c : {Case{0, "the paint"}, Case{3, "the source's order"}}) {
        SCOPED_TRACE(c.step);
        pos.messages.reset();
        host.pcmdtype = c.mode;
        host.pending = {};
        // Failure begins at the current count, so the very next statement is hit. It is switched
        // off again with -1 before the checks and the next pass.
        pos.faults->failFrom = pos.faults->run;
        EXPECT_FALSE(touchAreaTable(host.place(7, u"A07"_qs, areaDiningText()), host));
        pos.faults->failFrom = -1;
        EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"無法建立通道,請重新進入系統"_qs});
        EXPECT_EQ(host.timer, 0);
        // Unlike a refused key, a failed read keeps the mode. The timer is left at 0, so the
        // refresh does not start again over a lost connection.
        EXPECT_EQ(host.pcmdtype, c.mode);
        EXPECT_EQ(host.pending.pkno, 0);
    }
}

// -- the touches by mode

TEST_P(AreaTableTest, OrderingServesTheLoginIdAtTheClocksTimeAndRepaints)
{
    area(u"A"_qs, 0, {{7, u"11:05"_qs, 3, 600}});
    // The clock differs from the seated time 11:05 in the record, so a trade time of 21:05 can
    // only have come from the clock.
    host.clockValue = core::FixedClock(QDateTime(QDate(2026, 3, 2), QTime(21, 5)));
    // Left over from an unfinished change; ordering must clear it, or the next touch in change
    // mode would take its table for a target.
    host.pending = {9, u"T9"_qs, u"A09"_qs};
    // The blanks check that the table number is trimmed before it goes into the request. The
    // button is placed without diners, so 3人$600 below proves that it was painted again from the
    // record.
    TableButton& b = host.place(7, u"  A07 "_qs);
    ASSERT_TRUE(touchAreaTable(b, host));
    ASSERT_EQ(host.orderings.size(), 1u);
    const OrderingRequest& r = host.orderings.front();
    EXPECT_EQ(r.table, u"A07"_qs);
    EXPECT_EQ(r.tradeTime, u"21:05"_qs);
    EXPECT_EQ(r.area, u"A"_qs);
    EXPECT_EQ(r.userNumber, u"U01"_qs);
    EXPECT_TRUE(r.addMode);
    EXPECT_FALSE(host.paddmode);
    EXPECT_EQ(host.pending.pkno, 0);
    EXPECT_EQ(b.tbinpno, u"3人$600"_qs);
    EXPECT_EQ(host.timer, 1);
}

TEST_P(AreaTableTest, OtherModesOnlyStopAndRestartTheRefresh)
{
    area(u"A"_qs, 0, {{7, u"11:05"_qs, 3, 600}});
    struct Case {
        int mode;
        int timer;
    };
    for (const Case c : {Case{2, 1}, Case{4, 1}, Case{5, 1}, Case{6, 1}, Case{9, 0}}) {
        SCOPED_TRACE(c.mode);
        host.pcmdtype = c.mode;
        // A start value that no case expects, so both the 1 of a restart and the 0 of mode 9 must
        // have been set by the touch.
        host.timer = -1;
        TableButton& b = host.place(7, u"A07"_qs, areaDiningText());
        EXPECT_TRUE(touchAreaTable(b, host));
        EXPECT_EQ(host.timer, c.timer);
        EXPECT_EQ(b.border, Selection::None);
        EXPECT_TRUE(host.ppklist.isEmpty());
        EXPECT_TRUE(host.orderings.empty());
        EXPECT_TRUE(pos.messages.boxTexts().isEmpty());
        EXPECT_EQ(host.pcmdtype, c.mode);
    }
}

TEST_P(AreaTableTest, ClearGatheringTakesATableOnceAndSaysSoInEnglish)
{
    deruriro::testing::EnglishTexts english;
    host.pcmdtype = int(CommandMode::Clear);
    TableButton& paid = host.place(7, u"A07"_qs, kPaid); // only clearing takes a paid table
    EXPECT_TRUE(touchAreaTable(paid, host));
    // The second touch also returns true but adds nothing: the list stays ",7", with its leading
    // comma, and the box tells the user that the table was already taken.
    EXPECT_TRUE(touchAreaTable(paid, host));
    EXPECT_EQ(host.ppklist, u",7"_qs);
    EXPECT_EQ(paid.border, Selection::Command);
    EXPECT_EQ(pos.messages.boxTexts(),
              QStringList{u"This table has been selected,do not have to repeat the selected"_qs});
    EXPECT_EQ(host.timer, 0);

    pos.messages.reset();
    // The same paid table is refused for ordering. This box is expected in Chinese although the
    // English texts are in force.
    host.pcmdtype = int(CommandMode::Order);
    EXPECT_FALSE(touchAreaTable(paid, host));
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"請先清桌後,再行點餐!"_qs});
    EXPECT_TRUE(host.orderings.empty());
}

TEST_P(AreaTableTest, SetupTouchMovesTheRedBorderUnlessTablesAreMoved)
{
    TableButton& before = host.place(2, u"A02"_qs);
    before.border = Selection::Setup;
    host.pprepkno = 2;
    TableButton& b = host.place(7, u"A07"_qs);
    b.prunmode = 1;
    // While tables are being moved, the first touch must leave border and remembered key alone.
    // The second, with the mark off, uses pprepkno to find button 2 and clear its border before
    // marking button 7.
    host.ptablesize = true;
    touchAreaTable(b, host);
    EXPECT_EQ(before.border, Selection::Setup);
    host.ptablesize = false;
    touchAreaTable(b, host);
    EXPECT_EQ(before.border, Selection::None);
    EXPECT_EQ(b.border, Selection::Setup);
    EXPECT_EQ(host.pprepkno, 7);
    // Neither 0 nor 1, the values seen after a stop and a restart: a setup touch leaves the
    // refresh timer alone.
    EXPECT_EQ(host.timer, -1);
}

// -- the change of table

TEST_P(AreaTableTest, ChangeWithinAnAreaMovesTheColumnsAndResetsTheSource)
{
    // The two colours differ so that the checks can tell them apart. Seated time, diners and
    // amount travel with the guests, while each colour stays with its table.
    area(u"A"_qs, 120, {{7, u"11:40"_qs, 4, 1234.5, 0x111111}, {9, {}, 0, 0, 0x222222}});
    order(u"T1"_qs, u"A07"_qs);
    order(u"T2"_qs, u"A09"_qs); // another order standing on the target is left where it is
    chooseA07();
    EXPECT_EQ(host.pending.tradeNumber, u"T1"_qs);
    EXPECT_EQ(host.pending.tableNumber, u"A07"_qs);
    EXPECT_EQ(host.buttons[7].border, Selection::Command);
    EXPECT_EQ(host.timer, 0);
    // Any width other than 0 will do; it lets the check below see that the source button was
    // really reset.
    host.buttons[7].barWidth = 40;

    // The answer has to be queued before the touch, because the question is asked and answered
    // inside that call.
    pos.messages.script(core::kYes);
    ASSERT_TRUE(touchAreaTable(host.place(9, u"A09"_qs), host));
    EXPECT_EQ(pos.messages.boxTexts(), (QStringList{u"確定換桌至A09?"_qs, u"換桌完成!"_qs}));
    const AreaTableState source = committed(u"A"_qs, 7), target = committed(u"A"_qs, 9);
    EXPECT_EQ(source.seated, QString());
    EXPECT_EQ(source.diners, 0);
    EXPECT_EQ(source.amount, 0);
    EXPECT_EQ(source.colour, 0x111111);
    EXPECT_EQ(target.seated, u"11:40"_qs);
    EXPECT_EQ(target.diners, 4);
    EXPECT_EQ(target.amount, 1234.5);
    EXPECT_EQ(target.colour, 0x222222);
    EXPECT_EQ(deskOf(u"T1"_qs), u"A09"_qs);
    EXPECT_EQ(deskOf(u"T2"_qs), u"A09"_qs);
    EXPECT_EQ(host.buttons[7].border, Selection::None);
    EXPECT_EQ(host.buttons[7].barWidth, 0);
    EXPECT_EQ(host.buttons[7].pnowcond, QString());
    EXPECT_EQ(host.pending.pkno, 0);
    EXPECT_EQ(host.pending.tradeNumber, QString());
    EXPECT_EQ(host.pcmdtype, 0);
    EXPECT_EQ(host.timer, 1);
}

TEST_P(AreaTableTest, ChangeToAnotherAreaClearsOneRecordAndFillsTheOther)
{
    // Both records hold keys 3 and 7 with values of their own. A write that picked the right
    // columns in the wrong area would therefore overwrite something that the checks below read.
    area(u"A"_qs, 0, {{7, u"11:40"_qs, 4, 500}, {3, u"10:00"_qs, 2, 80}});
    area(u"B"_qs, 0, {{3, {}, 0, 0}, {7, u"09:15"_qs, 6, 900}});
    order(u"T1"_qs, u"A07"_qs);
    chooseA07();
    pos.messages.script(core::kYes);
    ASSERT_TRUE(touchAreaTable(host.place(3, u"B03"_qs), host));
    EXPECT_EQ(committed(u"A"_qs, 7).seated, QString());
    EXPECT_EQ(committed(u"B"_qs, 3).seated, u"11:40"_qs);
    EXPECT_EQ(committed(u"B"_qs, 3).amount, 500);
    // The same keys of the other record are not touched.
    EXPECT_EQ(committed(u"A"_qs, 3).seated, u"10:00"_qs);
    EXPECT_EQ(committed(u"B"_qs, 7).seated, u"09:15"_qs);
    EXPECT_EQ(deskOf(u"T1"_qs), u"B03"_qs);
    EXPECT_EQ(host.buttons[7].border, Selection::Command); // no button of another area is reset
    EXPECT_EQ(host.buttons[7].pnowcond, areaDiningText());
    EXPECT_EQ(host.pending.pkno, 0);
}

TEST_P(AreaTableTest, ChangeRefusalsAndTheDeclinedQuestion)
{
    struct Case {
        bool english;
        QString sourceStatus; // "order": dining with order T1; "none": dining without an order
        QString targetStatus;
        int answer;
        QStringList boxes;
        qint64 pendingAfter;
    };
    const QString dine = u"用餐中"_qs;
    const Case cases[] = {
        {false, u"none"_qs, {}, 0, {u"本桌無點餐資料,不須執行換桌作業!"_qs}, 0},
        {true, u"none"_qs, {}, 0, {u"This table without order item,not required to perform change table!"_qs}, 0},
        {false, u"order"_qs, dine, 0, {u"本桌不是空桌,無法執行換桌作業,請重新點選"_qs}, 7},
        {true, u"order"_qs, u"Dine In"_qs, 0, {u"This table not empty table,can not perform,please choice another"_qs}, 7},
        {false, u"order"_qs, {}, core::kNo, {u"確定換桌至A09?"_qs}, 0},
        {true, u"order"_qs, {}, core::kNo, {u"Change table to A09?"_qs}, 0},
    };
    area(u"A"_qs, 0, {{7, u"11:40"_qs, 4, 500}, {9, {}, 0, 0}});
    order(u"T1"_qs, u"A07"_qs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.front().toStdString());
        deruriro::testing::EnglishTexts language(c.english);
        pos.messages.reset();
        host.pending = {};
        host.pcmdtype = int(CommandMode::Change);
        // The key stays 7 in both cases. For "none" the button carries the number A08, on which no
        // order stands, so the touch ends at the missing order although the status says dining.
        TableButton& source = host.place(7, c.sourceStatus == u"none" ? u"A08"_qs : u"A07"_qs, areaDiningText());
        EXPECT_TRUE(touchAreaTable(source, host));
        // The target is touched only if the source was accepted. An answer of 0 means that no
        // question is expected, so none is scripted.
        if (host.pending.pkno != 0) {
            if (c.answer)
                pos.messages.script(c.answer);
            EXPECT_TRUE(touchAreaTable(host.place(9, u"A09"_qs, c.targetStatus), host));
        }
        EXPECT_EQ(pos.messages.boxTexts(), c.boxes);
        // An occupied target keeps key 7 pending, so the source need not be chosen again; a
        // missing order or a declined question drops it. In all the cases the mode returns to 0
        // and the refresh restarts.
        EXPECT_EQ(host.pending.pkno, c.pendingAfter);
        EXPECT_EQ(host.pcmdtype, 0);
        EXPECT_EQ(host.timer, 1);
        EXPECT_EQ(committed(u"A"_qs, 7).seated, u"11:40"_qs);
        EXPECT_EQ(committed(u"A"_qs, 9).seated, QString());
        EXPECT_EQ(deskOf(u"T1"_qs), u"A07"_qs);
    }
    // A status other than dining is refused as a source, in its own words.
    deruriro::testing::EnglishTexts english;
    pos.messages.reset();
    host.pending = {};
    host.pcmdtype = int(CommandMode::Change);
    EXPECT_TRUE(touchAreaTable(host.place(7, u"A07"_qs, kReserved), host));
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"The table保留中,can not change table!"_qs});
    EXPECT_EQ(host.pending.pkno, 0);
}

TEST_P(AreaTableTest, AChangeThatFailsAtAnyStatementLeavesEverythingAsItWas)
{
    struct Case {
        const char* table;
        const char* when;
    };
    // The order, the source's columns (area A) and the target's (area B).
    const Case cases[] = {{"toutp", "trim(NEW.deskno) = 'B03'"},
                          {"vxarearec", "trim(NEW.areano) = 'A'"},
                          {"vxarearec", "trim(NEW.areano) = 'B'"}};
    area(u"A"_qs, 0, {{7, u"11:40"_qs, 4, 500}});
    area(u"B"_qs, 0, {{3, {}, 0, 0}});
    order(u"T1"_qs, u"A07"_qs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The refusal comes from the database itself, in the middle of the change, so the
        // statements that ran before it must be rolled back for the checks below to hold.
        refuseUpdates(QString::fromLatin1(c.table), QString::fromLatin1(c.when));
        pos.messages.reset();
        chooseA07();
        pos.messages.script(core::kYes);
        EXPECT_TRUE(touchAreaTable(host.place(3, u"B03"_qs), host));
        const QStringList boxes = pos.messages.boxTexts();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes.at(0), u"確定換桌至B03?"_qs);
        // The server road answers with one fixed text. On the local road the wording is left open,
        // and the test asks only that success is not announced.
        if (pos.road() == Road::Server)
            EXPECT_EQ(boxes.at(1), u"通道無法建立,請重新進入"_qs);
        else
            EXPECT_NE(boxes.at(1), u"換桌完成!"_qs);
        EXPECT_EQ(committed(u"A"_qs, 7).seated, u"11:40"_qs);
        EXPECT_EQ(committed(u"A"_qs, 7).amount, 500);
        EXPECT_EQ(committed(u"B"_qs, 3).seated, QString());
        EXPECT_EQ(deskOf(u"T1"_qs), u"A07"_qs);
        EXPECT_EQ(host.buttons[7].border, Selection::Command); // no button was reset
        EXPECT_EQ(host.pending.pkno, 0);
        EXPECT_EQ(host.pcmdtype, 0);
        // Lifted at the end of each pass, both to free the trigger's name and to let the change
        // after the loop go through.
        allowUpdates(QString::fromLatin1(c.table));
    }
    // The connection is left in its automatic mode: the next change is stored for every terminal.
    chooseA07();
    pos.messages.script(core::kYes);
    ASSERT_TRUE(touchAreaTable(host.place(3, u"B03"_qs), host));
    EXPECT_EQ(committed(u"B"_qs, 3).seated, u"11:40"_qs);
    EXPECT_EQ(committed(u"A"_qs, 7).seated, QString());
}

INSTANTIATE_TEST_SUITE_P(Roads, AreaTableTest, ::testing::ValuesIn(roads()), roadName);

// The host's own tables may stand on either engine: the change's transaction holds on both.
class LocalAreaWritesTest : public ::testing::TestWithParam<deruriro::testing::TestEngine> {};

// Calls the writes directly, without map or buttons, on a database built for this test. The
// refusal falls on the target's record in area B, when the order and the source have already been
// written.
TEST_P(LocalAreaWritesTest, AChangeRefusedAtItsLastStatementWritesNothingOnEitherEngine)
{
    // Declared before the connection, so the connection is closed first when the test ends.
    deruriro::testing::TestData data(GetParam());
    std::unique_ptr<db::Database> db = data.connect(300);
    Quiet quiet;
    require(schema::buildContainer(*db, posdata::posSchema(), data.folder(), quiet, core::DateFormat::YearMonthDay));
    const QString container = QString::fromLatin1(posdata::kPosContainer);
    const AreaColumns seven = *areaColumns(7), three = *areaColumns(3);
    // Each row is inserted and committed in a transaction of its own, so no open transaction is
    // left when the change under test begins.
    auto put = [&](const QString& table, const QStringList& fields, const std::vector<db::Value>& row) {
        auto in = db->prepareInsert(container, table, fields);
        require(in ? db::Status() : db::Status(in.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        auto done = in->insert(*tx, row);
        require(done ? db::Status() : db::Status(done.error()));
        require(tx->commit());
    };
    put(kAreaRecords, {u"areano"_qs, seven.seated, seven.diners, seven.amount}, {C(u"A"_qs), C(u"11:40"_qs), N(4), N(500)});
    put(kAreaRecords, {u"areano"_qs}, {C(u"B"_qs)});
    put(u"toutp"_qs, {u"tradeno"_qs, u"deskno"_qs}, {C(u"T1"_qs), C(u"A07"_qs)});
    auto exec = [&](const QString& sql) {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        auto done = stmt->next();
        require(done ? db::Status() : db::Status(done.error()));
    };
    const QString qualified = db->qualifiedTable(container, kAreaRecords);
    const QString schema = qualified.section(u'.', 0, 0);
    if (!data.postgres()) {
        exec(u"CREATE TRIGGER %1.refuse BEFORE UPDATE ON %2 WHEN trim(NEW.areano) = 'B' "
             u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs.arg(schema, db->quoteName(kAreaRecords)));
    } else {
        exec(u"CREATE FUNCTION %1.refuse() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN IF trim(NEW.areano) = 'B' "
             u"THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END$$"_qs.arg(schema));
        exec(u"CREATE TRIGGER refuse BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION %2.refuse()"_qs.arg(qualified, schema));
    }
    core::ScriptedMessages messages;
    std::unique_ptr<AreaWrites> writes = localAreaWrites(*db, container, messages);
    // In order: the trade number, the new table number, the source area with its columns, then the
    // target area with its columns.
    const AreaMove move{u"T1"_qs, u"B03"_qs, u"A"_qs, seven, u"B"_qs, three};
    EXPECT_FALSE(writes->changeTable(move));
    EXPECT_EQ(messages.boxTexts().size(), 1);
    std::unique_ptr<posdata::TableRoad> road = posdata::localRoad(*db, container);
    // Tells a failed read from a missing record: the first test is for the error, the second for
    // the row.
    auto a = areaRecord(*road, u"A"_qs);
    ASSERT_TRUE(a && *a);
    EXPECT_EQ(areaTableState(**a, seven).seated, u"11:40"_qs);
    // Looking the order up by its old table shows that it still stands on A07, so the first write
    // of the change was undone as well.
    auto order = openOrderOn(*road, u"A07"_qs);
    ASSERT_TRUE(order);
    EXPECT_EQ(*order, u"T1"_qs);
}

INSTANTIATE_TEST_SUITE_P(Engines, LocalAreaWritesTest, ::testing::ValuesIn(deruriro::testing::testEngines()),
                         deruriro::testing::engineName);

TEST(AreaRecords, TheDefinitionDeclaresEveryTablesFourColumnsOnBothRoads)
{
    ASSERT_GE(areaColumnCount(), 1);
    // Dereferenced only after the check that there is at least one table. The names carry the key
    // as a suffix, so with a count of 50, for example, the last would be ttime50 and tabcolor50.
    const AreaColumns last = *areaColumns(areaColumnCount());
    EXPECT_EQ(last.seated, u"ttime%1"_qs.arg(areaColumnCount()));
    EXPECT_EQ(last.colour, u"tabcolor%1"_qs.arg(areaColumnCount()));
    EXPECT_FALSE(areaColumns(-3));
    EXPECT_EQ(posdata::serverTableName(kAreaRecords), u"vx_vxtable"_qs);
    ASSERT_NE(posdata::serverSchema().table(u"vx_vxtable"_qs), nullptr);
    // Equal field counts catch a column added to one definition and forgotten in the other.
    EXPECT_EQ(posdata::serverSchema().table(u"vx_vxtable"_qs)->fields.size(),
              posdata::posSchema().table(kAreaRecords)->fields.size());
}

} // namespace
} // namespace deruriro::touch::testing
