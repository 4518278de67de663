// `overwork`, the overtime applications "加班登錄管理系統": a document screen over the applications
// (`OVERWORK_V`, one row at a time) and their lines (`OVERITEM_V`, as a whole), saved in the record
// toolbar's one transaction. It numbers new applications from the counter `overseqno` or takes
// typed numbers, starts a new one with the logged-in user's route, works a line's hours out from the
// scheduled shift's overtime window (approvals/overtime_lines.h) and carries a continuous
// application into the attendance lines (approvals/overtime_transfer.h).
//
// The grid's cells are entered and left as the current cell moves; their rules run once the grid
// has settled. A double-click on a line's date shows that day's punches, in any state.
#pragma once
#include "approvals/options_from_settings.h"
#include "core/message_service.h"
#include "framework/screens/record_screen.h"

#include <memory>

namespace Ui {
class OverworkScreen;
}

class QAbstractButton;

namespace deruriro::framework {
class LineGrid;
}

namespace deruriro::approvals {

class OverworkScreen : public framework::RecordScreen {
    Q_OBJECT
public:
    // The grid's columns, numbered from 1.
    enum Column {
        kLineNoColumn = 1,
        kDateColumn,
        kShiftColumn,
        kStartColumn,
        kEndColumn,
        kHoursColumn,
        kNoteColumn,
        kApprovedColumn,
        kSenderColumn,
        kApprovalDateColumn,
    };

    // `number`: the application to show as the screen opens (the approval screen's detail); the
    // first one when it is blank or matches none.
    explicit OverworkScreen(framework::ScreenHost& host, const QString& number = {});
    ~OverworkScreen() override;

    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lines_; }
    framework::LineGrid* lineGrid() const;
    QAbstractButton* transferButton() const;
    QWidget* approvedPicture() const;

    void newAction() override;
    void queryAction() override;
    void printAction() override {}
    void browseAction() override;
    // "連續加班結轉" on the application shown.
    void transfer();
    // The calendar button: the registration date chosen in the month calendar.
    void chooseDate();

protected:
    void init(std::optional<framework::MenuPosition> position) override;
    void refresh() override;
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void enterCell(const Cell& cell);
    void leaveCell(const Cell& cell);
    // The header's total follows the grid's lines.
    void totalLines();
    void employeeLeft();
    void departmentChosen(int index);
    void showDepartment();
    void say(core::MessageKind kind, const QString& text);
    QString employee() const;

    std::unique_ptr<Ui::OverworkScreen> ui_;
    OvertimeOptions options_;
    QString openingNumber_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lines_ = nullptr;
    bool showingDepartment_ = false;
};

// Opens the application with that number modally over `parent`, with the rights of (6, 9), and
// returns once it is closed.
void openOvertimeApplication(framework::ScreenHost& host, QWidget* parent, const QString& number);

} // namespace deruriro::approvals
