// The list of leave still waiting for its approvers: every leave document whose first leave day lies
// in the period (both ends included) and that is not approved, employees not on file too, by
// number, with the employee's name; printed through the run's output road over a work table that is
// dropped again whatever the output did.
#pragma once
#include "output/output_services.h"

#include <QDate>

namespace deruriro::approvals {

inline constexpr auto kUnapprovedLeaveLayout = "rpdnckrest";

// Every field of SREST in table order, then `salesname` C(20).
std::vector<db::FieldDef> unapprovedLeaveColumns(db::Database& db);

// The rows of the list, in unapprovedLeaveColumns' order; a first date after the last selects none.
db::Result<std::vector<std::vector<db::Value>>> unapprovedLeaveRows(db::Database& db, const QDate& from,
                                                                  const QDate& to);

struct ListRun {
    int mode = 0;
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// Prints the list, with `cDaydec` the day decimals (1:273). No row: "S無未核準請假單" and no
// output. An error only when the rows cannot be read or the work table made.
db::Status printUnapprovedLeave(const output::OutputContext& context, const QDate& from, const QDate& to,
                                const ListRun& run);

} // namespace deruriro::approvals
