/*
 * Tidies a document's lines in three passes over the view: delete the empty ones, work out the new
 * numbers from a copy of the present ones, then write the lines that differ. The new numbers are
 * complete before the first write, so no write can influence the ordering. The results of the
 * single deletions and writes are discarded, and the caller gets no status.
 */
#include "core/document_lines.h"

#include "platform/text/big5_width.h"

#include <algorithm>
#include <numeric>

namespace deruriro::core {
namespace {

// A number for a field of either numeric kind.
db::Value numberFor(const db::RowSet& rows, int field, double v)
{
    return rows.fields().at(size_t(field)).field.type == db::FieldType::Integer ? db::Value::integer(qint32(v))
                                                                               : db::Value::numeric(v);
}

} // namespace

void dropAndNumberLines(db::RowSet& lines, const char* numberField, const QString& number)
{
    const int lineField = lines.fieldIndex("line_no");
    const int salesField = lines.fieldIndex("salesno");
    const int documentField = lines.fieldIndex(numberField);
    // Runs from the last row to the first, so a deletion does not shift the rows still to be
    // visited.
    for (int p = lines.rowCount() - 1; p >= 0; --p) {
        if (lines.valueAt(p, lineField).toNumber() != 0
            && !text::trimBlanks(lines.valueAt(p, salesField).toText()).isEmpty())
            continue;
        lines.goTo(p);
        (void)lines.deleteRow();
    }
    const int count = lines.rowCount();
    std::vector<double> present(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p)
        present[size_t(p)] = lines.valueAt(p, lineField).toNumber();
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions, not rows. Present numbers 5, 2, 2 give the order 1, 2, 0, and so the new
    // numbers 3, 1, 2; stability keeps the two equal lines in their standing order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return present[size_t(a)] < present[size_t(b)]; });
    std::vector<double> renumbered(order.size());
    for (size_t rank = 0; rank < order.size(); ++rank)
        renumbered[size_t(order[rank])] = double(rank + 1);
    // Compared without trailing blanks, so a padded number does not make every line look changed.
    const QString stored = text::trimRight(number);
    for (int p = 0; p < count; ++p) {
        if (lines.valueAt(p, documentField).toText() == stored && present[size_t(p)] == renumbered[size_t(p)])
            continue;
        lines.goTo(p);
        (void)lines.setValue(documentField, db::Value::character(number));
        (void)lines.setValue(lineField, numberFor(lines, lineField, renumbered[size_t(p)]));
    }
    lines.top();
}

} // namespace deruriro::core
