// `workarrange`, the scheduling wizard "排班排程處理系統": the month and employee choice, the roster
// grid over a work table the roster mirrors itself into (so a redraw repaints only the cells it
// changed), the weekend colours and hidden days of the loaded month, the pickers of the two lists,
// the browse of the stored rows and the cell window. Its decisions are the roster's (modules/).
#pragma once
#include "framework/screens/std_screen.h"
#include "modules/roster.h"
#include "modules/roster_operations.h"
#include "platform/db/data_session.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace Ui {
class WorkarrangeScreen;
}

namespace deruriro::framework {
class GridModel;
class RowSetGrid;
class RowSetModel;
} // namespace deruriro::framework

namespace deruriro::output {
class RangeSelector;
}

namespace deruriro::modules {

class WorkarrangeScreen : public framework::StdScreen {
    Q_OBJECT
    Q_PROPERTY(int pyear READ pyear)
    Q_PROPERTY(int pmonth READ pmonth)
public:
    explicit WorkarrangeScreen(framework::ScreenHost& host);
    ~WorkarrangeScreen() override;

    int pyear() const { return roster_ ? roster_->year() : 0; }
    int pmonth() const { return roster_ ? roster_->month() : 0; }
    Roster* roster() const { return roster_.get(); }
    framework::RowSetGrid* grid() const;
    framework::GridModel* gridModel() const { return model_; }
    QLineEdit* yearBox() const;
    QLineEdit* monthBox() const;
    QLineEdit* firstDayBox() const;
    QLineEdit* lastDayBox() const;
    QLineEdit* employeeListBox() const;
    QLineEdit* departmentListBox() const;
    output::RangeSelector* employeeRange() const;
    QPushButton* loadButton() const;
    QPushButton* browseButton() const;
    QPushButton* exitButton() const;
    QToolButton* employeeListButton() const;
    QToolButton* departmentListButton() const;

    // "代入資料".
    void loadRoster();
    // "瀏灠資料".
    void browse();
    // "存　檔": the roster as one new schedule document, then loaded again.
    void save();
    QPushButton* saveButton() const;
    void pickEmployees();
    void pickDepartments();
    // Clicks on a day cell, a day header and an employee key: the active operation's picks; a cell
    // without an operation opens the cell window and is drawn again.
    void pickCell(int row, int day);
    void pickDay(int day);
    void pickEmployee(int row);
    // The operation buttons.
    void press(RosterOperation operation);
    RosterOperations* operations() const { return operations_.get(); }
    QPushButton* operationButton(RosterOperation operation) const;
    QPushButton* continuousButton() const;
    QPushButton* stopButton() const;

    // The cell window; tests put a scripted one in its place.
    std::function<void(const QString& salesno, const QDate& date)> openCellWindow;

protected:
    void load() override;

private:
    RosterChoice choice() const;
    std::optional<int> typedNumber(const QLineEdit* box) const;
    void resetDays();
    void colourDays();
    void fitColumns();
    void drawn(const db::Result<std::vector<RosterCell>>& changed);
    void picked(const RosterPick& pick);
    QString pickList(const QString& kind);

    std::unique_ptr<Ui::WorkarrangeScreen> ui_;
    db::DataSession session_;
    QString rosterTable_;
    std::unique_ptr<Roster> roster_;
    std::unique_ptr<RosterOperations> operations_;
    framework::RowSetModel* rowSetModel_ = nullptr;
    framework::GridModel* model_ = nullptr;
};

} // namespace deruriro::modules
