// The browse window of the command console: every field of an open table or cursor in a grid that
// scrolls and takes no typing, until the person closes it.
#pragma once
#include "core/date_format.h"
#include "platform/db/row_set.h"

#include <QDialog>

class QTableView;

namespace deruriro::admin {

class BrowseWindow final : public QDialog {
    Q_OBJECT
public:
    BrowseWindow(db::RowSet& rows, core::DateFormat format, QWidget* parent = nullptr);
    QTableView* grid() const { return grid_; }

private:
    QTableView* grid_;
};

} // namespace deruriro::admin
