// `getidno`'s search: an employee found by ID number or by part of the Chinese or the English name.
// The first box holding more than blanks decides (ID number, Chinese name, English name); an ID
// number matches only whole (its 10 characters), a name part anywhere in the name. Employees who
// have left are found like any other.
#pragma once
#include "framework/search_answer.h"
#include "personnel/employee_selection.h"

#include <QString>

namespace deruriro::unreached {

struct EmployeeLookupBoxes {
    QString idno;
    QString salesname;
    QString esalesname;
};

enum class EmployeeLookupBy { Nothing, IdNumber, ChineseName, EnglishName };

struct EmployeeLookup {
    EmployeeLookupBy by = EmployeeLookupBy::Nothing;
    // By ID number in number order; by a name part in the order of that name, equal names by number.
    personnel::EmployeeRows found;
};

db::Result<EmployeeLookup> lookUpEmployees(db::Database& db, const EmployeeLookupBoxes& boxes);

// What the search answers without a list: an ID number's first employee, a name part's only one;
// nothing found for none; nullopt when a name part found several, for the list to choose.
std::optional<framework::SearchAnswer> lookupAnswer(const EmployeeLookup& lookup);

// The employees found as the work table of `lookidno` (salesno, salesname, esalesname, idno,
// startdate), in their order.
db::Status storeLookupRows(db::Database& db, const QString& table, const EmployeeLookup& lookup);

// `cSalesno` after the dialog: the number chosen (padded to 10), ten blanks after a quit (the
// dialog's or the list's), and the value handed in when nothing was found.
QString employeeLookupText(const framework::SearchAnswer& answer, const QString& handedIn);

} // namespace deruriro::unreached
