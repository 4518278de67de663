#include "daily/screens/day_window.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "daily/day_punches.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace deruriro::daily {

DayWindow::DayWindow(framework::ScreenHost& host, int state, const QDate& day, const QString& salesno)
    : StdScreen(host, u"getdayin"_qs)
{
    setCondflag(state);
    form()->setWindowTitle(core::formatDate(day, services().environment.dateFormat()) + tr("刷卡出勤資料視窗"));
    auto* layout = new QGridLayout(form());
    const QString captions[] = {tr("上班時間"), tr("下班時間"), tr("加班進"), tr("加班出"), tr("遲到"), tr("早退")};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(captions[i], form());
        auto* box = new QLineEdit(form());
        box->setObjectName(u"Text%1"_qs.arg(i + 1));
        box->setReadOnly(true);
        box->setMaximumWidth(framework::CharUnits(box->font()).columnsToPixels(8));
        label->setBuddy(box);
        layout->addWidget(label, i / 2, (i % 2) * 2);
        layout->addWidget(box, i / 2, (i % 2) * 2 + 1);
        boxes_[size_t(i)] = box;
    }
    close_ = new QToolButton(form());
    close_->setObjectName(u"Command1"_qs);
    close_->setIcon(framework::buttonIcon("window-close", "zvquit.bmp"));
    close_->setIconSize(QSize(32, 32));
    layout->addWidget(close_, 3, 3, Qt::AlignRight);
    connect(close_, &QToolButton::clicked, this, &StdScreen::release);

    const db::Result<std::optional<DayPunches>> found = dayPunches(services().database, day, salesno);
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
        return;
    }
    if (!*found)
        return;
    const DayPunches& p = **found;
    const QString texts[] = {p.sttime, p.endtime, p.addtime, p.outtime, QString::number(p.lateno), QString::number(p.leftno)};
    for (int i = 0; i < 6; ++i)
        boxes_[size_t(i)]->setText(texts[i]);
}

void showDayPunches(framework::StdScreen& opener, const QDate& day, const QString& salesno)
{
    (void)framework::execModalScreen(new DayWindow(opener.host(), opener.condflag(), day, salesno), &opener);
}

} // namespace deruriro::daily
