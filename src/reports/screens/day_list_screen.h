// `pdayios` "當日出勤狀況表" and `pdayio` "每日到工人員一覽表": the employee range, the day (starting
// at the working date), the department range and the print mode; the status list carries its note
// on where its data come from. Each output button hands the inputs to the list's run
// (reports/day_status_list.h, reports/day_work_list.h). Opened without a menu position (the software
// clock) each takes the rights of its own item.
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/day_status_list.h"

#include <memory>
#include <optional>

namespace Ui {
class DayListScreen;
}

namespace deruriro::reports {

enum class DayListKind { Status, Work };

class DayListScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    DayListScreen(framework::ScreenHost& host, DayListKind kind);
    ~DayListScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // The inputs as a run reads them; nothing when the day is no date (said, the focus in its box).
    std::optional<DayListRequest> request();

protected:
    void init(std::optional<framework::MenuPosition> position) override;

private:
    DayListKind kind_;
    std::unique_ptr<Ui::DayListScreen> ui_;
};

} // namespace deruriro::reports
