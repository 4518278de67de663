// The search dialog `srfmt` of the leave screen: it answers one of three (a number, nothing found,
// a cancel); the lines it finds are chosen from `looksr`.
#pragma once
#include "framework/screens/search_screen.h"
#include "framework/search_answer.h"
#include "platform/db/data_session.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class LeaveSearch;
}

namespace deruriro::personnel {
class DepartmentList;
}

namespace deruriro::absence {

// "人員請假登錄資料查詢處理": a typed number is the answer; otherwise the lines of the employee, or
// of the department's documents, go to `looksr`, whose choice is the answer. The three criteria
// exclude one another; OK with none of them answers as a cancel, as there is nothing to search.
class LeaveSearch : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit LeaveSearch(framework::ScreenHost& host);
    ~LeaveSearch() override;

    void ok() override;

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    personnel::DepartmentList* departmentBox() const;
    QString employeeName() const;
    QString departmentName() const;

private:
    void employeeLeft();
    void followCriteria();

    std::unique_ptr<Ui::LeaveSearch> ui_;
    db::DataSession session_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openLeaveSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::absence
