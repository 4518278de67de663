// `deptorg`, the organisation chart "部門組織結構管理系統": a record screen over the nodes
// (`DEPTORG_V`, one row at a time) and their lines (`DORGITEM_V`, as a whole), in a data session
// of its own. A code entered for a new node takes its department's name and level; a line takes its
// position as its number when its number cell is entered unnumbered; a line's department must lie
// deeper than the node, typed or chosen from the department list of a double-click; the save
// renumbers the lines first (personnel/org_chart.h). Query, browse and print open the search
// dialog, the node browse list and the chart's print.
#pragma once
#include "core/messages.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_screen.h"

#include <memory>
#include <optional>

namespace Ui {
class OrgChartScreen;
}

namespace deruriro::personnel {

class DepartmentCellBox;
class DepartmentNameDelegate;

class OrgChartScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cDeptno MEMBER cDeptno)
    Q_PROPERTY(QString cOrgno MEMBER cOrgno)
public:
    explicit OrgChartScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~OrgChartScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lineRows_; }
    QWidget* calendarButton() const;

    void queryAction() override;
    void printAction() override;
    void browseAction() override;
    // The calendar button: the node's date chosen in the month calendar (adding or editing only).
    void chooseDate();
    // The node's code passed its check: it takes its department's name and level.
    void takeDepartment(const QString& code);
    // Why a typed line department is refused; nothing when it is taken (or blank).
    std::optional<core::Message> refusalOf(const QString& typed) const;
    // The department list for the cell being typed in.
    void pickDepartment(DepartmentCellBox* box);

    // The lists' answers.
    QString cDeptno;
    QString cOrgno;

protected:
    void refresh() override;
    // The lines take the node's code and date.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    void setUpGrid();
    void showMessage(const core::Message& message);
    bool editing() const;

    std::unique_ptr<Ui::OrgChartScreen> ui_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lineRows_ = nullptr;
    DepartmentNameDelegate* names_ = nullptr;
    std::unique_ptr<db::ResetWatch> lineWatch_;
};

} // namespace deruriro::personnel
