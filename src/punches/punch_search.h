// The searches of the punch record windows: the documents of an import period, or the punch lines
// of a punch period, employee range and card, put into a work table of the run that a browse list
// shows and that goes when the dialog closes. Every value reaches a query as a bound parameter.
#pragma once
#include "platform/db/database.h"

#include <QDate>
#include <QString>

namespace deruriro::punches {

struct PunchSearch {
    QDate from, to;   // both included; none when from is later
    bool lines = false; // "查詢明細": the lines by punch date, else the headers by document date
    QString employeeFrom, employeeTo; // the lines only, text order, both included
    QString card;     // the lines only; blank: every card
};

// Writes what the search finds into the new work table `table`: the headers (every field of
// BRCARD) by document date, or the lines (every field of BRCITEM, `salesname` the employee's
// current name, blank for a number no employee has) by number, punch date and employee.
db::Status searchPunchDocuments(db::Database& db, const QString& table, const PunchSearch& search);

} // namespace deruriro::punches
