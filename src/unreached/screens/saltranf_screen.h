// `saltranf`, the import of one export's transfer files: the incoming employees in a line grid
// that takes typing in all nine columns (the edits change the incoming rows), "傳 輸" applying them
// with one salary structure and closing, "取 消" closing with nothing applied and the files kept.
// Modal, in the editing state.
#pragma once
#include "framework/screens/std_screen.h"
#include "unreached/transfer_import.h"

#include <memory>

namespace Ui {
class SaltranfScreen;
}

class QPushButton;

namespace deruriro::framework {
class LineGrid;
}

namespace deruriro::unreached {

class SaltranfScreen : public framework::StdScreen {
    Q_OBJECT
public:
    SaltranfScreen(framework::ScreenHost& host, IncomingTransfer incoming, const QString& structureCode);
    ~SaltranfScreen() override;

    framework::LineGrid* grid() const;
    QPushButton* applyButton() const;
    QPushButton* printButton() const;
    QPushButton* cancelButton() const;
    db::RowSet* incomingEmployees() const { return employees_; }

    // The apply, its message said; the screen closes after it whatever the outcome.
    TransferOutcome apply();
    // The incoming employees printed: the printer chosen (getPrn), then Qt's print dialog when the
    // print goes to the printer, else the report writer's preview. False when nothing was shown.
    bool print();

private:
    std::unique_ptr<Ui::SaltranfScreen> ui_;
    IncomingTransfer incoming_;
    QString structureCode_;
    db::DataSession session_;
    QString workTable_;
    db::RowSet* employees_ = nullptr;
};

} // namespace deruriro::unreached
