// `psales`, "員工基本資料表列印": one of the personnel lists (list_report_screens.h).
#pragma once
#include "personnel/employee_list_report.h"
#include "personnel/screens/list_report_screens.h"

#include <memory>

namespace Ui {
class EmployeeListScreen;
}

namespace deruriro::personnel {

class EmployeeListScreen : public ListReportScreen {
    Q_OBJECT
public:
    explicit EmployeeListScreen(framework::ScreenHost& host);
    // Defined in the .cpp, where Ui::EmployeeListScreen is complete; unique_ptr cannot delete a
    // type that is only declared.
    ~EmployeeListScreen() override;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // Reads the inputs as last taken, which is why runbtn() takes them first.
    EmployeeListCriteria criteria() const;

protected:
    void load() override;

private:
    std::unique_ptr<Ui::EmployeeListScreen> ui_;
};

} // namespace deruriro::personnel
