// The employee's five kinds of lines as the employee screen edits them: the pay items (SAITEM_V),
// previous employment (SACOM_V), family (SAFAM_V), training (SATRAN_V) and attachments (SADOC_V),
// in the order the save writes them after the employee row. Plain work on the buffered views: what
// a grid cell does as the cursor enters it, and the preparation before the save, which deletes only
// the lines it names and changes a line only where a value differs. The views write by row id, so
// lines sharing a declared key (two lines of one pay item, training lines without a course number,
// a copied line) are saved and removed each on its own.
#pragma once
#include "platform/db/row_set.h"

#include <QDate>
#include <QString>

#include <array>

namespace deruriro::personnel {

// The line views by the names the screen opens them under, in the save's order.
inline constexpr std::array<const char*, 5> kEmployeeLineViews = {"SAITEM_V", "SACOM_V", "SAFAM_V", "SATRAN_V",
                                                                  "SADOC_V"};

struct EmployeeLines {
    db::RowSet* items = nullptr; // SAITEM_V
    db::RowSet* employment = nullptr; // SACOM_V
    db::RowSet* family = nullptr; // SAFAM_V
    db::RowSet* training = nullptr; // SATRAN_V
    db::RowSet* documents = nullptr; // SADOC_V
};

// Whether a save has anything of the clerk's to store: the record or one of its lines changed. The
// save's stamps and computed fields go only with such a change, so a save with nothing changed
// changes nothing stored.
bool recordChanged(const db::RowSet& header, const EmployeeLines& lines);

// Before the save, view by view in the save's order: the pay items with a blank code are deleted,
// the employment, family and attachment lines numbered 0, and the training lines numbered 0 without
// a course number; every line left gets the employee number and the record's date. Each view is
// left on its first line. A line whose values already are these is not touched.
db::Status prepareLinesForSave(const EmployeeLines& lines, const QString& salesno, const QDate& datadate);

// The cursor enters the "項次" cell of the line shown at `position`: a line numbered 0 takes the
// number of its row in the grid (from 1). True when it was numbered.
bool numberLineOnEntry(db::RowSet& lines, int position);

// The cursor enters the "項目代號" cell of the pay item shown at `position`: while its amount is 0
// it takes the default amount of its item in `sitem` (the pay items, SITEM); without an item, or
// with an amount already typed, nothing changes. True when the amount was set.
db::Result<bool> defaultAmountOnEntry(db::RowSet& items, int position, db::RowSet& sitem);

} // namespace deruriro::personnel
