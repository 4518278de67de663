// The approvers' screens of the approval chain, one design on three kinds: the leave approval
// `chkrest`, the outside-work approval of the menu (screen `chkout`, the start form's single-level
// approval's name, so that either being open greys the other) and the overtime approval
// `chkoverwork`. Each stays in the editing state for its life; its work list is opened without
// rows and filled only by "資料代入"; the confirm signs the ticked rows and sends the notices
// (approvals/approval_chain.h). "明細" opens the document's lines or, for overtime, the application.
#pragma once
#include "approvals/approval_kinds.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

namespace Ui {
class ChainApprovalScreen;
}

namespace deruriro::framework {
class NameColumnDelegate;
}

namespace deruriro::approvals {

class ChainApprovalScreen : public framework::StdScreen {
    Q_OBJECT
public:
    ChainApprovalScreen(framework::ScreenHost& host, DocumentKind kind);
    ~ChainApprovalScreen() override;

    DocumentKind kind() const { return kind_; }
    framework::LineGrid* lineGrid() const;
    db::RowSet& workList() const { return *rows_; }
    QLineEdit* approverBox() const;
    QLineEdit* dateBox() const;
    QPushButton* loadButton() const;
    QPushButton* confirmButton() const;
    QPushButton* selectAllButton() const;
    QPushButton* selectNoneButton() const;
    QPushButton* closeButton() const;
    int detailColumn() const; // 0-based

    void loadList();           // "資料代入"
    void confirm();            // the confirm button
    void tickAll(bool ticked); // "全選", "全不選"
    void openDetail(int row);  // "明細" of a row of the list

protected:
    void load() override;
    void init(std::optional<framework::MenuPosition> position) override;

private:
    void setUpGrid();

    DocumentKind kind_;
    std::unique_ptr<Ui::ChainApprovalScreen> ui_;
    db::DataSession session_;
    db::RowSet* rows_ = nullptr;
    std::vector<framework::NameColumnDelegate*> lookups_;
    std::unique_ptr<db::ResetWatch> rowsWatch_;
};

} // namespace deruriro::approvals
