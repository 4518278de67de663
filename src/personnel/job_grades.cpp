/*
 * Checks the job-grade grid for a repeated code and, when there is none, rebuilds the buffer from
 * its shown rows for the save. The check just reads, and it runs before the rebuild, so a repeat
 * leaves the grid untouched. The code found goes back as a value, which repeatedJobCodeMessage can
 * put into words; an error means that the rebuild failed.
 */
#include "personnel/job_grades.h"

#include "personnel/buffer_rows.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace deruriro::personnel {

std::optional<QString> repeatedJobCode(const db::RowSet& grades)
{
    const int code = grades.fieldIndex("jobno");
    // Row positions are sorted instead of the rows, which leaves the grid's own order alone.
    std::vector<int> order(size_t(grades.rowCount()));
    std::iota(order.begin(), order.end(), 0);
    const auto codeAt = [&](int row) { return grades.valueAt(row, code).toText(); };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return text::compareBig5(codeAt(a), codeAt(b)) < 0; });
    // Sorted, a code that repeats stands right after its first row.
    for (size_t i = 1; i < order.size(); ++i)
        if (text::compareBig5(codeAt(order[i - 1]), codeAt(order[i])) == 0)
            return codeAt(order[i]);
    return std::nullopt;
}

core::Message repeatedJobCodeMessage(const QString& code)
{
    return {core::MessageKind::Information, QCoreApplication::translate("personnel::job_grades", "職等代號已重複%1")
                                                .arg(text::trimRight(text::padToWidth(code, 10)))};
}

db::Result<std::optional<QString>> prepareJobGradeSave(db::RowSet& grades)
{
    if (std::optional<QString> repeated = repeatedJobCode(grades))
        return repeated;
    if (db::Status s = replaceRows(grades, shownRows(grades)); !s)
        return s.error();
    return std::optional<QString>();
}

} // namespace deruriro::personnel
