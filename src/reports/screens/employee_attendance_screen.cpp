/*
 * Collects a period, an employee range and one check box and prints attendance records from them.
 * The constructor presets the month of the `_xtoday` setting; runbtn takes the inputs, lets
 * choice() build the request and hands it to printEmployeeAttendance together with the stop probe.
 * A date that cannot be read ends the run before the print call.
 */
#include "reports/screens/employee_attendance_screen.h"

#include "core/date_format.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "reports/screens/stop_key.h"

#include "ui_employee_attendance_screen.h"

namespace deruriro::reports {

// The probe starts as takeStopKey. It is a public member, so it can be replaced at any time before
// a run, and runbtn passes on whatever it holds then.
EmployeeAttendanceScreen::EmployeeAttendanceScreen(framework::ScreenHost& host)
    : ListReportScreen(host, QString::fromLatin1(kEmployeeAttendanceScreen)), stopProbe(takeStopKey),
      ui_(std::make_unique<Ui::EmployeeAttendanceScreen>())
{
    ui_->setupUi(form());
    const QDate today = services().settings.date(u"_xtoday");
    const QDate first(today.year(), today.month(), 1);
    const core::DateFormat format = services().environment.dateFormat();
    ui_->pchoice_x1->beginInput()->setText(core::formatDate(first, format));
    // Counting back from the next month also works across the year's end: 2023-12-01 gives
    // 2024-01-01, then 2023-12-31.
    ui_->pchoice_x1->endInput()->setText(core::formatDate(first.addMonths(1).addDays(-1), format));
    for (QLineEdit* box : {ui_->pchoice_x1->beginInput(), ui_->pchoice_x1->endInput()})
        widen(box, 12); // a Taiwan-year date and the caret
    ui_->pchoice_x1->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    layRanges({ui_->pchoice_w1});
    alignCaptions({ui_->pchoice_x1->beginLabel(), ui_->pchoice_w1->beginLabel()});
    finish();
}

EmployeeAttendanceScreen::~EmployeeAttendanceScreen() = default;

std::optional<EmployeeAttendanceRequest> EmployeeAttendanceScreen::choice()
{
    const std::optional<QDate> from = typedDate(ui_->pchoice_x1->beginInput());
    const std::optional<QDate> to = from ? typedDate(ui_->pchoice_x1->endInput()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    // The values are matched by position. Both dates share a type, as do both employee ends, so a
    // swapped pair would still compile.
    return EmployeeAttendanceRequest{*from, *to, endText(ui_->pchoice_w1, false), endText(ui_->pchoice_w1, true),
                                     ui_->chkbox1->isChecked()};
}

void EmployeeAttendanceScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    if (const std::optional<EmployeeAttendanceRequest> r = choice())
        warnIf(printEmployeeAttendance(output().context(), *r, {mode, first, last, exportProgram}, stopProbe));
}

} // namespace deruriro::reports
