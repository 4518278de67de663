// `ptwhours` ("員工上班時數總表"): a month (or a period from its first day), an employee range and a
// rest-day calendar, summed by unreached/work_hours.h and printed through `rptwhours`.
#pragma once
#include "framework/screens/screen_catalogue.h"
#include "output/screens/report_screen.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class WorkHoursScreen;
}

namespace deruriro::unreached {

class WorkHoursScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit WorkHoursScreen(framework::ScreenHost& host);
    ~WorkHoursScreen() override;

    QLineEdit* monthBox() const;
    QLineEdit* fromBox() const;
    QLineEdit* toBox() const;
    QLineEdit* employeeFrom() const;
    QLineEdit* employeeTo() const;
    QLineEdit* calendarBox() const;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    // The period becomes the typed month's first to last day; a text naming no month leaves it.
    void takeMonth();
    QString thisMonth() const;

    std::unique_ptr<Ui::WorkHoursScreen> ui_;
};

void registerWorkHours(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
