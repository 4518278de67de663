// `getsawk`, "出勤累計重新計算視窗": the period of the day rows to sum (preset to the earliest and
// latest day of every payroll day row, of all employees) and the choice "歸零" (preset) or "累計".
// OK answers the choice and the period; cancel or Esc answers one blank.
#pragma once
#include "framework/screens/std_screen.h"
#include "personnel/attendance_totals.h"

#include <memory>
#include <optional>

namespace Ui {
class AttendanceTotalsDialog;
}

namespace deruriro::framework {
class OpKey;
class RangeChoice;
}

namespace deruriro::personnel {

class AttendanceTotalsDialog : public framework::StdScreen {
    Q_OBJECT
public:
    explicit AttendanceTotalsDialog(framework::ScreenHost& host);
    ~AttendanceTotalsDialog() override;

    framework::RangeChoice* period() const;
    framework::OpKey* choice() const;

    void ok();
    void cancel();
    QString answer() const override { return answer_; }

private:
    std::unique_ptr<Ui::AttendanceTotalsDialog> ui_;
    QString answer_ = u" "_qs;
};

// Opens the dialog modally over `parent`; nothing when it was cancelled.
std::optional<TotalsRequest> askAttendanceTotals(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::personnel
