// `addredit`, the address maintenance "全省地址維護處理": modeless, in the editing state from opening
// to closing, with a data session of its own. Two boxes choose a county or city and a district in
// `seekcity1`, "代入資料" loads the level under them into the work list, "存檔" writes its ticked
// rows (admin/address_maintenance.h holds every decision).
#pragma once
#include "admin/address_maintenance.h"
#include "core/work_table.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class AddressMaintenanceScreen;
}

namespace deruriro::admin {

class AddressFileScreen;

class AddressMaintenanceScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit AddressMaintenanceScreen(framework::ScreenHost& host);
    ~AddressMaintenanceScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& workList() const { return *rows_; }
    QLineEdit* countyBox() const;
    QLineEdit* districtBox() const;
    QPushButton* loadButton() const;
    QPushButton* saveButton() const;
    QPushButton* importButton() const;
    QPushButton* convertButton() const;
    QPushButton* exitButton() const;

    void pickCounty();   // a double-click on "縣  市"
    void pickDistrict(); // a double-click on "鄉鎮市區"
    void loadList();     // "代入資料"
    void saveList();     // "存檔"
    void importTree();        // "匯入地址": the import dialog; the screen closes once it replaced the tree
    void convertPostalFile(); // "地址轉檔": the conversion dialog; the list stays

    // Run on each file dialog before it opens (a test's chooser); none in the program.
    std::function<void(AddressFileScreen&)> prepareFileDialog;

    // The level list (parent key): the node chosen, or nothing. `seekcity1` unless a test
    // replaces it.
    std::function<std::optional<AddressNode>(const QString& parentKey)> pickNode;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpGrid();
    void showSaveState();

    std::unique_ptr<Ui::AddressMaintenanceScreen> ui_;
    db::DataSession session_;
    core::ScopedWorkTable workTable_{session_};
    db::RowSet* rows_ = nullptr;
    std::unique_ptr<AddressMaintenance> rules_;
};

} // namespace deruriro::admin
