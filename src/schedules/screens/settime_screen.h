// `settime`, the schedule documents "排班資料管理系統": one document (SETTIME_V) as the header and
// its rows (STITEM_V) in a twelve-column grid, under the record toolbar and the navigator (its
// browse button hidden), saved in one transaction. The rules are shifts/schedule_editing.h's,
// schedule_buffers.h's and schedule_fill.h's; the screen moves values between its views and them.
// The grid, its buttons, the calendar buttons and the screen's own buttons act only while adding
// or editing.
#pragma once
#include "framework/screens/choice_inputs.h"
#include "framework/screens/get_key.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/record_screen.h"
#include "shifts/schedule_editing.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>

namespace Ui {
class SettimeScreen;
}

namespace deruriro::schedules {

// The grid's columns (0-based) as the screen shows them.
enum ScheduleColumn {
    kLineColumn = 0,
    kEmployeeColumn,
    kNameColumn,
    kDateColumn,
    kShiftColumn,
    kStartColumn,
    kEndColumn,
    kOvertimeInColumn,
    kOvertimeOutColumn,
    kDeptColumn,
    kCardColumn,
    kRestColumn,
};

// The grid's own buttons do the document's row operations, which keep the row ids.
class ScheduleLineGrid : public framework::LineGrid {
public:
    using LineGrid::LineGrid;
    std::function<void()> insert, copy, remove;
    void insertAction() override { insert(); }
    void copyAction() override { copy(); }
    void deleteAction() override { remove(); }
};

class SettimeScreen : public framework::RecordScreen {
    Q_OBJECT
public:
    explicit SettimeScreen(framework::ScreenHost& host);
    ~SettimeScreen() override;

    db::RowSet* header() const { return header_; }
    db::RowSet* rows() const { return lines_; }
    framework::FGetKey* numberInput() const { return number_; }
    framework::FGetKey* approverInput() const { return checker_; }
    framework::GetKey* dateInput() const { return datadate_; }
    framework::LineGrid* lineGrid() const { return grid_; }
    QToolButton* calendarButton(int which) const { return which == 0 ? dateCalendar_ : chkCalendar_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* bulkFillButton() const { return fill_; }
    QPushButton* monthImportButton() const { return month_; }
    QPushButton* dayImportButton() const { return day_; }

    void newAction() override;
    void queryAction() override;
    void printAction() override;

    // The screen's own buttons and the grid's, each only while adding or editing.
    void copyDocument();
    void bulkFill();
    void importFile(bool month);
    void insertRow();
    void copyRow();
    void deleteRow();
    // "萬年曆" over the document date (0) or the approval date (1).
    void chooseDate(int which);

    // Stand-ins a test may set for the file dialog of the import windows.
    std::function<std::optional<QString>(QWidget*)> chooseImportFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void refresh() override;
    // The rows' checks and preparation, once the number is settled; unknown codes stop the save.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    bool editing();
    void say(const core::Message& message);
    void sayError(const db::Error& error);
    void setUpGrid();
    void leaveCell(int row, int column);
    void enterCell(int row, int column);
    // The draft of the buffers, changed by `change` and written back; the cursor then on `row`.
    void changeRows(const std::function<qsizetype(shifts::ScheduleDraft&)>& change);
    void goToRow(qsizetype row, int column);
    bool firstRowNamesEmployee() const;
    void forgetLookups();

    std::unique_ptr<Ui::SettimeScreen> ui_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lines_ = nullptr;
    framework::FGetKey* number_ = nullptr;
    framework::GetKey* datadate_ = nullptr;
    framework::FGetKey* checker_ = nullptr;
    framework::GetKey* chkdate_ = nullptr;
    framework::ChkBox* chkmark_ = nullptr;
    framework::LineGrid* grid_ = nullptr;
    QToolButton* dateCalendar_ = nullptr;
    QToolButton* chkCalendar_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* fill_ = nullptr;
    QPushButton* month_ = nullptr;
    QPushButton* day_ = nullptr;
    std::vector<framework::NameColumnDelegate*> lookups_;
    bool rowTimes_ = false;
    bool fillTimes_ = false;
    bool oneDay_ = false;
    framework::GridCellFollower* follower_ = nullptr;
};

} // namespace deruriro::schedules
