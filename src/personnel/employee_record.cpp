#include "personnel/employee_record.h"

#include "platform/text/big5_width.h"

namespace deruriro::personnel {

EmployeeDirectory::EmployeeDirectory(std::vector<EmployeeRecord> rows) : rows_(std::move(rows))
{
    // QHash::insert replaces, so walk backwards to let the first row in entry order win.
    for (qsizetype i = qsizetype(rows_.size()) - 1; i >= 0; --i)
        byNumber_.insert(text::trimRight(rows_[size_t(i)].salesno), i);
}

const EmployeeRecord* EmployeeDirectory::find(QStringView salesno) const
{
    const auto it = byNumber_.constFind(text::trimRight(salesno));
    return it == byNumber_.constEnd() ? nullptr : &rows_[size_t(*it)];
}

} // namespace deruriro::personnel
