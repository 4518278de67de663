// The choosing side of a pick list: the key a row hands back, and the quick find that takes the
// list to what the user types. Both read the row set where it stands; nothing is copied.
#pragma once
#include "core/date_format.h"
#include "platform/db/row_set.h"

#include <QString>

#include <optional>

namespace deruriro::framework {

// What a cancelled pick answers at the script boundary; inside C++ a cancel is std::nullopt.
inline constexpr QStringView kNoShow = u"NOSHOW";

// The key a row hands back: the text of its field `field` as the list shows it (a date in the date
// format in force). Blank when there is no such row, so OK on an empty list answers a blank key.
QString pickKey(const db::RowSet& rows, int field, int position, core::DateFormat format);

// The answer a pick window's result stands for: nothing when it is "NOSHOW" (trailing blanks not
// counting) and no row was chosen, else the key.
std::optional<QString> pickAnswer(const QString& result, bool chosen);

// The column a list is sorted by: the first field of its view's order when the view shows it and it
// is a text field, and the direction. `field` is -1 when the list has no such order.
struct SortedColumn {
    int field = -1;
    bool descending = false;
};
SortedColumn sortedColumn(const db::RowSet& rows, const db::ViewDef* view);

// Quick find: the row that typing `typed` in the column of `field` goes to, or -1 for none.
// - In the column the list is sorted by: the first row whose value is not below the typed text in
//   the list's order (Big5 order, trailing blanks not counting; "not above" for a descending list),
//   found by halving the list, as the list itself starts at the first key not below the typed one.
// - In any other column: the first row from `from` on, going round to the top, whose text begins
//   with the typed text (letters of either case alike).
int quickFind(const db::RowSet& rows, int field, const QString& typed, int from, const SortedColumn& sorted,
              core::DateFormat format);

} // namespace deruriro::framework
