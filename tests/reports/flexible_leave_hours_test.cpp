// The leave hours of a flexible-hours report day: the leave tables in hours group by group (the
// no-noon-rest tables taken the other way round from the leave rule), the latest-start charge of a
// flexible shift under both values of 2:11, and the five fields filled from the day's first line.
#include "reports/flexible_leave_hours.h"

#include <gtest/gtest.h>

namespace deruriro::reports {
namespace {

shifts::ShiftRecord shift(const char* start, const char* end, const char* lb, const char* le, double rest,
                          double hours, int dayout, const char* cut)
{
    shifts::ShiftRecord s;
    s.worktype = u"X"_qs;
    s.sttime = QString::fromLatin1(start);
    s.endtime = QString::fromLatin1(end);
    s.lbtime = QString::fromLatin1(lb);
    s.letime = QString::fromLatin1(le);
    s.eattime = rest;
    s.worktime = hours;
    s.dayout = dayout;
    s.lasttime = QString::fromLatin1(cut);
    return s;
}

const shifts::ShiftRecord kCrossing = shift("0800", "1700", "1200", "1300", 1, 8, 1, "0600"); // group A
const shifts::ShiftRecord kSameDay = shift("0800", "1700", "1200", "1300", 1, 8, 0, "0600");  // B
const shifts::ShiftRecord kEvening = shift("1600", "0100", "2000", "2100", 1, 8, 1, "0300");  // A, C
const shifts::ShiftRecord kNoRest = shift("0800", "1600", "", "", 0, 8, 0, "0500");           // D, F
const shifts::ShiftRecord kMorning = shift("0800", "1200", "", "", 0, 4, 1, "0600");          // E
const shifts::ShiftRecord kNight = shift("2200", "0600", "", "", 0, 8, 1, "0800");            // F

shifts::ShiftRecord flexible()
{
    shifts::ShiftRecord s = shift("0900", "1800", "1200", "1300", 1, 8, 0, "0600");
    s.unchk = 1;
    s.untime = u"1000"_qs;
    s.unhour = 2;
    return s;
}

constexpr absence::FractionOptions kHours{0, 2, false};
constexpr absence::FractionOptions kRestTakenOut{0, 2, true};

struct Case {
    const char* start;
    const char* end;
    shifts::ShiftRecord shift;
    double hours;
    const char* row;
    absence::FractionOptions options = kHours;
};

void check(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end + " " + c.row);
        const auto f = flexibleLeaveRule().compute(QString::fromLatin1(c.start), QString::fromLatin1(c.end), &c.shift,
                                                   c.options);
        ASSERT_TRUE(f);
        EXPECT_DOUBLE_EQ(f->days, c.hours);
        EXPECT_EQ(f->row, QString::fromLatin1(c.row));
    }
}

TEST(FlexibleLeaveHours, FixedShiftsCountHoursByTheLeaveTables)
{
    check({
        // A: noon rest, crossing midnight.
        {"0800", "1700", kCrossing, 8, "A3a"},
        {"1800", "2000", kCrossing, 0, "A1"},
        {"0300", "0400", kCrossing, 0, "A2"},
        {"0700", "1000", kCrossing, 2, "A3e"},
        {"0900", "1300", kCrossing, 3, "A4d"},
        {"1300", "1700", kCrossing, 4, "A5c"},
        {"1200", "1300", kCrossing, 0, "A5d"},
        {"1400", "1600", kCrossing, 2, "A6c"},
        // B: noon rest, one day.
        {"0800", "1700", kSameDay, 8, "B2a"},
        {"1210", "1250", kSameDay, 0, "B4c"},
        {"0900", "1100", kSameDay, 2, "B3c"},
        {"1000", "1500", kSameDay, 4, "B3b"},
        {"1300", "1700", kSameDay, 4, "B4a"},
        {"1400", "1600", kSameDay, 2, "B5b"},
        {"0700", "1000", kSameDay, 2, "B2c"},
        {"0600", "0700", kSameDay, 0, "B2c"}, // ends before the start: not 23 hours
        {"1800", "2000", kSameDay, 0, "B1"},
        // C: noon rest, the leave past midnight.
        {"1600", "0100", kEvening, 8, "C2a"},
        {"1800", "0000", kEvening, 5, "C3b"},
        {"2200", "0100", kEvening, 3, "C5a"},
        {"0200", "0100", kEvening, 0, "C1"},
        // D serves a no-noon-rest day that does not cross midnight.
        {"0300", "0900", kNoRest, 0, "D2"}, // the leave rule's E would give 1
        {"0800", "1600", kNoRest, 8, "D3a"},
        {"0600", "1000", kNoRest, 2, "D3c"},
        {"0600", "0700", kNoRest, 0, "D3c"},
        {"0900", "1200", kNoRest, 3, "D4c"},
        {"1700", "1800", kNoRest, 0, "D1"},
        // E serves one that crosses it.
        {"0300", "0900", kMorning, 1, "E2b"},
        {"0700", "1300", kMorning, 4, "E2a"},
        {"0900", "1300", kMorning, 3, "E3a"},
        {"0900", "1000", kMorning, 1, "E3b"},
        {"1300", "1400", kMorning, 0, "E1"},
        // F: no noon rest, past midnight.
        {"2200", "0600", kNight, 8, "F3a"},
        {"2300", "0300", kNight, 4, "F3b"},
        {"2100", "0500", kNight, 7, "F2b"},
        {"1000", "0900", kNight, 0, "F2"},
    });
}

TEST(FlexibleLeaveHours, HoursAreNeitherCappedNorRefusedForADayOfNoHours)
{
    shifts::ShiftRecord shortDay = kSameDay;
    shortDay.worktime = 4;
    shifts::ShiftRecord noHours = kSameDay;
    noHours.worktime = 0;
    check({
        {"0800", "1700", shortDay, 8, "B2a"},
        {"0900", "1100", noHours, 2, "B3c"},
    });
}

TEST(FlexibleLeaveHours, AFlexibleShiftIsChargedFromItsLatestStart)
{
    shifts::ShiftRecord noLatest = flexible();
    noLatest.untime.clear();
    check({
        // 2:11 '0': the day is W + R long; a late start leaves W + R - UH = 7.
        {"0900", "1800", flexible(), 8, "flex8"}, // 9 hours, capped at W
        {"0900", "1100", flexible(), 2, "flex8"},
        {"1000", "1500", flexible(), 5, "flex8"}, // at the latest start: not late
        {"1030", "1800", flexible(), 7, "flex10"},
        {"1100", "1500", flexible(), 4, "flex9"},
        // Other values: the day is W long; a late start leaves W - UH = 6; the rest comes out of a
        // leave spanning it.
        {"0900", "1800", flexible(), 8, "flex8", kRestTakenOut},
        {"1030", "1800", flexible(), 5, "flex10", kRestTakenOut},
        {"1100", "1500", flexible(), 3, "flex9", kRestTakenOut},
        {"1230", "1800", flexible(), 5.5, "flex9", kRestTakenOut}, // starts in the rest: does not span it
        {"1100", "1500", noLatest, 3, "flex8", kRestTakenOut},     // no latest start: never late
    });
}

TEST(FlexibleLeaveHours, TheDaysFirstLineFillsTheRowAgainstTheDaysOwnTimes)
{
    punches::LeaveLine line;
    line.sttime = u"0800"_qs;
    line.endtime = u"1700"_qs;
    line.srtype = u"事假"_qs;
    line.srnote = u"看病"_qs;
    DailyReportRow row;
    row.wsttime = u"0900"_qs; // the schedule row's own start
    row.wendtime = u"1700"_qs;
    fillFlexibleLeave(row, kSameDay, &line, false, 2);
    EXPECT_DOUBLE_EQ(row.ssrday, 7);
    EXPECT_EQ(row.ssttime, u"0800"_qs);
    EXPECT_EQ(row.sendtime, u"1700"_qs);
    EXPECT_EQ(row.srnote, u"看病"_qs);
    EXPECT_EQ(row.srtype, u"事假"_qs);

    // One time only: copied, no hours, no type.
    line.endtime.clear();
    fillFlexibleLeave(row, kSameDay, &line, false, 2);
    EXPECT_EQ(row.ssttime, u"0800"_qs);
    EXPECT_TRUE(row.sendtime.isEmpty());
    EXPECT_EQ(row.ssrday, 0);
    EXPECT_TRUE(row.srtype.isEmpty());

    fillFlexibleLeave(row, kSameDay, nullptr, false, 2);
    EXPECT_TRUE(row.ssttime.isEmpty());
    EXPECT_TRUE(row.srnote.isEmpty());
    EXPECT_EQ(row.ssrday, 0);
}

} // namespace
} // namespace deruriro::reports
