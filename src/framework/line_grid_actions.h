// The line grid's rules over the rows of its view: insert a blank row after the current one, delete
// the current row, copy it to the end, each keeping the line numbers consecutive; the blank row an
// editing state gives an empty grid and the one moving down past the last row adds; which columns
// take typing. All of it changes the view's buffer only: the screen's save writes the rows, its
// undo discards them. Rows are inserted and deleted in place (RowSet::insertRow, deleteRow), so a
// stored line keeps its identity and only what changed is written.
#pragma once
#include "core/settings.h"
#include "framework/button_captions.h"
#include "framework/record_states.h"
#include "platform/db/row_set.h"

namespace deruriro::framework {

// The three buttons beside the grid, in the order they stand.
enum class LineButton { Insert, Delete, Copy };
inline constexpr int kLineButtons = 3;
// Pictures and tool tips of both languages; the buttons have no caption.
const ButtonCaption& lineButtonCaption(LineButton button);

// The line-number field of a view: `line_no` when it is a number, else `no` when that is a number;
// -1 when it has neither (a view with a text `line_no` is never renumbered).
int lineNumberField(const db::RowSet& rows);

// Column mask `pbrowmark`: column n (from 1) is read-only while editing when character n is '0';
// any other character, or a column beyond the mask, leaves it writable. Outside the adding and
// editing states no column takes typing.
bool columnWritable(QStringView mask, int column, ScreenState state);

class LineGridActions {
public:
    // `settings` gives 1:26, whether a delete renumbers the lines.
    LineGridActions(db::RowSet& rows, const core::Settings& settings);

    db::RowSet& rows() const { return rows_; }

    // A blank row right after the current one, every row renumbered 1, 2, 3 ... in the order shown
    // (whatever 1:26 says), the new row current. False, and nothing done, with no current row.
    bool insertRow();
    // Deletes the current row; only when 1:26 is '0' the rest are renumbered. The row before the
    // deleted one becomes current (the first row when the first or second went). False with no
    // current row.
    bool deleteRow();
    // A new last row with the current row's values (memo and picture fields left empty; a blank row
    // with no current row), every row renumbered. No row is current afterwards: the pointer stands
    // past the last row.
    void copyRow();
    // The grid about to take the focus: in the adding and editing states the first row becomes
    // current, and an empty view gains one blank row (true when it did).
    bool enter(ScreenState state);
    // Moving down past the last row: a blank row at the end, made current, in the adding and editing
    // states only (true when it was added).
    bool addOnMovingDown(ScreenState state);
    // Numbers every shown row 1, 2, 3 ... in the order shown; the current row stays current.
    void renumber();

private:
    db::RowSet& rows_;
    const core::Settings& settings_;
    int lineField_;
};

} // namespace deruriro::framework
