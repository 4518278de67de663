/*
 * Runs two report windows that share one pattern: the constructor fills the form and attaches the
 * report bar, and runbtn sends the chosen output mode to a print function and reports its failure
 * through sayError. SchedulePrintScreen prints the one document whose number it was given.
 * PeriodReportScreen first gathers its inputs with selection() and prints nothing when a date does
 * not read.
 */
#include "schedules/screens/schedule_print_screens.h"

#include "core/field_text.h"
#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_prints.h"

#include "ui_pdsettim.h"
#include "ui_psettime.h"

namespace deruriro::schedules {
namespace {

void sayError(framework::StdScreen& screen, const db::Error& error)
{
    core::msgbox(screen.services().messages, core::MessageKind::Stop, error.message);
}

} // namespace

// -- psettime

SchedulePrintScreen::SchedulePrintScreen(framework::ScreenHost& host, const QString& tradeno)
    : ReportScreen(host, u"psettime"_qs), ui_(std::make_unique<Ui::PSetTime>()), tradeno_(text::trimRight(tradeno))
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    ui_->getkey1->textBox()->setText(tradeno_);
    ui_->getkey1->textBox()->setReadOnly(true);
    attachReportBar();
}

SchedulePrintScreen::~SchedulePrintScreen() = default;

void SchedulePrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (const db::Status s = printDocument(output().context(), tradeno_, {mode, first, last, exportProgram}); !s)
        sayError(*this, s.error());
}

void execSchedulePrint(framework::StdScreen& opener, const QString& tradeno)
{
    (void)framework::execPrintWindow(new SchedulePrintScreen(opener.host(), tradeno), opener);
}

// -- pdsettim

PeriodReportScreen::PeriodReportScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"pdsettim"_qs), ui_(std::make_unique<Ui::PdSetTim>()), order_(new QButtonGroup(this))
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
    // The ids run from 1 for option1 to 4 for option4, because selection() casts the checked id
    // straight to PeriodOrder. A new option or a changed order has to keep both sides in step.
    int id = 0;
    for (QRadioButton* option : {ui_->option1, ui_->option2, ui_->option3, ui_->option4})
        order_->addButton(option, ++id);
    ui_->option1->setChecked(true);
    attachReportBar();
}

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
    // The end date is read only when the start date did, so a bad pair of dates brings at most one
    // complaint.
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    s.from = *from;
    s.to = *to;
    // The codes are cut by text width, not by character count, so that an overlong entry cannot
    // reach the query.
    s.firstEmployee = text::cutToWidth(employeeFrom()->text(), kNumberWidth);
    s.lastEmployee = text::cutToWidth(employeeTo()->text(), kNumberWidth);
    s.deptno = text::cutToWidth(departmentBox()->text(), kNumberWidth);
    s.worktype = text::cutToWidth(shiftBox()->text(), 4);
    // With no button checked, checkedId() is -1 and the clamp turns it into 1, the first order; an
    // id never leaves the range 1 to 4.
    s.order = PeriodOrder(std::clamp(order_->checkedId(), 1, 4));
    s.rowTimes = rowTimesMode(services().settings);
    return s;
}

void PeriodReportScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const std::optional<PeriodSelection> chosen = selection();
    if (!chosen)
        return;
    // There are three outcomes: an error is shown as a stop message, false means that the period
    // holds no rows and brings the information box, and true ends silently.
    const db::Result<bool> printed = printPeriod(output().context(), *chosen, {mode, first, last, exportProgram});
    if (!printed)
        sayError(*this, printed.error());
    else if (!*printed)
        core::msgbox(services().messages, core::MessageKind::Information, tr("無任何排班資料"));
}

} // namespace deruriro::schedules
