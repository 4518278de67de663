// `pjobgp` "任務編組資料列印視窗": the group's number, shown and not typed (its pick window may
// replace it), and the report bar.
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "output/screens/report_screen.h"

#include <memory>

namespace Ui {
class GroupPrintScreen;
}

namespace deruriro::shifts {

class GroupPrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    GroupPrintScreen(framework::ScreenHost& host, const QString& number);
    ~GroupPrintScreen() override;
    framework::FGetKey* numberInput() const { return number_; }
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::GroupPrintScreen> ui_;
    framework::FGetKey* number_;
};

} // namespace deruriro::shifts
