// The month roster calendar: the cells a month's days take (the days past cell 35 in the first
// week's empty cells), the entries and the two lists of a cell with their 200-byte cut, the year and
// month as typed, the one query on both engines, and the run with its refusals and both layouts.
#include "modules/month_roster.h"
#include "reports/report_print_fixture.h"
#include "roster_fixture.h"

#include "platform/report/targets.h"
#include "platform/text/big5_width.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace deruriro::modules {
namespace {

using testing::C;
using testing::D;
using testing::N;
using testing::nov;

// The days of the 35 cells, blank cells as "-".
QString cellDays(const CalendarRecord& r)
{
    // An empty cell must still print something: joined as plain text it would leave just a doubled
    // space, and a day one cell off would be hard to tell from a right one.
    QStringList out;
    for (const QString& d : r.day)
        out << (d.isEmpty() ? u"-"_qs : d);
    return out.join(u' ');
}

// The numbers from one day to the other, both included, parted by single blanks as cellDays()
// joins them.
QString days(int from, int to)
{
    QStringList out;
    for (int d = from; d <= to; ++d)
        out << QString::number(d);
    return out.join(u' ');
}

// blanks(0) gives an empty string, so a month without empty cells at one end has to leave the call
// out, or its extra blank would break the comparison.
QString blanks(int n) { return QStringList(n, u"-"_qs).join(u' '); }

// The cell is the weekday offset of the 1st (Sunday 0) plus the day. March 2024 starts on a
// Friday, offset 5, so the 31st would need cell 36 and goes to cell 1. August 2026 starts on a
// Saturday, offset 6, so the 30th and 31st need cells 36 and 37 and go to cells 1 and 2. Each
// expected line adds up to 35 cells.
TEST(MonthRoster, EachDayTakesTheCellOfItsWeekdayAndNoDayIsLost)
{
    const struct {
        QDate first;
        QString cells;
    } months[] = {
        {QDate(2025, 6, 1), days(1, 30) + u' ' + blanks(5)},                   // from a Sunday
        {QDate(2023, 2, 1), blanks(3) + u' ' + days(1, 28) + u' ' + blanks(4)}, // from a Wednesday
        {QDate(2024, 3, 1), u"31 "_qs + blanks(4) + u' ' + days(1, 30)},       // 31 days from a Friday
        {QDate(2026, 8, 1), u"30 31 "_qs + blanks(4) + u' ' + days(1, 29)},    // 31 days from a Saturday
        {QDate(2025, 11, 1), u"30 "_qs + blanks(5) + u' ' + days(1, 29)},      // 30 days from a Saturday
    };
    for (const auto& m : months)
        EXPECT_EQ(cellDays(calendarRecord(m.first, {}, RosterLayout::Portrait, 0)), m.cells) << m.first.toString().toStdString();
}

// Widths are Big5 bytes, two for a Chinese character. 王小明 takes 6 and is filled with 2 blanks, and
// the parting blank makes three before the code. The five-character name takes 10 and loses its
// last character. The code's trailing blanks are dropped.
TEST(MonthRoster, AnEntryIsTheNameInEightBytesABlankTheCodeAndACarriageReturn)
{
    EXPECT_EQ(rosterEntry(u"王小明"_qs, u"N   "_qs), u"王小明   N\r");
    EXPECT_EQ(rosterEntry(u"歐陽小明明"_qs, u"ABCD"_qs), u"歐陽小明 ABCD\r");
    EXPECT_EQ(rosterEntry(QString(), u"M"_qs), u"         M\r"); // a number SALES no longer holds
}

TEST(MonthRoster, LandscapePutsTheFirstEntriesInTheFirstListAndEachListIsCutAt200Bytes)
{
    // June 2025 starts on a Sunday, so the index in the lists is the day less one: [1] is the 2nd,
    // [2] the 3rd and [3] the 4th.
    const QDate first(2025, 6, 1);
    std::vector<CalendarRow> rows;
    // These entries take 11 bytes each (8 + 1 + 1 + 1), 77 for the seven, so the 200-byte cut
    // plays no part in the counts for the 2nd.
    for (int k = 1; k <= 7; ++k)
        rows.push_back({first.addDays(1), u"員工%1"_qs.arg(k), u"A"_qs});
    for (int k = 1; k <= 16; ++k)
        rows.push_back({first.addDays(2), u"林志明德"_qs, u"ABC"_qs}); // 13 bytes each
    // The carriage return closes an entry, so an entry cut short is not counted.
    const auto entries = [](const QString& list) { return list.count(u'\r'); };

    // With 0 as the last argument the first list takes five entries, and the rest follow in their
    // order in the second.
    const CalendarRecord landscape = calendarRecord(first, rows, RosterLayout::Landscape, 0);
    EXPECT_EQ(entries(landscape.first[1]), 5);
    EXPECT_EQ(entries(landscape.second[1]), 2);
    EXPECT_TRUE(landscape.second[1].startsWith(u"員工6"));
    // A number above 0 replaces the five: 3 entries in the first list, the other 4 in the second.
    const CalendarRecord three = calendarRecord(first, rows, RosterLayout::Landscape, 3);
    EXPECT_EQ(entries(three.first[1]), 3);
    EXPECT_EQ(entries(three.second[1]), 4);

    // Portrait does not split: the same 3 is passed, yet the seven entries stay in the first list.
    const CalendarRecord portrait = calendarRecord(first, rows, RosterLayout::Portrait, 3);
    EXPECT_EQ(entries(portrait.first[1]), 7);
    EXPECT_EQ(portrait.second[1], QString());
    // 15 whole entries take 195 bytes; the 16th's third character would end at byte 201.
    EXPECT_EQ(text::big5Width(portrait.first[2]), 199);
    EXPECT_TRUE(portrait.first[2].endsWith(u"\r林志"));
    EXPECT_EQ(portrait.first[3], QString()); // a day without rows keeps its number only
    EXPECT_EQ(portrait.day[3], u"4");
}

// A Taiwan year is the western year less 1911, so 113 gives 2024, with or without the leading
// zero. An empty year, letters, month 00 and month 13 give no date.
TEST(MonthRoster, TheYearAndMonthAsTyped)
{
    const struct {
        const char* year;
        const char* month;
        bool taiwan;
        QDate first;
    } cases[] = {
        {"0113", "05", true, QDate(2024, 5, 1)}, {"113", "5", true, QDate(2024, 5, 1)},
        {"2024", "02", false, QDate(2024, 2, 1)}, {"2024", "13", false, {}},
        {"", "05", false, {}},                   {"abc", "05", true, {}},
        {"2024", "00", false, {}},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> first =
            rosterMonth(QString::fromLatin1(c.year), QString::fromLatin1(c.month), c.taiwan);
        // value_or turns a refusal into the null QDate that {} stands for in the table.
        EXPECT_EQ(first.value_or(QDate()), c.first) << c.year << "/" << c.month;
    }
    // 2024 - 1911 = 113, filled to four digits. The day of the date has no effect on the text.
    EXPECT_EQ(rosterYearText(QDate(2024, 3, 5), true), u"0113");
    EXPECT_EQ(rosterYearText(QDate(2024, 3, 5), false), u"2024");
}

// Runs the query for November 2026 over the roster fixture's rows and flattens the result to "day
// name shift" lines.
class MonthRosterRows : public testing::RosterFixture {
protected:
    QStringList selected(MonthRosterRequest r)
    {
        db::Result<std::vector<CalendarRow>> rows = rosterRows(*db, r, nov(1));
        // A failed query comes back as its message, so the comparison fails and shows the reason.
        if (!rows)
            return {rows.error().message};
        QStringList out;
        for (const CalendarRow& row : *rows)
            out << u"%1 %2 %3"_qs.arg(row.datadate.day()).arg(row.name, text::trimRight(row.worktype));
        // Sorting makes the check independent of the order the query returns. It is text order, so
        // "30" comes before "9".
        out.sort();
        return out;
    }
    // The lower bounds stay as a new request has them. The upper ones sort after the keys the
    // fixture uses, so nothing is left out until a test narrows a range.
    static MonthRosterRequest all()
    {
        MonthRosterRequest r;
        r.salesTo = r.worktypeTo = r.deptTo = u"ZZZZZZZZZZ"_qs;
        return r;
    }
};

TEST_P(MonthRosterRows, TheMonthsRowsInsideTheRangesOnTheirOwnDepartmentWithTheFirstName)
{
    // Z9 has no SALES record, and the 30th is the last day of the month: the row must still come
    // back, with an empty name, which leaves two blanks in "30  N".
    put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
        {{C("S3"), N(1), C("Z9"), C("D10"), C("N"), D(nov(30))}});
    // A1 is stored twice in SALES, yet his rows come once each and under the first name. The row
    // without a document on the 9th counts too, while C3's October row stays out.
    EXPECT_EQ(selected(all()),
              (QStringList{u"2 一號 N"_qs, u"2 王小明 M"_qs, u"2 王小明 N"_qs, u"3 王小明 ABCD"_qs, u"30  N"_qs,
                           u"9 一號 M"_qs}));
    MonthRosterRequest dept = all();
    dept.deptFrom = dept.deptTo = u"D20"_qs; // A1's rows are stored under D20, A1 works in D10
    EXPECT_EQ(selected(dept), (QStringList{u"2 王小明 M"_qs, u"2 王小明 N"_qs, u"3 王小明 ABCD"_qs}));
    MonthRosterRequest shifts = all();
    // Equal bounds pick a single value. Shift M alone would also find A1 on the 2nd; the employee
    // range leaves just the 9th.
    shifts.worktypeFrom = u"M"_qs;
    shifts.worktypeTo = u"M"_qs;
    shifts.salesFrom = u"1"_qs;
    shifts.salesTo = u"1"_qs;
    EXPECT_EQ(selected(shifts), QStringList{u"9 一號 M"_qs});
}

// TEST_P bodies run only through an instantiation, so the suite has to be named here.
DERURIRO_ON_EVERY_ENGINE(MonthRosterRows);

// One employee with one shift, on 2 May 2024, is enough to follow a record from the tables to the
// printed page.
class MonthRosterPrint : public reports::testing::ReportPrintTest {
protected:
    MonthRosterPrint() : ReportPrintTest(false)
    {
        put("RZ", "SALES", {"salesno", "salesname", "deptno"}, {{C(u"E1"_qs), C(u"王小明"_qs), C(u"D1"_qs)}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C(u"S1"_qs), N(1), C(u"E1"_qs), C(u"D1"_qs), C(u"N"_qs), D(QDate(2024, 5, 2))}});
    }
    static MonthRosterRequest may(RosterLayout layout = RosterLayout::Portrait)
    {
        MonthRosterRequest r;
        r.salesTo = r.worktypeTo = r.deptTo = u"ZZZZZZZZZZ"_qs;
        // 113 + 1911 = 2024, the year of the one stored row.
        r.yearText = u"0113"_qs;
        r.monthText = u"05"_qs;
        r.layout = layout;
        return r;
    }
};

TEST_F(MonthRosterPrint, BadMonthsAndEmptyMonthsAreSaidAndBothLayoutsPrintTheRecord)
{
    MonthRosterRequest bad = may();
    bad.monthText = u"13"_qs;
    // The call returns true for a refusal as well, so the message boxes and the empty list of
    // outputs are what tell it from a print.
    EXPECT_TRUE(printMonthRoster(context, bad, {output::kPreviewWindow, 0, 0, {}}));
    MonthRosterRequest empty = may();
    // June 2024 is a valid month without a stored row, which leads to the second message.
    empty.monthText = u"06"_qs;
    EXPECT_TRUE(printMonthRoster(context, empty, {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"查詢年度未輸入或輸入錯誤,請檢查"_qs, u"無任何排班資料"_qs}));
    EXPECT_TRUE(screens.outputs.empty());

    EXPECT_TRUE(printMonthRoster(context, may(), {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_TRUE(printMonthRoster(context, may(RosterLayout::Landscape), {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_EQ(layouts(), (QStringList{u"rpmonlist1"_qs, u"rpmonlist2"_qs}));
    for (const auto& out : screens.outputs) {
        // The whole month is one record, so the report gets a single row whichever layout is used.
        ASSERT_EQ(out.rows.size(), 1u);
        EXPECT_EQ(out.column("A4"), u"1"); // 1 May 2024 is a Wednesday
        // The 2nd falls in cell 5, the Thursday, and its list holds the one entry in the form
        // rosterEntry() gives.
        EXPECT_EQ(out.column("AW5"), u"王小明   N\r");
        EXPECT_TRUE(out.firstPage.contains(u"王小明")) << out.layout.toStdString();
    }
    EXPECT_EQ(workTables(), QStringList{});

    // Each layout makes one page of the calendar, and it writes as a PDF file.
    for (const RosterLayout layout : {RosterLayout::Portrait, RosterLayout::Landscape}) {
        ASSERT_TRUE(printMonthRoster(context, may(layout), {output::kPlatformPreview, 0, 0, {}}));
        // Asserted, not expected, because back() on an empty list is undefined.
        ASSERT_FALSE(screens.previews.empty());
        EXPECT_EQ(screens.previews.back().pages.size(), 1u);
        // The layout's number in the name keeps the second PDF from overwriting the first.
        const QString pdf = folder.file(u"roster%1.pdf"_qs.arg(int(layout)));
        EXPECT_TRUE(report::writePdf(screens.previews.back(), pdf));
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
    }
}

} // namespace
} // namespace deruriro::modules
