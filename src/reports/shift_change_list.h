// The period shift-change list `pddi` without its screen: the shift-change lines of the period and
// employee range in stored order, each with the employee's name and present department from the
// first SALES row of the number and the four times of the new shift from its first WITEM row (blank
// when the code is missing), of every document whatever its approval; output once with `rpddi`.
#pragma once
#include "output/output_services.h"
#include "reports/period_listings.h"

namespace deruriro::reports {

inline constexpr auto kShiftChangeScreen = "pddi";

struct ShiftChangeRequest {
    QDate from, to;
    QString salesFrom, salesTo;
    QString deptno; // blank: every department; else the present department must be this one
};

// The lines as they are output. An error when a table cannot be read.
db::Result<ListingTable> buildShiftChangeList(db::Database& db, const ShiftChangeRequest& request);

// The run. No line: "S無任何調班異動資料" and nothing is output.
db::Status printShiftChangeList(const output::OutputContext& context, const ShiftChangeRequest& request,
                                const ListingOutput& output);

} // namespace deruriro::reports
