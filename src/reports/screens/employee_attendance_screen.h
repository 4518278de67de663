// `psalday`, "人員出勤記錄列印": the period and employee range and "請假換算時數"; each output
// button hands them to the record's run (reports/employee_attendance_print.h), which F4 pressed
// while it prints ends after the employee being printed.
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/employee_attendance_print.h"

#include <memory>
#include <optional>

namespace Ui {
class EmployeeAttendanceScreen;
}

namespace deruriro::reports {

class EmployeeAttendanceScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    explicit EmployeeAttendanceScreen(framework::ScreenHost& host);
    ~EmployeeAttendanceScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // The inputs as a run reads them; nothing when a date is no date (said, the focus in its box).
    std::optional<EmployeeAttendanceRequest> choice();
    // Asked between employees; the F4 key by default, scripted in tests.
    StopProbe stopProbe;

private:
    std::unique_ptr<Ui::EmployeeAttendanceScreen> ui_;
};

} // namespace deruriro::reports
