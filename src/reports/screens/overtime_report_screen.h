// `psalot`, "人員加班記錄列印": the period, employee and department ranges and the print mode; each
// output button hands them to the overtime report's run (reports/overtime_report.h).
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/overtime_report.h"

#include <memory>
#include <optional>

namespace Ui {
class OvertimeReportScreen;
}

namespace deruriro::reports {

class OvertimeReportScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    explicit OvertimeReportScreen(framework::ScreenHost& host);
    ~OvertimeReportScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    std::optional<OvertimeReportRequest> choice();

private:
    std::unique_ptr<Ui::OvertimeReportScreen> ui_;
};

} // namespace deruriro::reports
