/*
 * Sets up the windows in which a punch document is chosen. SeekBrc only configures the grid of its
 * PickWindow base, while LookBrcard lays out its own grid over rows found by its caller. In
 * LookBrcard both grid actions store the answer first and then release the window.
 */
#include "punches/screens/punch_windows.h"

#include "core/date_format.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/temp_names.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "punches/clock_text.h"
#include "punches/screens/punch_window_parts.h"

#include <QVBoxLayout>

namespace deruriro::punches {

// -- seekbrc

SeekBrc::SeekBrc(framework::ScreenHost& host) : PickWindow(host, u"seekbrc"_qs, u"BRCARD_SV"_qs)
{
    form()->setWindowTitle(tr("員工刷卡資料選擇視窗"));
    framework::ShowGrid* grid = placeShowGrid();
    grid->setColumnSources({u"brcno"_qs, u"brdate"_qs});
    // Captions match the column sources by position, so both lists must change together.
    grid->setCaptions({tr("序號"), tr("匯入日期")});
    form()->resize(300, 320);
}

// -- lookbrcard, lookbrcardi

LookBrcard::LookBrcard(framework::ScreenHost& host, db::RowSet& found, bool lines)
    : StdScreen(host, lines ? u"lookbrcardi"_qs : u"lookbrcard"_qs), grid_(new framework::ShowGrid(form()))
{
    form()->setWindowTitle(tr("刷卡記錄瀏覽視窗"));
    grid_->setObjectName(u"showgrid1"_qs);
    auto* layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    // Both lists have brcno as their first column; the line list adds card, date, employee and
    // time.
    if (lines) {
        grid_->setColumnSources({u"brcno"_qs, u"brdate"_qs, u"incardno"_qs, u"datadate"_qs, u"salesno"_qs,
                                 u"salesname"_qs, u"brtime"_qs});
        grid_->setCaptions({tr("序號"), tr("匯入日期"), tr("卡號"), tr("刷卡日期"), tr("員工編號"), tr("員工名稱"),
                            tr("時間")});
    } else {
        grid_->setColumnSources({u"brcno"_qs, u"brdate"_qs});
        grid_->setCaptions({tr("序號"), tr("匯入日期")});
    }
    grid_->setRowSet(found, services().environment.dateFormat());
    grid_->setChooseAction([this](const QString& brcno) {
        // Padded to the full ten columns of a document number, so "B0001" is answered with five
        // columns of filling.
        answer_ = text::padToWidth(brcno, kNumberWidth);
        release();
    });
    grid_->setCancelAction([this] {
        // Also the initial value of answer_, so closing without a choice reads as a cancel.
        answer_ = u"NOSHOW"_qs;
        release();
    });
    form()->resize(lines ? 640 : 300, 320);
}

} // namespace deruriro::punches
