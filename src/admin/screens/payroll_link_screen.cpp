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
    form()->setWindowTitle(u"ERP 連結設定"_qs);
    auto* layout = new QVBoxLayout(form());
    auto* heading = new QLabel(u"ERP 連結設定步驟"_qs, form());
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    layout->addWidget(heading);
    for (const QString& line : {u"(一)執行本功能"_qs, u"      本功能會與人事薪資資料庫為資料來源"_qs, u"      且會自動刪除本獨立系統使用之資料"_qs,
                                u"(二)脫離本功能,執行系統參數設定之"_qs, u"      人事薪資設定為連結"_qs,
                                u"      人事路徑設定 例: C:\\PAYROLL\\DATA\\"_qs})
        layout->addWidget(new QLabel(line, form()));
    auto* diagram = new QLabel(u"人事薪資 ── 差勤管理 ── 排班 ── 門禁"_qs, form());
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

void PayrollLinkScreen::say(const QString& text) { core::msgbox(services().messages, false, text); }

void PayrollLinkScreen::confirm()
{
    if (!services().settings.isOn(core::Mark::PayrollLinked)) {
        say(u"S參數設定不正確,無法進行連結"_qs);
        release();
        return;
    }
    // On a server the link cannot be used, and RZ there is not the program's file to erase.
    if (services().database.engineKind() != db::EngineKind::Sqlite) {
        say(u"W"_qs + schema::payrollLinkOnServer().message);
        release();
        return;
    }
    const QString data = QDir(services().environment.programFolder()).filePath(u"data"_qs);
    // Another workstation still writing to RZ would lose its writes with the files.
    core::WorkstationRegistry registry(data, services().clock);
    if (const QString refusal = othersPresentText(registry.others()); !refusal.isEmpty()) {
        say(refusal);
        return;
    }
    if (QString failure; !erasePersonnelData(services().database, data, &failure)) {
        say(u"W無法刪除 "_qs + QDir::toNativeSeparators(failure));
        return;
    }
    say(u"S資料連結完成"_qs);
    release();
}

} // namespace deruriro::admin
