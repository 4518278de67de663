// `pmonlist`, "月排班表查詢列印": the employee, shift and department ranges, the year and month and
// the layout; each output button hands them to the month roster's run (modules/month_roster.h).
// `psetqty`, which the screen's start program may set, is how many entries of a day the landscape
// layout puts in a cell's first list (0 stands for 5).
#pragma once
#include "modules/month_roster.h"
#include "personnel/screens/list_report_screens.h"

#include <memory>

namespace Ui {
class MonthRosterScreen;
}

namespace deruriro::modules {

class MonthRosterScreen : public personnel::ListReportScreen {
    Q_OBJECT
    Q_PROPERTY(int psetqty MEMBER psetqty)
public:
    explicit MonthRosterScreen(framework::ScreenHost& host);
    ~MonthRosterScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    MonthRosterRequest choice() const;

    int psetqty = 0;

protected:
    void load() override;

private:
    std::unique_ptr<Ui::MonthRosterScreen> ui_;
};

} // namespace deruriro::modules
