/*
 * Checks two steps that turn punch lines into documents. punchEndTime works out an end time from a
 * line, the hours entered and a calendar with one schedule row. planConversion groups lines into
 * leave and outside documents, and links lines to them by their index in the input. It reaches
 * shifts, departments, numbers and routes through callbacks, which Conversion answers from memory.
 * Conversion also counts the numbers handed out, and two tests read that count to see that skipped
 * or refused documents use none up.
 */
#include "engine_fixture.h"
#include "punches/leave_conversion.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::day;

// Starts from the fixture's day shift and overrides what the end time depends on. The eattime is
// in hours, so 1 moves an end past the rest by 60 minutes and 0 means no rest to add.
shifts::ShiftRecord shiftOf(const QString& code, const QString& start, double eattime, int dayout = 0,
                            const QString& lasttime = "2359")
{
    shifts::ShiftRecord s = testing::dayShift(code);
    s.sttime = start;
    s.eattime = eattime;
    s.dayout = dayout;
    s.lasttime = lasttime;
    s.worktime = 8;
    return s;
}

// Holds three shifts but a single schedule row, E1 on day 4 with the given code. A code outside A,
// B and N, such as X, gives a row whose shift cannot be found.
shifts::ShiftCalendar calendarFor(const QString& code)
{
    std::vector<shifts::ShiftRecord> shifts = {shiftOf("A", "0800", 1), shiftOf("B", "0800", 0),
                                               shiftOf("N", "2200", 1, 1, "0800")};
    return shifts::ShiftCalendar(shifts, {testing::scheduled("E1", day(4), code)}, {},
                                 {true, false, true, core::DateFormat::YearMonthDay});
}

// Sets both hours fields, because the tests need lines with leave, outside, both or neither. The
// 9999 is no clock time, so an end merely copied from the line could not match an expected one.
PunchDocumentLine leaveLine(const QString& time, double srhour, double oshour = 0)
{
    PunchDocumentLine l;
    l.salesno = "E1";
    l.datadate = day(4);
    l.brtime = time;
    l.srtype = u"事假"_qs;
    l.srhour = srhour;
    l.oshour = oshour;
    l.outtime = "9999";
    return l;
}

TEST(PunchEndTime, FollowsTheShiftTable)
{
    struct Case {
        QString code, punch;
        double hours;
        QString end;
    };
    // Worked rows: A at 0830 plus 4 hours is 1230, and the rest hour makes it 1330. N at 2300 plus
    // 2 wraps to 0100. N at 1000 is past the 0800 cut-off but before the 2200 start, so 2200 plus
    // 2 gives 2400, written 0000.
    const Case cases[] = {
        {"A", "0830", 4, "1330"}, // past the noon rest: its hour is added
        {"A", "0700", 2, "1000"}, // before the start: counted from the start
        {"A", "1300", 2, "1500"},
        {"B", "0700", 2, "1000"}, // no noon rest, before the start
        {"B", "0900", 2, "1100"},
        {"N", "0500", 2, "0700"}, // the early hours of the night before
        {"N", "0800", 2, "1000"}, // the cut-off minute itself
        {"N", "1000", 2, "0000"}, // not after the start: from the night shift's start
        {"N", "2300", 2, "0100"},
        {"X", "0830", 4, "1230"}, // a code without a shift: punch plus hours
    };
    for (const Case& c : cases) {
        const EndTimeVerdict v = punchEndTime(leaveLine(c.punch, c.hours), HoursCell::Leave, c.hours, calendarFor(c.code));
        // The code and punch are streamed because all rows share these two lines; without them a
        // failure would not tell which row broke.
        EXPECT_EQ(v.kind, EndTimeVerdict::Set) << c.code.toStdString() << ' ' << c.punch.toStdString();
        EXPECT_EQ(v.outtime, c.end) << c.code.toStdString() << ' ' << c.punch.toStdString();
    }
}

TEST(PunchEndTime, WithoutAScheduleRowIsPunchPlusHours)
{
    PunchDocumentLine l = leaveLine("0830", 4);
    // The only schedule row is for day 4, so day 5 finds none. Shift A would have given 1330 here;
    // 1230 shows that neither its rest nor its start was used.
    l.datadate = day(5);
    const EndTimeVerdict v = punchEndTime(l, HoursCell::Leave, 4, calendarFor("A"));
    EXPECT_EQ(v.kind, EndTimeVerdict::Set);
    EXPECT_EQ(v.outtime, "1230");
}

TEST(PunchEndTime, ClearsKeepsOrRefuses)
{
    const shifts::ShiftCalendar calendar = calendarFor("A");
    // Clearing needs both hours fields at zero, whichever cell was left.
    EXPECT_EQ(punchEndTime(leaveLine("0830", 0), HoursCell::Leave, 0, calendar).kind, EndTimeVerdict::Clear);
    EXPECT_EQ(punchEndTime(leaveLine("0830", 0), HoursCell::Outside, 0, calendar).kind, EndTimeVerdict::Clear);
    // The other kind's hours keep the end the cell left to zero.
    EXPECT_EQ(punchEndTime(leaveLine("0830", 0, 2), HoursCell::Leave, 0, calendar).kind, EndTimeVerdict::Keep);

    PunchDocumentLine untyped = leaveLine("0830", 2);
    untyped.srtype.clear();
    EXPECT_EQ(punchEndTime(untyped, HoursCell::Leave, 2, calendar).kind, EndTimeVerdict::Keep);
    // Outside hours need no leave type.
    EXPECT_EQ(punchEndTime(untyped, HoursCell::Outside, 2, calendar).outtime, "1030");

    // The minutes part 60 is out of range, which gives a verdict of its own instead of Keep.
    EXPECT_EQ(punchEndTime(leaveLine("2460", 2), HoursCell::Leave, 2, calendar).kind, EndTimeVerdict::BadTime);
    // With no employee there is no schedule to look up, and the end stays as it is even though
    // hours and type are filled in.
    PunchDocumentLine nobody = leaveLine("0830", 2);
    nobody.salesno.clear();
    EXPECT_EQ(punchEndTime(nobody, HoursCell::Leave, 2, calendar).kind, EndTimeVerdict::Keep);
}

// -- the save's documents

struct Conversion {
    std::map<QString, GroupShift> shifts = {{"E1", {"A", 8}}, {"E2", {"Z", 0}}};
    int taken = 0;
    ConversionServices services;
    Conversion()
    {
        // The date is ignored and the employee number is trimmed before the lookup. An unknown
        // employee gives nullopt, which differs from E2, who has a shift but 0 day hours.
        services.shiftOf = [this](const QString& salesno, const QDate&) -> std::optional<GroupShift> {
            const auto it = shifts.find(salesno.trimmed());
            if (it == shifts.end())
                return std::nullopt;
            return it->second;
        };
        services.departmentOf = [](const QString&) { return u"D10"_qs; };
        // Both kinds draw on one counter, so a number also shows the order of taking: L1 followed
        // by O2 means the leave document came first.
        services.takeNumber = [this](DocumentKind kind) -> db::Result<QString> {
            return (kind == DocumentKind::Leave ? u"L"_qs : u"O"_qs) + QString::number(++taken);
        };
        // Day shares are hours over the shift's 8 day hours, rounded to 2 decimals: 3 / 8 = 0.375
        // becomes 0.38, and 1 / 8 = 0.125 becomes 0.13.
        services.dayDecimals = 2;
    }
};

TEST(PunchConversion, OneLeaveDocumentPerEmployeeDateAndType)
{
    Conversion c;
    PunchDocumentLine untyped = leaveLine("1500", 0);
    untyped.srtype.clear();
    const std::vector<PunchDocumentLine> lines = {leaveLine("0800", 2), leaveLine("1300", 3), untyped};
    const ConversionPlan plan = planConversion(lines, c.services);
    // ASSERT rather than EXPECT, since front() on an empty vector is undefined behaviour.
    ASSERT_EQ(plan.leave.size(), 1u);
    const LeaveDocument& doc = plan.leave.front();
    EXPECT_EQ(doc.srno, "L1");
    EXPECT_EQ(doc.deptno, "D10");
    EXPECT_EQ(doc.datadate, day(4));
    // The shares 0.25 and 0.38 add up to 0.63. Rounding 5 / 8 = 0.625 gives the same, so these
    // numbers do not tell the two ways apart.
    EXPECT_DOUBLE_EQ(doc.srtday, 0.63); // the total of its lines
    ASSERT_EQ(doc.items.size(), 2u);
    EXPECT_DOUBLE_EQ(doc.items[0].srday, 0.25);
    EXPECT_DOUBLE_EQ(doc.items[1].srday, 0.38);
    // Document lines count from 1, while the links below hold indexes into the input that count
    // from 0.
    EXPECT_EQ(doc.items[1].line_no, 2);
    EXPECT_EQ(doc.items[1].worktype, "A");
    ASSERT_EQ(plan.links.size(), 2u); // the blank-type line is of another group
    EXPECT_EQ(plan.links[1].line, 1);
}

TEST(PunchConversion, ABlankTypeConvertsAndLinksTheDaysBlankTypeLines)
{
    Conversion c;
    PunchDocumentLine a = leaveLine("0800", 2);
    a.srtype.clear();
    PunchDocumentLine b = leaveLine("1500", 0);
    b.srtype.clear();
    // Line b has no hours but shares employee, date and blank type with a, so it is linked to a's
    // document. The third line has a type and no hours, so its group makes no document and gets no
    // link.
    const ConversionPlan plan = planConversion({a, b, leaveLine("1600", 0)}, c.services);
    ASSERT_EQ(plan.leave.size(), 1u);
    EXPECT_TRUE(plan.leave.front().srtype.isEmpty());
    ASSERT_EQ(plan.links.size(), 2u);
    EXPECT_EQ(plan.links[0].line, 0);
    EXPECT_EQ(plan.links[1].line, 1);
}

TEST(PunchConversion, BothKindsOnOneLineShareStartAndEnd)
{
    Conversion c;
    PunchDocumentLine both = leaveLine("0800", 2, 1);
    both.outtime = "1000";
    // A brdate other than the punch date makes it visible which of the two the outside document
    // takes.
    both.brdate = day(1);
    const ConversionPlan plan = planConversion({both}, c.services);
    ASSERT_EQ(plan.leave.size(), 1u);
    ASSERT_EQ(plan.outside.size(), 1u);
    const OutsideDocument& out = plan.outside.front();
    EXPECT_EQ(out.outsno, "O2");
    EXPECT_EQ(out.datadate, day(1)); // the document's date, not the punch date
    EXPECT_TRUE(out.salesno.isEmpty());
    EXPECT_EQ(plan.leave.front().items.front().sttime, out.items.front().sttime);
    EXPECT_EQ(plan.leave.front().items.front().endtime, out.items.front().endtime);
    EXPECT_DOUBLE_EQ(out.items.front().srday, 0.13);

    // Off until here, so the header's employee was empty. The second plan goes on counting from
    // the first one's numbers, which is why only the employee is compared.
    c.services.outsideHeaderEmployee = true;
    EXPECT_EQ(planConversion({both}, c.services).outside.front().salesno, "E1");
}

TEST(PunchConversion, SkipsGroupsWithoutAUsableShiftAndKeepsEarlierLinks)
{
    Conversion c;
    // Has both leave and outside hours, so a missing shift is tested for both kinds at once.
    PunchDocumentLine noShift = leaveLine("0800", 2, 2);
    noShift.salesno = "E9";
    PunchDocumentLine noHours = leaveLine("0800", 2);
    noHours.salesno = "E2"; // a shift of 0 day hours
    // Shares employee, date and type with the last input line. Its hours must not be converted
    // again, so the new document has one item and the only link is to index 3.
    PunchDocumentLine converted = leaveLine("0800", 2, 1);
    converted.srno = "L0";
    converted.outsno = "O0";
    const ConversionPlan plan = planConversion({noShift, noHours, converted, leaveLine("1300", 1)}, c.services);
    ASSERT_EQ(plan.leave.size(), 1u);
    EXPECT_EQ(plan.leave.front().items.size(), 1u);
    EXPECT_TRUE(plan.outside.empty());
    ASSERT_EQ(plan.links.size(), 1u);
    EXPECT_EQ(plan.links.front().line, 3);
    // One number for four input lines: the skipped groups and the line already converted took
    // none.
    EXPECT_EQ(c.taken, 1);
}

TEST(PunchConversion, GroupsTakeNumbersInEmployeeDateTypeOrder)
{
    Conversion c;
    // Without a shift for E0 its group would be skipped and only two documents would remain.
    c.shifts["E0"] = {"A", 8};
    PunchDocumentLine later = leaveLine("0800", 1);
    later.datadate = day(5);
    PunchDocumentLine first = leaveLine("0800", 1);
    first.salesno = "E0";
    // The input runs against the expected order: E1 on day 5, E1 on day 4, then E0.
    const ConversionPlan plan = planConversion({later, leaveLine("0900", 1), first}, c.services);
    ASSERT_EQ(plan.leave.size(), 3u);
    EXPECT_EQ(plan.leave[0].salesno, "E0");
    EXPECT_EQ(plan.leave[1].datadate, day(4));
    EXPECT_EQ(plan.leave[2].datadate, day(5));
}

TEST(PunchConversion, TheDocumentsTakeTheRouteOfTheirKindAndARouteNotReadStopsThePlan)
{
    Conversion c;
    // Captured by reference in routeOf, so it has to outlive every plan made with these services.
    std::vector<DocumentKind> asked;
    c.services.routeOf = [&asked](DocumentKind kind) -> db::Result<ApprovalRoute> {
        asked.push_back(kind);
        if (kind == DocumentKind::Leave)
            return ApprovalRoute{"M1", "M2", "", "", ""};
        return ApprovalRoute{"M3", "", "", "", ""};
    };
    PunchDocumentLine other = leaveLine("0800", 1, 1);
    other.datadate = day(5);
    const ConversionPlan plan = planConversion({leaveLine("0800", 2, 1), other}, c.services);
    ASSERT_EQ(plan.leave.size(), 2u);
    ASSERT_EQ(plan.outside.size(), 2u);
    // The extra parentheses around the expected route are needed: the preprocessor does not treat
    // braces as grouping and would split the macro's arguments at the commas.
    for (const LeaveDocument& doc : plan.leave)
        EXPECT_EQ(doc.route, (ApprovalRoute{"M1", "M2", "", "", ""}));
    for (const OutsideDocument& doc : plan.outside)
        EXPECT_EQ(doc.route, (ApprovalRoute{"M3", "", "", "", ""}));
    EXPECT_EQ(asked, (std::vector<DocumentKind>{DocumentKind::Leave, DocumentKind::Outside})); // once a kind

    // The first plan took four numbers, two for each kind, so the counter restarts to make the
    // zero below meaningful.
    c.taken = 0;
    c.services.routeOf = [](DocumentKind) -> db::Result<ApprovalRoute> {
        return db::Error{db::ErrorKind::Busy, u"鎖定"_qs};
    };
    // The route has to be read before a number is taken; the other way round would leave a gap in
    // the numbers when the read fails.
    const ConversionPlan refused = planConversion({leaveLine("0800", 1)}, c.services);
    EXPECT_TRUE(refused.failure);
    EXPECT_EQ(c.taken, 0); // no number used up for a document that cannot be made
}

TEST(PunchConversion, ANumberNotTakenStopsThePlan)
{
    Conversion c;
    c.services.takeNumber = [](DocumentKind) -> db::Result<QString> {
        return db::Error{db::ErrorKind::Busy, u"鎖定"_qs};
    };
    const ConversionPlan plan = planConversion({leaveLine("0800", 1)}, c.services);
    EXPECT_TRUE(plan.failure);
}

} // namespace
} // namespace deruriro::punches
