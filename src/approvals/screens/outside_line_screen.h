// `chkout` of the start form, the single-level approval of outside-work lines "員工外出核准管理系統":
// an approver (empty, editable) and a date, a list over OUTSITEM_SS opened without rows that the
// load fills and the confirm stamps, in the editing state from opening to closing. Its rules are
// approvals/outside_line_approval.h.
#pragma once
#include "framework/screens/line_grid.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace Ui {
class OutsideLineScreen;
}

namespace deruriro::framework {
class NameColumnDelegate;
}

namespace deruriro::approvals {

class OutsideLineScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit OutsideLineScreen(framework::ScreenHost& host);
    ~OutsideLineScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& workList() const { return *rows_; }
    QLineEdit* approverBox() const;
    QLineEdit* dateBox() const;
    QPushButton* loadButton() const;
    QPushButton* confirmButton() const;
    QPushButton* closeButton() const;

    void loadList(); // "資料代入"
    void confirm(); // the confirm button

private:
    void setUpGrid();

    std::unique_ptr<Ui::OutsideLineScreen> ui_;
    db::DataSession session_;
    db::RowSet* rows_ = nullptr;
    framework::NameColumnDelegate* names_ = nullptr;
    std::unique_ptr<db::ResetWatch> rowsWatch_;
};

} // namespace deruriro::approvals
