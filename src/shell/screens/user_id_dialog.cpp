/*
 * Runs a small modal input for a user id and leaves the result in answer_, which the caller reads
 * through answer() once the dialog has closed. The constructor limits and focuses the box; ok()
 * and cancel() each set the answer first and release the screen last. The Kind chosen at
 * construction decides the form of the answer and what stands for a cancel.
 */
#include "shell/screens/user_id_dialog.h"

#include "framework/screens/field_binder.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "platform/text/big5_width.h"

#include "ui_user_id_dialog.h"

namespace deruriro::shell {
namespace {

constexpr int kUserIdWidth = 20; // USERMARK.logno

} // namespace

UserIdDialog::UserIdDialog(framework::ScreenHost& host, Kind kind)
    : StdScreen(host, kind == Kind::Search ? u"usermarksfmt"_qs : u"usermarkcopy"_qs),
      ui_(std::make_unique<Ui::UserIdDialog>()), kind_(kind)
{
    ui_->setupUi(form());
    if (kind == Kind::Search)
        form()->setWindowTitle(tr("權限設定查詢視窗"));
    else
        form()->setWindowTitle(tr("權限複製視窗"));
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdcancel->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    QLineEdit* box = ui_->fgetkey1->textBox();
    box->setValidator(new framework::Big5WidthValidator(kUserIdWidth, box));
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * (kUserIdWidth + 4));
    // The input takes typing as in a record being edited.
    setCondflag(int(framework::ScreenState::Editing));
    // Preset to the cancel value, so a dialog left without ok() having run answers as cancelled.
    answer_ = kind == Kind::Search ? u"NOSHOW"_qs : QString();
    connect(ui_->cmdok, &QPushButton::clicked, this, &UserIdDialog::ok);
    connect(ui_->cmdcancel, &QPushButton::clicked, this, &UserIdDialog::cancel);
    ui_->cmdok->setDefault(true);
    box->setFocus();
}

UserIdDialog::~UserIdDialog() = default;

void UserIdDialog::ok()
{
    // The id is checked here too: Enter on the default button gives the input no leaving of its own.
    QLineEdit* box = ui_->fgetkey1->textBox();
    // A refused id shows its message and keeps the dialog open, with answer_ unchanged.
    if (const std::optional<framework::Refusal> refusal = ui_->fgetkey1->leaveCheck()) {
        (*refusal)();
        box->setFocus();
        return;
    }
    const QString id = box->text();
    // A blank copy id becomes 20 blanks, which the users editor trims and treats like a cancel.
    answer_ = kind_ == Kind::Search ? id : text::padToWidth(id, kUserIdWidth);
    release();
}

void UserIdDialog::cancel()
{
    answer_ = kind_ == Kind::Search ? u"NOSHOW"_qs : QString();
    release();
}

} // namespace deruriro::shell
