// The rows of the small code tables of the personnel database (departments, job grades, shifts,
// banks) as a list input offers them: each row's code and the texts shown beside it, in the code's
// Big5 order and then entry order, trailing blanks dropped. One read per list.
#pragma once
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace deruriro::personnel {

struct CodeRow {
    QString code;
    QStringList texts;
};

// `codeField` and `textFields` of every row of the RZ table `table`.
db::Result<std::vector<CodeRow>> codeRows(db::Database& db, const QString& table, const QString& codeField,
                                          const QStringList& textFields);

// The departments: `deptno` with `deptname`.
db::Result<std::vector<CodeRow>> departmentRows(db::Database& db);

} // namespace deruriro::personnel
