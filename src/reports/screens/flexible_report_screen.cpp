/*
 * Gathers the inputs of the flexible-hours report and starts its print. It wraps a
 * DailyReportPrint, the daily report's own type, in a FlexibleReportPrint that adds two settings.
 * The constructor presets period, modes and order and ties the group range to the print mode;
 * runbtn passes what choice() reads to printFlexibleReport.
 */
#include "reports/screens/flexible_report_screen.h"

#include "core/date_format.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"

#include "ui_flexible_report_screen.h"

#include <algorithm>

namespace deruriro::reports {

FlexibleReportScreen::FlexibleReportScreen(framework::ScreenHost& host)
    : ListReportScreen(host, QString::fromLatin1(kFlexibleReportScreen)),
      ui_(std::make_unique<Ui::FlexibleReportScreen>())
{
    ui_->setupUi(form());
    const QDate today = services().settings.date(u"_xtoday");
    const QDate first(today.year(), today.month(), 1);
    const core::DateFormat format = services().environment.dateFormat();
    ui_->pchoice_x1->beginInput()->setText(core::formatDate(first, format));
    ui_->pchoice_x1->endInput()->setText(core::formatDate(first.addMonths(1).addDays(-1), format));
    for (QLineEdit* box : {ui_->pchoice_x1->beginInput(), ui_->pchoice_x1->endInput()})
        widen(box, 12); // a Taiwan-year date and the caret
    ui_->pchoice_x1->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    layRanges({ui_->pchoice_w1, ui_->pchoice_w2, ui_->pchoice_w3});
    alignCaptions({ui_->pchoice_x1->beginLabel(), ui_->pchoice_w1->beginLabel(), ui_->pchoice_w2->beginLabel(),
                   ui_->pchoice_w3->beginLabel()});
    ui_->opkey1->setValue(int(DailyPrintMode::ByGroup));
    ui_->opkey2->setValue(int(DailyOrder::EmployeeDay));
    // Value 1 starts the list with all data, since choice() sets exceptionsOnly for value 2 alone.
    ui_->opkey3->setValue(1);
    // Connected after the presets, so these do not trigger it; the direct call below sets the
    // first state, enabled because the mode was just set to ByGroup.
    connect(ui_->opkey1->option(1)->group(), &QButtonGroup::idToggled, this, [this] { enableGroupRange(); });
    enableGroupRange();
    finish();
}

FlexibleReportScreen::~FlexibleReportScreen() = default;

void FlexibleReportScreen::enableGroupRange()
{
    // The range is disabled, not hidden or emptied: its text stays, and choice() still reads it in
    // the other modes.
    ui_->pchoice_w3->setEnabled(ui_->opkey1->value() == int(DailyPrintMode::ByGroup));
}

std::optional<FlexibleReportPrint> FlexibleReportScreen::choice()
{
    const std::optional<QDate> from = typedDate(ui_->pchoice_x1->beginInput());
    const std::optional<QDate> to = from ? typedDate(ui_->pchoice_x1->endInput()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    FlexibleReportPrint f;
    // A reference, so that filling p fills the part inside f which is returned; a copy would be
    // lost.
    DailyReportPrint& p = f.print;
    p.request.from = *from;
    p.request.to = *to;
    p.request.salesFrom = endText(ui_->pchoice_w1, false);
    p.request.salesTo = endText(ui_->pchoice_w1, true);
    p.request.deptFrom = endText(ui_->pchoice_w2, false);
    p.request.deptTo = endText(ui_->pchoice_w2, true);
    // Both casts are kept within their enums: a mode of 0 becomes 1, an order of 3 becomes 2.
    p.mode = DailyPrintMode(std::clamp(ui_->opkey1->value(), 1, 3));
    p.order = DailyOrder(std::clamp(ui_->opkey2->value(), 1, 2));
    p.groupFrom = endText(ui_->pchoice_w3, false);
    p.groupTo = endText(ui_->pchoice_w3, true);
    // This goes on f itself; the field of the same name in p.request, which the daily screen
    // fills, is left as it was constructed.
    f.exceptionsOnly = ui_->opkey3->value() == 2;
    f.withFixedShifts = ui_->chkbox1->isChecked();
    return f;
}

void FlexibleReportScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    if (const std::optional<FlexibleReportPrint> p = choice())
        warnIf(printFlexibleReport(output().context(), *p, {mode, first, last, exportProgram}));
}

} // namespace deruriro::reports
