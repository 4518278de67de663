/*
 * Shows a row set in a read-only grid, titled with the row set's name, whose lines are selected
 * whole and whose columns fit their contents.
 */
#include "admin/screens/browse_window.h"

#include "framework/row_set_model.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace deruriro::admin {

BrowseWindow::BrowseWindow(db::RowSet& rows, core::DateFormat format, QWidget* parent)
    : QDialog(parent), grid_(new QTableView(this))
{
    setWindowTitle(rows.name());
    // A view does not own its model, so the window is made the parent and deletes it.
    auto* model = new framework::RowSetModel(rows, format, this);
    grid_->setModel(model);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    resize(900, 500);
}

} // namespace deruriro::admin
