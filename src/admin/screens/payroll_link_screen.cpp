#include "admin/screens/payroll_link_screen.h"

#include "admin/database_maintenance.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/screens/icons.h"
#include "schema/payroll_link.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace deruriro::admin {

PayrollLinkScreen::PayrollLinkScreen(framework::ScreenHost& host) : StdScreen(host, u"delstck"_qs)
{
    form()->setWindowTitle(tr("ERP 連結設定"));
    auto* layout = new QVBoxLayout(form());
    auto* heading = new QLabel(tr("ERP 連結設定步驟"), form());
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    layout->addWidget(heading);
    for (const QString& line : {tr("(一)執行本功能"), tr("      本功能會與人事薪資資料庫為資料來源"), tr("      且會自動刪除本獨立系統使用之資料"),
                                tr("(二)脫離本功能,執行系統參數設定之"), tr("      人事薪資設定為連結"),
                                tr("      人事路徑設定 例: C:\\PAYROLL\\DATA\\")})
        layout->addWidget(new QLabel(line, form()));
    auto* diagram = new QLabel(tr("人事薪資 ── 差勤管理 ── 排班 ── 門禁"), form());
    diagram->setObjectName(u"Diagram"_qs);
    diagram->setFrameShape(QFrame::Box);
    diagram->setAlignment(Qt::AlignCenter);
    diagram->setMinimumHeight(60);
    layout->addWidget(diagram);
    auto* buttons = new QHBoxLayout;
    confirm_ = new QPushButton(form());
    confirm_->setObjectName(u"cmdok"_qs);
    confirm_->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    close_ = new QPushButton(form());
    close_->setObjectName(u"cmdexit"_qs);
    close_->setIcon(framework::buttonIcon("application-exit", "zvexit.bmp"));
    for (QPushButton* b : {confirm_, close_}) {
        b->setIconSize(QSize(40, 40));
        b->setMinimumSize(72, 56);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    form()->resize(460, 340);
    connect(confirm_, &QPushButton::clicked, this, &PayrollLinkScreen::confirm);
    connect(close_, &QPushButton::clicked, this, &PayrollLinkScreen::release);
}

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
    const QString data = QDir(services().environment.programFolder()).filePath(u"data"_qs);
    // Another workstation still writing to RZ would lose its writes with the files.
    core::WorkstationRegistry registry(data, services().clock);
    if (const QString refusal = othersPresentText(registry.others()); !refusal.isEmpty()) {
        say(core::MessageKind::Stop, refusal);
        return;
    }
    if (QString failure; !erasePersonnelData(services().database, data, &failure)) {
        say(core::MessageKind::Stop, tr("無法刪除 %1").arg(QDir::toNativeSeparators(failure)));
        return;
    }
    say(core::MessageKind::Information, tr("資料連結完成"));
    release();
}

} // namespace deruriro::admin
