// The daily report's evaluation over a small company in memory: the figures of a day judged again
// from its punches, the frame of employee-days in both shift modes, leave and outside work, rest
// days, the days of service, the exceptions filter and the numeric notes.
#include "report_company.h"

namespace deruriro::reports {
namespace {

using testing::day;
using testing::ReportCompany;
using testing::rowOf;

TEST(DailyReport, TheFiguresOfADayAreJudgedAgainFromItsPunches)
{
    const struct {
        const char* what;
        const char* in;
        const char* out;
        const char* shift;
        double worked;
        int late, early;
        double absence;
        const char* word1;
        const char* word2;
    } cases[] = {
        {"a full day", "0800", "1700", "A", 8, 0, 0, -0.08, "", ""},
        {"45 minutes late", "0845", "1700", "A", 7.25, 30, 0, 0.25, "曠職0.25", ""},
        {"late within the grace", "0804", "1700", "A", 7.93, 0, 0, -0.02, "", ""},
        {"an hour early", "0800", "1600", "A", 7, 0, 30, 0.42, "曠職0.42", "下班早退"},
        {"only an in-punch", "0800", "", "A", 0, 0, 0, 0, "當日缺勤", ""},
        {"only an out-punch", "", "1700", "A", 0, 0, 0, 0, "當日缺勤", ""},
        {"a night across its rest", "2200", "0600", "N", 7.5, 0, 0, -0.08, "", ""},
        {"a night 40 minutes late", "2240", "0600", "N", 6.83, 30, 0, 0.17, "曠職0.17", ""},
        {"a shift no table holds", "0800", "1700", "X", 9, 0, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        ReportCompany company;
        company.employee("E01");
        company.schedule("E01", day(4), c.shift);
        company.line("E01", day(4), c.in, c.out, c.shift).lateno = 99; // the stored figures are not read
        const std::vector<DailyReportRow> rows = company.run();
        const DailyReportRow* r = rowOf(rows, "E01", day(4));
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->tottime, c.worked) << c.what;
        EXPECT_EQ(r->lateno, c.late) << c.what;
        EXPECT_EQ(r->leftno, c.early) << c.what;
        EXPECT_DOUBLE_EQ(r->dother, c.absence) << c.what;
        EXPECT_EQ(r->cardchk1, QString::fromUtf8(c.word1)) << c.what;
        EXPECT_EQ(r->cardchk2, QString::fromUtf8(c.word2)) << c.what;
        EXPECT_EQ(r->dsttime, QString::fromLatin1(c.in)) << c.what;
    }

    ReportCompany company;
    company.employee("E01");
    company.schedule("E01", day(4), "X");
    company.line("E01", day(4), "0800", "1700", "X");
    const DailyReportRow& unknown = company.run().at(0);
    EXPECT_EQ(unknown.wsttime, "");
    EXPECT_EQ(unknown.worktime, 0);
}

// With 2:42 '1' the day's first schedule row gives its start and end, in either shift mode; a blank
// end of its own leaves the out-time uncapped.
TEST(DailyReport, TheDaysOwnTimesComeFromItsFirstScheduleRow)
{
    for (const bool multiShift : {true, false}) {
        ReportCompany company;
        company.options.schedule.multiShift = multiShift;
        company.options.schedule.timesFromSchedule = true;
        company.employee("E01").worktype = "A";
        shifts::ScheduleRow& own = company.schedule("E01", day(4));
        own.sttime2 = "0900";
        own.endtime2 = "1800";
        company.schedule("E01", day(4)).sttime2 = "0700"; // a second row of the day frames nothing
        company.schedule("E01", day(5)).sttime2 = "0800";
        company.line("E01", day(4), "0900", "1900");
        company.line("E01", day(5), "0800", "1900");
        company.request.to = day(5);
        const std::vector<DailyReportRow> rows = company.run();
        const DailyReportRow* r = rowOf(rows, "E01", day(4)); // one row of the day
        ASSERT_TRUE(r) << multiShift;
        EXPECT_EQ(r->wsttime, "0900") << multiShift;
        EXPECT_EQ(r->wendtime, "1800") << multiShift;
        EXPECT_EQ(r->end, "1700") << multiShift;
        EXPECT_EQ(r->tottime, 8) << multiShift; // capped at 18:00
        EXPECT_EQ(r->lateno, 0) << multiShift;
        const DailyReportRow* open = rowOf(rows, "E01", day(5));
        ASSERT_TRUE(open) << multiShift;
        EXPECT_EQ(open->wendtime, "") << multiShift;
        EXPECT_EQ(open->tottime, 10) << multiShift;
        EXPECT_EQ(open->leftno, 0) << multiShift;
    }
}

TEST(DailyReport, SeveralShiftsADayFrameTheScheduledDays)
{
    ReportCompany company;
    company.employee("E01");
    company.employee("E02", "D2", false); // punches no clock
    company.request.deptFrom = "D1";
    company.request.deptTo = "D1";
    company.schedule("E01", day(4));
    company.schedule("E02", day(4), "A", "D2"); // of another department: printed all the same
    company.schedule("E02", day(5), "A", "D2");
    company.line("E01", day(4), "0800", "1700");
    company.line("E01", day(8), "0800", "1700");             // no schedule row: no row
    punches::PeriodLine& e02 = company.line("E02", day(4), "0800", "1800");
    e02.deptno = "D1";
    e02.addtime = "1730";
    e02.outtime = "1800";
    e02.addno = 0.5;
    const std::vector<DailyReportRow> rows = company.run();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rowOf(rows, "E01", day(8)));
    const DailyReportRow* worked = rowOf(rows, "E02", day(4));
    ASSERT_TRUE(worked);
    EXPECT_EQ(worked->sttime, "0800"); // his punches count
    EXPECT_EQ(worked->endtime, "1800");
    EXPECT_EQ(worked->addno, 0); // but not the line's overtime: he punches no clock
    EXPECT_EQ(worked->addtime, "");
    EXPECT_EQ(worked->deptname, "管理部");
    EXPECT_EQ(worked->posin, "專員");
    EXPECT_EQ(rowOf(rows, "E02", day(5))->cardchk1, "當日缺勤");
    EXPECT_EQ(rowOf(rows, "E02", day(5))->smark, 1);
    EXPECT_EQ(rowOf(rows, "E01", day(4))->deptname, "業務部"); // the first department of the number
}

TEST(DailyReport, OneShiftForEveryDayFramesEveryDayOfTheClockPunchers)
{
    ReportCompany company;
    company.options.schedule.multiShift = false;
    company.request.from = day(1);
    company.request.to = day(4);
    company.request.deptFrom = "D2"; // no department range for the frame
    company.request.deptTo = "D2";
    company.employee("E01").worktype = "A";
    company.employee("E02"); // no shift of his own: his first schedule row's
    company.schedule("E02", day(20, 1), "N");
    company.employee("E03");                             // no shift at all: no row
    company.employee("E04").npaytype = true;             // excluded from pay: only the days of his lines
    company.schedule("E04", day(9, 2));
    company.line("E04", day(3), "0800", "1700", "A", "D2");
    company.employee("E05", "D1", false).worktype = "A"; // punches no clock: no frame
    const std::vector<DailyReportRow> rows = company.run();
    int e01 = 0, e02 = 0;
    for (const DailyReportRow& r : rows) {
        e01 += r.salesno == "E01";
        e02 += r.salesno == "E02" && r.worktype == "N";
        EXPECT_NE(r.salesno, "E03");
        EXPECT_NE(r.salesno, "E05");
    }
    EXPECT_EQ(e01, 4);
    EXPECT_EQ(e02, 4);
    ASSERT_TRUE(rowOf(rows, "E04", day(3)));
    EXPECT_EQ(rowOf(rows, "E04", day(3))->tottime, 8);
    EXPECT_FALSE(rowOf(rows, "E04", day(2)));
    EXPECT_EQ(rowOf(rows, "E04", day(3))->smark, 0); // no exception on a full day
    EXPECT_EQ(rowOf(rows, "E01", day(2))->smark, 1); // a day without punches is one in either mode
}

TEST(DailyReport, LeaveAndOutsideWorkMergeIntoTheDay)
{
    ReportCompany company;
    company.employee("E01");
    for (int d = 5; d <= 9; ++d)
        company.schedule("E01", day(d));
    // Leave covering a day without punches: no status word.
    company.leave("E01", day(5), "0800", "1700", 1, "病假").srnote = "感冒";
    // An in-time inside the leave is not late; the absence counted before stays.
    company.line("E01", day(6), "1100", "1700");
    company.leave("E01", day(6), "0800", "1100", 0.375);
    // A day spent wholly outside.
    company.outside("E01", day(7), "0800", "1700", 1).srnote = "拜訪客戶";
    // An out-time equal to the one the import writes for a missing punch is never lengthened.
    company.options.incompleteOutTime = "1830";
    company.line("E01", day(8), "0800", "1830");
    company.outside("E01", day(8), "1300", "1900", 0.5);
    company.line("E01", day(9), "0800", "1800");
    company.outside("E01", day(9), "1300", "1900", 0.5);
    std::vector<DailyReportRow> rows = company.run();

    const DailyReportRow* covered = rowOf(rows, "E01", day(5));
    ASSERT_TRUE(covered);
    EXPECT_EQ(covered->restnote, "病假1.00天(0800-1700)");
    EXPECT_EQ(covered->ssrday, 8);
    EXPECT_EQ(covered->srtype, "病假");
    EXPECT_EQ(covered->srnote, "感冒");
    EXPECT_EQ(covered->cardchk1, "");

    const DailyReportRow* late = rowOf(rows, "E01", day(6));
    EXPECT_EQ(late->lateno, 0);
    EXPECT_EQ(late->dother, -0.5);
    EXPECT_EQ(late->cardchk1, "");

    const DailyReportRow* outside = rowOf(rows, "E01", day(7));
    EXPECT_EQ(outside->sttime, "");
    EXPECT_EQ(outside->endtime, "");
    EXPECT_EQ(outside->oostime, "");
    EXPECT_EQ(outside->tottime, 8);
    EXPECT_EQ(outside->osrday, 9);
    EXPECT_EQ(outside->outmemo, "0800 ~ 1700");
    EXPECT_EQ(outside->ornote, "拜訪客戶");
    EXPECT_EQ(outside->outde, "共1.00天 0800-1700 ");
    EXPECT_EQ(outside->cardchk1 + outside->cardchk2, "");

    EXPECT_EQ(rowOf(rows, "E01", day(8))->endtime, "1830");
    EXPECT_EQ(rowOf(rows, "E01", day(9))->endtime, "1900");

    // In hours while the hours of a day are blank: 0 hours.
    company.options.leaveInHours = true;
    company.options.hoursPerDay = 0;
    rows = company.run();
    EXPECT_EQ(rowOf(rows, "E01", day(5))->restnote, "病假0.00小時(0800-1700)");
    company.options.hoursPerDay = 8;
    rows = company.run();
    EXPECT_EQ(rowOf(rows, "E01", day(6))->restnote, "事假3.00小時(0800-1100)");

    // Only approved leave when 1:245 asks for it: the day is an absence again.
    company.records.leaveLines[0].approved = false;
    company.options.approvedLeaveOnly = true;
    rows = company.run();
    EXPECT_EQ(rowOf(rows, "E01", day(5))->restnote, "");
    EXPECT_EQ(rowOf(rows, "E01", day(5))->cardchk1, "當日缺勤");
}

TEST(DailyReport, ARestDayWithPunchesCountsInToOutAndNoFigures)
{
    ReportCompany company;
    company.employee("E01");
    company.schedule("E01", day(2));
    company.schedule("E01", day(3));
    company.records.restDates.push_back({"R1", 1, day(2), {}, "A"});
    company.line("E01", day(2), "0900", "1900");
    const std::vector<DailyReportRow> rows = company.run();
    const DailyReportRow* rest = rowOf(rows, "E01", day(2));
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->holdchk, 1);
    EXPECT_EQ(rest->tottime, 10);
    EXPECT_EQ(rest->lateno + rest->leftno, 0);
    EXPECT_EQ(rest->dother, 0);
    EXPECT_EQ(rest->cardchk1 + rest->cardchk2, "");
    EXPECT_EQ(rowOf(rows, "E01", day(3))->cardchk1, "當日缺勤"); // the working day without punches
}

TEST(DailyReport, TheDaysOfServiceAndTheExceptionsFilter)
{
    ReportCompany company;
    personnel::EmployeeRecord& e = company.employee("E01");
    e.startdate = day(3);
    e.leftdate = day(6);
    for (int d = 1; d <= 8; ++d)
        company.schedule("E01", day(d));
    company.line("E01", day(3), "0800", "1700");
    company.line("E01", day(4), "0800", "1900").addno = 2; // overtime only
    company.leave("E01", day(5), "0800", "1700", 1);        // leave only
    std::vector<DailyReportRow> rows = company.run();
    ASSERT_EQ(rows.size(), 3u); // the 3rd to the 5th: the leaving day is not printed
    EXPECT_FALSE(rowOf(rows, "E01", day(6)));
    EXPECT_FALSE(rowOf(rows, "E01", day(2)));

    company.request.exceptionsOnly = true;
    rows = company.run();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].datadate, day(5));

    company.request.from = day(1);
    company.request.to = day(2);
    EXPECT_FALSE(evaluateDailyReport(company.records, company.request, company.options));
    company.request.from = day(3);
    company.request.to = day(3);
    const auto none = evaluateDailyReport(company.records, company.request, company.options);
    ASSERT_TRUE(none) << "an empty exceptions table is a table all the same";
    EXPECT_TRUE(none->empty());
}

TEST(DailyReport, TheNumericNotesComeFromTheDaysFirstLineByNumber)
{
    ReportCompany company;
    company.employee("E01");
    company.schedule("E01", day(4));
    company.request.deptFrom = "D1";
    company.request.deptTo = "D1";
    punches::PeriodLine& later = company.line("E01", day(4), "0800", "1700");
    later.tradeno = "D00002";
    later.pnote[0] = 2;
    punches::PeriodLine& first = company.line("E01", day(4), "0900", "1700", "A", "D9"); // another department
    first.tradeno = "D00001";
    first.line_no = 7;
    first.pnote[0] = 1;
    first.pnote[19] = 20.5;
    const DailyReportRow& r = company.run().at(0);
    EXPECT_EQ(r.pnote[0], 1);
    EXPECT_EQ(r.pnote[19], 20.5);
    EXPECT_EQ(r.sttime, "0800"); // the punches are those of the department range
}

} // namespace
} // namespace deruriro::reports
