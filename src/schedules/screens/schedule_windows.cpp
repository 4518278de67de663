/*
 * Builds two grid windows from which a schedule document is picked. SeekSet gives PickWindow its
 * view, columns and captions and adjusts the widths after each load. LookSetTime shows a row set
 * that its caller opened, keeps the chosen number in choice_ and releases itself.
 */
#include "schedules/screens/schedule_windows.h"

#include "core/messages.h"
#include "core/temp_names.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_tables.h"

#include <QVBoxLayout>

namespace deruriro::schedules {

// -- seekset

SeekSet::SeekSet(framework::ScreenHost& host) : PickWindow(host, u"seekset"_qs, u"SETTIME_SV"_qs)
{
    form()->setWindowTitle(tr("排班資料選擇視窗"));
    framework::ShowGrid* grid = placeShowGrid();
    grid->setColumnSources({u"tradeno"_qs, u"datadate"_qs, u"checker"_qs, u"chkmark"_qs, u"chkdate"_qs});
    grid->setCaptions({tr("序    號"), tr("排班日期"), tr("核准人員"), tr("核准"), tr("核准日期")});
    grid->setTickFields({u"chkmark"_qs});
    grid->cancelButton()->setShortcut(QKeySequence(Qt::Key_Escape));
}

void SeekSet::load()
{
    // The base class loads the rows first, because the widths of columns 1 and 4, datadate and
    // chkdate, depend on the dates shown; the window is sized last, around the final widths.
    PickWindow::load();
    // A date field has no width of its own: its columns take the width of the dates shown.
    for (const int dateColumn : {1, 4})
        showGrid()->grid()->resizeColumnToContents(dateColumn);
    window()->adjustSize();
}

// -- looksettime

LookSetTime::LookSetTime(framework::ScreenHost& host, db::RowSet& found)
    : StdScreen(host, u"looksettime"_qs), grid_(new framework::ShowGrid(form()))
{
    form()->setWindowTitle(tr("人員排班資料瀏覽視窗"));
    pxytype = 5; // centred
    grid_->setObjectName(u"showgrid1"_qs);
    auto* layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    grid_->setColumnSources({u"tradeno"_qs, u"salesno"_qs, u"salesname"_qs, u"worktype"_qs});
    grid_->setCaptions({tr("序號"), tr("員工代號"), tr("員工姓名"), tr("班別代號")});
    // The row set belongs to the caller, which has to keep it open for as long as this window
    // shows it.
    grid_->setRowSet(found, services().environment.dateFormat());
    grid_->cancelButton()->setShortcut(QKeySequence(Qt::Key_Escape));
    grid_->setChooseAction([this](const QString& tradeno) {
        // The choice is stored before release(), because the search dialog reads it in its handler
        // of the released signal.
        choice_ = tradeno;
        release();
    });
    grid_->setCancelAction([this] {
        // An empty choice_ is what makes answer() give NOSHOW.
        choice_.reset();
        release();
    });
    form()->resize(460, 320);
}

} // namespace deruriro::schedules
