/*
 * Turns what is typed on the form into one TransferRequest and hands it to runTransfer or
 * cancelTransfer. The constructor fills in the dates and wires the buttons; confirm() and
 * cancelTransferMarks() both go through request(), which gives nothing as soon as an input is
 * refused, so neither run starts on a half-read form. The options stay as read at construction,
 * while the current date is read again for each request.
 */
#include "payroll_transfer/screens/transfer_screen.h"

#include "core/date_format.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "payroll_transfer/options_from_settings.h"

#include "ui_transfer_screen.h"

namespace deruriro::payroll_transfer {

TransferScreen::TransferScreen(framework::ScreenHost& host)
    : StdScreen(host, u"chvktorz"_qs), ui_(std::make_unique<Ui::TransferScreen>()),
      options_(transferOptionsFrom(host.services.settings))
{
    // Has to come before any other use of ui_: setupUi creates the widgets that the pointers below
    // refer to.
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    ui_->pchoice_x1->endLabel()->setText(tr("至"));
    ui_->pchoice_w1->endLabel()->setText(tr("至"));
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    ui_->pchoice_x1->beginInput()->setText(today);
    ui_->pchoice_x1->endInput()->setText(today);
    ui_->getkey1->textBox()->setText(today);

    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdok->setToolTip(tr("確定結轉"));
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    ui_->cmdexit->setToolTip(tr("結束"));
    for (QToolButton* b : {ui_->cmdok, ui_->cmdexit})
        b->setIconSize(QSize(32, 32));
    // The buttons that run take the focus, so the input they leave is checked first.
    ui_->cmdok->setFocusPolicy(Qt::StrongFocus);
    ui_->cmdcancel->setFocusPolicy(Qt::StrongFocus);
    // Taking no focus, a click on close leaves the cursor in the current input instead of making
    // the user leave it first.
    ui_->cmdexit->setFocusPolicy(Qt::NoFocus);
    connect(ui_->cmdok, &QToolButton::clicked, this, [this] { (void)confirm(); });
    connect(ui_->cmdcancel, &QPushButton::clicked, this, [this] { (void)cancelTransferMarks(); });
    connect(ui_->cmdexit, &QToolButton::clicked, this, [this] { release(); });
    form()->resize(560, 260);
}

// Defined here because the header only forward-declares Ui::TransferScreen, and unique_ptr needs
// the complete type to delete it.
TransferScreen::~TransferScreen() = default;

framework::RangeChoice* TransferScreen::dateRange() const { return ui_->pchoice_x1; }
output::RangeSelector* TransferScreen::employeeRange() const { return ui_->pchoice_w1; }
QLineEdit* TransferScreen::transferDateBox() const { return ui_->getkey1->textBox(); }
QCheckBox* TransferScreen::leaveOnlyBox() const { return ui_->chkbox1; }
QAbstractButton* TransferScreen::confirmButton() const { return ui_->cmdok; }
QAbstractButton* TransferScreen::exitButton() const { return ui_->cmdexit; }
QAbstractButton* TransferScreen::cancelButton() const { return ui_->cmdcancel; }

std::optional<TransferRequest> TransferScreen::request(bool withTransferDate)
{
    // The focused input may hold a value not yet checked, as when confirm() is called without a
    // click that moves the focus.
    if (!inputGate()->leaveFocusedInput())
        return std::nullopt;
    TransferRequest r;
    const std::optional<QDate> from = typedDate(ui_->pchoice_x1->beginInput());
    // The end date is read only once the start date is accepted, so a single refusal is raised at
    // a time; an empty `to` therefore covers a refusal of either.
    const std::optional<QDate> to = from ? typedDate(ui_->pchoice_x1->endInput()) : std::nullopt;
    if (!to)
        return std::nullopt;
    r.from = *from;
    r.to = *to;
    // For a cancellation r.transferDate keeps its default, and a bad date in that box is not read
    // here.
    if (withTransferDate) {
        const std::optional<QDate> transferDate = typedDate(ui_->getkey1->textBox());
        if (!transferDate)
            return std::nullopt;
        r.transferDate = *transferDate;
    }
    // Passed on exactly as typed; the cancellation cuts and trims both ends itself.
    r.employeeFrom = ui_->pchoice_w1->beginInput()->text();
    r.employeeTo = ui_->pchoice_w1->endInput()->text();
    r.leaveOnly = ui_->chkbox1->isChecked();
    r.today = services().settings.date(u"_xtoday");
    return r;
}

void TransferScreen::focusFromDate() { ui_->pchoice_x1->beginInput()->setFocus(Qt::OtherFocusReason); }

std::optional<TransferResult> TransferScreen::confirm()
{
    const std::optional<TransferRequest> r = request(true);
    if (!r)
        return std::nullopt;
    TransferResult result = runTransfer(services().database, services().messages, *r, options_);
    // A blank date is not stopped by request() but reported by the run as BlankPeriod; the result
    // is still returned, and only the focus moves.
    if (result.outcome == TransferOutcome::BlankPeriod)
        focusFromDate();
    return result;
}

std::optional<CancelResult> TransferScreen::cancelTransferMarks()
{
    const std::optional<TransferRequest> r = request(false);
    if (!r)
        return std::nullopt;
    CancelResult result = cancelTransfer(services().database, services().messages, *r);
    // Same handling as in confirm(): the message has been shown by then, so the cursor can go to
    // the date to fill in.
    if (result.outcome == CancelOutcome::BlankPeriod)
        focusFromDate();
    return result;
}

} // namespace deruriro::payroll_transfer
