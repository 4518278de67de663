// The daily at-work list `pdayio` without its screen: the attendance lines of one day of the
// employees who punch the clock, by the department stored on the line, with the employee's name and
// job title; under 1:319 '1' each line carries its employee's days of four leave types over the
// calendar year of the day, every approval state and later days included. Output with the
// department record linked to the rows.
#pragma once
#include "output/output_services.h"
#include "reports/day_status_list.h"

namespace deruriro::reports {

inline constexpr auto kDayWorkScreen = "pdayio";

// The leave types summed under 1:319 '1', into `sday`, `eday`, `spdayt` and `dother2`.
inline const QStringList kYearLeaveTypes = {u"病假"_qs, u"事假"_qs, u"特休"_qs, u"補休"_qs};

// The rows as they are output (nothing for a blank day). An error when a table cannot be read.
db::Result<ListingTable> buildDayWorkList(db::Database& db, const DayListRequest& request, bool yearLeave);

// The layout by print mode and 1:319: '0' the plain ones, any other value the year ones.
QString dayWorkLayout(DayListMode mode, QChar yearLeaveMark);

// The run: "S日期不可為空白!!!" for a blank day, "S無此期間資料!!" when no line is selected, and
// then nothing is output.
db::Status printDayWorkList(const output::OutputContext& context, const DayListRequest& request,
                            const ListingOutput& output);

} // namespace deruriro::reports
