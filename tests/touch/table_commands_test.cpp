// The table commands of the dining-table map on both roads: the change of table, the split and its
// undo, the merge gathering with their refusals; each change, split and undo whole or not at all
// (a refusing trigger at each of its statements), and two processes splitting in one area.
#include "table_map_fixture.h"

#include "core/mark_catalogue.h"
#include "platform/db/server_setting.h"
#include "support/temp_folder.h"
#include "touch/buttons/tables/table_commands.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSet>

namespace deruriro::touch::testing {
namespace {

// Drives the commands through a fake map: a test stores area, table and order rows, sets pcmdtype,
// touches buttons, then compares the message texts, the stored rows and the button faces. Mode 3
// changes tables in two touches, mode 4 splits a table or undoes its split, and modes 5 and 6
// gather tables for a merge. The fixture's tests run once per road, so its helpers have to speak
// the SQL and table names of both databases. The closing tests start this same executable twice
// more, as workers that write to one shared area.
const QStringList kFields{u"areano"_qs,  u"pkno"_qs,    u"line_no"_qs,  u"tableno"_qs, u"tablename"_qs, u"nowcond"_qs,
                          u"intime"_qs,  u"inpeople"_qs, u"Tamount"_qs, u"prncond"_qs, u"btableno"_qs,  u"tablebind"_qs,
                          u"zvmark"_qs,  u"mpkno"_qs,   u"tbtop"_qs,    u"tbleft"_qs,  u"tbwidth"_qs,   u"tbHeight"_qs,
                          u"tbcolor"_qs, u"tbtype"_qs,  u"tbfont"_qs,   u"usetime"_qs};

// The tests fill this by position, so the order of the fields is part of every row below. For
// example {41, A1-1, {}, {}, 0, 0, 2, 1, 1} has tablebind 2, zvmark 1 and mpkno 1, which is a
// child split from table 1. The defaults describe an empty table that is neither merged nor split.
struct Table {
    double pkno;
    QString tableno;
    QString nowcond = {};
    QString intime = {};
    double inpeople = 0;
    double amount = 0;
    double tablebind = 0;
    double zvmark = 0;
    double mpkno = 0;
    double line = 1;
    QString area = u"A1"_qs;
    QString btableno = {};

    // Gives one value for each name in kFields, in the same order; a field added to one must be
    // added at the same place in the other. The constants come back in later expectations: top 40,
    // left 20, width 150 and height 110 are the design place, which a button holds left first as
    // {20, 40, 150, 110}.
    std::vector<db::Value> values() const
    {
        return {C(area),     N(pkno),      N(line),   C(tableno), C(u"號"_qs), C(nowcond), C(intime), N(inpeople),
                N(amount),   N(1),         C(btableno), N(tablebind), N(zvmark), N(mpkno), N(40),     N(20),
                N(150),      N(110),       N(0x336699), N(30),      C(u"Sans,12,B"_qs), N(120)};
    }
};

class TableCommandsTest : public ::testing::TestWithParam<Road> {
protected:
    TableCommandsTest() : pos(GetParam()), host(pos) { host.pending = {}; }

    void tables(const std::vector<Table>& rows)
    {
        std::vector<std::vector<db::Value>> values;
        for (const Table& t : rows)
            values.push_back(t.values());
        pos.put(u"vxtable"_qs, kFields, values);
    }
    void orders(const std::vector<std::pair<QString, QString>>& tradeAndDesk)
    {
        std::vector<std::vector<db::Value>> values;
        for (const auto& [trade, desk] : tradeAndDesk)
            values.push_back({C(trade), C(desk)});
        pos.put(u"toutp"_qs, {u"tradeno"_qs, u"deskno"_qs}, values);
    }
    // The counter holds the last key handed out in the area: with 40 stored, the next child gets
    // 41.
    void area(double imaxno) { pos.put(u"vxarea"_qs, {u"areano"_qs, u"imaxno"_qs}, {{C(u"A1"_qs), N(imaxno)}}); }

    // A button of area A1 as the map shows its record.
    TableButton& button(double pkno, const QString& tableno, const QString& status = {}, int bind = 0)
    {
        TableButton& b = host.place(qint64(pkno), tableno, status);
        // The button's binding is set apart from the stored row, so a test can let the two
        // disagree and see which one a command goes by.
        b.ptablebind = bind;
        return b;
    }

    // An empty result means there is no such row. A failed read throws instead, so a check that a
    // child is gone cannot pass merely because the database did not answer.
    std::optional<posdata::FieldValues> record(const QString& area, double pkno)
    {
        auto r = host.road().first(u"vxtable"_qs, {{u"areano"_qs, C(area)}, {u"pkno"_qs, N(pkno)}});
        if (!r)
            throw std::runtime_error("read failed");
        return *r;
    }
    QString desk(const QString& trade)
    {
        auto r = host.road().first(u"toutp"_qs, {{u"tradeno"_qs, C(trade)}});
        // Both a missing order and a failed read give "?", which matches no desk number used in
        // the tests.
        return r && *r ? (*r)->text(u"deskno") : u"?"_qs;
    }
    double imaxno()
    {
        auto r = host.road().first(u"vxarea"_qs, {{u"areano"_qs, C(u"A1"_qs)}});
        // -1 stands for a missing area row or a failed read, and no expected counter has that
        // value.
        return r && *r ? (*r)->number(u"imaxno") : -1;
    }

    // Every stored row of the three tables, as text, in a stable order.
    QStringList snapshot()
    {
        QStringList out;
        for (const char16_t* table : {u"vxtable", u"toutp", u"vxarea"}) {
            auto rows = host.road().all(QString::fromUtf16(table), {});
            if (!rows)
                throw std::runtime_error("read failed");
            // The columns come from the schema and not from kFields, so a stray write to a column
            // the tests never fill, such as sonmark or actleft, also shows as a difference.
            const db::TableDef* def = posdata::posSchema().table(QString::fromUtf16(table));
            for (const posdata::FieldValues& r : *rows) {
                QStringList cells;
                for (const db::FieldDef& f : def->fields)
                    cells << (f.type == db::FieldType::Character ? r.text(f.name) : QString::number(r.number(f.name)));
                out << cells.join(u'|');
            }
        }
        // The reads ask for no order, so without the sort two equal sets of rows could compare as
        // different.
        out.sort();
        return out;
    }

    // Makes every `event` (INSERT, UPDATE, DELETE) on `table` (a local name) for which `when` holds
    // fail, as a refusing database would.
    void refuse(const QString& table, const char* event, const QString& when)
    {
        const QString ev = QLatin1String(event);
        if (GetParam() == Road::Local) {
            // The trigger's name carries the event but not the table, so a second refusal of the
            // same event needs allow() first.
            exec(u"CREATE TRIGGER POS.refuse_%1 BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs
                     .arg(ev, table, when));
            return;
        }
        const QString name = posdata::serverTableName(table);
        // PostgreSQL triggers run a function, so the condition goes into its body. A BEFORE
        // trigger that returns null silently skips the row, and NEW is null on a delete; hence OLD
        // is returned there, so that deletes outside the condition still happen.
        exec(u"CREATE FUNCTION poshost.refuse_%1() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN IF %2 THEN "
             u"RAISE EXCEPTION 'refused'; END IF; IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END$$"_qs
                 .arg(ev, when));
        exec(u"CREATE TRIGGER refuse_%1 BEFORE %1 ON poshost.%2 FOR EACH ROW EXECUTE FUNCTION poshost.refuse_%1()"_qs
                 .arg(ev, name));
    }
    void allow(const QString& table, const char* event)
    {
        const QString ev = QLatin1String(event);
        if (GetParam() == Road::Local) {
            exec(u"DROP TRIGGER POS.refuse_%1"_qs.arg(ev));
            return;
        }
        // The trigger goes first because PostgreSQL will not drop a function that a trigger still
        // depends on.
        exec(u"DROP TRIGGER refuse_%1 ON poshost.%2"_qs.arg(ev, posdata::serverTableName(table)));
        exec(u"DROP FUNCTION poshost.refuse_%1()"_qs.arg(ev));
    }
    QString qualified(const QString& table) const
    {
        return GetParam() == Road::Local ? u"POS."_qs + table : u"poshost."_qs + posdata::serverTableName(table);
    }
    void exec(const QString& sql)
    {
        auto stmt = pos.database().prepare(sql);
        // The prepare error has to be checked before the next line dereferences stmt.
        require(stmt ? db::Status() : db::Status(stmt.error()));
        require(stmt->run());
    }

    // Members are built in the order of declaration and host is constructed from pos, so pos must
    // stay first; it is then also destroyed last.
    PosData pos;
    FakeTableMap host;
};

// -- change of table

TEST_P(TableCommandsTest, AChangeMovesTheOrderAndTheStateAndEmptiesTheSource)
{
    tables({{1, u"A1"_qs, kDining, u"12:00"_qs, 4, 900, 0, 0, 0, 1, u"A1"_qs, u"M"_qs}, {2, u"A2"_qs},
            {9, u"A1"_qs, kDining, u"11:00"_qs, 2, 300, 0, 0, 0, 1, u"B1"_qs}});
    orders({{u"T1"_qs, u"A1"_qs}});
    host.pcmdtype = 3;
    TableButton& source = button(1, u"A1"_qs, kDining);
    source.barWidth = 40;
    source.notelight = source.prnlight = true;
    ASSERT_TRUE(touchTable(source, host));
    // The first touch only notes the source: its key, its order number and its area go into
    // pending, no box appears, and the mode stays 3 so that the next touch is read as the target.
    EXPECT_EQ(host.pending.pkno, 1);
    EXPECT_EQ(host.pending.tradeNumber, u"T1"_qs);
    EXPECT_EQ(host.pending.area, u"A1"_qs);
    EXPECT_EQ(source.border, Selection::Command);
    EXPECT_EQ(host.pcmdtype, 3);
    EXPECT_EQ(host.timer, 0);

    // The answer is queued before the touch because the question, the writes and the closing
    // message all happen inside that one call.
    pos.messages.script(core::kYes);
    ASSERT_TRUE(touchTable(button(2, u"A2"_qs), host));
    EXPECT_EQ(pos.messages.boxTexts(), (QStringList{u"確定換桌至A2?"_qs, u"換桌完成!"_qs}));
    EXPECT_EQ(desk(u"T1"_qs), u"A2"_qs);
    const auto target = record(u"A1"_qs, 2), emptied = record(u"A1"_qs, 1);
    EXPECT_EQ(target->text(u"nowcond"), kDining);
    EXPECT_EQ(target->text(u"intime"), u"12:00"_qs);
    // One sum covers three moved fields: 4 people, amount 900 and the prncond of 1 that every test
    // row carries make 905.
    EXPECT_EQ(target->number(u"inpeople") + target->number(u"Tamount") + target->number(u"prncond"), 905);
    EXPECT_EQ(target->text(u"btableno"), u"M"_qs);
    EXPECT_EQ(emptied->text(u"nowcond") + emptied->text(u"intime") + emptied->text(u"btableno"), QString());
    EXPECT_EQ(emptied->number(u"inpeople") + emptied->number(u"Tamount") + emptied->number(u"prncond"), 0);
    EXPECT_EQ(record(u"B1"_qs, 9)->text(u"nowcond"), kDining) << "the same number in another area is another table";
    EXPECT_EQ(source.border, Selection::None);
    EXPECT_EQ(source.barWidth, 0);
    EXPECT_FALSE(source.notelight || source.prnlight);
    EXPECT_EQ(host.pending.pkno, 0);
    EXPECT_EQ(host.pcmdtype, 0);
    EXPECT_EQ(host.timer, 1);
}

TEST_P(TableCommandsTest, AChangeAnsweredNoOrRefusedWritesNothing)
{
    tables({{1, u"A1"_qs, kDining, u"12:00"_qs, 4}, {2, u"A2"_qs}, {3, u"A3"_qs, kReserved}, {4, u"A4"_qs, kDining},
            {5, u"A5"_qs, {}, {}, 0, 0, 1}});
    // Only A1 has an order. A4 is dining without one, which is what gets it refused as a source in
    // the last case.
    orders({{u"T1"_qs, u"A1"_qs}});
    const QStringList before = snapshot();
    struct Case {
        const char* name;
        Table source;
        Table target; // pkno 0: no target touch
        // True where the target was refused: the source then stays pending although the mode is
        // ended. Answering no clears it, and a refused source was never noted.
        bool sourceKept;
        QStringList texts;
        bool asked = false;
    };
    const Case cases[] = {
        {"answered no", {1, u"A1"_qs, kDining}, {2, u"A2"_qs}, false, {u"確定換桌至A2?"_qs}, true},
        {"target not empty", {1, u"A1"_qs, kDining}, {4, u"A4"_qs, kDining}, true,
         {u"本桌不是空桌,無法執行換桌作業,請重新點選"_qs}},
        {"target merged", {1, u"A1"_qs, kDining}, {5, u"A5"_qs, {}, {}, 0, 0, 1}, true,
         {u"本桌已併桌,無法執行換桌作業,請重新點選"_qs}},
        {"reserved source", {3, u"A3"_qs, kReserved}, {0, {}}, false, {u"本桌保留中,無法執行換桌作業!"_qs}},
        {"merged source", {5, u"A5"_qs, {}, {}, 0, 0, 1}, {0, {}}, false, {u"本桌已併桌,無法執行換桌作業!"_qs}},
        {"dining source without an order", {4, u"A4"_qs, kDining}, {0, {}}, false,
         {u"本桌無點餐資料,不須執行換桌作業!"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pos.messages.reset();
        // A case that keeps its source leaves pending filled, and the next case's first touch
        // would then be taken for a target.
        host.pending = {};
        host.pcmdtype = 3;
        host.timer = 0;
        // Refusals come before the question, so only the case that gets as far as being asked
        // needs an answer queued.
        if (c.asked)
            pos.messages.script(core::kNo);
        touchTable(button(c.source.pkno, c.source.tableno, c.source.nowcond, int(c.source.tablebind)), host);
        if (c.target.pkno != 0) {
            host.pcmdtype = 3;
            touchTable(button(c.target.pkno, c.target.tableno, c.target.nowcond, int(c.target.tablebind)), host);
        }
        EXPECT_EQ(pos.messages.boxTexts(), c.texts);
        EXPECT_EQ(host.pending.pkno, c.sourceKept ? 1 : 0);
        EXPECT_EQ(host.pcmdtype, 0);
        EXPECT_EQ(host.timer, 1);
        EXPECT_EQ(snapshot(), before);
    }
}

// -- split and its undo

TEST_P(TableCommandsTest, ASplitGivesChildrenKeysAfterTheCounterAndLinesAfterTheHighest)
{
    // With this mark at 1 the split mother is expected with compact false; the next test sets 0
    // and expects it true.
    pos.settings.setMark(core::Mark::TouchTableFace, u"1");
    area(40);
    tables({{1, u"A1"_qs, kDining, u"12:00"_qs, 4, 900, 0, 0, 0, 12}, {2, u"A2"_qs, {}, {}, 0, 0, 0, 0, 0, 3}});
    host.pcmdtype = 4;
    // This is the layout the fake map hands back. The mother stands between its children, so the
    // keys must pass over it: A1-1 gets 41 and A1-2 gets 42, with no number lost on the mother.
    host.layoutRows = {{{u"A1-1"_qs, {10, 10, 70, 50}}, {u"A1"_qs, {90, 10, 70, 50}}, {u"A1-2"_qs, {170, 10, 70, 50}}}};
    TableButton& mother = button(1, u"A1"_qs, kDining);
    ASSERT_TRUE(touchTable(mother, host));

    ASSERT_EQ(host.layoutRequests.size(), 1u);
    EXPECT_EQ(host.layoutRequests[0].motherTable, u"A1"_qs);
    EXPECT_EQ(host.layoutRequests[0].motherPkno, 1);
    EXPECT_EQ(host.added, (std::vector<qint64>{41, 42}));
    EXPECT_EQ(imaxno(), 42);
    for (auto [key, line, tableno] : {std::tuple{41.0, 13.0, u"A1-1"_qs}, std::tuple{42.0, 14.0, u"A1-2"_qs}}) {
        const auto child = record(u"A1"_qs, key);
        ASSERT_TRUE(child) << key;
        EXPECT_EQ(child->number(u"line_no"), line);
        EXPECT_EQ(child->text(u"tableno"), tableno);
        // 3 is the mother's key 1 plus a sonmark of 1 and a zvmark of 1.
        EXPECT_EQ(child->number(u"mpkno") + child->number(u"sonmark") + child->number(u"zvmark"), 3);
        EXPECT_EQ(child->number(u"tablebind"), 2);
        // Colour and usetime are taken over from the mother, but the status is not: the mother is
        // dining while each child starts empty with 0 people.
        EXPECT_EQ(child->number(u"tbcolor"), 0x336699);
        EXPECT_EQ(child->number(u"usetime"), 120);
        EXPECT_EQ(child->text(u"nowcond"), QString());
        EXPECT_EQ(host.buttons[qint64(key)].tbname, tableno);
        EXPECT_EQ(host.buttons[qint64(key)].tbinpno, u"0人"_qs);
    }
    const auto m = record(u"A1"_qs, 1);
    EXPECT_EQ(m->number(u"zvmark"), 1);
    EXPECT_EQ(m->number(u"tablebind"), 2);
    // The layout's place goes to the act fields and leaves the tb fields alone. The undo depends
    // on this, since it draws the mother again from the tb fields.
    EXPECT_EQ(m->number(u"actleft"), 90);
    EXPECT_EQ(m->number(u"tbleft"), 20) << "the design place stays";
    EXPECT_EQ(m->text(u"nowcond"), kDining);
    EXPECT_EQ(mother.place, (TablePlace{90, 10, 70, 50}));
    EXPECT_EQ(mother.tbinpno, u"4人"_qs);
    EXPECT_EQ(mother.ptablebind, 2);
    EXPECT_EQ(mother.barWidth, 35) << "30 of the layout's 60 minutes on a face 70 wide";
    EXPECT_FALSE(mother.compact);
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"A1拆桌作業完成!"_qs});
    EXPECT_EQ(host.pcmdtype, 0);
    EXPECT_EQ(host.timer, 1);
}

TEST_P(TableCommandsTest, AMotherOnlyOrAbandonedSplitLeavesTheCounter)
{
    pos.settings.setMark(core::Mark::TouchTableFace, u"0");
    area(40);
    tables({{1, u"A1"_qs}});
    host.pcmdtype = 4;
    const QStringList before = snapshot();
    TableButton& mother = button(1, u"A1"_qs);
    // No layout rows have been set yet, so the layout comes back empty, which counts as giving up
    // the split: one message and no write.
    touchTable(mother, host);
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"放棄拆桌作業"_qs});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(host.pcmdtype, 0);

    pos.messages.reset();
    host.pcmdtype = 4;
    // A layout holding the mother alone is still a split. The mother is marked with zvmark 1, but
    // as no child is inserted no key is used and the counter stays at 40.
    host.layoutRows = {{{u"A1"_qs, {90, 10, 70, 50}}}};
    touchTable(mother, host);
    EXPECT_EQ(imaxno(), 40);
    EXPECT_TRUE(host.added.empty());
    EXPECT_EQ(record(u"A1"_qs, 1)->number(u"zvmark"), 1);
    EXPECT_TRUE(mother.compact);
}

TEST_P(TableCommandsTest, TheUndoAsksForTheMotherAndRefusesADiningGroup)
{
    tables({{1, u"A1"_qs, {}, {}, 0, 0, 2, 1, 1}, {41, u"A1-1"_qs, kDining, u"12:00"_qs, 2, 0, 2, 1, 1},
            {42, u"A1-2"_qs, kDining, u"12:10"_qs, 2, 0, 2, 1, 1}, {43, u"A1-3"_qs, {}, {}, 0, 0, 2, 1, 1}});
    host.pcmdtype = 4;
    touchTable(button(43, u"A1-3"_qs), host);
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"還原拆桌請點選主桌,請重新選擇"_qs});
    // Touching a child only asks for the mother: the mode stays 4 and the timer is not started, so
    // the next touch can still carry out the undo.
    EXPECT_EQ(host.pcmdtype, 4);
    EXPECT_EQ(host.timer, 0);

    pos.messages.reset();
    pos.messages.script(core::kYes);
    const QStringList before = snapshot();
    touchTable(button(1, u"A1"_qs), host);
    // The question comes first and the group is checked only after the yes. Both 41 and 42 are
    // dining, and the message names A1-2, the one with the higher key.
    EXPECT_EQ(pos.messages.boxTexts(), (QStringList{u"確定執行還原拆桌處理?"_qs, u"桌位A1-2用餐中無法取消拆桌!"_qs}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(host.pcmdtype, 0);
    EXPECT_EQ(host.timer, 1);
}

TEST_P(TableCommandsTest, TheUndoRemovesTheChildrenAndDrawsTheMotherEmptyAtItsDesignPlace)
{
    // The mother is awaiting checkout with 3 people and an amount of 500. Unlike a dining table
    // this does not stop the undo, which also clears its status and people.
    tables({{1, u"A1"_qs, kAwaitingCheckout, u"12:00"_qs, 3, 500, 2, 1, 1}, {41, u"A1-1"_qs, {}, {}, 0, 0, 2, 1, 1},
            {42, u"A1-2"_qs, {}, {}, 0, 0, 2, 1, 1}, {2, u"A2"_qs}});
    host.pcmdtype = 4;
    button(41, u"A1-1"_qs);
    button(42, u"A1-2"_qs);
    TableButton& mother = button(1, u"A1"_qs, kAwaitingCheckout, 2);
    mother.place = {90, 10, 70, 50};
    mother.compact = true;
    pos.messages.script(core::kYes);
    ASSERT_TRUE(touchTable(mother, host));
    EXPECT_EQ(pos.messages.boxTexts(), (QStringList{u"確定執行還原拆桌處理?"_qs, u"桌位併桌已取消完成!"_qs}));
    // Children are removed from the highest key down; the refusal cases further on count on this
    // order to hit the second delete.
    EXPECT_EQ(host.removed, (std::vector<qint64>{42, 41}));
    EXPECT_FALSE(record(u"A1"_qs, 41) || record(u"A1"_qs, 42));
    const auto m = record(u"A1"_qs, 1);
    EXPECT_EQ(m->number(u"zvmark") + m->number(u"tablebind") + m->number(u"actWidth") + m->number(u"inpeople"), 0);
    EXPECT_EQ(m->text(u"nowcond"), QString());
    // Left 20, top 40, width 150 and height 110 come from the stored design fields and replace the
    // place the split had given the button.
    EXPECT_EQ(mother.place, (TablePlace{20, 40, 150, 110}));
    // The full face shows the table number followed by its tablename, whereas a split child's
    // button shows the number alone.
    EXPECT_EQ(mother.tbname, u"A1號"_qs);
    EXPECT_EQ(mother.tbinpno, u"0人"_qs);
    EXPECT_EQ(mother.faceColour, 0x336699);
    EXPECT_EQ(mother.ptablebind, 0);
    EXPECT_FALSE(mother.compact);
    EXPECT_EQ(host.pcmdtype, 0);
    EXPECT_EQ(host.timer, 1);
}

TEST_P(TableCommandsTest, TheSplitRefusesWhatItCannotSplitOrUndo)
{
    tables({{1, u"A1"_qs, {}, {}, 0, 0, 1}, {2, u"A2"_qs, kReserved}, {3, u"A3"_qs, kDining, u"12:00"_qs, 2, 0, 2, 1, 3}});
    const QStringList before = snapshot();
    const std::pair<Table, QString> cases[] = {
        {{9, u"A9"_qs}, u"本桌已撤桌無法執行拆桌作業,請重新選擇"_qs},
        {{1, u"A1"_qs}, u"本桌已併桌,無法再執行拆桌作業,請重新選擇"_qs},
        {{2, u"A2"_qs}, u"本桌保留中,無法執行拆桌作業,請重新選擇"_qs},
        {{3, u"A3"_qs}, u"本桌用餐中,無法取消拆桌作業,請重新選擇"_qs},
    };
    for (const auto& [t, text] : cases) {
        SCOPED_TRACE(t.tableno.toStdString());
        pos.messages.reset();
        host.pcmdtype = 4;
        // The buttons are placed without status or binding, so each refusal can only come from the
        // stored row. Key 9 has no row at all and is reported as a table taken away.
        touchTable(button(t.pkno, t.tableno), host);
        EXPECT_EQ(pos.messages.boxTexts(), QStringList{text});
        EXPECT_EQ(host.pcmdtype, 0);
        EXPECT_EQ(host.timer, 1);
    }
    EXPECT_TRUE(host.layoutRequests.empty());
    EXPECT_EQ(snapshot(), before);
}

// -- merge gathering

TEST_P(TableCommandsTest, MergeGatheringTakesTheStatusesItsModeAccepts)
{
    tables({{1, u"A1"_qs, kDining}, {2, u"A2"_qs, kDining}, {3, u"A3"_qs}, {4, u"A4"_qs, {}, {}, 0, 0, 1},
            {5, u"A5"_qs, kReserved}});
    for (int mode : {5, 6}) {
        SCOPED_TRACE(mode);
        pos.messages.reset();
        host.pcmdtype = mode;
        // An empty paddtableno makes the next accepted touch the main table, so both strings are
        // cleared before the second mode is tried.
        host.paddtableno.clear();
        host.ppklist.clear();
        touchTable(button(5, u"A5"_qs, kReserved), host);
        EXPECT_EQ(host.timer, 1) << "a refused main table starts the timer again";
        touchTable(button(4, u"A4"_qs, {}, 1), host);
        EXPECT_EQ(host.timer, 1);
        // The two refusals before this left paddtableno empty, so this touch still chooses the
        // main table. A dining table may be the main one in either mode.
        touchTable(button(1, u"A1"_qs, kDining), host);
        EXPECT_EQ(host.paddtableno, u"A1"_qs);
        EXPECT_EQ(host.paddtablepk, 1);
        EXPECT_EQ(host.buttons[1].border, Selection::Command);
        TableButton& dining = button(2, u"A2"_qs, kDining);
        touchTable(dining, host);
        touchTable(button(3, u"A3"_qs), host);
        touchTable(button(3, u"A3"_qs), host);
        touchTable(button(9, u"A9"_qs), host);
        // Each accepted partner appends a comma and its key, and touching table 3 twice enters it
        // twice. Mode 5 takes only empty partners, while mode 6 also takes the dining table 2.
        EXPECT_EQ(host.ppklist, mode == 5 ? u",3,3"_qs : u",2,3,3"_qs);
        EXPECT_EQ(dining.border, mode == 5 ? Selection::None : Selection::MergePartner);
        EXPECT_EQ(host.buttons[3].border, Selection::MergePartner);
        QStringList texts{u"本桌保留中無法執行併桌作業,請重新選擇"_qs, u"本桌已併桌,無法再執行併桌作業,請重新選擇"_qs};
        if (mode == 5)
            texts << u"本桌用餐中無法執行併桌作業,請重新選擇"_qs;
        texts << u"本桌已撤桌無法執行併桌作業,請重新選擇"_qs;
        EXPECT_EQ(pos.messages.boxTexts(), texts);
        EXPECT_EQ(host.pcmdtype, mode);
        // The refused main tables had left the timer at 1, so 0 here shows that it was stopped
        // again once the gathering was under way.
        EXPECT_EQ(host.timer, 0);
    }
}

// -- each command whole or not at all

TEST_P(TableCommandsTest, ACommandRefusedAtAnyStatementLeavesTablesOrdersAndCounterAsTheyWere)
{
    struct Case {
        const char* name;
        // 3 is the change and 4 the split of table 2. 14 exists only in this test: it also runs as
        // pcmdtype 4, but touches table 3, which is already split, and so reaches the undo.
        int mode;
        const char* table;
        const char* event;
        // Chooses the statement that fails, if possible after others have succeeded. With the
        // counter at 40 the second child is 42, so 41 is already inserted; the undo deletes 32
        // before 31, so refusing 31 fails with one child already gone.
        const char16_t* when;
    };
    const Case cases[] = {
        {"change: the order", 3, "toutp", "UPDATE", u"1 = 1"},
        {"change: the source", 3, "vxtable", "UPDATE", u"OLD.tableno = 'A1'"},
        {"change: the target", 3, "vxtable", "UPDATE", u"OLD.tableno = 'A2'"},
        {"split: the mother", 4, "vxtable", "UPDATE", u"1 = 1"},
        {"split: the second child", 4, "vxtable", "INSERT", u"NEW.pkno = 42"},
        {"split: the counter", 4, "vxarea", "UPDATE", u"1 = 1"},
        {"undo: the second child", 14, "vxtable", "DELETE", u"OLD.pkno = 31"},
        {"undo: the mother", 14, "vxtable", "UPDATE", u"1 = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A command that was rolled back leaves its rows standing, so each case empties the three
        // tables before filling them again.
        for (const char16_t* table : {u"vxtable", u"toutp", u"vxarea"})
            exec(u"DELETE FROM %1"_qs.arg(qualified(QString::fromUtf16(table))));
        area(40);
        tables({{1, u"A1"_qs, kDining, u"12:00"_qs, 4, 900}, {2, u"A2"_qs}, {3, u"A3"_qs, {}, {}, 0, 0, 2, 1, 3},
                {31, u"A3-1"_qs, {}, {}, 0, 0, 2, 1, 3}, {32, u"A3-2"_qs, {}, {}, 0, 0, 2, 1, 3}});
        orders({{u"T1"_qs, u"A1"_qs}});
        const QStringList before = snapshot();
        // The trigger is added after the rows are stored and the snapshot is taken, so that only
        // the command's own statements can meet it.
        refuse(QLatin1String(c.table), c.event, QString::fromUtf16(c.when));
        host.buttons.clear();
        host.added.clear();
        host.removed.clear();
        host.pending = {};
        pos.messages.reset();
        host.layoutRows = {{{u"A2"_qs, {90, 10, 70, 50}}, {u"A2-1"_qs, {10, 10, 70, 50}}, {u"A2-2"_qs, {170, 10, 70, 50}}}};
        for (qint64 key : {1, 2, 3, 31, 32})
            host.place(key, u"A%1"_qs.arg(key == 31 ? u"3-1"_qs : key == 32 ? u"3-2"_qs : QString::number(key)));
        // The split asks nothing before it writes, so no answer is queued for it.
        if (c.mode != 4)
            pos.messages.script(core::kYes); // the question before the writes
        if (c.mode == 3) {
            host.pcmdtype = 3;
            host.buttons[1].pnowcond = kDining;
            touchTable(host.buttons[1], host);
            touchTable(host.buttons[2], host);
        } else {
            host.pcmdtype = 4;
            touchTable(host.buttons[c.mode == 4 ? 2 : 3], host);
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(host.added.empty());
        EXPECT_TRUE(host.removed.empty());
        EXPECT_EQ(host.buttons.size(), 5u);
        // After a failed change the source keeps its command border, since the faces are reset
        // only when the writes have gone through.
        EXPECT_EQ(host.buttons[1].border, c.mode == 3 ? Selection::Command : Selection::None);
        EXPECT_EQ(host.buttons[2].place, TablePlace{}) << "no button is redrawn";
        EXPECT_EQ(host.buttons[3].place, TablePlace{});
        EXPECT_EQ(host.pcmdtype, 0);
        EXPECT_EQ(host.timer, 1);
        const QStringList texts = pos.messages.boxTexts();
        ASSERT_FALSE(texts.isEmpty());
        // The success texts end in 完成!, so the last box must not, whatever failure text the road
        // gives.
        EXPECT_FALSE(texts.back().endsWith(u"完成!")) << texts.back().toStdString();
        // The next case may refuse the same event, and its trigger would have the same name as
        // this one.
        allow(QLatin1String(c.table), c.event);
    }
}

TEST_P(TableCommandsTest, AFailedReadEndsTheTouchFalseWithTheModeAndTimerAsTheyStand)
{
    // A failed read is not a refusal: refusals set the mode to 0 and start the timer, while here
    // both must keep the values they had before the touch.
    host.road_ = std::make_unique<DeadRoad>();
    for (int mode : {3, 4, 5, 6}) {
        SCOPED_TRACE(mode);
        pos.messages.reset();
        host.pcmdtype = mode;
        EXPECT_FALSE(touchTable(button(1, u"A1"_qs, kDining), host));
        EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"無法建立通道,請重新進入系統"_qs});
        EXPECT_EQ(host.pcmdtype, mode);
        EXPECT_EQ(host.timer, 0);
    }
}

// The source is read inside the change's transaction: a server that stops answering there takes
// back the order already moved.
TEST_P(TableCommandsTest, AChangeWhoseSourceCannotBeReadTakesTheOrderBack)
{
    if (GetParam() != Road::Server)
        GTEST_SKIP() << "the server road's failure";
    tables({{1, u"A1"_qs, kDining, u"12:00"_qs, 4}, {2, u"A2"_qs}});
    orders({{u"T1"_qs, u"A1"_qs}});
    const QStringList before = snapshot();
    host.pcmdtype = 3;
    touchTable(button(1, u"A1"_qs, kDining), host);
    pos.messages.script(core::kYes);
    // run counts the statements so far, so it is read after the first touch, whose own reads must
    // not be counted. The next statement has the number run and the one after it run + 1.
    pos.faults->failFrom = pos.faults->run + 1; // the order's update passes, the source's read fails
    EXPECT_FALSE(touchTable(button(2, u"A2"_qs), host));
    // Lifted before the snapshot below, which reads over the same connection and would otherwise
    // fail too.
    pos.faults->failFrom = -1;
    EXPECT_EQ(pos.messages.boxTexts(), (QStringList{u"確定換桌至A2?"_qs, u"無法建立通道,請重新進入系統x"_qs}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(host.pcmdtype, 3);
    EXPECT_EQ(host.timer, 0);
}

// -- two terminals splitting in one area

// A second process: splits its mother table 50 times, one child each, on the road and data folder
// it is given, and writes the child keys it was given to its file.
TEST(TableSplitWorker, Splits50Times)
{
    const QString folder = qEnvironmentVariable("DERURIRO_SPLIT_FOLDER");
    const QString out = qEnvironmentVariable("DERURIRO_SPLIT_OUT");
    const QString mother = qEnvironmentVariable("DERURIRO_SPLIT_MOTHER");
    // In an ordinary run of the suite these variables are not set and the test skips itself; only
    // the two-process test below sets them.
    if (folder.isEmpty() || out.isEmpty())
        GTEST_SKIP() << "runs only as a second process of the two-process split";
    core::Settings settings;
    settings.bringMarksToForm();
    core::ScriptedMessages messages;
    // Destruction runs from the last declared to the first, so writes goes before the sql or db it
    // works on, and sql goes before the driver whose bare pointer it was given.
    std::unique_ptr<db::Database> db;
    std::unique_ptr<core::SqlDriver> driver;
    std::unique_ptr<core::SqlPassThrough> sql;
    std::unique_ptr<TableCommandWrites> writes;
    if (qEnvironmentVariableIsSet("DERURIRO_SPLIT_SERVER")) {
        auto setting = db::readServerSetting(folder);
        ASSERT_TRUE(setting && *setting);
        settings.set(u"_xnowuser", (*setting)->user);
        driver = core::libpqDriver(**setting);
        sql = std::make_unique<core::SqlPassThrough>(settings, messages, driver.get());
        const int handle = sql->getcnt((*setting)->host, (*setting)->database);
        ASSERT_GT(handle, 0);
        settings.set(u"_xconnectionid", handle);
        writes = serverCommandWrites(*sql);
    } else {
        auto opened = db::Database::openData(folder, 30000); // the other process may hold the file for seconds
        ASSERT_TRUE(opened);
        db = std::move(opened).value();
        const db::ContainerDef& def = posdata::posSchema();
        ASSERT_TRUE(db->attach(def, db->storageLocation(folder, def.name)));
        writes = localCommandWrites(*db, def.name, messages);
    }
    QStringList keys;
    for (int i = 1; i <= 50; ++i) {
        SplitPlan plan;
        plan.area = u"A1"_qs;
        plan.motherPkno = mother == u"M1" ? 1 : 2;
        plan.motherTable = mother;
        // The mother comes first and the one new child second, named M1-1 to M1-50 for M1. The
        // keys come back in the order of these rows, which is why the child's is read at index 1
        // below.
        plan.rows = {{mother, {10, 10, 70, 50}, 0}, {mother + u'-' + QString::number(i), {90, 10, 70, 50}, 0}};
        SplitKeys given;
        // If a split fails the test stops here without writing its file, and the process's exit
        // code tells the parent.
        ASSERT_EQ(writes->split(plan, given), CommandWrite::Done) << messages.boxTexts().join(u' ').toStdString();
        keys << QString::number(given.keys.at(1));
    }
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(keys.join(u'\n').toUtf8());
}

TEST_P(TableCommandsTest, TwoProcessesSplittingInOneAreaNeverShareAChildKey)
{
    area(40);
    tables({{1, u"M1"_qs}, {2, u"M2"_qs}});
    deruriro::testing::TempFolder outputs;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QString& mother : {u"M1"_qs, u"M2"_qs}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DERURIRO_SPLIT_FOLDER"_qs, pos.data().folder());
        env.insert(u"DERURIRO_SPLIT_OUT"_qs, outputs.file(mother + u".txt"_qs));
        env.insert(u"DERURIRO_SPLIT_MOTHER"_qs, mother);
        if (GetParam() == Road::Server)
            env.insert(u"DERURIRO_SPLIT_SERVER"_qs, u"1"_qs);
        p->setProcessEnvironment(env);
        // The worker's assertion text can come on either channel; merging them lets the exit code
        // check below print all of it.
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The filter keeps the second process to the worker test; without it the whole suite would
        // run again, this test included. Both workers are started before either is waited for, so
        // that their splits can overlap.
        p->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=TableSplitWorker.Splits50Times"_qs});
        workers.push_back(std::move(p));
    }
    QSet<QString> distinct;
    for (size_t i = 0; i < workers.size(); ++i) {
        QProcess& p = *workers[i];
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
        QFile file(outputs.file(i == 0 ? u"M1.txt"_qs : u"M2.txt"_qs));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList keys = QString::fromUtf8(file.readAll()).split(u'\n');
        EXPECT_EQ(keys.size(), 50);
        for (const QString& k : keys)
            distinct.insert(k);
    }
    // Starting from 40, two workers with 50 children each use the keys 41 to 140. A key given
    // twice would make the set smaller than 100, and a lost counter update would leave the counter
    // below 140.
    EXPECT_EQ(distinct.size(), 100);
    EXPECT_TRUE(distinct.contains(u"41"_qs) && distinct.contains(u"140"_qs));
    EXPECT_EQ(imaxno(), 140);
    // Only children carry sonmark 1, so the two mothers are not counted and 100 rows are expected.
    auto children = host.road().count(u"vxtable"_qs, {{u"sonmark"_qs, N(1)}}, u"pkno"_qs);
    ASSERT_TRUE(children);
    EXPECT_EQ(*children, 100);
}

INSTANTIATE_TEST_SUITE_P(Roads, TableCommandsTest, ::testing::ValuesIn(roads()), roadName);

} // namespace
} // namespace deruriro::touch::testing
