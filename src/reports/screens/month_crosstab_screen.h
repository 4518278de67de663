// `pdaywkm`, "月份出勤明細表": the month key, the half, the period they give (shown, never typed),
// and the employee and department ranges; each output button hands them to the cross-tab's run
// (reports/month_crosstab.h). An empty key is filled with the working date's month as it is
// entered; a key that names no month is said and prints nothing.
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/month_crosstab.h"

#include <memory>
#include <optional>

namespace Ui {
class MonthCrossTabScreen;
}

namespace deruriro::reports {

class MonthCrossTabScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    explicit MonthCrossTabScreen(framework::ScreenHost& host);
    ~MonthCrossTabScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // The inputs as a run reads them; nothing, said, when the key names no month.
    std::optional<CrossTabRequest> choice();

protected:
    void load() override;

private:
    QString todaysKey() const;
    MonthHalf half() const;
    // The period boxes show the key's half; blank when the key names no month.
    void showPeriod();

    std::unique_ptr<Ui::MonthCrossTabScreen> ui_;
};

} // namespace deruriro::reports
