// `impfile`, the attendance import: the clock file's box with its browse button, the source option
// (the settings' clock file or download program, or the stored punches of two ranges, shown only
// for the second), two note lines, confirm and exit. Confirm is one run of punches::runImport with
// the settings as they stand; the run shows its one message and the screen keeps its inputs.
#pragma once
#include "core/program_decimals.h"
#include "framework/screens/std_screen.h"
#include "punches/clock_download.h"
#include "punches/import_run.h"

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class ImportScreen;
}

class QAbstractButton;
class QLineEdit;

namespace deruriro::output {
class RangeSelector;
}
namespace deruriro::framework {
class RangeChoice;
class OpKey;
}

namespace deruriro::punches {

class ImportScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit ImportScreen(framework::ScreenHost& host);
    ~ImportScreen() override;

    QLineEdit* fileBox() const;
    framework::OpKey* sourceOption() const;
    output::RangeSelector* employeeRange() const;
    framework::RangeChoice* dateRange() const;
    QAbstractButton* browseButton() const;
    QAbstractButton* confirmButton() const;
    QAbstractButton* exitButton() const;
    // The decimals as the screen found them when it opened; the run takes its hour decimals from then.
    const core::ProgramDecimals& decimals() const { return decimals_; }

    void browse();
    // One run; its result for the caller that pressed (the screen itself keeps nothing of it), or
    // nothing when an input refused its value and no run was made.
    std::optional<ImportResult> confirm();

    // Asks for the clock file (prompt, open button); empty when cancelled. Qt's dialog for TXT files
    // until a caller puts another in.
    std::function<QString(const QString& prompt, const QString& accept)> chooseFile;
    // One second of the download wait; a key press ends it early.
    Pause pause;

private:
    void showRanges(bool shown);

    std::unique_ptr<Ui::ImportScreen> ui_;
    core::ProgramDecimals decimals_;
    int hourDecimals_ = 0; // 1:274 as the screen opened
};

} // namespace deruriro::punches
