// Today's attendance status `pdayios` without its screen: one row per employee who punches the clock
// and has a schedule row in the ranges (several shifts a day: his first row of the day; one shift:
// his row of the earliest date, the first stored among equals), judged from the day's raw punches
// alone: the window before the shift's cut-off (after it for a shift crossing midnight; a punch at
// it in neither), the earliest punch of the window, and the late word past the grace minutes. Leave,
// rest days and the import's attendance day do not enter. Output with the employee and department
// records linked to the rows.
#pragma once
#include "output/output_services.h"
#include "reports/period_listings.h"

namespace deruriro::reports {

inline constexpr auto kDayStatusScreen = "pdayios";

enum class DayListMode {
    Once = 1,         // "一次列印"
    ByDepartment = 2, // "依部門列印"
};

struct DayListRequest {
    QString salesFrom, salesTo;
    QDate day; // the blank date: refused
    QString deptFrom, deptTo;
    DayListMode mode = DayListMode::Once;
};

// The status words, two blanks between the two characters.
inline const QString kLateWord = u"遲  到"_qs;
inline const QString kAbsentWord = u"缺  勤"_qs;
inline const QString kNoShiftWord = u"無班別資料"_qs;

// The rows as they are output (nothing for a blank day). An error when a table cannot be read.
db::Result<ListingTable> buildDayStatusList(db::Database& db, const DayListRequest& request,
                                            const shifts::ScheduleOptions& schedule);

// rpdayios, rpdayios1 by the print mode.
QString dayStatusLayout(DayListMode mode);

// The run: "S日期不可為空白!!!" for a blank day, "S無此日期資料!!" when nobody is listed, and then
// nothing is output; else `rpdayios` or `rpdayios1`.
db::Status printDayStatusList(const output::OutputContext& context, const DayListRequest& request,
                              const ListingOutput& output);

} // namespace deruriro::reports
