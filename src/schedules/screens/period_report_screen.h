// `pdsettim`, the period report of the menu and the start form over every schedule document, on
// the report button bar: its date and employee ranges, order, department and shift. Each output
// button runs the report through the run's output road (schedule_prints.h).
#pragma once
#include "output/screens/report_screen.h"
#include "schedules/schedule_tables.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <memory>

namespace Ui {
class PeriodReportScreen;
}

namespace deruriro::schedules {

class PeriodReportScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit PeriodReportScreen(framework::ScreenHost& host);
    ~PeriodReportScreen() override;

    // What the inputs hold, once their dates read; nothing (and the reason said) when one does not.
    std::optional<PeriodSelection> selection();
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

    QLineEdit* dateFrom() const;
    QLineEdit* dateTo() const;
    QLineEdit* employeeFrom() const;
    QLineEdit* employeeTo() const;
    QLineEdit* departmentBox() const;
    QLineEdit* shiftBox() const;
    QButtonGroup* orderChoice() const { return order_; }

private:
    std::unique_ptr<Ui::PeriodReportScreen> ui_;
    QButtonGroup* order_;
};

} // namespace deruriro::schedules
