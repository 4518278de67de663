// The leave type list: the nine fixed names, then the custom types of set 3 that are switched on
// and named, in their order.
#include "core/leave_types.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <tuple>

namespace deruriro::core {
namespace {

// The settings of a company whose strings were brought to form (set 3 never saved reads '0'), with
// the given positions of set 3 written.
Settings settingsWith(std::initializer_list<std::tuple<int, int, const char*>> marks)
{
    Settings s;
    s.bringMarksToForm();
    for (const auto& [position, width, value] : marks)
        EXPECT_EQ(s.setMark(u"3", position, width, QString::fromUtf8(value)), MarkWrite::Written);
    return s;
}

TEST(LeaveTypeList, FixedNamesThenTheSwitchedOnCustomTypesInTheirOrder)
{
    const QStringList fixed = u"病假,事假,特休,補休,喪假,公傷假,公假,婚假,產假"_qs.split(u',');
    EXPECT_EQ(fixedLeaveTypes(), fixed);

    const struct {
        const char* what;
        Settings settings;
        QStringList custom;
    } cases[] = {
        {"never saved: every name \"000000\", every switch '0'", settingsWith({}), {}},
        {"types 1 and 3 in use, 2 not",
         settingsWith({{1, 6, "家庭"}, {7, 1, "1"}, {8, 6, "生理"}, {14, 1, "0"}, {15, 6, "颱風"}, {21, 1, "1"}}),
         {"家庭", "颱風"}},
        {"type 6 with leading blanks", settingsWith({{36, 6, "  防疫"}, {42, 1, "1"}}), {"防疫"}},
        {"\"000000\" and a blank name switched on are not offered",
         settingsWith({{8, 6, "000000"}, {14, 1, "1"}, {22, 6, ""}, {28, 1, "1"}}), {}},
        {"a fixed name repeated", settingsWith({{36, 6, " 病假"}, {42, 1, "1"}}), {"病假"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leaveTypeList(c.settings), fixed + c.custom) << c.what;
        EXPECT_EQ(leaveTypeList(customLeaveTypesFrom(c.settings)), fixed + c.custom) << c.what;
    }
}

} // namespace
} // namespace deruriro::core
