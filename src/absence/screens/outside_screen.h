// `outside`, the outside-work documents "員工外出資料管理系統": a document screen over the headers
// (`OUTSIDE_V`, one row at a time) and their stretches (`OUTSITEM_V`, as a whole). It numbers new documents from the counter `outseqno` (or takes typed numbers),
// copies the user's approval route into a new document, guards signed-off documents against
// editing, and applies the document's rules (absence/outside_documents.h) as the clerk moves
// through the grid. In single-employee mode (3:45) the header names the employee of every line.
#pragma once
#include "absence/outside_documents.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_screen.h"

#include <memory>

class QLabel;

namespace Ui {
class OutsideScreen;
}

namespace deruriro::absence {

class ApprovalBlock;

class OutsideScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cOutsno MEMBER cOutsno)
public:
    // The grid's columns, numbered from 1.
    enum Column {
        kLineNoColumn = 1,
        kEmployeeColumn,
        kNameColumn,
        kDateColumn,
        kStartColumn,
        kEndColumn,
        kDaysColumn,
        kNoteColumn,
        kApproverColumn,
        kApprovalDateColumn,
    };

    explicit OutsideScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~OutsideScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lineRows_; }
    ApprovalBlock* approvalBlock() const;
    QWidget* employeeInput() const;
    QLabel* employeeName() const;

    void newAction() override;
    void queryAction() override;
    void editAction() override;
    void printAction() override;
    // The calendar button: the document date chosen in the month calendar.
    void chooseDate();

    QString cOutsno; // the answer of the search dialog and the browse list, the print's number

protected:
    void refresh() override;
    // The header's employee first in single-employee mode (no number is taken without one), then
    // the number, then the lines.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void leaveCell(const Cell& cell);
    void enterCell(const Cell& cell);
    void showMessage(const std::optional<core::Message>& message);
    bool editing();

    std::unique_ptr<Ui::OutsideScreen> ui_;
    OutsideDocumentOptions options_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lineRows_ = nullptr;
    std::unique_ptr<OutsideLines> lines_;
};

} // namespace deruriro::absence
