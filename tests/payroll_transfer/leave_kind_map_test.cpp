/*
 * Pins how a leave name resolves to a LeaveKind and how the days of each kind land in a
 * PayrollDay. The first test looks names up in a map built over custom slots; the second sums days
 * in a LeaveDays and writes them out.
 */
#include "payroll_transfer/leave_kind_map.h"

#include <gtest/gtest.h>

namespace deruriro::payroll_transfer {
namespace {

TEST(LeaveKindMap, TheFirstMatchingRowDecides)
{
    core::CustomLeaveTypes custom;
    custom[0] = {"  ", u'1'};     // blank: matches nothing
    custom[1] = {"特休", u'1'};   // a fixed name comes first
    custom[2] = {"育嬰  ", u'0'}; // its switch is not read
    custom[5] = {"育嬰", u'1'};   // the earlier custom row wins
    const LeaveKindMap map(custom);
    const struct {
        const char* name;
        std::optional<LeaveKind> kind;
    } cases[] = {
        {"病假", LeaveKind::Sick},      {"事假", LeaveKind::Personal},   {"喪假", LeaveKind::Funeral},
        {"公傷假", LeaveKind::WorkInjury}, {"公假", LeaveKind::Official}, {"特休", LeaveKind::Annual},
        {"婚假", LeaveKind::Marriage},  {"產假", LeaveKind::Maternity},  {"補休", LeaveKind::CompLeave},
        {" 病假    ", LeaveKind::Sick}, {"育嬰", LeaveKind::Custom3},    {"", std::nullopt},
        {"病", std::nullopt},           {"病假單", std::nullopt},
    };
    // Blanks around a name are ignored, but part of a name or a longer one finds nothing. Index 2
    // answers Custom3, as the kinds count from 1.
    for (const auto& c : cases)
        EXPECT_EQ(map.kindOf(QString::fromUtf8(c.name)), c.kind) << c.name;
}

TEST(LeaveKindMap, DaysGoToTheirFieldsAndCompLeaveToItsCategory)
{
    LeaveDays leave;
    leave.add(LeaveKind::Sick, 0.1);
    leave.add(LeaveKind::Sick, 0.2); // summed as written: 0.3
    leave.add(LeaveKind::Maternity, 1);
    leave.add(LeaveKind::CompLeave, 0.5);
    leave.add(LeaveKind::Custom6, 0.25);
    // 0.3 + 1 + 0.5 + 0.25. Plain binary addition of 0.1 and 0.2 would already miss the exact 0.3
    // expected below.
    EXPECT_EQ(leave.total(), 2.05);

    PayrollDay day;
    leave.writeTo(day, OtherField::Other2);
    EXPECT_EQ(day.sday, 0.3);
    EXPECT_EQ(day.pday, 1);
    EXPECT_EQ(day.ud[5], 0.25);
    EXPECT_EQ(day.dother1, 0);
    EXPECT_EQ(day.dother2, 0.5);
}

} // namespace
} // namespace deruriro::payroll_transfer
