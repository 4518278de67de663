/*
 * Turns grid signals and focus changes into paired leave and enter calls for the cell in hand.
 * Each signal only queues a check; follow() runs once control is back in the event loop, compares
 * the cell then in hand with entered_, and reports a difference. Saves and moves away call
 * leaveNow() or leaveOpenCell() directly instead of waiting.
 */
#include "framework/screens/grid_cell_follower.h"

#include "framework/screens/input_gate.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/show_grid.h"

#include <QApplication>
#include <QTimer>

namespace deruriro::framework {

GridCellFollower::GridCellFollower(RowSetGrid* grid, std::function<bool()> active, CellAction leave, CellAction enter)
    : QObject(grid), grid_(grid), active_(std::move(active)), leave_(std::move(leave)), enter_(std::move(enter))
{
    connect(grid_, &RowSetGrid::cellChanged, this, [this](int, int) { queue(); });
    // Only the model present at construction is watched, so the grid must have its model by then.
    if (QAbstractItemModel* model = grid_->model())
        connect(model, &QAbstractItemModel::modelReset, this, [this] { forget(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Cell editors are descendants of the grid, so focus passing between the grid and its
        // editor does not count as leaving.
        const auto inGrid = [this](const QWidget* w) { return w && (w == grid_ || grid_->isAncestorOf(w)); };
        if (inGrid(old) != inGrid(now))
            queue();
    });
}

void GridCellFollower::leaveNow()
{
    // Cleared before the callback runs, so a nested call from it cannot leave the same cell twice.
    const GridCell before = entered_;
    entered_ = {};
    leave_(before);
}

bool GridCellFollower::leaveOpenCell(LineGrid& grid, bool checked)
{
    if (QWidget* editor = grid_->openEditor()) {
        if (FrameworkInput* input = InputGate::inputOf(editor); input && checked) {
            if (std::optional<Refusal> refusal = input->leaveCheck()) {
                (*refusal)();
                editor->setFocus();
                return false;
            }
        }
        if (!grid.commitEdit())
            return false;
    }
    leaveNow();
    return true;
}

void GridCellFollower::dropOpenCell()
{
    // closeEditor is a protected slot of the item view, hence the call by name.
    if (QWidget* editor = grid_->openEditor())
        QMetaObject::invokeMethod(grid_, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
    forget();
}

GridCell GridCellFollower::cellInHand() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !(focus == grid_ || grid_->isAncestorOf(focus)))
        return {};
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return {};
    // Model columns count from 0 and GridCell columns from 1: model column 0 becomes 1, while the
    // row stays as it is.
    return {current.row(), current.column() + 1};
}

void GridCellFollower::queue()
{
    if (queued_)
        return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] { follow(); });
}

void GridCellFollower::follow()
{
    // Reset first, so a move made inside leave_ or enter_ can queue another check.
    queued_ = false;
    if (!active_())
        return;
    // A message box or a pick window has the focus for a while: the cell is still in hand.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != grid_->window())
        return;
    const GridCell now = cellInHand();
    if (now == entered_)
        return;
    const GridCell before = entered_;
    entered_ = now;
    leave_(before);
    enter_(now);
}

} // namespace deruriro::framework
