// The order of a sorted browse list and its quick find: the caller's rows shown sorted by one key
// text per row, in Big5 order with equal keys in the caller's order, and the row a typed text goes
// to. The row set itself never moves or changes; only the keys and the order are kept.
#pragma once
#include "core/date_format.h"
#include "platform/db/row_set.h"

#include <QString>

#include <functional>
#include <vector>

namespace deruriro::framework {

// The text a row is sorted and found by, read from the row at a position of the row set.
using SortKey = std::function<QString(const db::RowSet& rows, int position)>;

// One entry of a browse list's sort choice: its caption, the column it marks and its key.
struct SortEntry {
    QString caption;
    QString field; // the view field whose column the entry marks
    SortKey key;
};

// The key of a text field: its value.
SortKey textKey(const QString& field);
// The key of a date field: its display text in `format`, so a month-first format sorts by month.
SortKey dateTextKey(const QString& field, core::DateFormat format);

class SortedRows {
public:
    // The rows of `rows` as they stand, sorted by `key`.
    void sort(const db::RowSet& rows, const SortKey& key);

    int size() const { return int(positions_.size()); }
    // The row set position shown at `row` (0-based).
    int position(int row) const { return positions_.at(size_t(row)); }
    const QString& key(int row) const { return keys_.at(size_t(row)); }

    // Quick find: the first row whose key is the text, blanks around it removed, or comes after it;
    // size() when every key comes before it (past the last row). A blank text gives the first row.
    int find(QStringView typed) const;

private:
    std::vector<int> positions_;
    std::vector<QString> keys_; // in shown order
};

} // namespace deruriro::framework
