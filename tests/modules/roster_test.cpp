// The roster's load and redraws on both engines: who is listed, what each cell shows, what the
// detail rows and the snapshot hold, and that a redraw reports exactly the cells it changed.
#include "modules/roster_fixture.h"
#include "personnel/work_tables.h"
#include "platform/db/data_session.h"

namespace deruriro::modules::testing {
namespace {

// Loads a roster from the fixture's small company and compares its listed keys, cell texts and
// detail rows with literal values, so a change to the fixture's data moves the expectations here.
// A load fills the detail rows, their snapshot and the drawn cells; a later redraw works from the
// detail rows, which a test may edit in place, and returns the cells whose text became different.
// The parameterised cases run once per engine instantiated for the suite, while the plain ones on
// lists and month lengths are not parameterised.
class RosterLoad : public RosterFixture {};

TEST_P(RosterLoad, TheRangeAsItStartsListsActiveEmployeesWithoutRowsOrWithRowsInTheMonth)
{
    auto roster = loaded();
    // C3's rows all lie in October; L9 left, K0 has no clock, P7 is on unpaid leave.
    EXPECT_EQ(keys(*roster), (QStringList{u"1"_qs, u"A1"_qs, u"B2"_qs}));
    EXPECT_EQ(roster->year(), 2026);
    EXPECT_EQ(roster->month(), 11);
}

TEST_P(RosterLoad, CellsShowTheShiftAndItsMarkersCutToFiveBytes)
{
    struct Case {
        const char* what;
        RosterSettings settings;
        const char* salesno;
        int day;
        const char* cell;
    };
    // The cell is built as shift code, then rest markers, then leave marker, and cut at the end.
    // ABCD with * already fills the five bytes, so the ! of that day's leave is lost; with the
    // rest marker switched off the same day gives ABCD!. M** carries two markers because both rows
    // of the 2nd count, though only M is shown.
    const Case cases[] = {
        {"two rows of a day: the last read, one rest marker each", markers(), "A1", 2, "M**"},
        {"a four-character code with both markers", markers(), "A1", 3, "ABCD*"},
        {"a leave line without a row shows the marker alone", markers(), "A1", 4, "!"},
        {"a leave line of another employee's day", markers(), "B2", 5, "!"},
        {"a row that is no rest day", markers(), "1", 2, "N"},
        {"a row without a document gives no cell", markers(), "1", 9, ""},
        {"2:43 '0' never shows a rest marker", markers(false), "A1", 2, "M"},
        {"2:43 '0' and the leave marker fit", markers(false), "A1", 3, "ABCD!"},
        {"a blank rest marker adds nothing", markers(true, " ", "!"), "A1", 3, "ABCD!"},
        {"a blank leave marker adds nothing", markers(true, "*", ""), "A1", 4, ""},
        {"a marker never saved (the filler '0') adds nothing", markers(true, "0", "0"), "A1", 3, "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto roster = loaded(c.settings);
        // The row is looked up by key because its position depends on who is listed. The check
        // stops the whole test before a negative row could reach cell().
        const int row = roster->rowOf(QString::fromLatin1(c.salesno));
        ASSERT_GE(row, 0);
        EXPECT_EQ(roster->cell(row, c.day), QLatin1String(c.cell));
    }
}

TEST_P(RosterLoad, DetailRowsKeepTheirStoredRowAndTakeThePresentDepartment)
{
    auto roster = loaded();
    // A key stored twice in SALES stands once: its rows are not doubled.
    ASSERT_EQ(roster->detail().size(), 4u);
    // Joining the fields into one string per row lets a single list comparison check the values
    // and the load order together.
    QStringList seen;
    for (const shifts::ScheduleRow& d : roster->detail()) {
        seen << d.tradeno + u'/' + d.salesno + u'/' + d.worktype + u'/' + d.deptno;
        EXPECT_NE(d.rowId, 0);
    }
    EXPECT_EQ(seen, (QStringList{u"S1/1/N/D10"_qs, u"S1/A1/N/D10"_qs, u"S2/A1/M/D10"_qs, u"S2/A1/ABCD/D10"_qs}));
    // Index 0 is the row of employee 1, so A1's N on the 2nd is index 1 and M on the same day is
    // index 2. This lookup gives the first row of a day, whereas the loaded cell shows the last.
    EXPECT_EQ(roster->firstDetailRow(u"A1", nov(2)), 1); // N, the first that entered
    ASSERT_EQ(roster->snapshot().size(), roster->detail().size());
    for (size_t i = 0; i < roster->detail().size(); ++i)
        EXPECT_EQ(roster->snapshot()[i].rowId, roster->detail()[i].rowId);
}

TEST_P(RosterLoad, ListsSelectByTrimmedWholeKeys)
{
    struct Case {
        const char* employees;
        const char* departments;
        QStringList listed;
    };
    // When both lists are filled an employee must pass both: in the last case B2 is in the
    // employee list but belongs to D20, so only 1 remains.
    const Case cases[] = {
        {"A1,B2", "", {u"A1"_qs, u"B2"_qs}},       // never "1"
        {" B2 , A1 ,", "", {u"A1"_qs, u"B2"_qs}}, // key order, whatever the list's
        {"A", "", {}},
        {"", "D20", {u"B2"_qs}}, // the employee's department now, not the rows' stored D20
        {"", "D10,D20", {u"1"_qs, u"A1"_qs, u"B2"_qs}},
        {"1,B2", "D10", {u"1"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.employees) + " | " + c.departments);
        EXPECT_EQ(keys(*loaded(markers(), november(c.employees, c.departments))), c.listed);
    }
}

TEST_P(RosterLoad, TheRangeCountsOnlyWithoutAnEmployeeList)
{
    RosterChoice choice = november();
    choice.rangeFrom = u"A1"_qs;
    choice.rangeTo = u"A9"_qs;
    EXPECT_EQ(keys(*loaded(markers(), choice)), QStringList{u"A1"_qs});
    // The range A1 to A9 is still set here and would exclude B2, so B2 being listed proves that
    // the range was ignored.
    choice.employees = u"B2"_qs;
    EXPECT_EQ(keys(*loaded(markers(), choice)), QStringList{u"B2"_qs});
}

TEST_P(RosterLoad, ANewLoadReplacesTheMonth)
{
    auto roster = loaded();
    // In October, 1 and A1 drop out because their rows lie in November, C3 comes in through its
    // October row, and B2 stays as an employee without rows.
    require(roster->load({2026, 10, {}, u"ZZZZZZZZZZ"_qs, {}, {}}));
    EXPECT_EQ(keys(*roster), (QStringList{u"B2"_qs, u"C3"_qs}));
    EXPECT_EQ(roster->lastDay(), 31);
    ASSERT_EQ(roster->detail().size(), 1u);
    EXPECT_EQ(roster->cell(roster->rowOf(u"C3"), 30), u"N"_qs);
}

TEST_P(RosterLoad, RedrawsReportExactlyTheCellsTheyChanged)
{
    auto roster = loaded();
    const int a1 = roster->rowOf(u"A1");
    const int b2 = roster->rowOf(u"B2");
    // After the load the 4th shows the day's leave; drawn alone it needs a leave line of the cell's
    // own (empty) shift, which B2's 5th has and A1's 4th has not.
    EXPECT_EQ(roster->redrawCell(u"B2", 5).value(), std::vector<RosterCell>{});
    EXPECT_EQ(roster->cell(b2, 5), u"!"_qs);
    // This call empties the 4th, which is why the row redraw further down does not report it; the
    // order of these steps matters.
    EXPECT_EQ(roster->redrawCell(u"A1", 4).value(), (std::vector<RosterCell>{{a1, 4}}));
    EXPECT_EQ(roster->cell(a1, 4), u""_qs);

    // Changing the detail row alone leaves the drawn cell at ABCD* until a redraw compares the new
    // text with it.
    roster->detail()[roster->firstDetailRow(u"A1", nov(3))].worktype = u"E"_qs;
    // The 2nd now shows its first row (N) with one marker, the 3rd loses the leave of ABCD; nothing
    // else moves.
    EXPECT_EQ(roster->redrawRow(u"A1").value(), (std::vector<RosterCell>{{a1, 2}, {a1, 3}}));
    EXPECT_EQ(roster->cell(a1, 2), u"N*"_qs);
    EXPECT_EQ(roster->cell(a1, 3), u"E*"_qs);
    EXPECT_EQ(roster->redrawRow(u"A1").value(), std::vector<RosterCell>{});
    // An empty key or a day outside the month is no error: the call succeeds and reports no cells.
    EXPECT_EQ(roster->redrawRow(u"").value(), std::vector<RosterCell>{});
    EXPECT_EQ(roster->redrawCell(u"A1", 31).value(), std::vector<RosterCell>{}); // no 31st in November
}

TEST_P(RosterLoad, AMirroredTableFollowsTheLoadAndEveryRedraw)
{
    db::DataSession session{*db};
    db::TableDef def{u"wroster"_qs, {{u"salesno"_qs, db::FieldType::Character, 10, 0}}, {}};
    def.fields.push_back({u"deptno"_qs, db::FieldType::Character, 10, 0});
    def.fields.push_back({u"salesname"_qs, db::FieldType::Character, 20, 0});
    for (int day = 1; day <= kRosterDays; ++day)
        def.fields.push_back({u"day%1"_qs.arg(day), db::FieldType::Character, kRosterCellWidth, 0});
    // The filler inserts nothing, so the rows counted below can only come from the roster.
    auto made = personnel::makeWorkTable(session, def, [](db::RowInserter&, db::Transaction&) { return db::Status(); });
    ASSERT_TRUE(made);
    // The first dereference unwraps the result, the second reaches the row set. The reference is
    // good only while made lives, and made is declared before the roster so that it outlives the
    // roster mirroring into it.
    db::RowSet& table = **made;

    Roster roster(*db, markers(), nov(27));
    roster.mirrorInto(&table);
    require(roster.load(november()));
    ASSERT_EQ(table.rowCount(), 3);
    const int a1 = roster.rowOf(u"A1");
    // A roster row number is used directly as the table position, so the mirror has to keep the
    // roster's row order.
    EXPECT_EQ(table.valueAt(a1, table.fieldIndex("salesno")).toText(), u"A1"_qs);
    EXPECT_EQ(table.valueAt(a1, table.fieldIndex("day3")).toText(), u"ABCD*"_qs);
    ASSERT_TRUE(roster.redrawCell(u"A1", 4));
    EXPECT_EQ(table.valueAt(a1, table.fieldIndex("day4")).toText(), u""_qs);
    require(roster.load(november("B2")));
    // One row, not four: a second load replaces the mirrored rows instead of adding to them.
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.valueAt(0, table.fieldIndex("day5")).toText(), u"!"_qs);
}

DERURIRO_ON_EVERY_ENGINE(RosterLoad);
DERURIRO_POSTGRESQL_RUNS_NOTE()

TEST(RosterLists, ItemsAreTrimmedAndWhole)
{
    // The doubled comma and the trailing blank yield no items, so an empty key cannot slip into a
    // list.
    const QStringList items = listItems(u" A1 ,B2,, "_qs);
    EXPECT_EQ(items, (QStringList{u"A1"_qs, u"B2"_qs}));
    EXPECT_TRUE(inList(items, u"A1  "));
    EXPECT_FALSE(inList(items, u"1"));
    EXPECT_FALSE(inList(items, u"A"));
    EXPECT_TRUE(listItems(u" , "_qs).isEmpty());
}

TEST(RosterMonth, DaysFollowTheLoadedMonth)
{
    struct Case {
        int year, month, lastDay;
    };
    for (const Case c : {Case{2026, 11, 30}, Case{2027, 2, 28}, Case{2028, 2, 29}, Case{2026, 12, 31}}) {
        deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
        auto db = punches::testing::buildContainers(data);
        // No load is called, so the month comes from the constructor's date alone. The day after
        // the last gives an invalid date and does not roll over into the next month.
        Roster roster(*db, {}, QDate(c.year, c.month, 15));
        EXPECT_EQ(roster.lastDay(), c.lastDay);
        EXPECT_TRUE(roster.dateOf(c.lastDay).isValid());
        EXPECT_FALSE(roster.dateOf(c.lastDay + 1).isValid());
    }
}

} // namespace
} // namespace deruriro::modules::testing
