// The search of outside-work lines for the search dialog's browse list: the lines of an outside-date
// range, of one employee or of everyone, with the employee's name, written into a work table of the
// run. The name is the first employee stored under the number, blank when none is.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QString>

namespace deruriro::absence {

struct OutsideLineSearch {
    QDate from, to;  // outside dates, both included
    QString salesno; // blank: every employee
};

// Writes into the new work table `table` every field of OUTSITEM and `salesname`, ordered by
// document number, then line number. Every value reaches the statement as a bound parameter.
db::Status searchOutsideLines(db::Database& db, const QString& table, const OutsideLineSearch& search);

} // namespace deruriro::absence
