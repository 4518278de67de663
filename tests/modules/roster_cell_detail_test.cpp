// The cell detail window's rules on both engines: what it shows by 2:42 and 2:43, the leave note,
// and what its store does to the detail rows.
#include "modules/roster_cell_detail.h"
#include "modules/roster_fixture.h"

namespace deruriro::modules::testing {
namespace {

// Adds a rest calendar to the company: the 2nd for shift N and the 3rd for shift M. ABCD has none,
// so a rest day from the calendar and one from a row's own flag can be told apart.
class CellDetailRules : public RosterFixture {
protected:
    CellDetailRules()
    {
        put("VK", "RSTITEM", {"rstno", "line_no", "holdate", "worktype"},
            {{C("11511N"), N(1), D(nov(2)), C("N")}, {C("11511M"), N(1), D(nov(3)), C("M")}});
    }
    // The first flag is set on the finished settings; the second passes through the 2:43 mark in
    // markers().
    static RosterSettings with(bool timesFromSchedule, bool restFromRows)
    {
        RosterSettings s = markers(restFromRows);
        s.timesFromSchedule = timesFromSchedule;
        return s;
    }
    CellDetail open(const Roster& roster, const char* salesno, int day)
    {
        auto d = openCellDetail(*db, roster, QLatin1String(salesno), nov(day));
        // Throwing ends the test with the database's message instead of reading a result that
        // holds no detail.
        if (!d)
            throw std::runtime_error(d.error().message.toStdString());
        return *d;
    }
};

TEST_P(CellDetailRules, OpeningShowsTimesAndRestBySetting)
{
    {
        auto roster = loaded(with(false, false));
        const CellDetail d = open(*roster, "A1", 2);
        EXPECT_EQ(d.salesname, u"王小明"_qs);
        EXPECT_EQ(d.worktype, u"N"_qs); // the day's first row
        EXPECT_FALSE(d.timesEditable);
        // These are shift N's times from WITEM. The row's own 0700 and 1600 are passed over while
        // 2:42 is off.
        EXPECT_EQ(d.times, (CellTimes{u"0800"_qs, u"1700"_qs, u"1730"_qs, u"2000"_qs}));
        EXPECT_FALSE(d.restEditable);
        EXPECT_TRUE(d.rest); // the calendar holds N on the 2nd, whatever the row says
        EXPECT_FALSE(open(*roster, "A1", 3).rest); // ABCD has no calendar day; the row's flag does not count
        // An empty cell has no shift to take times from, so the four stay empty.
        EXPECT_EQ(open(*roster, "B2", 6).times, CellTimes{});
    }
    auto roster = loaded(with(true, true));
    const CellDetail d = open(*roster, "A1", 2);
    EXPECT_TRUE(d.timesEditable);
    // With 2:42 on the row's own times show, and the two it does not have stay empty instead of
    // being filled from the shift.
    EXPECT_EQ(d.times, (CellTimes{u"0700"_qs, u"1600"_qs, u""_qs, u""_qs}));
    EXPECT_TRUE(d.restEditable);
    EXPECT_TRUE(d.rest);
    // The calendar has the 2nd as a rest day for N, but the row's flag is 0 and decides here.
    EXPECT_FALSE(open(*roster, "1", 2).rest);
}

TEST_P(CellDetailRules, TheLeaveNoteIsTheFirstLineOfThatShift)
{
    auto roster = loaded();
    // The stored line has blanks around the type and the times, which the note drops. The second
    // line of that day, 1300-1700, is not shown.
    EXPECT_EQ(open(*roster, "A1", 3).leaveNote, u"病假：0800-1200"_qs);
    EXPECT_EQ(open(*roster, "A1", 4).leaveNote, u""_qs); // a line of shift X, the cell has none
    // The line has no shift and the cell is empty, so the two match.
    EXPECT_EQ(open(*roster, "B2", 5).leaveNote, u"特休：0800-1700"_qs);
}

TEST_P(CellDetailRules, ShiftTimesComeFromTheShift)
{
    EXPECT_EQ(shiftTimes(*db, u"M"_qs).value(), (CellTimes{u"0900"_qs, u"1800"_qs, u""_qs, u""_qs}));
    // An empty or unknown code is no error: value() succeeds and gives four empty times.
    EXPECT_EQ(shiftTimes(*db, u""_qs).value(), CellTimes{});
    EXPECT_EQ(shiftTimes(*db, u"QQ"_qs).value(), CellTimes{});
}

// The roster loads four detail rows, so the count after the store shows what happened: 3 after a
// removal, 5 after an addition, 4 when a row is changed in place or nothing is done. A code of one
// blank counts as empty.
TEST_P(CellDetailRules, StoreChangesOnlyTheFirstRowOfTheDay)
{
    struct Case {
        const char* what;
        bool timesFromSchedule, restFromRows;
        const char* salesno;
        int day;
        CellDetailInput input;
        CellStore outcome;
        size_t rows;
    };
    const CellTimes typed{u"0600"_qs, u"1500"_qs, u""_qs, u"1900"_qs};
    const Case cases[] = {
        {"an emptied code removes the row", true, true, "A1", 3, {u""_qs, typed, false}, CellStore::Removed, 3},
        {"an empty code on an empty cell", true, true, "B2", 6, {u" "_qs, typed, true}, CellStore::Unchanged, 4},
        {"a code on an empty cell adds a row", false, false, "B2", 6, {u"M"_qs, typed, true}, CellStore::Added, 5},
        {"a code changes the first row", true, true, "A1", 2, {u"M"_qs, typed, false}, CellStore::Changed, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded anew for each case, so that one store cannot shift the next count.
        auto roster = loaded(with(c.timesFromSchedule, c.restFromRows));
        const auto stored = storeCellDetail(*db, *roster, QLatin1String(c.salesno), nov(c.day), c.input);
        ASSERT_TRUE(stored);
        EXPECT_EQ(*stored, c.outcome);
        EXPECT_EQ(roster->detail().size(), c.rows);
    }
}

TEST_P(CellDetailRules, ANewRowHasNoDocumentAndThePresentDepartment)
{
    const CellDetailInput input{u"M"_qs, {u"0600"_qs, u"1500"_qs, u""_qs, u"1900"_qs}, true};
    // Both settings switch together: when on, the typed times and rest flag reach the new row;
    // when off, they are dropped.
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "2:42 '1', 2:43 '1'" : "2:42 '0', 2:43 '0'");
        auto roster = loaded(with(own, own));
        ASSERT_TRUE(storeCellDetail(*db, *roster, u"B2"_qs, nov(6), input));
        // The store appends the new row, so it is the last one.
        const shifts::ScheduleRow& r = roster->detail().back();
        EXPECT_EQ(r.tradeno, u""_qs);
        EXPECT_EQ(r.rowId, 0);
        EXPECT_EQ(r.salesno, u"B2"_qs);
        EXPECT_EQ(r.datadate, nov(6));
        // B2 has no schedule row to copy a department from; D20 is the one in his SALES record.
        EXPECT_EQ(r.deptno, u"D20"_qs);
        EXPECT_EQ(r.sttime2, own ? u"0600"_qs : u""_qs);
        EXPECT_EQ(r.outtime2, own ? u"1900"_qs : u""_qs);
        EXPECT_EQ(r.restmark, own ? 1 : 0);
        ASSERT_TRUE(roster->redrawCell(u"B2", 6));
        // The * is the rest marker. With the settings off the calendar decides, and it has M on
        // the 3rd, not the 6th.
        EXPECT_EQ(roster->cell(roster->rowOf(u"B2"), 6), own ? u"M*"_qs : u"M"_qs);
    }
}

// The input says no rest and 0600, yet just the shift changes, from ABCD to N. The flag stays 1 as
// loaded and the time stays empty, so values typed while the settings are off do not overwrite the
// row.
TEST_P(CellDetailRules, UnderCalendarRestAStoreKeepsTheRowsFlag)
{
    auto roster = loaded(with(false, false));
    const CellDetailInput input{u"N"_qs, {u"0600"_qs, {}, {}, {}}, false};
    ASSERT_TRUE(storeCellDetail(*db, *roster, u"A1"_qs, nov(3), input));
    const shifts::ScheduleRow& r = roster->detail()[roster->firstDetailRow(u"A1", nov(3))];
    EXPECT_EQ(r.worktype, u"N"_qs);
    EXPECT_EQ(r.restmark, 1);
    EXPECT_EQ(r.sttime2, u""_qs);
}

DERURIRO_ON_EVERY_ENGINE(CellDetailRules);

} // namespace
} // namespace deruriro::modules::testing
