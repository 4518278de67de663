// Today's status list and the daily at-work list over the tables: the punch window and the late
// word, whom each lists under which shift mode, the year's leave days, the layouts by mode and
// 1:319, and the messages of a blank day and of nothing to list.
#include "listing_fixture.h"
#include "reports/day_status_list.h"
#include "reports/day_work_list.h"

namespace deruriro::reports {
namespace {

using namespace testing;

// Writes shifts, schedule rows and punches into real tables and builds both lists from them. The
// tests are parameterised, and the last line of the file runs each of them on every engine.
class DayListTest : public ListingFixture {
protected:
    DayListTest()
    {
        // A and N have a grace of 5 minutes, so a punch is late from 08:06 and from 22:06. Their
        // cut-offs differ, 23:00 and 12:00, and B has none; the window tests rest on these values.
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lasttime", "lateno", "dayout"},
            {{C("A"), C("0800"), C("1700"), C("2300"), N(5), N(0)},
             {C("N"), C("2200"), C("0600"), C("1200"), N(5), N(1)},
             {C("B"), C("0800"), C("1700"), C(""), N(5), N(0)}}); // no cut-off
        request.day = day(4);
        request.salesTo = request.deptTo = u"ZZZZZZZZZZ"_qs;
    }
    // The line number rises with every call, so rows of the same day keep the order in which a
    // test wrote them. A start given in ownStart belongs to that day alone and counts only when
    // timesFromSchedule is set.
    void scheduled(const QString& salesno, const QString& shift, const QDate& date = day(4), const QString& dept = u"D1"_qs,
                   const QString& ownStart = {})
    {
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime2"},
            {{C("S1"), N(++lines), C(salesno), C(dept), C(shift), D(date), C(ownStart)}});
    }
    void punched(const QString& salesno, const QString& time, const QDate& date = day(4))
    {
        put("VK", "BRCITEM", {"brcno", "line_no", "salesno", "datadate", "brtime"},
            {{C("B1"), N(++lines), C(salesno), D(date), C(time)}});
    }
    // Passes the shift mode and timesFromSchedule straight to the builder, so one test can compare
    // modes over the same rows without changing any settings.
    ListingTable status(bool multi = true)
    {
        shifts::ScheduleOptions o;
        o.multiShift = multi;
        o.timesFromSchedule = timesFromSchedule;
        return take(buildDayStatusList(*db, request, o));
    }
    // Joins a column's values with commas, so one comparison checks the values, their number and
    // their order.
    static QString col(const ListingTable& t, const char* f) { return t.column(QString::fromLatin1(f)).join(u','); }

    DayListRequest request;
    bool timesFromSchedule = false;
    int lines = 0;
};

// Each case is an employee with his own shift and punches. The expected columns are collected in
// the same loop and compared whole, which also checks that the list runs by employee number.
TEST_P(DayListTest, TheFirstPunchOfTheWindowAgainstTheStartAndGrace)
{
    const struct {
        const char* salesno;
        const char* shift;
        QStringList punches;
        const char* brtime;
        QString word;
    } cases[] = {
        {"E01", "A", {"0805"}, "0805", u""_qs},
        {"E02", "A", {"0806"}, "0806", kLateWord},
        {"E03", "A", {"0750"}, "0750", u""_qs},
        {"E04", "A", {"0810", "0755", "0900"}, "0755", u""_qs}, // the earliest only
        {"E05", "A", {"2300", "2330"}, "", kAbsentWord},        // at the cut-off and after: in no window
        {"E06", "A", {"0000", "0900"}, "0000", u""_qs},
        {"E07", "N", {"0900", "2210", "2300"}, "2210", kLateWord}, // the morning before the cut-off ignored
        {"E08", "B", {"0800"}, "", kAbsentWord},                 // no cut-off: nothing lies before it
        {"E09", "A", {}, "", kAbsentWord},                       // on approved leave, or not: no punch
        {"E10", "X", {"0800"}, "", kNoShiftWord},
    };
    QStringList numbers, brtimes, words;
    for (const auto& c : cases) {
        employee(QString::fromLatin1(c.salesno), u"D1"_qs);
        scheduled(QString::fromLatin1(c.salesno), QString::fromLatin1(c.shift));
        for (const QString& p : c.punches)
            punched(QString::fromLatin1(c.salesno), p);
        numbers << QString::fromLatin1(c.salesno);
        brtimes << QString::fromLatin1(c.brtime);
        words << c.word;
    }
    // E09 has a day's leave on the 4th and is still listed with the absent word: this list looks
    // at punches and not at leave.
    put("VK", "SRITEM", {"srno", "salesno", "tradedate", "srtype", "srday"}, {{C("L1"), C("E09"), D(day(4)), C(u"事假"_qs), N(1)}});
    const ListingTable t = status();
    EXPECT_EQ(t.column(u"salesno"), numbers);
    EXPECT_EQ(t.column(u"brtime"), brtimes);
    EXPECT_EQ(t.column(u"srno"), words);
    EXPECT_EQ(t.column(u"hobby1").first(), u"愛好E01"_qs);
    EXPECT_EQ(t.column(u"datadate").first(), "20240304");
}

TEST_P(DayListTest, WhomTheStatusListsByShiftMode)
{
    employee("E01", "D1");
    employee("E02", "D2");
    employee("E03", "D1", false); // does not punch the clock
    employee("E04", "D2");
    // E01 has no row on the 4th, and his later row is written first. The single-shift mode must
    // therefore pick the row of the 1st by its date, not by its line number.
    scheduled("E01", "A", day(2), "D2");
    scheduled("E01", "N", day(1), "D9"); // the earliest row of a single-shift schedule
    scheduled("E02", "A", day(4), "D2");
    scheduled("E02", "N", day(4), "D2"); // a second row of the day
    scheduled("E03", "A");
    scheduled("E04", "A", day(4), "D1"); // listed under the row's department
    for (const char* e : {"E01", "E02", "E03", "E04"})
        punched(QString::fromLatin1(e), u"0900"_qs);

    // With several shifts a day, a row on the day itself is needed. E01 has none and E03 does not
    // punch the clock; E02's second row neither adds a line nor replaces shift A.
    ListingTable t = status(true);
    EXPECT_EQ(col(t, "salesno"), "E02,E04"); // E01 has no row on the 4th
    EXPECT_EQ(col(t, "worktype"), "A,A");
    EXPECT_EQ(col(t, "deptno"), "D2,D1");
    request.mode = DayListMode::ByDepartment;
    // E04's schedule row is under D1 and E02's under D2, so by department E04 comes first.
    EXPECT_EQ(col(status(true), "salesno"), "E04,E02");

    request.mode = DayListMode::Once;
    // With one shift for every day, E01 is listed too, with the shift and department of his
    // earliest schedule row, N and D9.
    t = status(false);
    EXPECT_EQ(col(t, "salesno"), "E01,E02,E04");
    EXPECT_EQ(col(t, "worktype"), "N,A,A");
    EXPECT_EQ(col(t, "deptno"), "D9,D2,D1");
    EXPECT_EQ(col(t, "srno"), u"缺  勤,遲  到,遲  到"_qs); // E01's night shift: 09:00 before its cut-off
}

TEST_P(DayListTest, TheDaysOwnStartUnderTimesFromTheScheduleInEitherMode)
{
    employee("E01", "D1");
    // The three possible starts give different answers for a punch at 08:30: it is late against
    // 07:00 and against the shift's 08:00, but not against the 09:00 of the 4th.
    scheduled("E01", "A", day(1), "D1", u"0700"_qs);
    scheduled("E01", "A", day(4), "D1", u"0900"_qs);
    punched("E01", u"0830"_qs);
    EXPECT_EQ(col(status(false), "srno"), u"遲  到"_qs);
    timesFromSchedule = true;
    // No late word means that the 09:00 row was used. Even in single-shift mode, which takes the
    // shift from the earliest row, the start comes from the day's own row.
    EXPECT_EQ(col(status(false), "srno"), u""_qs);
    EXPECT_EQ(col(status(true), "srno"), u""_qs);
}

TEST_P(DayListTest, TheAtWorkListSumsTheCalendarYearsLeaveByType)
{
    employee("E01", "D2"); // moved from D1 after the import
    employee("E02", "D1", false);
    // E01 has two lines on the 15th and both are listed, even the one without a punch. E02 is left
    // out as he does not punch the clock, and the line of the 16th belongs to another day.
    put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "datadate", "sttime"},
        {{C("T1"), N(1), C("E01"), C("D1"), D(day(15)), C("0800")},
         {C("T2"), N(1), C("E01"), C("D1"), D(day(15)), C("")}, // a second batch; no punch
         {C("T1"), N(2), C("E02"), C("D1"), D(day(15)), C("0800")},
         {C("T1"), N(3), C("E01"), C("D1"), D(day(16)), C("0800")}});
    // The year is that of the day asked for, 2024, taken from end to end: the leave of 20 December
    // counts although it lies after 15 March, while 31 December 2023 does not.
    put("VK", "SRITEM", {"srno", "salesno", "tradedate", "srtype", "srday"},
        {{C("L1"), C("E01"), D(QDate(2024, 12, 20)), C(u"特休"_qs), N(1)},
         {C("L2"), C("E01"), D(QDate(2023, 12, 31)), C(u"特休"_qs), N(1)},
         {C("L3"), C("E01"), D(day(2)), C(u"事假"_qs), N(0.5)},
         {C("L4"), C("E01"), D(day(3)), C(u"喪假"_qs), N(3)},
         {C("L5"), C("E01"), D(day(5)), C(u"病假"_qs), N(1)}});
    request.day = day(15);
    ListingTable t = take(buildDayWorkList(*db, request, true));
    EXPECT_EQ(col(t, "tradeno"), "T1,T2");
    EXPECT_EQ(col(t, "deptno"), "D1,D1");
    EXPECT_EQ(col(t, "posin"), u"專員,專員"_qs);
    // Both lines of E01 carry the same sums: 1 day of 特休, 0.5 of 事假 and 1 of 病假. The 3 days of 喪假
    // show in none of these four columns.
    EXPECT_EQ(col(t, "sday") + u';' + col(t, "eday") + u';' + col(t, "spdayt") + u';' + col(t, "dother2"),
              "1,1;0.5,0.5;1,1;0,0");
    // With the last argument false the leave is not summed, so the half day of 事假 becomes 0.
    t = take(buildDayWorkList(*db, request, false));
    EXPECT_EQ(col(t, "eday"), "0,0");

    // Mark 0 selects the plain pair of layouts, while 1, 2 and a blank select the other pair.
    // Within a pair, printing by department takes the second layout.
    const struct {
        DayListMode mode;
        QChar mark;
        const char* layout;
    } layouts[] = {{DayListMode::Once, u'0', "rpdayio"},  {DayListMode::ByDepartment, u'0', "rpdayio1"},
                   {DayListMode::Once, u'1', "rpdayio2"}, {DayListMode::ByDepartment, u'2', "rpdayio3"},
                   {DayListMode::Once, u' ', "rpdayio2"}};
    for (const auto& l : layouts)
        EXPECT_EQ(dayWorkLayout(l.mode, l.mark), QString::fromLatin1(l.layout));
}

TEST_P(DayListTest, TheRunsSayABlankDayAndNothingToListAndOutputOtherwise)
{
    employee("E01", "D1");
    // A null date stands for a day left blank. Each run must say so and open no window, while
    // still returning success.
    request.day = QDate();
    require(printDayStatusList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    require(printDayWorkList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    // The day is now valid but the tables hold nothing for it, and the two lists word that message
    // differently.
    request.day = day(4);
    require(printDayStatusList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    require(printDayWorkList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"日期不可為空白!!!"_qs, u"日期不可為空白!!!"_qs, u"無此日期資料!!"_qs, u"無此期間資料!!"_qs}));
    EXPECT_TRUE(screens.windowLayouts.isEmpty());

    scheduled("E01", "A");
    punched("E01", u"0801"_qs);
    put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "datadate"}, {{C("T1"), N(1), C("E01"), C("D1"), D(day(4))}});
    // Any mark but 0 seen here leads to the year-leave layout, so the at-work list is expected as
    // rpdayio2 below.
    settings.setMark(core::Mark::DayListYearLeave, u"2");
    require(printDayStatusList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    require(printDayWorkList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    request.mode = DayListMode::ByDepartment;
    require(printDayStatusList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    // The four earlier runs opened no window, so these are the layouts of the last three runs
    // alone, in order.
    EXPECT_EQ(screens.windowLayouts, (QStringList{"rpdayios", "rpdayio2", "rpdayios1"}));
    EXPECT_EQ(screens.windowPages, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(workTables().isEmpty()) << workTables().join(u' ').toStdString();
}

// Without this instantiation the TEST_P bodies above would be compiled but never run.
DERURIRO_ON_EVERY_ENGINE(DayListTest);
} // namespace
} // namespace deruriro::reports
