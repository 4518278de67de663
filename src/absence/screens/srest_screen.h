// `srest`, the leave documents "人員請假登錄管理系統": a document screen over the headers
// (`SREST_V`, one row at a time) and their day lines (`SRITEM_V`, as a whole), in a data session of
// its own. It numbers new documents from the counter `srnoseqno` (or takes typed numbers), copies
// the user's approval route into a new document, guards approved documents against editing, and
// applies the leave document's rules (absence/leave_lines.h) as the clerk moves through the grid.
//
// Opened for one employee, date and shift (the roster's cell window), it is modal and starts a new
// document with that day's line.
#pragma once
#include "absence/leave_lines.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_screen.h"

#include <QDate>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;

namespace Ui {
class SrestScreen;
}

namespace deruriro::personnel {
class DepartmentList;
}

namespace deruriro::absence {

class ApprovalBlock;

// The day the roster's cell opens the screen with.
struct LeaveDayOpening {
    QString salesno;
    QDate date;
    QString worktype;
};

class SrestScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cSrno MEMBER cSrno)
public:
    // The grid's columns, numbered from 1.
    enum Column {
        kLineNoColumn = 1,
        kDateColumn,
        kShiftColumn,
        kStartColumn,
        kEndColumn,
        kDaysColumn,
        kHoursColumn,
        kNoteColumn,
    };

    SrestScreen(framework::ScreenHost& host, std::optional<LeaveDayOpening> opening = std::nullopt,
                QWidget* parent = nullptr);
    ~SrestScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lineRows_; }
    ApprovalBlock* approvalBlock() const;
    QComboBox* leaveTypeBox() const;
    personnel::DepartmentList* departmentBox() const;
    QLabel* employeeName() const;
    QLabel* departmentName() const;

    void newAction() override;
    void queryAction() override;
    void editAction() override;
    void browseAction() override;
    // The calendar button: the registration date chosen in the month calendar.
    void chooseDate();
    // The opening for one day: New, then the employee with his department, today's date and one
    // line of that date and shift with the day's times, no days and no leave type.
    void beginDay(const LeaveDayOpening& opening);

    QString cSrno; // the answer of the search dialog and the browse list

protected:
    void init(std::optional<framework::MenuPosition> position) override;
    void refresh() override;
    // The leave type first (no number is taken without one), then the number, then the lines.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void leaveCell(const Cell& cell);
    void enterCell(const Cell& cell);
    // The employee box holds an employee's number (typed or left): his name, and his department.
    void employeeTyped(const QString& typed);
    void departmentChosen(int index);
    // The leave type picked or typed: the header holds it as a save would store it.
    void typeChanged(const QString& typed);
    void showDepartment(const QString& deptno);
    void showMessage(const core::Message& message);
    void showError(const db::Error& error);
    bool editing();

    std::unique_ptr<Ui::SrestScreen> ui_;
    LeaveDocumentOptions options_;
    std::optional<LeaveDayOpening> opening_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lineRows_ = nullptr;
    std::unique_ptr<LeaveLines> lines_;
    bool showing_ = false; // the boxes show the row: nothing they do is the clerk's
};

} // namespace deruriro::absence
