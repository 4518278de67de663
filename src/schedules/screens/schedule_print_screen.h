// `psettime`, the print of the document the schedule screen shows, on the report button bar: its
// number read-only; the adjust button follows the opener's right. Each output button runs the
// print through the run's output road (schedule_prints.h).
#pragma once
#include "output/screens/report_screen.h"

#include <memory>

namespace Ui {
class SchedulePrintScreen;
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
    std::unique_ptr<Ui::SchedulePrintScreen> ui_;
    QString tradeno_;
};

// Opens the print of the document over the screen that shows it, which lends it its adjust right.
void execSchedulePrint(framework::StdScreen& opener, const QString& tradeno);

} // namespace deruriro::schedules
