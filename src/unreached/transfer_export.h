// The export of employee master data to the five transfer files: the employees whose record date
// and code lie in the ranges (and of the salary type, unless all are asked), and the pay-item,
// previous-employment, family and training lines whose own date and employee code lie in them,
// each file ordered by employee code. For one salary type a line is written only when its employee
// exists with that type, followed by the type; for all types every line is written as it is.
// A file that cannot be written stops the export naming it, and the files this run wrote are
// removed, so no set mixes two runs.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QStringList>

namespace deruriro::unreached {

inline constexpr int kAllSalaryTypes = 5;

struct TransferExport {
    QDate fromDate, toDate;
    QString fromCode, toCode; // each taken to its first 10 characters
    int salaryType = 1;       // 1 monthly, 2 daily, 3 hourly, 4 piece rate, 5 all
    QString path;             // the typed folder, joined to each name as it stands
};

// What the export screen's ranges are refilled with: the earliest and latest record date and the
// lowest and highest code of the employees (blank when there are none).
struct TransferSpans {
    QDate firstDate, lastDate;
    QString firstCode, lastCode;
};
db::Result<TransferSpans> transferSpans(db::Database& db);

// The tables the five files carry, in file order.
const QStringList& transferTables();

// The five targets written, B1 first.
db::Result<QStringList> exportTransferFiles(db::Database& db, const TransferExport& request);

} // namespace deruriro::unreached
