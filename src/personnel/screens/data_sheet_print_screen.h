// `psalfmt`, "員工資料列印視窗": the print of the employee the employee screen shows, opened by its
// print button only. The number box shows that employee, read-only; the report button bar offers
// every output, its adjust button only to a user who may adjust the employee screen. Each output
// prints the sheet from the employee screen's own view (personnel::printDataSheet), which it leaves
// on the printed employee.
#pragma once
#include "output/screens/report_screen.h"
#include "platform/db/row_set.h"

#include <memory>

namespace Ui {
class DataSheetPrintScreen;
}

namespace deruriro::personnel {

class DataSheetPrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    // `employee` is the employee screen's view, on the employee to print; it outlives this modal screen.
    DataSheetPrintScreen(framework::ScreenHost& host, const db::RowSet& employee);
    ~DataSheetPrintScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::DataSheetPrintScreen> ui_;
    const db::RowSet& employee_;
    QString employeeRights_; // the user's rights on the employee screen
};

// Opens the print over `parent` and returns once it is closed.
void openDataSheetPrint(framework::ScreenHost& host, const db::RowSet& employee, QWidget* parent);

} // namespace deruriro::personnel
