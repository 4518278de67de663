// "帶人才": one job applicant taken over into the employee being added or edited. The applicant's
// personal fields go into the employee record and the applicant's previous-employment, family and
// training lines replace the employee's, field by field of the same name, keeping the applicant's
// line numbers and dates; the employee number of the new lines stays blank until the save stamps
// it. Everything happens in the screen's buffers, so undo brings the employee back as it was.
#pragma once
#include "platform/db/database.h"
#include "platform/db/row_set.h"

#include <QStringList>

namespace deruriro::personnel {

// The employee screen's views the copy writes into.
struct EmployeeBuffers {
    db::RowSet& employee;   // SALES_V, on the employee being edited
    db::RowSet& employment; // SACOM_V
    db::RowSet& family;     // SAFAM_V
    db::RowSet& training;   // SATRAN_V
};

// The 48 fields of INTVIEW copied into the same-named employee fields.
const QStringList& applicantFields();

// The copy asks first when the employee already has previous-employment lines: the first line
// shown is numbered other than 0.
bool copyAsksFirst(const db::RowSet& employment);

enum class ApplicantCopy {
    Copied,
    NotFound, // no INTVIEW row of that number (removed since it was chosen): nothing is changed
};

db::Result<ApplicantCopy> copyApplicant(db::Database& db, const QString& tradeno, const EmployeeBuffers& into);

} // namespace deruriro::personnel
