// `pddi` "期間班別異動明細列印": the change dates (starting at the earliest and latest stored), the
// employee range and one department ("(空白表示全部)"); each output button hands them to the list's
// run (reports/shift_change_list.h).
#pragma once
#include "personnel/screens/list_report_screens.h"
#include "reports/shift_change_list.h"

#include <memory>
#include <optional>

namespace Ui {
class ShiftChangeScreen;
}

namespace deruriro::reports {

class ShiftChangeScreen : public personnel::ListReportScreen {
    Q_OBJECT
public:
    explicit ShiftChangeScreen(framework::ScreenHost& host);
    ~ShiftChangeScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    // The inputs as a run reads them; nothing when a date is no date (said, the focus in its box).
    std::optional<ShiftChangeRequest> request();

protected:
    void init(std::optional<framework::MenuPosition> position) override;

private:
    std::unique_ptr<Ui::ShiftChangeScreen> ui_;
};

} // namespace deruriro::reports
