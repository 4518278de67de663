// `srestadd`, the batch leave entry "整批假單補單處理系統": a free grid over `SRITEM_LV` opened
// holding no stored row, whose rows the save turns into leave documents of their own under one
// batch number. A plain screen in the editing state from opening to closing, without a toolbar;
// closing drops the rows not saved. Its rules are `absence/leave_batch.h`.
#pragma once
#include "absence/leave_batch.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <memory>

namespace Ui {
class SrestaddScreen;
}

namespace deruriro::framework {
class NameColumnDelegate;
}

namespace deruriro::absence {

class SrestaddScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit SrestaddScreen(framework::ScreenHost& host);
    ~SrestaddScreen() override;

    // The grid's columns, 1-based as the cell follower counts them.
    enum Column {
        kDateColumn = 1, kEmployeeColumn, kEmployeeNameColumn, kDeptColumn, kDeptNameColumn, kTypeColumn,
        kShiftColumn, kStartColumn, kEndColumn, kDaysColumn, kHoursColumn, kNoteColumn, kSenderColumn,
    };

    framework::LineGrid* lineGrid() const;
    db::RowSet& gridRows() const { return *rows_; }
    QString batchNumber() const;
    QWidget* button(const char* name) const; // cmdcont, cmdsave, cmdexit

    void continuousLeave(); // "連續假"
    void save();            // "存檔"
    void end();             // "結束"

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void renewBatchNumber();
    void leaveCell(const Cell& cell);
    void enterCell(const Cell& cell);
    void say(const core::Message& message);

    std::unique_ptr<Ui::SrestaddScreen> ui_;
    db::DataSession session_;
    db::RowSet* rows_ = nullptr;
    std::unique_ptr<LeaveBatchCells> cells_;
    framework::GridCellFollower* follower_ = nullptr;
    std::vector<framework::NameColumnDelegate*> names_;
    std::unique_ptr<db::ResetWatch> rowsWatch_;
};

} // namespace deruriro::absence
