#include "modules/screens/lookstitem_list.h"

#include "framework/screens/show_grid.h"

#include <QVBoxLayout>

namespace deruriro::modules {

LookstitemList::LookstitemList(framework::ScreenHost& host, db::RowSet& rows)
    : StdScreen(host, u"lookstitem"_qs), rows_(rows)
{
    form()->setWindowTitle(tr("排班資料瀏覽視窗"));
    pxytype = 5;
    grid_ = new framework::ShowGrid(form());
    grid_->setObjectName(u"showgrid1"_qs);
    grid_->setColumnSources({u"tradeno"_qs, u"datadate"_qs, u"salesno"_qs, u"salesname"_qs, u"worktype"_qs,
                             u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"outtime"_qs});
    grid_->setCaptions({tr("排班單號"), tr("出勤日期"), tr("員工代號"), tr("名稱"), tr("班別"), tr("起始時間"),
                        tr("終止時間"), tr("加班進"), tr("加班出")});
    // A read-only list: choosing in the first column does nothing, and there is only the close button.
    grid_->setChooseAction([](const QString&) {});
    grid_->setCancelAction([this] { release(); });
    grid_->okButton()->hide();
    connect(grid_->grid(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == 1)
            release();
    });
    auto* layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
}

LookstitemList::~LookstitemList()
{
    // The grid's models read the caller's rows; the grid goes before them.
    delete grid_;
}

void LookstitemList::load()
{
    grid_->setRowSet(rows_, services().environment.dateFormat());
    rows_.top();
    grid_->grid()->setFocus();
}

} // namespace deruriro::modules
