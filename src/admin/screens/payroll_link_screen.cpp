/*
 * Guards and runs the erasure of the personnel database from a window with two buttons. Confirming
 * goes through three checks in turn, the link setting, the database engine and the other
 * workstations, and nothing is erased until they have passed. A failed setting or engine check
 * closes the window, while a workstation refusal or a failed erase leaves it open so that
 * confirming can be tried again.
 */
#include "admin/screens/payroll_link_screen.h"

#include "admin/database_maintenance.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/screens/icons.h"
#include "schema/payroll_link.h"

#include "ui_payroll_link_screen.h"

#include <QDir>
#include <QPushButton>

namespace deruriro::admin {

PayrollLinkScreen::PayrollLinkScreen(framework::ScreenHost& host)
    : StdScreen(host, u"delstck"_qs), ui_(std::make_unique<Ui::PayrollLinkScreen>())
{
    ui_->setupUi(form());
    QFont big = ui_->heading->font();
    big.setBold(true);
    // Scaled from the form's own size, so a 10 point heading becomes 14 point.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    ui_->heading->setFont(big);
    confirm_ = ui_->cmdok;
    confirm_->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    close_ = ui_->cmdexit;
    close_->setIcon(framework::buttonIcon("application-exit", "zvexit.bmp"));
    connect(confirm_, &QPushButton::clicked, this, &PayrollLinkScreen::confirm);
    connect(close_, &QPushButton::clicked, this, &PayrollLinkScreen::release);
}

PayrollLinkScreen::~PayrollLinkScreen() = default;

void PayrollLinkScreen::say(core::MessageKind kind, const QString& text) { core::msgbox(services().messages, kind, text); }

void PayrollLinkScreen::confirm()
{
    if (!services().settings.isOn(core::Mark::PayrollLinked)) {
        say(core::MessageKind::Information, tr("參數設定不正確,無法進行連結"));
        release();
        return;
    }
    // On a server the link cannot be used, and RZ there is not the program's file to erase.
    if (services().database.engineKind() != db::EngineKind::Sqlite) {
        say(core::MessageKind::Stop, schema::payrollLinkOnServer().message);
        release();
        return;
    }
    // The workstation registry and the erase both work from this folder, so the check covers the
    // same installation whose files are about to go.
    const QString data = QDir(services().environment.programFolder()).filePath(u"data"_qs);
    // Another workstation still writing to RZ would lose its writes with the files.
    core::WorkstationRegistry registry(data, services().clock);
    if (const QString refusal = othersPresentText(registry.others()); !refusal.isEmpty()) {
        say(core::MessageKind::Stop, refusal);
        return;
    }
    // The erase names what it could not remove in `failure`, which the message shows with the
    // platform's separators.
    if (QString failure; !erasePersonnelData(services().database, data, &failure)) {
        say(core::MessageKind::Stop, tr("無法刪除 %1").arg(QDir::toNativeSeparators(failure)));
        return;
    }
    say(core::MessageKind::Information, tr("資料連結完成"));
    release();
}

} // namespace deruriro::admin
