/*
 * Checks how the stored marks of the settings turn into the SettlementOptions of a run. Each test
 * writes marks through settingsWith, converts the settings and reads the switches, once with the
 * second choices, once with the starting filler and once with overtime sources that are not known.
 */
#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "payroll_transfer/options_from_settings.h"

#include <gtest/gtest.h>

namespace deruriro::payroll_transfer {
namespace {

using core::Mark;

core::Settings settingsWith(std::initializer_list<std::pair<Mark, const char*>> marks)
{
    core::Settings s;
    // Comes before the marks are set; a mark not listed by the caller keeps the filler this start
    // gives it.
    s.bringMarksToForm();
    // A refused value fails right here and not later as a puzzling switch. It has to be EXPECT,
    // since ASSERT cannot be used in a function that returns a value.
    for (const auto& [mark, value] : marks)
        EXPECT_EQ(s.setMark(mark, QString::fromUtf8(value)), core::MarkWrite::Written);
    return s;
}

TEST(SettlementOptions, EachSettingReachesItsSwitch)
{
    const core::Settings s = settingsWith({
        {Mark::DayDecimals, "3"},         {Mark::HourDecimals, "1"},        {Mark::ShiftMode, "1"},
        {Mark::DateFormat, "2"},          {Mark::LeaveApprovedOnly, "1"},   {Mark::OutsideApprovedOnly, "1"},
        {Mark::TypedComputedColumns, "1"}, {Mark::TimesFromSchedule, "1"},  {Mark::CompLeaveField, "1"},
        {Mark::AbsenceField, "1"},        {Mark::LateBeyondCap, "1"},       {Mark::LateEarlyToPayroll, "1"},
        {Mark::LateEarlyReduceDays, "1"}, {Mark::OvertimeApproval, "2"},    {Mark::OvertimeClass1Hours, "3"},
        {Mark::OvertimeClass2Hours, "12"}, {Mark::CustomLeave2Name, "育嬰"}, {Mark::CustomLeave2InUse, "0"},
    });
    const SettlementOptions o = settlementOptionsFrom(s);
    EXPECT_EQ(o.fraction.dayDecimals, 3);
    EXPECT_EQ(o.fraction.hourDecimals, 1);
    // Some switches run against their mark: "1" turns multiShift, recheckRestDay,
    // beyondCapIsAbsence and lateEarlyReduceDays off, and "0" turns them on in the next test.
    EXPECT_FALSE(o.schedule.multiShift);
    EXPECT_EQ(o.schedule.dateFormat, core::DateFormat::YearMonthDay);
    EXPECT_TRUE(o.approvedLeaveOnly);
    EXPECT_TRUE(o.approvedOutsideOnly);
    EXPECT_FALSE(o.recheckRestDay);
    EXPECT_TRUE(o.referenceFromDay);
    EXPECT_EQ(o.compLeaveField, OtherField::Other2);
    EXPECT_EQ(o.absenceField, OtherField::Other2);
    EXPECT_FALSE(o.beyondCapIsAbsence);
    EXPECT_TRUE(o.lateEarlyAsMinutes);
    EXPECT_FALSE(o.lateEarlyReduceDays);
    EXPECT_EQ(o.overtimeSource, OvertimeSource::Smaller);
    EXPECT_EQ(o.firstTierMost, 3);
    EXPECT_EQ(o.secondTierWidth, 12);
    // Custom leave 2 sits at index 1. Its in-use mark is "0" and the name is passed on all the
    // same; it is trimmed because stored names may be padded.
    EXPECT_EQ(o.customLeave[1].name.trimmed(), "育嬰");
}

TEST(SettlementOptions, TheStartsFillerReadsAsTheFirstChoice)
{
    // Sets 2, 3 and 5 start as '0's; set 1 as blanks, so its positions are written here.
    const SettlementOptions o = settlementOptionsFrom(settingsWith({
        {Mark::ShiftMode, "0"}, {Mark::CompLeaveField, "0"}, {Mark::AbsenceField, "0"}, {Mark::LateBeyondCap, "0"},
        {Mark::LateEarlyToPayroll, "0"}, {Mark::OvertimeClass1Hours, "  "},
    }));
    EXPECT_TRUE(o.schedule.multiShift);
    EXPECT_FALSE(o.approvedLeaveOnly);
    EXPECT_FALSE(o.approvedOutsideOnly);
    EXPECT_TRUE(o.recheckRestDay);
    EXPECT_FALSE(o.referenceFromDay);
    EXPECT_EQ(o.compLeaveField, OtherField::Other1);
    EXPECT_EQ(o.absenceField, OtherField::Other1);
    EXPECT_TRUE(o.beyondCapIsAbsence);
    EXPECT_FALSE(o.lateEarlyAsMinutes);
    EXPECT_TRUE(o.lateEarlyReduceDays);
    EXPECT_EQ(o.overtimeSource, OvertimeSource::AttendanceLine);
    // Blank hours count as 0.
    EXPECT_EQ(o.firstTierMost, 0);
    for (const auto& custom : o.customLeave)
        EXPECT_TRUE(custom.name.isEmpty()); // "000000" is nobody's name
}

TEST(SettlementOptions, AnOvertimeSourceOtherThanTheThreeReadsAsTheAttendanceLine)
{
    // A digit past the known ones, a letter and a blank: none may be refused or taken for another
    // source.
    for (const char* value : {"3", "x", " "})
        EXPECT_EQ(settlementOptionsFrom(settingsWith({{Mark::OvertimeApproval, value}})).overtimeSource,
                  OvertimeSource::AttendanceLine)
            << value;
}

} // namespace
} // namespace deruriro::payroll_transfer
