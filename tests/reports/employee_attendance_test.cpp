// The per-employee attendance record over the daily report's small company: its own figures (no
// grace, late only while the day falls short, the times moved into the shift), the status words
// cut to their ten bytes, the leave and outside-work texts and summary, the overtime tiers of each
// line's stored rest flag, the schedule test in both shift modes and the days attended.
#include "report_company.h"
#include "reports/employee_attendance.h"

namespace deruriro::reports {
namespace {

using testing::day;
using testing::ReportCompany;

struct Record : ReportCompany {
    EmployeeAttendanceRequest ask{day(1), day(31), u""_qs, u"ZZZZZZZZZZ"_qs, false};
    EmployeeAttendanceOptions settings;

    Record()
    {
        settings.dayDecimals = 2;
        settings.hourDecimals = 2;
        settings.firstTierMost = 2;
        settings.secondTierWidth = 2;
    }
    EmployeeAttendance of(const QString& salesno)
    {
        settings.schedule = options.schedule;
        return EmployeeAttendanceEvaluator(records, ask, settings).evaluate(salesno);
    }
    std::vector<QString> employees()
    {
        settings.schedule = options.schedule;
        return EmployeeAttendanceEvaluator(records, ask, settings).employees();
    }
    static const EmployeeDayRow& on(const EmployeeAttendance& a, int d) { return a.days.at(size_t(d - 1)); }
};

TEST(EmployeeAttendance, TheFiguresOfADayCountEveryLateMinuteWhileTheDayFallsShort)
{
    const struct {
        const char* what;
        const char* in;
        const char* out;
        const char* shift;
        double worked;
        int late, early;
        double absence;
        const char* word;
    } cases[] = {
        {"4 minutes late, within the daily report's grace", "0804", "1700", "A", 7.93, 4, 0, 0, "上班遲到 4"},
        {"5 minutes late", "0805", "1700", "A", 7.92, 5, 0, 0, "上班遲到 5"},
        {"15 minutes late", "0815", "1700", "A", 7.75, 15, 0, 0, "上班遲到15"},
        {"120 minutes late under a cap of 150", "1000", "1700", "L", 6, 120, 0, 0, "上班遲到12"},
        {"45 minutes late, capped at 30", "0845", "1700", "A", 7.25, 30, 0, 0.25, "曠職 0.25"},
        {"an hour early, capped at 30", "0800", "1600", "A", 7, 0, 30, 0.5, "曠職 0.50"},
        {"late and early", "0810", "1650", "A", 7.67, 10, 10, -0.01, "遲到早退"},
        {"an out after the end is lowered to it", "0830", "1900", "A", 7.5, 30, 0, 0, "上班遲到30"},
        {"in before the start, out after the end: moved into the shift", "0700", "2000", "A", 8, 0, 0, 0, ""},
        {"a night shift runs to its end", "2200", "0300", "N", 8, 0, 0, -0.5, ""},
        {"an in after a day shift's end works nothing", "1800", "1900", "A", 0, 0, 0, 0, ""},
        {"a shift no table holds", "0800", "1700", "X", 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        Record r;
        shifts::ShiftRecord late = testing::dayShift();
        late.worktype = u"L"_qs;
        late.ablate = 150;
        r.records.shifts.push_back(late);
        r.employee("E01");
        r.schedule("E01", day(4), c.shift);
        r.line("E01", day(4), c.in, c.out, c.shift);
        const EmployeeAttendance a = r.of(u"E01"_qs);
        const EmployeeDayRow& d = Record::on(a, 4);
        EXPECT_DOUBLE_EQ(d.tottime, c.worked) << c.what;
        EXPECT_EQ(d.lateno, c.late) << c.what;
        EXPECT_EQ(d.leftno, c.early) << c.what;
        EXPECT_DOUBLE_EQ(d.dother, c.absence) << c.what;
        EXPECT_EQ(d.cardnote, QString::fromUtf8(c.word)) << c.what;
        EXPECT_EQ(a.totalLate, c.late) << c.what;
    }

    // Half a day of leave leaves the day nothing short: the half hour late is not counted.
    Record r;
    r.employee("E01");
    r.schedule("E01", day(4));
    r.line("E01", day(4), "0830", "1700");
    r.leave("E01", day(4), "1300", "1700", 0.5);
    const EmployeeDayRow& d = Record::on(r.of(u"E01"_qs), 4);
    EXPECT_EQ(d.lateno, 0);
    EXPECT_DOUBLE_EQ(d.dother, -3.5);
    EXPECT_EQ(d.cardnote, "");
}

TEST(EmployeeAttendance, LeaveAndOutsideTextsAndTheLeaveSummary)
{
    for (const bool hours : {false, true}) {
        Record r;
        r.ask.leaveInHours = hours;
        r.employee("E01");
        r.line("E01", day(2), "0800", "1700");
        r.leave("E01", day(4), "0800", "1200", 0.5, u"事假"_qs);
        r.leave("E01", day(5), "0800", "1700", 1, u"特別休假長名稱之假"_qs); // 18 bytes: matched on ten
        r.leave("E01", day(6), "0800", "1700", 1, u"特別休假長名稱"_qs);
        r.leave("E01", day(7), "0800", "1200", 0.25, u"事假"_qs);
        r.leave("E01", day(8), "0800", "1700", 1, u"病假"_qs);
        r.outside("E01", day(8), "0900", "1000", 0.13).worktype = u"N"_qs;
        const EmployeeAttendance a = r.of(u"E01"_qs);
        if (!hours) {
            EXPECT_EQ(Record::on(a, 4).restnote, u"事假      0.50天"_qs);
            EXPECT_EQ(Record::on(a, 8).restnote, u"外出      0.13天"_qs); // the outside text wins
            EXPECT_EQ(a.leaveSummary, u"事假      0.75天  特別休假長      2.00天  病假      1.00天  "_qs);
        } else {
            EXPECT_EQ(Record::on(a, 4).restnote, u"事假      4.00H"_qs);
            EXPECT_EQ(a.leaveSummary, u"事假      6.00H  特別休假長     16.00H  病假      8.00H  "_qs);
        }
        EXPECT_EQ(Record::on(a, 8).worktype, "N");
        EXPECT_EQ(Record::on(a, 8).osrday, 0.13);
        ASSERT_EQ(a.leave.size(), 3u);
        EXPECT_EQ(a.leave[1].days, 2);
        EXPECT_EQ(Record::on(a, 4).srday, 0.5);
    }

    // Twelve days of one type pass the 9.9999 of a five-wide field: the total keeps them.
    Record r;
    r.employee("E01");
    r.line("E01", day(2), "0800", "1700");
    for (int d = 10; d < 22; ++d)
        r.leave("E01", day(d), "0800", "1700", 1);
    EXPECT_EQ(r.of(u"E01"_qs).leave.at(0).days, 12);
}

TEST(EmployeeAttendance, OvertimeGoesToTheTiersOfEachLinesStoredRestFlag)
{
    Record r;
    r.employee("E01");
    r.line("E01", day(4), "0800", "2200").addno = 5;
    punches::PeriodLine& rest = r.line("E01", day(9), "0800", "1200");
    rest.addno = 5;
    rest.holdchk = 1;
    r.line("E01", day(11), "0800", "1830").addno = 1.5;
    const EmployeeAttendance a = r.of(u"E01"_qs);
    EXPECT_EQ(a.overtime, (payroll_transfer::OvertimeTiers{3.5, 2, 1, 5}));
    EXPECT_EQ(Record::on(a, 9).holdchk2, 1);
    EXPECT_EQ(Record::on(a, 4).addno, 5);
}

TEST(EmployeeAttendance, OneShiftForEveryDay)
{
    Record r;
    r.options.schedule.multiShift = false;
    r.ask.to = day(7);
    r.employee("E01");
    r.schedule("E01", day(20, 1), "A");
    r.records.restDates.push_back({u"R1"_qs, 1, day(2), u""_qs, u"A"_qs});
    r.records.restDates.push_back({u"R1"_qs, 2, day(3), u""_qs, u"A"_qs});
    r.line("E01", day(2), "0900", "1500"); // worked on a rest day: no word
    r.line("E01", day(4), "0800", "");
    r.line("E01", day(5), "0800", "1700");
    r.outside("E01", day(6), "0800", "1700", 1);
    const EmployeeAttendance a = r.of(u"E01"_qs);
    ASSERT_EQ(a.days.size(), 7u);
    EXPECT_EQ(Record::on(a, 1).cardnote, "當日缺勤");
    EXPECT_EQ(Record::on(a, 1).worktype, "A"); // the shift of his first schedule row
    EXPECT_EQ(Record::on(a, 2).worktype, "公休");
    EXPECT_EQ(Record::on(a, 2).cardnote, "");
    EXPECT_EQ(Record::on(a, 2).tottime, 6); // a rest day's hours, neither capped nor less the rest
    EXPECT_EQ(Record::on(a, 3).cardnote, "");
    EXPECT_EQ(Record::on(a, 4).cardnote, "刷卡異常");
    EXPECT_EQ(Record::on(a, 6).sttime, "0800"); // wholly outside: the outside times stay
    EXPECT_EQ(Record::on(a, 6).endtime, "1700");
    EXPECT_EQ(Record::on(a, 6).restnote, u"外出      1.00天"_qs);
    EXPECT_EQ(a.daysAttended, 2); // the 5th and the day outside; rest days do not count
    EXPECT_EQ(Record::on(a, 7).tcont, 1);
}

TEST(EmployeeAttendance, SeveralShiftsADayTestTheScheduledDays)
{
    Record r;
    r.options.schedule.restFromCalendar = false; // rest days from the schedule rows
    r.employee("E01");
    r.schedule("E01", day(4));
    r.schedule("E01", day(5)).restmark = 1;
    r.schedule("E01", day(6)).restmark = 1;
    r.schedule("E01", day(7), "N");
    r.records.restDates.push_back({u"R1"_qs, 1, day(6), u""_qs, u"A"_qs});
    r.line("E01", day(4), "0800", "", u""_qs); // a blank shift on the line
    r.line("E01", day(8), "0800", "1700");
    r.line("E01", day(9), "0800", "1700", u""_qs);
    const EmployeeAttendance a = r.of(u"E01"_qs);
    EXPECT_EQ(Record::on(a, 4).cardnote, "刷卡異常");
    EXPECT_EQ(Record::on(a, 5).cardnote, "當日缺勤"); // a rest day all the same
    EXPECT_EQ(Record::on(a, 5).worktype, "A");
    EXPECT_EQ(Record::on(a, 6).cardnote, ""); // the calendar lists it
    EXPECT_EQ(Record::on(a, 7).worktype, "N");
    EXPECT_EQ(Record::on(a, 1).cardnote, ""); // not scheduled
    EXPECT_EQ(Record::on(a, 1).worktype, "");
    EXPECT_EQ(Record::on(a, 9).tottime, 0); // both times on a blank shift
    EXPECT_EQ(a.daysAttended, 2);
}

TEST(EmployeeAttendance, TheEmployeesAreThoseWithLinesInTheRange)
{
    Record r;
    r.employee("E01");
    r.employee("E02", u"D2"_qs, false); // punches no clock: his lines still count
    r.employee("E03");
    r.line("E02", day(4), "0800", "1700", u"A"_qs, u"D2"_qs);
    r.line("E01", day(4), "0800", "1700");
    r.line("E01", day(5), "0800", "1700");
    r.line("E09", day(5), "0800", "1700"); // no employee record
    r.line("E04", day(1, 4), "0800", "1700"); // outside the period
    r.leave("E03", day(4), "0800", "1700", 1); // leave only: no record
    EXPECT_EQ(r.employees(), (std::vector<QString>{u"E01"_qs, u"E02"_qs, u"E09"_qs}));
    const EmployeeAttendance missing = r.of(u"E09"_qs);
    EXPECT_EQ(missing.salesname, "");
    EXPECT_EQ(missing.days.size(), 31u);
    r.ask.salesFrom = u"E02"_qs;
    EXPECT_EQ(r.employees(), (std::vector<QString>{u"E02"_qs, u"E09"_qs}));
}

} // namespace
} // namespace deruriro::reports
