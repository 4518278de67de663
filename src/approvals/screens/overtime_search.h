// The search dialog `overfmt` of the overtime application screen: it answers a number, nothing
// found or a cancel (framework::SearchAnswer); the lines it finds are chosen from `lookover`.
#pragma once
#include "framework/screens/search_screen.h"
#include "framework/search_answer.h"
#include "platform/db/data_session.h"

#include <memory>

namespace Ui {
class OvertimeSearch;
}

class QLineEdit;
class QLabel;

namespace deruriro::personnel {
class CodeListBox;
}

namespace deruriro::approvals {

// "加班登錄資料查詢處理": a number, an employee or a department, each excluding the other two while
// it holds text (approvals/overtime_search.h).
class OvertimeSearch : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit OvertimeSearch(framework::ScreenHost& host);
    ~OvertimeSearch() override;

    void ok() override;

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    personnel::CodeListBox* departmentList() const;
    QLabel* employeeName() const;
    QLabel* departmentName() const;

private:
    void followCriteria();
    void employeeLeft();

    std::unique_ptr<Ui::OvertimeSearch> ui_;
    db::DataSession session_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openOvertimeSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::approvals
