#include "personnel/screens/cell_entry.h"

#include <QApplication>
#include <QPointer>

namespace deruriro::personnel {

void onCellEntered(framework::LineGrid* grid, std::function<void(int row, int column)> rule)
{
    const auto run = [g = QPointer<framework::LineGrid>(grid), rule](int row, int column) {
        if (!g || row < 0 || column < 0)
            return;
        const db::RowSet* rows = g->grid()->rowSet();
        if (rows && rows->notifying()) {
            QMetaObject::invokeMethod(
                g, [g, rule, row, column] {
                    if (g)
                        rule(row, column);
                },
                Qt::QueuedConnection);
            return;
        }
        rule(row, column);
    };
    QObject::connect(grid->grid(), &framework::RowSetGrid::cellChanged, grid, run);
    // Only the grid or its viewport taking the focus is looked at: while a grid goes, the focus
    // leaves it, and nothing of it is touched.
    framework::RowSetGrid* g = grid->grid();
    QObject::connect(qApp, &QApplication::focusChanged, g, [g, run](QWidget* old, QWidget* now) {
        if (!now || (now != g && now->parentWidget() != g))
            return;
        if (old && (old == g || g->isAncestorOf(old)))
            return;
        if (g->currentIndex().isValid())
            run(g->currentIndex().row(), g->currentIndex().column());
    });
}

} // namespace deruriro::personnel
