/*
 * Sets up the form of the daily attendance report, reads it and starts the print. The constructor
 * presets the period to the month of the `_xtoday` setting and ties the group range's visibility
 * to the print mode. An output button then arrives in runbtn, where choice() turns the boxes into
 * one DailyReportPrint that goes to printDailyReport with the output settings. The widgets alone
 * hold the inputs between runs, so each run reads them anew.
 */
#include "reports/screens/daily_report_screen.h"

#include "core/date_format.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "framework/screens/range_choice.h"

#include "ui_daily_report_screen.h"

#include <algorithm>

namespace deruriro::reports {
DailyReportScreen::DailyReportScreen(framework::ScreenHost& host)
    : ListReportScreen(host, QString::fromLatin1(kDailyReportScreen)), ui_(std::make_unique<Ui::DailyReportScreen>())
{
    ui_->setupUi(form());
    const QDate today = services().settings.date(u"_xtoday");
    const QDate first(today.year(), today.month(), 1);
    const core::DateFormat format = services().environment.dateFormat();
    ui_->pchoice_x1->beginInput()->setText(core::formatDate(first, format));
    // The first of the next month less one day is the month's last day, whatever its length:
    // 2024-02-01 gives 2024-03-01, then 2024-02-29.
    ui_->pchoice_x1->endInput()->setText(core::formatDate(first.addMonths(1).addDays(-1), format));
    for (QLineEdit* box : {ui_->pchoice_x1->beginInput(), ui_->pchoice_x1->endInput()})
        widen(box, 12); // a Taiwan-year date and the caret
    ui_->pchoice_x1->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    layRanges({ui_->pchoice_w1, ui_->pchoice_w2, ui_->pchoice_w3});
    alignCaptions({ui_->pchoice_x1->beginLabel(), ui_->pchoice_w1->beginLabel(), ui_->pchoice_w2->beginLabel(),
                   ui_->pchoice_w3->beginLabel()});
    // Hidden, the group range keeps its room and its values.
    QSizePolicy kept = ui_->pchoice_w3->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    // sizePolicy() returned a copy, so the changed policy counts only once it is set back.
    ui_->pchoice_w3->setSizePolicy(kept);
    // Option 1 is just the way to the shared button group. The signal comes for the button going
    // off and again for the one going on; showGroupRange reads the value itself, so the repeat
    // does no harm.
    connect(ui_->opkey1->option(1)->group(), &QButtonGroup::idToggled, this, [this] { showGroupRange(); });
    // The signal reports changes only, so the starting state is set by hand.
    showGroupRange();
    finish();
}

DailyReportScreen::~DailyReportScreen() = default;

void DailyReportScreen::init(std::optional<framework::MenuPosition> position)
{
    ListReportScreen::init(position.value_or(framework::MenuPosition{5, 1}));
}

void DailyReportScreen::showGroupRange()
{
    ui_->pchoice_w3->setVisible(ui_->opkey1->value() == int(DailyPrintMode::ByGroup));
}

std::optional<DailyReportPrint> DailyReportScreen::choice()
{
    const std::optional<QDate> from = typedDate(ui_->pchoice_x1->beginInput());
    // The end date is tried only after a good begin date, so one run complains of one box at most.
    const std::optional<QDate> to = from ? typedDate(ui_->pchoice_x1->endInput()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    DailyReportPrint p;
    p.request.from = *from;
    p.request.to = *to;
    p.request.salesFrom = endText(ui_->pchoice_w1, false);
    p.request.salesTo = endText(ui_->pchoice_w1, true);
    p.request.deptFrom = endText(ui_->pchoice_w2, false);
    p.request.deptTo = endText(ui_->pchoice_w2, true);
    p.request.exceptionsOnly = ui_->chkbox1->isChecked();
    // The clamp keeps the cast inside the modes: 0 becomes 1, 4 becomes 3.
    p.mode = DailyPrintMode(std::clamp(ui_->opkey1->value(), 1, 3));
    p.order = DailyOrder(std::clamp(ui_->opkey2->value(), 1, 2));
    p.groupFrom = endText(ui_->pchoice_w3, false);
    p.groupTo = endText(ui_->pchoice_w3, true);
    return p;
}

void DailyReportScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    if (const std::optional<DailyReportPrint> p = choice())
        warnIf(printDailyReport(output().context(), *p, {mode, first, last, exportProgram}));
}

} // namespace deruriro::reports
