/*
 * Shows one employee's punches of one day in six boxes. The constructor does all the work: it
 * takes over the opener's state, builds the form, queries the day and fills the boxes, after which
 * the window waits to be closed.
 */
#include "daily/screens/day_window.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "daily/day_punches.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"

#include "ui_day_window.h"

#include <QLineEdit>
#include <QToolButton>

namespace deruriro::daily {

DayWindow::DayWindow(framework::ScreenHost& host, int state, const QDate& day, const QString& salesno)
    : StdScreen(host, u"getdayin"_qs), ui_(std::make_unique<Ui::DayWindow>())
{
    setCondflag(state);
    form()->setWindowTitle(core::formatDate(day, services().environment.dateFormat()) + tr("刷卡出勤資料視窗"));
    ui_->setupUi(form());
    boxes_ = {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6};
    for (QLineEdit* box : boxes_)
        box->setMaximumWidth(framework::CharUnits(box->font()).columnsToPixels(8));
    close_ = ui_->Command1;
    close_->setIcon(framework::buttonIcon("window-close", "zvquit.bmp"));
    // Connected before the query, so the window can be closed by its button even when the
    // constructor returns early below.
    connect(close_, &QToolButton::clicked, this, &StdScreen::release);

    // There are two levels of result: an error is reported in a box, while an empty optional means
    // no line for that day and leaves the boxes unfilled without a message.
    const db::Result<std::optional<DayPunches>> found = dayPunches(services().database, day, salesno);
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
        return;
    }
    if (!*found)
        return;
    const DayPunches& p = **found;
    // The order must match that of `boxes_`, since the two are paired by index.
    const QString texts[] = {p.sttime, p.endtime, p.addtime, p.outtime, QString::number(p.lateno), QString::number(p.leftno)};
    for (int i = 0; i < 6; ++i)
        boxes_[size_t(i)]->setText(texts[i]);
}

// Defined here because the header only declares Ui::DayWindow, and the unique_ptr needs the full
// type to delete it.
DayWindow::~DayWindow() = default;

void showDayPunches(framework::StdScreen& opener, const QDate& day, const QString& salesno)
{
    (void)framework::execModalScreen(new DayWindow(opener.host(), opener.condflag(), day, salesno), &opener);
}

} // namespace deruriro::daily
