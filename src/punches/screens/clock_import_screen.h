// `impfile2`, the stored-punch import the software clock opens beside itself: two ranges, a shift
// filter that takes only codes of WITEM, a cut-off for the last date, and picture buttons for
// confirm and quit. Confirm is one run of punches::runClockPunchImport; the screen reads its own
// rows through the run's stores and leaves its opener's views alone.
#pragma once
#include "framework/screens/std_screen.h"
#include "punches/import_run.h"

#include <memory>
#include <optional>

namespace Ui {
class ClockImportScreen;
}

class QAbstractButton;
class QLineEdit;

namespace deruriro::output {
class RangeSelector;
}
namespace deruriro::framework {
class FGetKey;
class RangeChoice;
}

namespace deruriro::punches {

class ClockImportScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit ClockImportScreen(framework::ScreenHost& host);
    ~ClockImportScreen() override;

    output::RangeSelector* employeeRange() const;
    framework::RangeChoice* dateRange() const;
    framework::FGetKey* shiftFilter() const;
    QLineEdit* cutoffBox() const;
    QAbstractButton* confirmButton() const;
    QAbstractButton* quitButton() const;

    // One run; its result for the caller (the screen keeps nothing of it), or nothing when an input
    // refused its value and no run was made.
    std::optional<ClockImportResult> confirm();

private:

    std::unique_ptr<Ui::ClockImportScreen> ui_;
    int hourDecimals_ = 0; // 1:274 as the screen opened
};

} // namespace deruriro::punches
