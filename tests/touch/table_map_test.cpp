// The dining-table map: the touch by status and command mode, the setup touch, the status paint
// with its amount, time bar and bound tables, the gathering of tables, and the ordering touch under
// the order hold and the checkout lock, on the host's tables and on a database server.
#include "table_map_fixture.h"

#include "core/mark_catalogue.h"
#include "platform/db/query.h"
#include "touch/buttons/tables/table_ordering.h"
#include "touch/posdata/second_screen.h"

#include <gtest/gtest.h>

#include <QFile>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace deruriro::touch::testing {
namespace {

using core::Mark;

// Each TEST_P runs on the road given as its parameter. `host` keeps references into `pos`, so
// `pos` must be declared first: members are built in that order and destroyed in the reverse one.
class TableMapTest : public ::testing::TestWithParam<Road> {
protected:
    TableMapTest() : pos(GetParam()), host(pos)
    {
        // With this mark at "1" and login U01, the serving user is looked up in jhusermark, giving
        // S001 without a verification screen. A test that wants the screen sets the mark to "0".
        pos.settings.setMark(Mark::TouchVerificationOpen, u"1");
        pos.put(u"jhusermark"_qs, {u"logno"_qs, u"salesno"_qs}, {{C(u"U01"_qs), C(u"S001"_qs)}});
    }

    void tables(const std::vector<TableRow>& rows)
    {
        std::vector<std::vector<db::Value>> values;
        for (const TableRow& r : rows)
            values.push_back(r.values());
        pos.put(u"vxtable"_qs, kTableFields, values);
    }

    // A field of table `tableno`'s record as stored now.
    db::Value stored(const QString& tableno, const QString& field)
    {
        // Reads afresh over the host's road, so the answer is the table's content and not a
        // button's copy. A failed read or a missing record throws, so neither can pass for a blank
        // field.
        auto r = tableRecord(host.road(), u"A1"_qs, tableno);
        if (!r || !*r)
            throw std::runtime_error("no record");
        return (*r)->value(field);
    }

    PosData pos;
    FakeTableMap host;
};

// -- the touch by status and mode

enum class Outcome { Opens, Guard, Reserved, Gathered };

TEST_P(TableMapTest, EachTouchTakesTheStatusesItsModeAccepts)
{
    struct Case {
        QString status;
        int mode;
        Outcome outcome;
    };
    // In mode 0 a free, dining or awaiting table opens ordering, a reserved one is refused with a
    // message, and a paid one is guarded. Mode 1 gathers every status listed, paid included; mode
    // 2 gathers all but paid; mode 4 is pinned for paid only.
    const Case cases[] = {
        {u""_qs, 0, Outcome::Opens},          {kReserved, 0, Outcome::Reserved},   {kDining, 0, Outcome::Opens},
        {kAwaitingCheckout, 0, Outcome::Opens}, {kPaid, 0, Outcome::Guard},        {u""_qs, 1, Outcome::Gathered},
        {kReserved, 1, Outcome::Gathered},    {kDining, 1, Outcome::Gathered},     {kAwaitingCheckout, 1, Outcome::Gathered},
        {kPaid, 1, Outcome::Gathered},        {u""_qs, 2, Outcome::Gathered},      {kReserved, 2, Outcome::Gathered},
        {kDining, 2, Outcome::Gathered},      {kAwaitingCheckout, 2, Outcome::Gathered}, {kPaid, 2, Outcome::Guard},
        {kPaid, 4, Outcome::Guard},
    };
    std::vector<TableRow> rows;
    for (int i = 0; i < int(std::size(cases)); ++i)
        rows.push_back({double(i + 1), u"T%1"_qs.arg(i + 1), cases[i].status});
    tables(rows);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(u"%1 in mode %2"_qs.arg(c.status).arg(c.mode).toStdString());
        pos.messages.reset();
        host.orderings.clear();
        host.ppklist.clear();
        // The -1 tells three endings apart: 1 afterwards means the timer was restarted, 0 that it
        // was stopped and left so, and -1 that the touch ended before reaching it.
        host.timer = -1;
        host.pcmdtype = c.mode;
        TableButton& b = host.place(i + 1, u"T%1"_qs.arg(i + 1), c.status);
        const bool result = touchTable(b, host);
        EXPECT_EQ(result, c.outcome != Outcome::Guard);
        EXPECT_EQ(host.orderings.size(), c.outcome == Outcome::Opens ? 1u : 0u);
        // The list carries a comma before each key, the first included: the sixth case, key 6,
        // gives ",6".
        EXPECT_EQ(host.ppklist, c.outcome == Outcome::Gathered ? u","_qs + QString::number(i + 1) : QString());
        switch (c.outcome) {
        case Outcome::Guard:
            EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"請先清桌後,再行點餐!"_qs});
            EXPECT_EQ(host.timer, -1);
            break;
        case Outcome::Reserved:
            EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"本桌保留中,無法執行點餐作業!"_qs});
            EXPECT_EQ(host.pending.pkno, 0);
            EXPECT_EQ(host.timer, 1);
            break;
        case Outcome::Opens:
            EXPECT_TRUE(pos.messages.boxTexts().isEmpty());
            EXPECT_EQ(host.timer, 1);
            break;
        case Outcome::Gathered:
            EXPECT_EQ(b.border, Selection::Command);
            EXPECT_EQ(host.timer, 0);
            break;
        }
    }
}

TEST_P(TableMapTest, SetupTouchMovesTheRedBorderAndShowsTheRecordUnlessTablesAreMoved)
{
    pos.put(u"vxtable"_qs,
            {u"areano"_qs, u"pkno"_qs, u"tableno"_qs, u"tablename"_qs, u"tbtype"_qs, u"tbwidth"_qs, u"tbHeight"_qs,
             u"tbcolor"_qs, u"tbfont"_qs, u"tbleft"_qs, u"tbtop"_qs},
            {{C(u"A1"_qs), N(7), C(u"T7"_qs), C(u"窗邊"_qs), N(3), N(90), N(60), N(255), C(u"標楷體,12,"_qs), N(10), N(20)}});
    TableButton& before = host.place(2, u"T2"_qs);
    before.border = Selection::Setup;
    host.pprepkno = 2;
    TableButton& b = host.place(7, u"T7"_qs);
    b.prunmode = 1;

    // While tables are being moved, the touch has to leave selection and inputs alone. This half
    // runs first, so it is checked against the state set up above.
    host.ptablemove = true;
    touchTable(b, host);
    EXPECT_TRUE(host.setupInputs.empty());
    EXPECT_EQ(before.border, Selection::Setup);
    EXPECT_EQ(host.pprepkno, 2);

    // The same touch now moves the selection: the button named by the old `pprepkno` loses its
    // border, the touched one gains it, and its key is remembered for the next move.
    host.ptablemove = false;
    touchTable(b, host);
    EXPECT_EQ(before.border, Selection::None);
    EXPECT_EQ(b.border, Selection::Setup);
    EXPECT_EQ(host.pprepkno, 7);
    // Inputs are keyed by number and filled from the record as text: 2 is tbtype 3, 3 and 4 are
    // width 90 and height 60, 10 and 11 are left 10 and top 20. Comparing whole maps also catches
    // an input that shouldn't be written.
    const std::map<int, QString> inputs{{2, u"3"_qs},  {3, u"90"_qs},          {4, u"60"_qs}, {5, u"255"_qs},
                                        {6, u"標楷體,12,"_qs}, {7, u"T7"_qs}, {8, u"窗邊"_qs}, {9, u"7"_qs},
                                        {10, u"10"_qs}, {11, u"20"_qs}};
    EXPECT_EQ(host.setupInputs, inputs);
    EXPECT_EQ(host.timer, -1);
}

// -- the status paint

TEST_P(TableMapTest, DinersAndAmountFollowTheServiceChargeAndTheAmountSetting)
{
    struct Case {
        QString status;
        const char16_t* amountShown;
        QString expected;
    };
    // All three start from 4 diners and 1000. A dining table adds the 10 percent charge, 1000 +
    // 100 = 1100; a paid one shows the stored 1000; with the amount setting at "0" only the diners
    // remain.
    const Case cases[] = {{kDining, u"1", u"4人$1100"_qs}, {kPaid, u"1", u"4人$1000"_qs}, {kDining, u"0", u"4人"_qs}};
    // Blank-led, as the parameter screen leaves a right-aligned number.
    QString set7 = pos.settings.text(u"_xsysmark7");
    // Five characters replace five, so nothing behind them shifts and the other marks in the
    // string keep their places. The assert below proves that the mark reads exactly these five,
    // blanks included.
    set7.replace(257, 5, u"   10"_qs);
    pos.settings.set(u"_xsysmark7", set7);
    ASSERT_EQ(pos.settings.text(Mark::TouchServiceCharge), u"   10"_qs);
    tables({{1, u"T1"_qs, kDining, {}, 4, 1000}, {2, u"T2"_qs, kPaid, {}, 4, 1000}});
    for (const Case& c : cases) {
        pos.settings.setMark(Mark::TouchTableAmountShown, c.amountShown);
        TableButton& b = host.place(c.status == kPaid ? 2 : 1, c.status == kPaid ? u"T2"_qs : u"T1"_qs);
        ASSERT_TRUE(paintStatus(b, host));
        EXPECT_EQ(b.tbinpno, c.expected);
        EXPECT_EQ(b.tbnowcond, c.status);
        EXPECT_EQ(b.faceColour, c.status == kPaid ? host.colourValues.paid : host.colourValues.inUse);
    }
}

TEST(TableTimeBar, FillsWithTheTimeSeatedAndLightsPastItsThresholds)
{
    struct Case {
        const char* intime;
        QDateTime now;
        double warningPercent;
        int width;
        bool warning;
    };
    const QDate day(2026, 3, 2);
    // The width is the minutes seated over 120, scaled to 100: 30 minutes give 25, and 100 minutes
    // give 83. Those 100 minutes warn with percent 0 but not with 90, while 30 and 60 minutes
    // don't warn with 0, so 0 means neither "off" nor "at once". From 23:30 to 00:30 the next day
    // counts as 60 minutes, hence 50.
    const Case cases[] = {
        {"12:00", QDateTime(day, QTime(12, 30)), 0, 25, false},
        {"12:00", QDateTime(day, QTime(13, 40)), 0, 83, true},
        {"12:00", QDateTime(day, QTime(13, 40)), 90, 83, false},
        {"23:30", QDateTime(day.addDays(1), QTime(0, 30)), 0, 50, false}, // seated before midnight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intime);
        const TimeBar bar = timeBar(minutesSeated(QString::fromLatin1(c.intime), c.now), 120, 100, c.warningPercent, 0);
        EXPECT_EQ(bar.width, c.width);
        EXPECT_EQ(bar.warning, c.warning);
        EXPECT_FALSE(bar.alarm);
    }
    // 110 of 120 minutes is 91.7 percent, past the alarm percent of 90. The cases above pass 0
    // there, and no alarm lights even at 83 percent.
    EXPECT_TRUE(timeBar(110, 120, 100, 0, 90).alarm);
}

TEST(TableTerminal, IsTheMachineNameUpToItsHashOrTheRunId)
{
    // The environment belongs to the whole process, so the old value is kept and put back for the
    // tests that run later.
    const QByteArray before = qgetenv("COMPUTERNAME");
    qputenv("COMPUTERNAME", " POS-3 # mary");
    // The part before the hash is also trimmed: " POS-3 " becomes "POS-3". With false the variable
    // is ignored and the run id is returned.
    EXPECT_EQ(terminalId(true, u"RUN-A"_qs), u"POS-3"_qs);
    EXPECT_EQ(terminalId(false, u"RUN-A"_qs), u"RUN-A"_qs);
    qputenv("COMPUTERNAME", before);
}

TEST_P(TableMapTest, MergedMainTablePaintsItsBoundTables)
{
    pos.settings.setMark(Mark::TouchTableAmountShown, u"1");
    host.clockValue.set(QDateTime(QDate(2026, 3, 2), QTime(13, 40)));
    // M is a main table: tablebind 1 and a blank btableno. B1 is bound to it through btableno "M"
    // and has nothing of its own but a colour; X belongs to no group and is the control. With the
    // clock at 13:40, M has been seated 100 of its 120 minutes.
    tables({{1, u"M"_qs, kDining, u"12:00"_qs, 6, 900, 120, 0, {}, 0, 1, {}, 1},
            {2, u"B1"_qs, {}, {}, 0, 0, 0, 0, {}, 0, 1, u"M"_qs, 0, 0x123456},
            {3, u"X"_qs, {}, {}, 0, 0, 0, 0, {}, 0, 0, {}}});
    TableButton& main = host.place(1, u"M"_qs);
    TableButton& bound = host.place(2, u"B1"_qs);
    TableButton& other = host.place(3, u"X"_qs);
    // Only the main table is painted. Everything expected of B1 below, in its record and on its
    // button, is a side effect of this one call.
    ASSERT_TRUE(paintStatus(main, host));
    EXPECT_EQ(stored(u"B1"_qs, u"nowcond"_qs).toText(), kDining);
    EXPECT_EQ(stored(u"B1"_qs, u"intime"_qs).toText(), u"12:00"_qs);
    EXPECT_EQ(stored(u"B1"_qs, u"Tamount"_qs).toNumber(), 900);
    EXPECT_EQ(stored(u"X"_qs, u"nowcond"_qs).toText(), QString());
    EXPECT_EQ(bound.tbinpno, u"6人$900"_qs);
    EXPECT_EQ(bound.tbintime, u"12:00"_qs);
    EXPECT_TRUE(bound.prnlight);
    // The in-use colour wins over the 0x123456 stored for B1.
    EXPECT_EQ(bound.faceColour, host.colourValues.inUse);
    EXPECT_EQ(bound.barWidth, main.barWidth);
    EXPECT_EQ(main.barWidth, 83);
    EXPECT_TRUE(bound.notelight);
    EXPECT_EQ(other.tbinpno, u"NT$10000"_qs);
}

// -- gathering

TEST_P(TableMapTest, ClearGatheringTakesATableOnceAndAMergedTablesWholeGroup)
{
    // Keys 6 and 7 name "M" as their main table and key 5 is M itself; key 8 is merged under "Q",
    // so it must stay out when M's group is gathered.
    tables({{1, u"T1"_qs}, {5, u"M"_qs, {}, {}, 0, 0, 0, 0, {}, 0, 1},
            {6, u"B1"_qs, {}, {}, 0, 0, 0, 0, {}, 0, 1, u"M"_qs}, {7, u"B2"_qs, {}, {}, 0, 0, 0, 0, {}, 0, 1, u"M"_qs},
            {8, u"Z"_qs, {}, {}, 0, 0, 0, 0, {}, 0, 1, u"Q"_qs}});
    host.pcmdtype = 1;
    TableButton& t1 = host.place(1, u"T1"_qs);
    touchTable(t1, host);
    touchTable(t1, host);
    EXPECT_EQ(host.ppklist, u",1"_qs);
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"本桌已選入,不必重覆選取"_qs});

    TableButton& b1 = host.place(6, u"B1"_qs);
    b1.ptablebind = 1;
    host.place(5, u"M"_qs);
    TableButton& b2 = host.place(7, u"B2"_qs);
    touchTable(b1, host);
    EXPECT_EQ(host.ppklist, u",1,6"_qs) << "a bound table gathers its own key and, through its main table, none";
    TableButton& m = host.buttons[5];
    m.ptablebind = 1;
    // M adds its own key 5 and then the tables bound to it; 6 is already in the list and is
    // skipped, so only 7 follows.
    touchTable(m, host);
    EXPECT_EQ(host.ppklist, u",1,6,5,7"_qs);
    EXPECT_EQ(b2.border, Selection::Command);
    EXPECT_EQ(host.buttons[8].border, Selection::None);

    // Mode 2 keeps no check on repeats: two touches on key 1 give ",1,1", where mode 1 refused the
    // second with a message.
    host.pcmdtype = 2;
    host.ppklist.clear();
    touchTable(t1, host);
    touchTable(t1, host);
    EXPECT_EQ(host.ppklist, u",1,1"_qs);
}

// -- the ordering touch

TEST_P(TableMapTest, AFreeTableIsHeldWhileOrderingAndFreedAfter)
{
    tables({{1, u"T1"_qs, kDining}});
    host.clockValue.set(QDateTime(QDate(2026, 3, 2), QTime(9, 5)));
    TableButton& b = host.place(1, u"T1"_qs, kDining);
    // Runs inside openOrdering, while the hold can be seen; after the touch both fields are back
    // to 0 and blank. The holder is the run id, not the login U01.
    host.whileOrdering = [&] {
        EXPECT_EQ(stored(u"T1"_qs, u"opmark"_qs).toNumber(), 1);
        EXPECT_EQ(stored(u"T1"_qs, u"opuser"_qs).toText(), u"RUN-A"_qs);
    };
    ASSERT_TRUE(touchTable(b, host));
    ASSERT_EQ(host.orderings.size(), 1u);
    const OrderingRequest& r = host.orderings[0];
    // The trade time is the host clock's 9:05 padded to "09:05", and S001 is what jhusermark holds
    // for U01. addMode is true in the request although `paddmode` is false once the touch returns.
    EXPECT_EQ(std::tuple(r.first, r.second, r.table, r.tradeTime, r.area, r.userNumber, r.addMode),
              std::tuple(5, 1, u"T1"_qs, u"09:05"_qs, u"A1"_qs, u"S001"_qs, true));
    EXPECT_FALSE(host.paddmode);
    EXPECT_EQ(stored(u"T1"_qs, u"opmark"_qs).toNumber(), 0);
    EXPECT_EQ(stored(u"T1"_qs, u"opuser"_qs).toText(), QString());
}

TEST_P(TableMapTest, ATableHeldElsewhereIsRefusedAndRepainted)
{
    // opmark 1 with a foreign id in opuser means another terminal holds the table. The 3 diners
    // are there to show the repaint, since the button is placed without them.
    tables({{1, u"T1"_qs, kDining, {}, 3, 0, 0, 1, u"RUN-B"_qs}});
    TableButton& b = host.place(1, u"T1"_qs, kDining);
    // A refusal is an ordinary end of the touch: it returns true and restarts the timer, and the
    // other terminal's hold stays as it was.
    EXPECT_TRUE(touchTable(b, host));
    EXPECT_TRUE(host.orderings.empty());
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"目前此桌RUN-B已在點餐中"_qs});
    EXPECT_EQ(b.tbinpno, u"3人"_qs);
    EXPECT_EQ(host.timer, 1);
    EXPECT_EQ(stored(u"T1"_qs, u"opuser"_qs).toText(), u"RUN-B"_qs);
}

TEST_P(TableMapTest, ATableHeldUnderThisIdOpensAndStaysHeld)
{
    // The hold was there before the touch, so the touch opens ordering but doesn't release at the
    // end what it didn't take. A free table's hold, by contrast, is gone after ordering.
    tables({{1, u"T1"_qs, kDining, {}, 0, 0, 0, 1, u"RUN-A"_qs}});
    EXPECT_TRUE(touchTable(host.place(1, u"T1"_qs, kDining), host));
    EXPECT_EQ(host.orderings.size(), 1u);
    EXPECT_EQ(stored(u"T1"_qs, u"opmark"_qs).toNumber(), 1);
    EXPECT_EQ(stored(u"T1"_qs, u"opuser"_qs).toText(), u"RUN-A"_qs);

    // A table without a record opens with nothing to hold.
    EXPECT_TRUE(touchTable(host.place(9, u"T9"_qs), host));
    EXPECT_EQ(host.orderings.size(), 2u);
    EXPECT_TRUE(pos.messages.boxTexts().isEmpty());
}

TEST_P(TableMapTest, TheServingUserComesFromTheUserRecordOrTheVerificationScreen)
{
    tables({{1, u"T1"_qs}});
    host.login = u"NOBODY"_qs;
    touchTable(host.place(1, u"T1"_qs), host);
    EXPECT_TRUE(host.orderings.empty());
    EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"請輸入正確的資訊"_qs});
    EXPECT_EQ(stored(u"T1"_qs, u"opmark"_qs).toNumber(), 0);

    // The login is still NOBODY, so S777 can only come from the verification screen's answer. That
    // answer's second value, "2", reaches setShiftNumber.
    pos.settings.setMark(Mark::TouchVerificationOpen, u"0");
    pos.settings.setMark(Mark::TouchVerificationScreen, u"1");
    host.verification = {u"S777"_qs, u"2"_qs};
    touchTable(host.buttons[1], host);
    ASSERT_EQ(host.orderings.size(), 1u);
    EXPECT_EQ(host.orderings[0].userNumber, u"S777"_qs);
    EXPECT_EQ(host.verified, std::vector{VerificationScreen::Class3});
    EXPECT_EQ(host.shiftNumber, u"2"_qs);
}

TEST_P(TableMapTest, TheCheckoutLockIsSetAndReleasedOnAServerOnly)
{
    tables({{1, u"T1"_qs, kDining}});
    TableButton& b = host.place(1, u"T1"_qs, kDining);
    host.stextbox1 = kLockHandling;
    touchTable(b, host);
    // The local road passes over lock handling: ordering opens as on any dining table, and the
    // text and `paddlock` stay as they were.
    if (GetParam() == Road::Local) {
        EXPECT_EQ(host.orderings.size(), 1u);
        EXPECT_EQ(host.stextbox1, kLockHandling);
        EXPECT_TRUE(host.paddlock);
        return;
    }
    // Lock handling is spent by one touch: it sets paylock to 1, opens nothing, and clears both
    // the text and `paddlock`. The next plain touch therefore meets the lock.
    EXPECT_TRUE(host.orderings.empty());
    EXPECT_EQ(stored(u"T1"_qs, u"paylock"_qs).toNumber(), 1);
    EXPECT_EQ(host.stextbox1, QString());
    EXPECT_FALSE(host.paddlock);

    touchTable(b, host); // locked, lock handling off
    EXPECT_TRUE(host.orderings.empty());

    // With lock handling on again, one touch both releases the lock and goes on to ordering,
    // unlike the locking touch, which recorded no request.
    host.stextbox1 = kLockHandling;
    touchTable(b, host);
    EXPECT_EQ(host.orderings.size(), 1u);
    EXPECT_EQ(stored(u"T1"_qs, u"paylock"_qs).toNumber(), 0);
    EXPECT_EQ(pos.messages.boxTexts(),
              (QStringList{u"T1用餐結帳鎖定,目前無法再加點餐!"_qs, u"T1目前此桌用餐結帳鎖定,無法加點餐!"_qs,
                           u"T1用餐結帳鎖定已解鎖,目前可再加點餐!"_qs}));
}

// Every write reports failure. For hold() that is nullopt, which keeps a failed update apart from
// a plain true or false.
class RefusingWrites final : public TableWrites {
public:
    std::optional<bool> hold(const QString&, const QString&, const QString&) override { return std::nullopt; }
    bool release(const QString&, const QString&, const QString&) override { return false; }
    bool setPayLock(const QString&, const QString&, int, int) override { return false; }
    bool copyToBound(const QString&, const QString&, const BoundState&) override { return false; }
};

TEST_P(TableMapTest, ARefusedHoldOpensNothing)
{
    tables({{1, u"T1"_qs}});
    host.failingWrites = std::make_unique<RefusingWrites>();
    EXPECT_TRUE(touchTable(host.place(1, u"T1"_qs), host));
    EXPECT_TRUE(host.orderings.empty());
    EXPECT_EQ(host.timer, 1);
}

TEST_P(TableMapTest, AFailedReadEndsTheTouchFalseWithTheTimerStopped)
{
    host.road_ = std::make_unique<DeadRoad>();
    // Mode 0 meets the failure on the way to ordering, mode 1 while gathering. Unlike a refusal,
    // which sets the timer back to 1, a failed read leaves it at 0 and returns false.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        pos.messages.reset();
        host.pcmdtype = mode;
        TableButton& b = host.place(1, u"T1"_qs);
        b.ptablebind = 1; // the clear gathering reads the merge group
        EXPECT_FALSE(touchTable(b, host));
        EXPECT_EQ(pos.messages.boxTexts(), QStringList{u"無法建立通道,請重新進入系統"_qs});
        EXPECT_EQ(host.timer, 0);
        EXPECT_TRUE(host.orderings.empty());
    }
}

TEST_P(TableMapTest, TheSecondScreenIsMadeOnceAndItsProgramStartedUntilAStartSucceeds)
{
    pos.settings.setMark(Mark::TouchPoleDisplay, u"2");
    host.program = u"/opt/pos/second-screen"_qs;
    tables({{1, u"T1"_qs}});
    TableButton& b = host.place(1, u"T1"_qs);
    host.launcherValue.refuse = true;
    touchTable(b, host);
    ASSERT_EQ(host.launcherValue.started.size(), 1u);
    EXPECT_EQ(host.launcherValue.started[0].program, host.program);
    EXPECT_EQ(pos.messages.boxTexts(),
              QStringList{u"第二螢幕程式無法啟動(/opt/pos/second-screen):沒有這個檔案"_qs});

    {
        // Leaves a guest's figures on the second screen, so that the blank row checked at the end
        // proves a clearing. The block ends the test's own use of the screen before the next
        // touch.
        auto screen = posdata::SecondScreen::open(host.screenFolder.path());
        ASSERT_TRUE(screen);
        ASSERT_TRUE((*screen)->writeSummary({u"上一位客人"_qs, {}, {}, 3, 450, 500, 50}));
    }
    host.launcherValue.refuse = false;
    touchTable(b, host);
    touchTable(b, host);
    EXPECT_EQ(host.launcherValue.started.size(), 2u) << "started once, then no more while Autoexit is 1";
    auto screen = posdata::SecondScreen::open(host.screenFolder.path());
    ASSERT_TRUE(screen);
    db::Select summary((*screen)->database(), u"SCR2"_qs, u"scr2_data"_qs);
    summary.fields({u"Autoexit"_qs, u"scr_line1"_qs, u"ItemCount"_qs, u"Tamount"_qs, u"Cashpay"_qs});
    EXPECT_EQ(summary.count().value(), 1);
    const std::vector<db::Value> row = *summary.first().value();
    EXPECT_EQ(row[0].toNumber(), 1);
    EXPECT_EQ(row[1].toText(), QString()) << "the last guest's lines are cleared before the start";
    EXPECT_EQ(row[2].toNumber() + row[3].toNumber() + row[4].toNumber(), 0);
}

// -- two terminals on one free table

// Both read the free record before either updates it: exactly one holds it and orders.
TEST_P(TableMapTest, OfTwoTerminalsOnOneFreeTableOnlyOneOrders)
{
    tables({{1, u"T1"_qs}});
    // With the mark at "0" both touches take user and shift from the verification answer, and
    // handing the shift to setShiftNumber is where `bothRead` stops them.
    pos.settings.setMark(Mark::TouchVerificationOpen, u"0");

    // Terminal B: its own connection, settings and messages on the same tables.
    std::unique_ptr<db::Database> otherDb = pos.data().connect(3000);
    // A copy, because the server branch writes terminal B's own connection id into it and terminal
    // A must keep its own.
    core::Settings otherSettings = pos.settings;
    core::ScriptedMessages otherMessages;
    std::unique_ptr<core::SqlDriver> otherDriver;
    std::unique_ptr<core::SqlPassThrough> otherSql;
    if (GetParam() == Road::Local) {
        const db::ContainerDef& def = posdata::posSchema();
        require(otherDb->attach(def, otherDb->storageLocation(pos.data().folder(), def.name)));
    } else {
        otherDriver = core::libpqDriver(pos.data().server());
        otherSql = std::make_unique<core::SqlPassThrough>(otherSettings, otherMessages, otherDriver.get());
        otherSettings.set(u"_xconnectionid", otherSql->getcnt(pos.data().server().host, pos.data().server().database));
    }
    FakeTableMap other(pos, *otherDb, otherSql.get(), otherSettings, otherMessages);
    other.run = u"RUN-B"_qs;
    host.verification = other.verification = {u"S001"_qs, u"1"_qs};

    std::mutex m;
    std::condition_variable changed;
    int read = 0;
    bool done = false;
    // A meeting point: the first to arrive waits, the second raises the count to 2 and wakes it.
    // Neither has tried the hold yet, so both go on from the same free record. The 20-second limit
    // keeps a touch that fails to arrive from hanging the run.
    auto bothRead = [&] {
        std::unique_lock lock(m);
        ++read;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return read == 2; });
    };
    auto untilDone = [&] {
        std::unique_lock lock(m);
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return done; });
    };
    auto finish = [&] {
        std::lock_guard lock(m);
        done = true;
        changed.notify_all();
    };
    host.afterRead = other.afterRead = bothRead;
    // The winner keeps its ordering screen open until the other has finished its touch.
    host.whileOrdering = other.whileOrdering = untilDone;
    // The loser is the one whose touch returned without an ordering; it then lets the winner go.
    // Without this wait the winner could free the table before the loser's attempt, and both would
    // order.
    auto touch = [&](FakeTableMap& terminal) {
        touchTable(terminal.place(1, u"T1"_qs), terminal);
        if (terminal.orderings.empty())
            finish();
    };
    std::thread b([&] { touch(other); });
    touch(host);
    // Joined before the checks, so the members of both terminals are read only after both touches
    // have ended.
    b.join();

    EXPECT_EQ(host.orderings.size() + other.orderings.size(), 1u);
    FakeTableMap& loser = host.orderings.empty() ? host : other;
    auto& loserMessages = host.orderings.empty() ? pos.messages : otherMessages;
    const QString winner = host.orderings.empty() ? u"RUN-B"_qs : u"RUN-A"_qs;
    EXPECT_EQ(loserMessages.boxTexts(), QStringList{u"目前此桌%1已在點餐中"_qs.arg(winner)});
    EXPECT_TRUE(loser.orderings.empty());
    EXPECT_EQ(stored(u"T1"_qs, u"opmark"_qs).toNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, TableMapTest, ::testing::ValuesIn(roads()), roadName);

} // namespace
} // namespace deruriro::touch::testing
