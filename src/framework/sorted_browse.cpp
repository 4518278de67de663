/*
 * Sorts the row positions of a row set by a text key and finds typed text among the sorted keys.
 * sort() comes before the lookups and must run again after the rows change, since it keeps copies
 * of the keys. find() depends on sort() using the same Big5 comparison.
 */
#include "framework/sorted_browse.h"

#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <algorithm>
#include <numeric>

namespace deruriro::framework {

SortKey textKey(const QString& field)
{
    return [field](const db::RowSet& rows, int position) {
        const int f = rows.fieldIndex(field);
        // An unknown field gives every row an empty key, so the stable sort leaves the rows in the
        // caller's order.
        return f < 0 ? QString() : rows.valueAt(position, f).toText();
    };
}

SortKey dateTextKey(const QString& field, core::DateFormat format)
{
    return [field, format](const db::RowSet& rows, int position) {
        const int f = rows.fieldIndex(field);
        return f < 0 ? QString() : core::formatDate(rows.valueAt(position, f).toDate(), format);
    };
}

void SortedRows::sort(const db::RowSet& rows, const SortKey& key)
{
    const int count = rows.rowCount();
    std::vector<QString> keys(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p)
        keys[size_t(p)] = key ? key(rows, p) : QString();
    positions_.resize(size_t(count));
    std::iota(positions_.begin(), positions_.end(), 0);
    std::stable_sort(positions_.begin(), positions_.end(),
                     [&keys](int a, int b) { return text::compareBig5(keys[size_t(a)], keys[size_t(b)]) < 0; });
    keys_.resize(size_t(count));
    // Puts the keys in shown order; each position occurs once, so no key is moved twice.
    for (size_t i = 0; i < positions_.size(); ++i)
        keys_[i] = std::move(keys[size_t(positions_[i])]);
}

int SortedRows::find(QStringView typed) const
{
    const QString text = text::trimBlanks(typed);
    if (text.isEmpty())
        return 0;
    // With keys A, C, E a typed D gives row 2.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), text,
                                     [](const QString& k, const QString& t) { return text::compareBig5(k, t) < 0; });
    return int(at - keys_.begin());
}

} // namespace deruriro::framework
