// Finding overtime applications: the search dialog's three criteria (a number, an employee, a
// department), which exclude each other, and what each finds; the lines found and the list of every
// application for the browse list, each written into a work table of the run with the employee's
// name beside the number (the first employee stored under it; none when he is missing). Every value
// is bound; no text of the person reaches a statement.
#pragma once
#include "platform/db/data_session.h"

#include <QString>

namespace deruriro::approvals {

struct OvertimeCriteria {
    QString number;  // an application number
    QString salesno; // an employee
    QString deptno;  // a department
};

// Which criteria take typing: the one that holds text switches the other two off; with all empty
// all three are on again.
struct CriteriaInputs {
    bool number = true;
    bool employee = true;
    bool department = true;
};
CriteriaInputs criteriaInputs(const OvertimeCriteria& criteria);

// What a confirmed search does: a number answers at once; an employee or a department lists the
// lines found; nothing typed is taken as a cancel, and the screen stays where it was.
enum class SearchStep { AnswerNumber, ListLines, Cancel };
SearchStep searchStep(const OvertimeCriteria& criteria);

// The lines of the employee, or (the employee blank) the lines whose application names the
// department, ordered by application number, into the work table `table`: every OVERITEM field and
// `salesname`, a row per line, so an application shows once for each of its lines found.
db::Result<db::RowSet*> findOvertimeLines(db::DataSession& session, const QString& table,
                                          const OvertimeCriteria& criteria);

// Every application in entry order, every OVERWORK field and `salesname`, into the work table
// `table`, for the browse list.
db::Result<db::RowSet*> buildOvertimeBrowseList(db::DataSession& session, const QString& table);

} // namespace deruriro::approvals
