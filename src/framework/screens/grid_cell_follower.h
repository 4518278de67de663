// Follows the cell a person is in on a line grid, so a screen can run its rules as a cell is left
// and entered: the grid's current cell while the grid has the focus, told once the event that moved
// it is over. A message box or a pick window that takes the focus for a while leaves the cell in
// hand; the rows read again (another record, a save, an undo) make it stale, and it is forgotten.
// Every line grid of the program follows its cells through one of these.
#pragma once
#include <QObject>

#include <functional>

namespace deruriro::framework {

class LineGrid;
class RowSetGrid;

struct GridCell {
    int row = -1;
    int column = -1; // from 1, as the columns are numbered
    bool operator==(const GridCell&) const = default;
};

class GridCellFollower : public QObject {
public:
    using CellAction = std::function<void(const GridCell&)>;

    // `active` says whether the screen follows its cells now; `leave` and `enter` are told, in that
    // order, each time the cell in hand changes (with an empty cell for none). The grid shows its
    // rows already.
    GridCellFollower(RowSetGrid* grid, std::function<bool()> active, CellAction leave, CellAction enter);

    // The cell in hand is forgotten without being left (the lines were read again).
    void forget() { entered_ = {}; }
    // The cell in hand is left now (a save or a move away), and forgotten.
    void leaveNow();
    // Leaves an open cell as a move away would: the editor's check first (when `checked`), its value
    // into the row, then the cell in hand. False when the check or the value was refused; the
    // focus is back in the cell then.
    bool leaveOpenCell(LineGrid& grid, bool checked);
    // Closes an open cell editor without its value and forgets the cell in hand.
    void dropOpenCell();

private:
    GridCell cellInHand() const;
    void queue();
    void follow();

    RowSetGrid* grid_;
    std::function<bool()> active_;
    CellAction leave_;
    CellAction enter_;
    GridCell entered_;
    bool queued_ = false;
};

} // namespace deruriro::framework
