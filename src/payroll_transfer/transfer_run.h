// The transfer run: a period of attendance handed to the payroll database. Every punching employee
// of the range who is not on unpaid leave gets a day row for each day of the period he is in
// service (settled from the records read once), a total row with a transfer number of its own and
// additions to his running totals; the period's lines of punching employees are marked so that none
// is paid twice. Every refusal comes before a number is taken; the save is all or nothing across
// both containers. The leave-only transfer plans its rows from the leave lines alone and shares
// the checks, the numbers and the save. The run keeps nothing between runs.
#pragma once
#include "core/messages.h"
#include "payroll_transfer/payroll_save.h"
#include "payroll_transfer/settlement_options.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::payroll_transfer {

struct TransferRequest {
    QDate from, to; // the period; both are needed
    QString employeeFrom, employeeTo;
    QDate transferDate; // written on every row of the run
    bool leaveOnly = false; // the leave-only transfer runs instead
    QDate today;            // the working date: the leave-only transfer's rows carry it, not the transfer date
};

struct TransferOptions {
    SettlementOptions settlement;
    QChar prefix = u' ';        // 1:260, of the transfer numbers
    bool payrollLinked = false; // 1:292 '1': RZ is the payroll application's own database
};

enum class TransferOutcome {
    Saved,
    BlankPeriod,
    LinkedOnServer,     // the payroll link with the data on a database server
    ReadFailed,
    AlreadyTransferred, // a line of the range is marked, when read or again inside the save
    NothingInRange,     // no line and no employee; for the leave-only transfer no leave line
    BadValue,           // a day the settlement refuses, or a value a payroll field cannot hold
    NoNumbers,
    SaveFailed,
};

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::SaveFailed;
    core::Message message;       // what the box shows
    QString detail;              // what the database said, for a failed read, take or save
    std::vector<QString> numbers; // taken for the run, used up whatever the save did
};

// What a run writes, made from one read of the tables before anything is taken or written.
struct TransferPlan {
    std::vector<EmployeeTransfer> employees; // by employee number
    LineMarks marks;                         // the period's lines of punching employees in the range
    bool leaveOnly = false;                  // the leave lines are marked, not the attendance lines
};

struct PlannedTransfer {
    std::optional<TransferPlan> plan;
    TransferResult stop; // when there is no plan
};

// Steps up to the settled rows and their checks; writes nothing. With the box ticked, the leave-only
// transfer: one day row per employee, day and leave name of the range's leave lines (approved ones
// only with 1:245 '1'), whatever the employee's flags and dates, dated the working date.
PlannedTransfer planTransfer(db::Database& db, const TransferRequest& request, const TransferOptions& options);
// The numbers, then the save.
TransferResult saveTransfer(db::Database& db, core::MessageService& messages, const TransferOptions& options,
                            const TransferPlan& plan);
// The whole run; its message is shown.
TransferResult runTransfer(db::Database& db, core::MessageService& messages, const TransferRequest& request,
                           const TransferOptions& options);

} // namespace deruriro::payroll_transfer
