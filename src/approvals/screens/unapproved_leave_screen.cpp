/*
 * Puts the leave list's form into the report screen and turns a run request into one print of the
 * list. The constructor prepares both date fields before it attaches the report bar. A run reads
 * the two dates, passes them on with the output values it was given, and shows a message if
 * printing returns an error.
 */
#include "approvals/screens/unapproved_leave_screen.h"

#include "approvals/unapproved_leave.h"
#include "core/messages.h"
#include "output/screens/report_output.h"

#include "ui_unapproved_leave_screen.h"

namespace deruriro::approvals {

UnapprovedLeaveScreen::UnapprovedLeaveScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"pdnckrest"_qs), ui_(std::make_unique<Ui::UnapprovedLeaveScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // both dates take typing at once
    for (const auto& [box, start, field] :
         {std::tuple(dateFrom(), 1, u"srbdate"_qs), std::tuple(dateTo(), 2, u"sredate"_qs)}) {
        box->setProperty("pdispselect", u"SREST"_qs);
        box->setProperty("pdispkey", field);
        box->setProperty("pdispvalue", start);
    }
    attachReportBar();
}

UnapprovedLeaveScreen::~UnapprovedLeaveScreen() = default;

QLineEdit* UnapprovedLeaveScreen::dateFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* UnapprovedLeaveScreen::dateTo() const { return ui_->pchoice_x1->endInput(); }

void UnapprovedLeaveScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const std::optional<QDate> from = typedDate(dateFrom());
    // The second date is read only once the first field has given one, so the run stops at the
    // first field that yields no date.
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return;
    if (const db::Status s = printUnapprovedLeave(output().context(), *from, *to, {mode, first, last, exportProgram}); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::approvals
