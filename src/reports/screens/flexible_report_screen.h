// `pwork`, "彈性工時出勤狀況日報表": the period, employee, department and task-group ranges, the print
// mode (the group range enabled only for the group print), the order, the data type and
// "包含非彈性工時班別"; each output button hands the inputs to the report's run
// (reports/flexible_report_print.h). Modal; opened from the menu with (6, 14).
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/flexible_report_print.h"

#include <memory>
#include <optional>

namespace Ui {
class FlexibleReportScreen;
}

namespace deruriro::reports {

class FlexibleReportScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    explicit FlexibleReportScreen(framework::ScreenHost& host);
    ~FlexibleReportScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // The inputs as a run reads them; nothing when a date is no date (said, the focus in its box).
    std::optional<FlexibleReportPrint> choice();

private:
    void enableGroupRange();

    std::unique_ptr<Ui::FlexibleReportScreen> ui_;
};

} // namespace deruriro::reports
