// `tpcard`, the temporary-card documents "臨時卡領用管理系統": a document screen over the headers
// (`TPCARD_V`, one row at a time) and their lines (`TPCITEM_V`, as a whole, in stored order). It
// numbers new documents from the counter `tpcno` (or takes typed numbers) and refuses a save that
// lends a card already lent to another employee on the same receive date
// (absence/temporary_cards.h).
#pragma once
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/record_screen.h"

#include <memory>

namespace Ui {
class TpcardScreen;
}

namespace deruriro::absence {

class TpcardScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cTpcno MEMBER cTpcno)
public:
    // The grid's columns, numbered from 1.
    enum Column {
        kLineNoColumn = 1,
        kEmployeeColumn,
        kNameColumn,
        kDeptColumn,
        kCardColumn,
        kCollectorColumn,
        kReceiveColumn,
        kUseFromColumn,
        kUseToColumn,
        kNoteColumn,
    };

    explicit TpcardScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~TpcardScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lineRows_; }

    void newAction() override;
    void queryAction() override;
    void deleteAction() override;
    void undoAction() override;
    // Opens `pdtpcard`.
    void printAction() override;
    // The calendar button: the application date chosen in the month calendar.
    void chooseDate();

    QString cTpcno; // the answer of the search dialog

protected:
    void refresh() override;
    // The number (taken anew in serial numbering, and spent even when the check then refuses), the
    // card check, then the lines kept and stamped.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void leaveCell(const Cell& cell);
    void enterCell(const Cell& cell);
    bool editing();
    void sayError(const db::Error& error);

    std::unique_ptr<Ui::TpcardScreen> ui_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lineRows_ = nullptr;
    framework::NameColumnDelegate* names_ = nullptr;
};

} // namespace deruriro::absence
