// `pdaywk`, "人員出勤狀況日報表": the period, employee and department ranges, the print mode and
// order, "僅印異常", and the task group range shown only for the group print; each output button
// hands the inputs to the report's run (reports/daily_report_print.h). Opened without a menu
// position (the software clock) it takes the rights of its own item, (5, 1).
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/daily_report_print.h"

#include <memory>
#include <optional>

namespace Ui {
class DailyReportScreen;
}

namespace deruriro::reports {

class DailyReportScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    explicit DailyReportScreen(framework::ScreenHost& host);
    ~DailyReportScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // The inputs as a run reads them; nothing when a date is no date (said, the focus in its box).
    std::optional<DailyReportPrint> choice();

protected:
    void init(std::optional<framework::MenuPosition> position) override;

private:
    void showGroupRange();

    std::unique_ptr<Ui::DailyReportScreen> ui_;
};

} // namespace deruriro::reports
