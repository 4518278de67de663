/*
 * Takes a salary structure code and appends that structure's items to the pay-item row set handed
 * in by the caller. confirm() looks the items up, appends them and releases the dialog; cancel
 * only releases it. The row set is held by reference, so it must outlive the dialog.
 */
#include "personnel/screens/getstur_dialog.h"

#include "core/messages.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/lookup_inputs.h"
#include "personnel/salary_structure.h"

#include "ui_getstur_dialog.h"

#include <QToolButton>

namespace deruriro::personnel {

GetsturDialog::GetsturDialog(framework::ScreenHost& host, db::RowSet& payItems)
    : StdScreen(host, u"getstur"_qs), ui_(std::make_unique<Ui::GetsturDialog>()), payItems_(payItems)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdok->setToolTip(tr("確定"));
    ui_->cmdcancel->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    ui_->cmdcancel->setToolTip(tr("取消"));
    for (QToolButton* b : {ui_->cmdok, ui_->cmdcancel})
        b->setIconSize(QSize(32, 32));
    ui_->cmdok->setFocusPolicy(Qt::StrongFocus);
    // Clicking cancel does not take the focus from the code box, so the click itself does not make
    // the box be left; OK does take it.
    ui_->cmdcancel->setFocusPolicy(Qt::NoFocus);
    connect(ui_->cmdok, &QToolButton::clicked, this, [this] { (void)confirm(); });
    connect(ui_->cmdcancel, &QToolButton::clicked, this, [this] { release(); });
    form()->resize(360, 110);
}

GetsturDialog::~GetsturDialog() = default;

QLineEdit* GetsturDialog::codeBox() const { return ui_->fgetkey1->textBox(); }
QAbstractButton* GetsturDialog::okButton() const { return ui_->cmdok; }
QAbstractButton* GetsturDialog::cancelButton() const { return ui_->cmdcancel; }

int GetsturDialog::confirm()
{
    // Returns 0 with the dialog still open when the focused input refuses to be left.
    if (!inputGate()->leaveFocusedInput())
        return 0;
    const auto codes = structureItems(services().database, codeBox()->text());
    // Stays 0 if the lookup or the append fails; the message is shown and the dialog is released
    // all the same.
    int appended = 0;
    if (!codes) {
        core::msgbox(services().messages, core::MessageKind::Stop, codes.error().message);
    } else if (db::Status s = appendStructureItems(payItems_, *codes); !s) {
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
    } else {
        appended = int(codes->size());
    }
    release();
    return appended;
}

} // namespace deruriro::personnel
