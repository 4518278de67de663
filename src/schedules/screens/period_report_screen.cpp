/*
 * Collects the limits of the period report from its inputs and sends the report to the chosen
 * output. An output button arrives in runbtn(), which asks selection() for a PeriodSelection and
 * passes it to printPeriod with the output mode and the page arguments. An unreadable date ends
 * the run before anything is printed. The ids of the order buttons tie the form to PeriodOrder.
 */
#include "schedules/screens/period_report_screen.h"

#include "core/field_text.h"
#include "core/messages.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_prints.h"

#include "ui_period_report_screen.h"

namespace deruriro::schedules {

PeriodReportScreen::PeriodReportScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"pdsettim"_qs), ui_(std::make_unique<Ui::PeriodReportScreen>()), order_(new QButtonGroup(this))
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // every input takes typing at once
    // The dates start at the earliest and the latest document date.
    for (const auto& [box, start] : {std::pair(dateFrom(), 1), std::pair(dateTo(), 2)}) {
        box->setProperty("pdispselect", u"SETTIME"_qs);
        box->setProperty("pdispkey", u"datadate"_qs);
        box->setProperty("pdispvalue", start);
    }
    int id = 0;
    // The ids 1 to 4 are the values of PeriodOrder, which selection() casts them to, so the
    // buttons must stay in the order of that enum.
    for (QRadioButton* option : {ui_->option1, ui_->option2, ui_->option3, ui_->option4})
        order_->addButton(option, ++id);
    ui_->option1->setChecked(true);
    attachReportBar();
}

// The generated form class is complete only here, and unique_ptr needs that to delete it.
PeriodReportScreen::~PeriodReportScreen() = default;

QLineEdit* PeriodReportScreen::dateFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* PeriodReportScreen::dateTo() const { return ui_->pchoice_x1->endInput(); }
QLineEdit* PeriodReportScreen::employeeFrom() const { return ui_->pchoice_w1->beginInput(); }
QLineEdit* PeriodReportScreen::employeeTo() const { return ui_->pchoice_w1->endInput(); }
QLineEdit* PeriodReportScreen::departmentBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* PeriodReportScreen::shiftBox() const { return ui_->fgetkey2->textBox(); }

std::optional<PeriodSelection> PeriodReportScreen::selection()
{
    PeriodSelection s;
    const std::optional<QDate> from = typedDate(dateFrom());
    // The second date is read only when the first one was good, so a bad first date is not
    // followed by a complaint about the second.
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    s.from = *from;
    s.to = *to;
    s.firstEmployee = text::cutToWidth(employeeFrom()->text(), kNumberWidth);
    s.lastEmployee = text::cutToWidth(employeeTo()->text(), kNumberWidth);
    s.deptno = text::cutToWidth(departmentBox()->text(), kNumberWidth);
    s.worktype = text::cutToWidth(shiftBox()->text(), 4);
    // With no button checked the id is -1, which becomes 1, the date order.
    s.order = PeriodOrder(std::clamp(order_->checkedId(), 1, 4));
    s.rowTimes = rowTimesMode(services().settings);
    return s;
}

void PeriodReportScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const std::optional<PeriodSelection> chosen = selection();
    if (!chosen)
        return;
    // Three results are told apart: an error shows its message, a false value means there were no
    // rows to print, and true ends without a message.
    const db::Result<bool> printed = printPeriod(output().context(), *chosen, {mode, first, last, exportProgram});
    if (!printed)
        core::msgbox(services().messages, core::MessageKind::Stop, printed.error().message);
    else if (!*printed)
        core::msgbox(services().messages, core::MessageKind::Information, tr("無任何排班資料"));
}

} // namespace deruriro::schedules
