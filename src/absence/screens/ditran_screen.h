// `ditran`, the shift change documents "人員調班異動管理系統": a document screen over the headers
// (`DITRAN_V`, one row at a time) and their lines (`DIITEM_V`, as a whole), each line moving one
// employee on one day from an old shift to a new one. Its save and delete rewrite and restore the
// schedule rows in the document's transaction (absence/shift_change_save.h); the old-shift fill and
// the other cell rules are absence/shift_change_lines.h's.
#pragma once
#include "absence/shift_change_lines.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_screen.h"

#include <memory>

namespace Ui {
class DitranScreen;
}

namespace deruriro::framework {
class NameColumnDelegate;
}

namespace deruriro::absence {

class DitranScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cDino MEMBER cDino)
public:
    // The grid's columns, numbered from 1.
    enum Column {
        kLineNoColumn = 1,
        kEmployeeColumn,
        kNameColumn,
        kDateColumn,
        kOldShiftColumn,
        kNewShiftColumn,
        kStartColumn,
        kEndColumn,
        kOvertimeInColumn,
        kOvertimeOutColumn,
    };

    explicit DitranScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~DitranScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lineRows_; }

    void newAction() override;
    void queryAction() override;
    void deleteAction() override;
    // The calendar buttons beside the document date and the approval date.
    void chooseDate();
    void chooseApprovalDate();
    // A right click on the employee cell of `row`: the employee search's answer goes into the cell.
    void searchEmployee(int row, QLineEdit* editor = nullptr);

    QString cDino; // the search dialog's answer

protected:
    void refresh() override;
    bool prepareSave() override;
    db::SaveWord writeSave() override;
    void afterSave(db::SaveWord word) override;

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void leaveCell(const Cell& cell);
    void enterCell(const Cell& cell);
    void say(core::MessageKind kind, const QString& text);
    bool editing();

    std::unique_ptr<Ui::DitranScreen> ui_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lineRows_ = nullptr;
    std::unique_ptr<ShiftChangeLines> lines_;
    std::vector<framework::NameColumnDelegate*> lookups_;
};

} // namespace deruriro::absence
