/*
 * Collects the ranges of a temporary-card report and has it printed. The constructor builds the
 * form, says where the two date boxes start and then attaches the report bar. runbtn takes the
 * inputs through selection() and passes them, with its own print arguments, to printCardReport;
 * when a date does not read, nothing is printed. The accessors reach into the form, so they need
 * setupUi to have run.
 */
#include "absence/screens/card_report_screen.h"

#include "absence/temporary_card_lists.h"
#include "core/messages.h"
#include "output/screens/report_output.h"

#include "ui_card_report_screen.h"

namespace deruriro::absence {

CardReportScreen::CardReportScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"pdtpcard"_qs), ui_(std::make_unique<Ui::CardReportScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // every input takes typing at once
    // The receive dates start at the smallest and the largest one stored.
    for (const auto& [box, start] : {std::pair(dateFrom(), 1), std::pair(dateTo(), 2)}) {
        box->setProperty("pdispselect", u"TPCITEM"_qs);
        box->setProperty("pdispkey", u"rcpdate"_qs);
        box->setProperty("pdispvalue", start);
    }
    attachReportBar();
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
CardReportScreen::~CardReportScreen() = default;

QLineEdit* CardReportScreen::numberFrom() const { return ui_->pchoice_w1->beginInput(); }
QLineEdit* CardReportScreen::numberTo() const { return ui_->pchoice_w1->endInput(); }
QLineEdit* CardReportScreen::employeeFrom() const { return ui_->pchoice_w2->beginInput(); }
QLineEdit* CardReportScreen::employeeTo() const { return ui_->pchoice_w2->endInput(); }
QLineEdit* CardReportScreen::dateFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* CardReportScreen::dateTo() const { return ui_->pchoice_x1->endInput(); }
QCheckBox* CardReportScreen::perDocumentBox() const { return ui_->check1; }

std::optional<CardReportSelection> CardReportScreen::selection()
{
    const std::optional<QDate> from = typedDate(dateFrom());
    // The second date is read only after the first one did, so two bad dates bring one complaint.
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    CardReportSelection s;
    s.numberFrom = numberFrom()->text();
    s.numberTo = numberTo()->text();
    s.salesFrom = employeeFrom()->text();
    s.salesTo = employeeTo()->text();
    s.dateFrom = *from;
    s.dateTo = *to;
    s.perDocument = perDocumentBox()->isChecked();
    return s;
}

void CardReportScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const std::optional<CardReportSelection> chosen = selection();
    if (!chosen)
        return;
    const db::Result<bool> printed = printCardReport(output().context(), *chosen, {mode, first, last, exportProgram});
    // An error carries its own message; a false value means the call worked but found no data for
    // the ranges.
    if (!printed)
        core::msgbox(services().messages, core::MessageKind::Stop, printed.error().message);
    else if (!*printed)
        core::msgbox(services().messages, core::MessageKind::Information, tr("無此期間資料!!"));
}

} // namespace deruriro::absence
