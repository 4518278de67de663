// The period listings of leave and outside-work lines over the tables: what is selected and whom it
// names, the task-group copies and head counts, the orders, the outside list's scheduled shift, and
// the output of every print mode (an empty selection too) with no work table left behind.
#include "reports/period_listings.h"
#include "listing_fixture.h"

namespace deruriro::reports {
namespace {

using namespace testing;

class PeriodListingTest : public ListingFixture {
protected:
    PeriodListingTest()
    {
        request.from = day(1);
        request.to = day(31);
        request.salesTo = request.deptTo = request.groupTo = u"ZZZZZZZZZZ"_qs;
    }
    ListingTable build() { return take(buildListing(*db, request, shifts::ScheduleOptions{})); }

    ListingRequest request;
};

TEST_P(PeriodListingTest, ListsEveryLineUnderThePresentDepartmentWithDistinctHeads)
{
    employee("E01", "D2"); // moved from D1, where the documents were written
    employee("E02", "D1");
    leave("L1", "E01", day(3));
    leave("L2", "E01", day(4), u"病假"_qs, 1); // transferred to payroll
    leave("L3", "E01", day(5));
    leave("L4", "E02", day(4));
    leave("L5", "E99", day(4)); // nobody of that number: no department
    leave("L6", "E02", day(1, 4)); // after the period
    put("VK", "SREST", {"srno", "salesno", "chkmk"}, {{C("L1"), C("E01"), N(0)}}); // not yet approved
    request.mode = ListingMode::ByDepartment;
    ListingTable t = build();
    EXPECT_EQ(column(t, "srno"), "L4,L1,L2,L3");
    EXPECT_EQ(column(t, "deptno"), "D1,D2,D2,D2");
    EXPECT_EQ(column(t, "deptname"), u"業務部,管理部,管理部,管理部"_qs);
    EXPECT_EQ(column(t, "dpeople"), "1,1,1,1");
    EXPECT_EQ(column(t, "line_no"), "0,0,0,0");
    EXPECT_EQ(column(t, "clsmark"), "0,0,1,0");

    request.mode = ListingMode::Once;
    request.order = ListingOrder::DayEmployee;
    t = build();
    EXPECT_EQ(column(t, "srno"), "L1,L2,L4,L3");
    EXPECT_EQ(t.lnPersno, 2);
    EXPECT_EQ(column(t, "dpeople"), "0,0,0,0");

    request.deptFrom = u"D2"_qs;
    EXPECT_EQ(column(build(), "srno"), "L1,L2,L3");
}

TEST_P(PeriodListingTest, TheTypedTypeSelectsThatTypeExactly)
{
    employee("E01", "D1");
    leave("L1", "E01", day(3), u"特休"_qs);
    leave("L2", "E01", day(4), u"特休假特休"_qs); // the type field's whole width
    leave("L3", "E01", day(5), u"事假"_qs);
    const struct {
        QString typed;
        QString listed;
    } cases[] = {
        {u""_qs, u"L1,L2,L3"_qs},
        {u"特休"_qs, u"L1"_qs},
        {u" 特休  "_qs, u"L1"_qs},
        {u"特"_qs, u""_qs},
        {u"特休' OR '1'='1"_qs, u""_qs},
        {u"特休假特休"_qs, u"L2"_qs},
        {u"特休假特休假"_qs, u""_qs}, // wider than the field: never cut into a stored type
    };
    for (const auto& c : cases) {
        request.leaveType = c.typed;
        EXPECT_EQ(column(build(), "srno"), c.listed) << c.typed.toStdString();
    }
}

TEST_P(PeriodListingTest, TaskGroupsCopyTheLinePerMembershipAndCountBeforeTheRange)
{
    employee("E01", "D1");
    employee("E02", "D1");
    employee("E03", "D1");
    member("G1", 2, "E01", day(1), day(10));
    member("G2", 1, "E01", day(4), day(4));   // on the leave day, both ends included
    member("G1", 1, "E02", day(1), day(10));
    member("G3", 1, "E03", day(5), day(31));  // not yet on the 4th
    leave("L1", "E01", day(4));
    leave("L2", "E02", day(4));
    leave("L3", "E02", day(3));
    leave("L4", "E03", day(4));
    leave("L5", "E01", day(2));
    request.mode = ListingMode::ByGroup;
    request.order = ListingOrder::DayEmployee; // within a day by the line in the group, not the number
    ListingTable t = build();
    EXPECT_EQ(column(t, "jbgpno"), ",G1,G1,G1,G1,G2");
    EXPECT_EQ(column(t, "srno"), "L4,L5,L3,L2,L1,L1");
    EXPECT_EQ(column(t, "line_no"), "0,2,1,1,2,1");
    EXPECT_EQ(column(t, "dpeople"), "1,2,2,2,2,1");
    EXPECT_EQ(column(t, "jbgpname"), u",編組G1,編組G1,編組G1,編組G1,編組G2"_qs);
    EXPECT_EQ(column(t, "srtype"), u"事假,事假,事假,事假,事假,事假"_qs);

    request.order = ListingOrder::EmployeeDay;
    EXPECT_EQ(column(build(), "srno"), "L4,L3,L2,L5,L1,L1");

    // A range starting at a number leaves the blank group out; the counts stay the whole group's.
    request.groupFrom = u"G1"_qs;
    request.groupTo = u"G1"_qs;
    t = build();
    EXPECT_EQ(column(t, "srno"), "L3,L2,L5,L1");
    EXPECT_EQ(column(t, "dpeople"), "2,2,2,2");
}

TEST_P(PeriodListingTest, TheOutsideListTakesTheScheduledShiftOfTheDay)
{
    employee("E01", "D1");
    put("VK", "OUTSITEM", {"outsno", "line_no", "salesno", "outdate", "worktype", "srday", "sender", "chkdate"},
        {{C("O1"), N(1), C("E01"), D(day(4)), C("X"), N(0.5), C("BOSS"), D(day(6))},
         {C("O2"), N(2), C("E01"), D(day(5)), C("X"), N(0.5), C(""), D(QDate())}});
    put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
        {{C("S1"), N(1), C("E01"), C("D1"), C("B"), D(day(2))},
         {C("S1"), N(2), C("E01"), C("D1"), C("A"), D(day(4))},
         {C("S1"), N(3), C("E01"), C("D1"), C("N"), D(day(4))}});
    request.kind = ListingKind::Outside;
    request.mode = ListingMode::Once;
    request.leaveType = u"不適用"_qs; // the outside list has no type box
    shifts::ScheduleOptions multi;
    db::Result<ListingTable> t = buildListing(*db, request, multi);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->column(u"outsno").join(u','), "O1,O2");
    EXPECT_EQ(t->column(u"worktype").join(u','), "A,");
    EXPECT_EQ(t->column(u"sender").join(u','), "BOSS,");
    shifts::ScheduleOptions single;
    single.multiShift = false;
    t = buildListing(*db, request, single);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->column(u"worktype").join(u','), "B,B");
    EXPECT_EQ(t->fields.front().name, "outsno");
}

TEST_P(PeriodListingTest, EveryPrintModeOutputsItsLayoutAnEmptySelectionToo)
{
    employee("E01", "D1");
    leave("L1", "E01", day(4));
    member("G1", 1, "E01", day(1), day(31));
    for (const ListingKind kind : {ListingKind::Leave, ListingKind::Outside}) {
        request.kind = kind;
        for (const ListingMode mode : {ListingMode::Once, ListingMode::ByDepartment, ListingMode::ByGroup}) {
            request.mode = mode;
            require(printListing(context, request, {output::kPreviewWindow, 0, 0, {}}));
        }
    }
    EXPECT_EQ(screens.windowLayouts,
              (QStringList{"rpdsrest", "rpdsrest1", "rpdsrest2", "rpdouts", "rpdouts1", "rpdouts2"}));
    EXPECT_EQ(screens.windowPages, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(workTables().isEmpty()) << workTables().join(u' ').toStdString();
}

DERURIRO_ON_EVERY_ENGINE(PeriodListingTest);
DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::reports
