// The company holiday calendar's two windows without a widget: the month key `holdfmt` answers and
// the work table `pdhold` prints (every field of the HOLITEM rows of the month range, by month, each
// with its month's working days, blank for a month without a HOLIDAY row).
#pragma once
#include "framework/search_answer.h"
#include "output/output_services.h"

#include <QString>

namespace deruriro::unreached {

inline const QString kHolidayListLayout = u"rpdhold"_qs;
inline constexpr int kMonthKeyWidth = 6;

// `cHmonth` after `holdfmt`: the month typed (padded to 6), "NOSHOW" after the quit, the value
// handed in when the box was left blank.
QString holidayMonthText(const framework::SearchAnswer& answer, const QString& handedIn);

// Makes `table` in the work container: HOLITEM's fields, then `hwkday` as text (the month's working
// days; blank without a HOLIDAY row), the rows from `from` to `to` (each cut to 6) by month, a month's
// lines in entry order. The rows made.
db::Result<int> buildHolidayList(db::Database& db, const QString& table, const QString& from, const QString& to);

struct HolidayPrintRun {
    int mode = 2;
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// One output over the list; a range without holidays is output too, over no rows.
db::Status printHolidayList(const output::OutputContext& context, const QString& from, const QString& to,
                            const HolidayPrintRun& run);

} // namespace deruriro::unreached
