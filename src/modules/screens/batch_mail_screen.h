// `mailsales`, "員工整批郵件發送": the filters, the subject and text, and the grid of employees over
// a work table of the screen's own, dropped as the screen closes. The rules are batch_mail.h's;
// edits in the grid stay in the work table.
#pragma once
#include "core/work_table.h"
#include "framework/screens/std_screen.h"
#include "modules/batch_mail.h"
#include "platform/db/data_session.h"

#include <memory>

namespace Ui {
class BatchMailScreen;
}
namespace deruriro::framework {
class GridCellFollower;
class LineGrid;
}

namespace deruriro::modules {

class BatchMailScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit BatchMailScreen(framework::ScreenHost& host);
    ~BatchMailScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet* gridRows() const { return rows_; }
    BatchMailFilter filter() const;

    // The buttons.
    void query();
    void send();
    void toggleAll();

private:
    void setUpGrid();
    void leaveCell(int row, int column);
    void sayError(const db::Error& error);

    std::unique_ptr<Ui::BatchMailScreen> ui_;
    db::DataSession session_;
    core::ScopedWorkTable workTable_{session_};
    db::RowSet* rows_ = nullptr;
    framework::GridCellFollower* follower_ = nullptr;
};

} // namespace deruriro::modules
