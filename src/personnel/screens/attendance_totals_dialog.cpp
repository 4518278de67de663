/*
 * Asks for a period and a choice and passes both to the caller as one text. OK packs them with
 * `totalsAnswerText`, and `askAttendanceTotals` unpacks the text with `readTotalsAnswer` once the
 * modal run is over. Dates travel in that text in the environment's date format, so both ends must
 * use the same format.
 */
#include "personnel/screens/attendance_totals_dialog.h"

#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"

#include "ui_attendance_totals_dialog.h"

#include <QLineEdit>

namespace deruriro::personnel {

AttendanceTotalsDialog::AttendanceTotalsDialog(framework::ScreenHost& host)
    : StdScreen(host, u"getsawk"_qs), ui_(std::make_unique<Ui::AttendanceTotalsDialog>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    // Both boxes name the same table and field for their preset; only `pdispvalue` tells them
    // apart, 1 for the begin box and 2 for the end box.
    for (const auto& [input, start] : {std::pair{ui_->pchoice_x->beginInput(), 1}, {ui_->pchoice_x->endInput(), 2}}) {
        input->setProperty("pdispvalue", start);
        input->setProperty("pdispselect", u"WKDITEM"_qs);
        input->setProperty("pdispkey", u"tradedate"_qs);
        // Room for twelve characters of the form's font, plus 10 pixels.
        input->setFixedWidth(framework::CharUnits(form()->font()).columnsToPixels(12) + 10);
    }
    ui_->opkey1->option(1)->setText(tr("歸零"));
    ui_->opkey1->option(2)->setText(tr("累計"));
    ui_->opkey1->setValue(int(TotalsChoice::Reset));
    // Takes the width of the period's begin label so that the two captions take up equal space.
    ui_->choiceLabel->setFixedWidth(ui_->pchoice_x->beginLabel()->sizeHint().width());

    ui_->Command1->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->Command2->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    for (QToolButton* button : {ui_->Command1, ui_->Command2}) {
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::StrongFocus);
    }
    ui_->Command2->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ui_->Command1, &QToolButton::clicked, this, &AttendanceTotalsDialog::ok);
    connect(ui_->Command2, &QToolButton::clicked, this, &AttendanceTotalsDialog::cancel);
}

// Defaulted where the Ui class is complete, since the header only declares it.
AttendanceTotalsDialog::~AttendanceTotalsDialog() = default;

framework::RangeChoice* AttendanceTotalsDialog::period() const { return ui_->pchoice_x; }
framework::OpKey* AttendanceTotalsDialog::choice() const { return ui_->opkey1; }

void AttendanceTotalsDialog::ok()
{
    // A refused input keeps the dialog open with `answer_` as it was.
    if (!inputGate()->leaveFocusedInput())
        return;
    const core::DateFormat format = services().environment.dateFormat();
    // A blank or unreadable text becomes a null date instead of stopping OK.
    const auto date = [format](QLineEdit* box) { return core::parseDate(box->text(), format).value_or(QDate()); };
    // Anything other than Accumulate counts as Reset, so the request never carries a value outside
    // these two.
    const TotalsRequest request{ui_->opkey1->value() == int(TotalsChoice::Accumulate) ? TotalsChoice::Accumulate
                                                                                       : TotalsChoice::Reset,
                                date(ui_->pchoice_x->beginInput()), date(ui_->pchoice_x->endInput())};
    answer_ = totalsAnswerText(request, format);
    release();
}

void AttendanceTotalsDialog::cancel()
{
    // The same single blank that `answer_` starts with, so a dialog closed without either button
    // reads as cancelled too.
    answer_ = u" "_qs;
    release();
}

std::optional<TotalsRequest> askAttendanceTotals(framework::ScreenHost& host, QWidget* parent)
{
    const QString answer = framework::execModalScreen(new AttendanceTotalsDialog(host), parent);
    return readTotalsAnswer(answer, host.services.environment.dateFormat());
}

} // namespace deruriro::personnel
