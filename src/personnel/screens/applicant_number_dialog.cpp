/*
 * Shows one number box with an OK and a cancel button and keeps the outcome in `answer_`, which is
 * set just before `release()` ends the dialog. OK passes through the input gate first, while
 * cancel does not.
 */
#include "personnel/screens/applicant_number_dialog.h"

#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "platform/text/big5_width.h"

#include "ui_applicant_number_dialog.h"

namespace deruriro::personnel {

ApplicantNumberDialog::ApplicantNumberDialog(framework::ScreenHost& host)
    : StdScreen(host, u"getint"_qs), ui_(std::make_unique<Ui::ApplicantNumberDialog>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    ui_->Command1->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->Command2->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    for (QToolButton* button : {ui_->Command1, ui_->Command2}) {
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::StrongFocus); // a click leaves the number box, checked
    }
    ui_->Command2->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ui_->Command1, &QToolButton::clicked, this, &ApplicantNumberDialog::ok);
    connect(ui_->Command2, &QToolButton::clicked, this, &ApplicantNumberDialog::cancel);
}

// Defaulted here because the `unique_ptr` needs the complete Ui class to delete it, and the header
// only declares that class.
ApplicantNumberDialog::~ApplicantNumberDialog() = default;

QLineEdit* ApplicantNumberDialog::numberBox() const { return ui_->fgetkey1->textBox(); }

void ApplicantNumberDialog::load()
{
    numberBox()->setFocus();
    window()->adjustSize();
}

void ApplicantNumberDialog::ok()
{
    // When the box does not let the focus go, the dialog stays open and `answer_` is untouched.
    if (!inputGate()->leaveFocusedInput())
        return;
    // Cutting comes before padding, so the answer is ten wide either way: `123` becomes `123` and
    // seven blanks.
    answer_ = text::padToWidth(text::cutToWidth(numberBox()->text(), 10), 10);
    release();
}

void ApplicantNumberDialog::cancel()
{
    answer_.clear();
    release();
}

} // namespace deruriro::personnel
