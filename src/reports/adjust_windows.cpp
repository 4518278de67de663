/*
 * Describes, for each report screen, which printed layout its adjust window edits. Reports with
 * one layout name it directly; the others add option groups and a chooser that maps the chosen
 * option numbers to a layout. The choosers pass those numbers through chosenIn and then cast them
 * to the report's own enum or use them as an index. adjustWindows() gathers the definitions in one
 * list.
 */
#include "reports/adjust_windows.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "personnel/adjust_windows.h"
#include "reports/daily_report_print.h"
#include "reports/day_status_list.h"
#include "reports/day_work_list.h"
#include "reports/employee_attendance_print.h"
#include "reports/flexible_report_print.h"
#include "reports/month_crosstab.h"
#include "reports/overtime_report.h"
#include "reports/period_listings.h"

#include <algorithm>

namespace deruriro::reports {
namespace {

using framework::AdjustLayoutGroup;
using framework::AdjustWindowDef;

const QString kModeCaption = u"列印方式："_qs;
const QString kOnce = u"一次列印"_qs;
const QString kByDepartment = u"依部門列印"_qs;
const QString kByGroup = u"編組列印"_qs;

// The option chosen in group `index`, held to the group's options (a window shows every group).
int chosenIn(const std::vector<int>& chosen, size_t index, int options)
{
    // A missing choice counts as 1 and the rest is clamped: with three options, 5 becomes 3 and 0
    // becomes 1. The casts and the array index in the choosers depend on this range.
    return std::clamp(index < chosen.size() ? chosen[index] : 1, 1, options);
}

AdjustWindowDef withGroups(const char* screen, std::vector<AdjustLayoutGroup> groups,
                           framework::AdjustLayoutChooser choose)
{
    // The layout name is left empty here because chooseLayout supplies it from the options.
    AdjustWindowDef def = personnel::reportAdjustWindow(screen, "");
    def.layoutGroups = std::move(groups);
    def.chooseLayout = std::move(choose);
    return def;
}

AdjustWindowDef dailyReportWindow()
{
    return withGroups(kDailyReportScreen,
                      {{kModeCaption, {kOnce, kByDepartment, kByGroup}, 1},
                       {u"排列方式："_qs, {u"日期+人員"_qs, u"人員+日期"_qs}, 1}},
                      [](const std::vector<int>& chosen, const core::Settings&) {
                          // The number is cast straight to the enum, so the captions above must
                          // stay in the order of the enum's values.
                          auto mode = DailyPrintMode(chosenIn(chosen, 0, 3));
                          // The window edits the order's plain layout for the task-group mode,
                          // although the report prints that mode with rpdaywk2 in either order.
                          if (mode == DailyPrintMode::ByGroup)
                              mode = DailyPrintMode::Once;
                          return dailyReportLayout(mode, DailyOrder(chosenIn(chosen, 1, 2)));
                      });
}

AdjustWindowDef listingWindow(ListingKind kind, const QString& caption, const QString& groupOption, int start)
{
    return withGroups(listingTwin(kind).screen, {{caption, {kOnce, kByDepartment, groupOption}, start}},
                      [kind](const std::vector<int>& chosen, const core::Settings&) {
                          // Options count from 1 and the layouts from 0: option 3 reads
                          // layouts[2]. The cast to size_t is sound because chosenIn never gives
                          // less than 1.
                          return QString::fromLatin1(listingTwin(kind).layouts[size_t(chosenIn(chosen, 0, 3) - 1)]);
                      });
}

} // namespace

const std::vector<AdjustWindowDef>& adjustWindows()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<AdjustWindowDef> windows{
        personnel::reportAdjustWindow("pddi", "rpddi"),
        dailyReportWindow(),
        withGroups(kMonthCrossTabScreen, {{u"類別"_qs, {u"上半月"_qs, u"下半月"_qs}, 1}},
                   [](const std::vector<int>& chosen, const core::Settings&) {
                       return crossTabLayout(MonthHalf(chosenIn(chosen, 0, 2)));
                   }),
        withGroups(kOvertimeReportScreen, {{kModeCaption, {kOnce, kByDepartment}, 1}},
                   [](const std::vector<int>& chosen, const core::Settings&) {
                       return overtimeReportLayout(OvertimePrintMode(chosenIn(chosen, 0, 2)));
                   }),
        personnel::reportAdjustWindow(kEmployeeAttendanceScreen, "rpsalday"),
        listingWindow(ListingKind::Leave, u"列印方式"_qs, u"依編組列印"_qs, 3),
        listingWindow(ListingKind::Outside, kModeCaption, kByGroup, 1),
        withGroups(kDayWorkScreen, {{kModeCaption, {kOnce, kByDepartment}, 1}},
                   [](const std::vector<int>& chosen, const core::Settings& settings) {
                       // The mark is read from the settings whenever the chooser runs, so a later
                       // change of it counts although the list is built once.
                       return dayWorkLayout(DayListMode(chosenIn(chosen, 0, 2)),
                                            settings.character(core::Mark::DayListYearLeave));
                   }),
        withGroups(kDayStatusScreen, {{kModeCaption, {kOnce, kByDepartment}, 1}},
                   [](const std::vector<int>& chosen, const core::Settings&) {
                       return dayStatusLayout(DayListMode(chosenIn(chosen, 0, 2)));
                   }),
        withGroups(kFlexibleReportScreen, {{kModeCaption, {kOnce, kByDepartment, kByGroup}, 1}},
                   [](const std::vector<int>& chosen, const core::Settings&) {
                       // This window has no order group, so the order is fixed to DayEmployee and
                       // only the mode is chosen.
                       return flexibleReportLayout(DailyPrintMode(chosenIn(chosen, 0, 3)), DailyOrder::DayEmployee);
                   }),
    };
    return windows;
}

} // namespace deruriro::reports
