// The searches of the attendance windows: the name of an employee, and the lines the search dialog
// finds, put into a work table of the run that its browse list shows and that goes when the dialog
// closes. Every value reaches a query as a bound parameter.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QString>

namespace deruriro::daily {

// Every attendance line dated from `from` to `to`, both included (none when `from` is later), and,
// when `salesno` is not blank, of that employee, with the employee's name (blank for a number no
// employee has), in order of document number, then line number. They are written into the new
// work table `table` of the run's work container: every field of the lines and `salesname`.
db::Status searchLines(db::Database& db, const QString& table, const QDate& from, const QDate& to,
                       const QString& salesno);

} // namespace deruriro::daily
