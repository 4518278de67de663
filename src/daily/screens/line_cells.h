// The cells of the attendance line grid that need more than a line edit: the one time-cell editor
// of every time cell of the attendance and leave grids, the employee cell and the employee-name
// column (the department and shift cells and the rest-day flag are framework/screens/lookup_cell.h's).
//
// A grid closes its cell editor on Tab, Enter and the arrows before the input gate sees the focus
// go, and writes the editor's text into the row on every way out; the cell editors here therefore
// run their own leave check on those keys (a refused value keeps the editor open), keep the editor
// open while a message box or pick window has the focus, and a time cell hands the grid only a
// value its test accepts, so a refused text never reaches the row whichever way the cell closes.
#pragma once
#include "core/services.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/lookup_cell.h"
#include "framework/screens/name_column_delegate.h"
#include "platform/db/database.h"

#include <QHash>
#include <QLineEdit>

namespace deruriro::daily {

class TimeCellEditor : public QLineEdit, public framework::FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(QString cellValue READ cellValue WRITE setCellValue USER true)
public:
    explicit TimeCellEditor(QWidget* parent = nullptr);

    // What the grid writes: the text when it is a time cell's, else the value the cell was opened with.
    QString cellValue() const;
    void setCellValue(const QString& value);

    // FrameworkInput
    QWidget* inputWidget() override { return this; }
    void attached(framework::StdScreen& screen) override { screen_ = &screen; }
    std::optional<framework::Refusal> leaveCheck() override;

protected:
    bool event(QEvent* event) override;

private:
    QPointer<framework::StdScreen> screen_;
    QString opened_;
};

// The employee cell: an employee number that is not on file is said and stays all the same.
class EmployeeCellBox : public framework::LookupCellBox {
    Q_OBJECT
public:
    explicit EmployeeCellBox(QWidget* parent);
    std::optional<framework::Refusal> leaveCheck() override;
};

// The employee-name column: the name of the employee number the column's field holds, blank for a
// number no employee has. Names are read once per number until the lines are read again.
class EmployeeNameDelegate : public framework::NameColumnDelegate {
public:
    EmployeeNameDelegate(db::Database& db, QObject* parent);
};

// The attendance line grid of both batch editors, dressed alike once its view is attached: overtime
// hours in `hourDecimals`, the grid scrolling past the screen's width, the employee-name and
// rest-day columns with the name and date columns wide, and the editors of the department, shift
// and time cells over `rows`. Gives the name column's delegate.
EmployeeNameDelegate* dressAttendanceGrid(framework::LineGrid& grid, db::RowSet& rows, const core::Services& services,
                                          int hourDecimals);

} // namespace deruriro::daily
