/*
 * Builds two list windows over attendance batches. One sets captions and columns on the pick
 * window's own grid; the other lays out a grid over a row set the caller has already filled, and
 * turns a choice or a cancel into the text that answer() returns.
 */
#include "daily/screens/attendance_windows.h"

#include "core/date_format.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"

#include <QVBoxLayout>

namespace deruriro::daily {
namespace {

QString blankAnswer() { return QString(kBatchNumberWidth, u' '); }

} // namespace

// -- seekdayin

SeekDayin::SeekDayin(framework::ScreenHost& host) : PickWindow(host, u"seekdayin"_qs, u"DAYIN_SV"_qs)
{
    form()->setWindowTitle(tr("出勤資料選擇視窗"));
    framework::ShowGrid* grid = placeShowGrid();
    grid->setColumnSources({u"tradeno"_qs, u"tradedate"_qs});
    grid->setCaptions({tr("出勤序號"), tr("匯入日期")});
    form()->resize(300, 320);
}

// -- lookdayin

LookDayin::LookDayin(framework::ScreenHost& host, db::RowSet& found)
    : StdScreen(host, u"lookdayin"_qs), grid_(new framework::ShowGrid(form())), answer_(blankAnswer())
{
    // The answer starts out blank, so closing the window by any way other than the two grid
    // actions reads as a cancel.
    form()->setWindowTitle(tr("員工出勤資料瀏覽視窗"));
    grid_->setObjectName(u"showgrid1"_qs);
    auto* layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    grid_->setColumnSources({u"tradeno"_qs, u"salesno"_qs, u"salesname"_qs, u"datadate"_qs, u"worktype"_qs});
    grid_->setCaptions({tr("出勤序號"), tr("員工代號"), tr("員工姓名"), tr("出勤日期"), tr("班別")});
    grid_->setRowSet(found, services().environment.dateFormat());
    // The answer is set before release(), so it is ready by the time the window closes, and it is
    // padded to the fixed width of a batch number.
    grid_->setChooseAction([this](const QString& tradeno) {
        answer_ = text::padToWidth(tradeno, kBatchNumberWidth);
        release();
    });
    grid_->setCancelAction([this] {
        answer_ = blankAnswer();
        release();
    });
    form()->resize(560, 320);
}

} // namespace deruriro::daily
