// The roster's picks and operations, apart from the grid. A pick is a day cell (employee, day), a
// day header (a day) or an employee key (an employee); with no operation a cell pick asks for the
// cell window. Operations change only the roster's detail rows and redraw what they changed.
//
//   press / pick                     | pbtncond  | pcontinuous | held picks (pcelld1/pcellno1, pcolumn1, prow1, pday, psalesno)
//   ---------------------------------+-----------+-------------+-----------------------------------------------
//   swap, copy, clear, shift, delete | that one  | kept        | all forgotten
//   rest toggle, 2:43 '0'            | kept      | kept        | kept ("休假參照班別公休檔時，無法使用此功能")
//   rest toggle                      | rest      | kept        | all forgotten
//   continuous                       | kept      | 1           | kept
//   stop                             | none      | 0           | all forgotten
//   cell pick (e, d)                 | see below | kept        | pday d, psalesno e; first column and first row forgotten
//   column pick d                    | see below | kept        | pday d, psalesno ''; first cell and first row forgotten
//   row pick e (e not blank)         | see below | kept        | psalesno e; first cell and first column forgotten
//
// After an operation ran on a pick it ends (pbtncond none) unless continuous mode is on, and it
// stays active when: the cell pick had no employee; the pick became the first pick of a swap or
// copy, or repeated it; a shift right was picked on the month's last day. A swap forgets its first
// pick once done, a copy only outside continuous mode (one source, many targets).
#pragma once
#include "modules/roster.h"

namespace deruriro::modules {

enum class RosterOperation { None, Swap, Copy, RestToggle, Clear, ShiftRight, Delete };
enum class PickKind { Cell, Column, Row };

struct RosterPick {
    PickKind kind = PickKind::Cell;
    int day = 0;     // cell and column picks
    QString salesno; // cell and row picks
};

// What a pick asks of the screen.
struct PickOutcome {
    bool openCellWindow = false;      // no operation: the cell window, then the cell drawn again
    std::vector<RosterCell> changed;  // the cells the operation drew anew with another text
    bool rowsChanged = false;         // an employee left: the grid's rows are the roster's again
    std::optional<int> showRow;       // the roster row to show, where the operation moves there
};

class RosterOperations {
public:
    explicit RosterOperations(Roster& roster) : roster_(roster) {}

    // The operation buttons; false (nothing changed) for the rest toggle while rest days come from
    // the rest-day calendar.
    bool press(RosterOperation operation);
    void continuous() { continuous_ = true; }
    void stop();

    db::Result<PickOutcome> pick(const RosterPick& pick);

    RosterOperation active() const { return active_; }
    bool isContinuous() const { return continuous_; }
    PickKind lastKind() const { return lastKind_; }
    int lastDay() const { return day_; }
    const QString& lastEmployee() const { return salesno_; }
    // The held first pick of a swap or copy, by kind (0 or blank when none).
    int firstCellDay() const { return cellDay1_; }
    const QString& firstCellEmployee() const { return cellEmployee1_; }
    int firstColumn() const { return column1_; }
    const QString& firstRow() const { return row1_; }

private:
    enum class Ran { Ended, StaysActive };
    db::Result<Ran> run(const RosterPick& pick, PickOutcome& out);
    db::Result<Ran> twoPicks(const RosterPick& pick, PickOutcome& out);
    void forgetPicks();
    db::Status drawCells(PickOutcome& out, std::initializer_list<std::pair<QString, int>> cells);
    db::Status drawRows(PickOutcome& out, std::initializer_list<QString> employees);
    db::Status drawAll(PickOutcome& out);

    Roster& roster_;
    RosterOperation active_ = RosterOperation::None;
    bool continuous_ = false;
    PickKind lastKind_ = PickKind::Cell;
    int day_ = 1;
    QString salesno_;
    int cellDay1_ = 0;
    QString cellEmployee1_;
    int column1_ = 0;
    QString row1_;
};

} // namespace deruriro::modules
