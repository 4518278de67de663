// The two schedule prints on the report button bar: `psettime`, the print of the document the
// schedule screen shows (its number read-only; the adjust button follows the opener's right), and
// `pdsettim`, the period report of the menu and the start form over every document, with its date
// and employee ranges, order, department and shift. Each output button runs the print through the
// run's output road (schedule_prints.h).
#pragma once
#include "output/screens/report_screen.h"
#include "schedules/schedule_tables.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <memory>

namespace Ui {
class PSetTime;
class PdSetTim;
}

namespace deruriro::schedules {

class SchedulePrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    SchedulePrintScreen(framework::ScreenHost& host, const QString& tradeno);
    ~SchedulePrintScreen() override;

    QString tradeno() const { return tradeno_; }
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::PSetTime> ui_;
    QString tradeno_;
};

// Opens the print of the document over the screen that shows it, which lends it its adjust right.
void execSchedulePrint(framework::StdScreen& opener, const QString& tradeno);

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

    std::unique_ptr<Ui::PdSetTim> ui_;
    QButtonGroup* order_;
};

} // namespace deruriro::schedules
