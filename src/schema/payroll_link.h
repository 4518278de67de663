// The personnel database of the payroll application in place of the program's own: while setting
// 1:292 links them, RZ is the container in the payroll data folder. Only SQLite files can be linked
// so: a database server's transactions cannot take in a folder of files.
#pragma once
#include "platform/db/database.h"

#include <QString>

namespace deruriro::schema {

// Why a database server cannot link the payroll folder, in both languages.
db::Error payrollLinkOnServer();

// RZ attached from `payrollFolder` in place of the one attached now. A missing container there, a
// server, or a failed attach is an error, and the RZ attached before stays.
db::Status attachPayrollPersonnel(db::Database& db, const QString& payrollFolder);

} // namespace deruriro::schema
