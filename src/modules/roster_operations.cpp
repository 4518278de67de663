/*
 * Turns picks on the roster screen into edits of the roster's detail rows and gathers the cells to
 * draw again. A pressed operation waits until a pick arrives; the pick is noted first and then
 * run, with swap and copy going through a two-pick path that holds the first pick until its
 * partner comes. A pick of one kind drops the held picks of the other two, so both ends of a swap
 * or copy are of one kind. The rows are edited in place in the roster's own vector, and the redraw
 * follows the edit because it reads the changed rows.
 */
#include "modules/roster_operations.h"

#include <algorithm>

namespace deruriro::modules {
namespace {

QString key(QStringView s) { return s.trimmed().toString(); }

// Trims the row's side only, so the employee number passed in must already be trimmed; `pick` sees
// to that for the operations.
bool of(const shifts::ScheduleRow& r, const QString& salesno) { return key(r.salesno) == salesno; }

// A row made in the roster from another: a new row, not the stored one it was copied from.
shifts::ScheduleRow copied(shifts::ScheduleRow r)
{
    r.rowId = 0;
    return r;
}

} // namespace

bool RosterOperations::press(RosterOperation operation)
{
    if (operation == RosterOperation::RestToggle && !roster_.settings().restMarksShown)
        return false;
    active_ = operation;
    // Without this a cell held for a swap would become the source of a copy pressed after it.
    forgetPicks();
    return true;
}

void RosterOperations::stop()
{
    active_ = RosterOperation::None;
    continuous_ = false;
    forgetPicks();
}

// In the held picks 0 or blank means none, while the last day goes back to 1, its starting value.
// The kind of the last pick is left as it was.
void RosterOperations::forgetPicks()
{
    cellDay1_ = 0;
    cellEmployee1_.clear();
    column1_ = 0;
    row1_.clear();
    day_ = 1;
    salesno_.clear();
}

db::Result<PickOutcome> RosterOperations::pick(const RosterPick& pick)
{
    PickOutcome out;
    const QString salesno = key(pick.salesno);
    switch (pick.kind) {
    case PickKind::Cell:
        day_ = pick.day;
        salesno_ = salesno;
        column1_ = 0;
        row1_.clear();
        break;
    case PickKind::Column:
        day_ = pick.day;
        salesno_.clear();
        cellDay1_ = 0;
        cellEmployee1_.clear();
        row1_.clear();
        break;
    case PickKind::Row:
        // A blank row pick leaves before anything is noted, so the last kind and the held picks
        // stay as they were.
        if (salesno.isEmpty())
            return out;
        salesno_ = salesno;
        cellDay1_ = 0;
        cellEmployee1_.clear();
        column1_ = 0;
        break;
    }
    lastKind_ = pick.kind;
    if (active_ == RosterOperation::None) {
        out.openCellWindow = pick.kind == PickKind::Cell && !salesno.isEmpty();
        return out;
    }
    // The pick is already noted here, but without an employee there is no cell to work on, so the
    // operation goes on waiting.
    if (pick.kind == PickKind::Cell && salesno.isEmpty())
        return out;
    // Hands on the trimmed employee number, which the comparisons further down rely on.
    const db::Result<Ran> ran = run({pick.kind, pick.day, salesno}, out);
    if (!ran)
        return ran.error();
    // An error has returned before this line, so the operation then stays active.
    if (*ran == Ran::Ended && !continuous_)
        active_ = RosterOperation::None;
    return out;
}

// Adds to what the outcome already holds and stops at the first cell that fails.
db::Status RosterOperations::drawCells(PickOutcome& out, std::initializer_list<std::pair<QString, int>> cells)
{
    for (const auto& [salesno, day] : cells) {
        db::Result<std::vector<RosterCell>> c = roster_.redrawCell(salesno, day);
        if (!c)
            return c.error();
        out.changed.insert(out.changed.end(), c->begin(), c->end());
    }
    return {};
}

db::Status RosterOperations::drawRows(PickOutcome& out, std::initializer_list<QString> employees)
{
    for (const QString& salesno : employees) {
        db::Result<std::vector<RosterCell>> c = roster_.redrawRow(salesno);
        if (!c)
            return c.error();
        out.changed.insert(out.changed.end(), c->begin(), c->end());
    }
    return {};
}

// Replaces the collected cells instead of adding to them, since a full redraw covers the earlier
// ones, and sends the screen to the first row.
db::Status RosterOperations::drawAll(PickOutcome& out)
{
    db::Result<std::vector<RosterCell>> c = roster_.redrawAll();
    if (!c)
        return c.error();
    out.changed = std::move(*c);
    out.showRow = 0;
    return {};
}

db::Result<RosterOperations::Ran> RosterOperations::run(const RosterPick& pick, PickOutcome& out)
{
    std::vector<shifts::ScheduleRow>& detail = roster_.detail();
    // The row branches below make no use of this date, as a row pick needs no day.
    const QDate date = roster_.dateOf(pick.day);
    const auto dated = [&](const QDate& d) { return [d](const shifts::ScheduleRow& r) { return r.datadate == d; }; };
    const auto employee = [&](const QString& e) { return [e](const shifts::ScheduleRow& r) { return of(r, e); }; };
    db::Status drawn;
    switch (active_) {
    case RosterOperation::None: return Ran::Ended;
    case RosterOperation::Swap:
    case RosterOperation::Copy: return twoPicks(pick, out);
    case RosterOperation::RestToggle: {
        // A mark of 1 becomes 0 and any other value becomes 1.
        const auto toggle = [](shifts::ScheduleRow& r) { r.restmark = r.restmark == 1 ? 0 : 1; };
        if (pick.kind == PickKind::Cell) {
            if (const int i = roster_.firstDetailRow(pick.salesno, date); i >= 0)
                toggle(detail[size_t(i)]);
            drawn = drawCells(out, {{pick.salesno, pick.day}});
        } else if (pick.kind == PickKind::Column) {
            // Each row flips by itself, so a mixed column stays mixed: marks 1, 0, 1 become 0, 1,
            // 0.
            for (shifts::ScheduleRow& r : detail)
                if (r.datadate == date)
                    toggle(r);
            drawn = drawAll(out);
        } else {
            for (shifts::ScheduleRow& r : detail)
                if (of(r, pick.salesno))
                    toggle(r);
            drawn = drawRows(out, {pick.salesno});
        }
        break;
    }
    case RosterOperation::Clear:
        if (pick.kind == PickKind::Cell) {
            // A negative index means the cell has no row; nothing is erased then, but the cell is
            // still drawn.
            if (const int i = roster_.firstDetailRow(pick.salesno, date); i >= 0)
                detail.erase(detail.begin() + i);
            drawn = drawCells(out, {{pick.salesno, pick.day}});
        } else if (pick.kind == PickKind::Column) {
            std::erase_if(detail, dated(date));
            drawn = drawAll(out);
        } else {
            std::erase_if(detail, employee(pick.salesno));
            drawn = drawRows(out, {pick.salesno});
        }
        break;
    case RosterOperation::ShiftRight: {
        if (pick.kind != PickKind::Column)
            return Ran::Ended;
        const int last = roster_.lastDay();
        if (pick.day >= last)
            return Ran::StaysActive;
        // The last day is emptied first, or its rows would move into the next month. Picking day
        // 10 of a 30-day month drops the rows of day 30, moves days 10 to 29 to 11 to 30 and
        // leaves day 10 empty.
        std::erase_if(detail, dated(roster_.dateOf(last)));
        for (shifts::ScheduleRow& r : detail)
            if (r.datadate >= date && r.datadate.year() == date.year() && r.datadate.month() == date.month())
                r.datadate = r.datadate.addDays(1);
        drawn = drawAll(out);
        break;
    }
    case RosterOperation::Delete:
        if (pick.kind == PickKind::Column)
            return Ran::Ended;
        // A cell pick deletes its employee just as a row pick does. No cells are drawn here; the
        // screen is told to take its rows anew.
        roster_.removeEmployee(pick.salesno);
        out.rowsChanged = true;
        out.showRow = 0;
        break;
    }
    if (!drawn)
        return drawn.error();
    return Ran::Ended;
}

db::Result<RosterOperations::Ran> RosterOperations::twoPicks(const RosterPick& pick, PickOutcome& out)
{
    std::vector<shifts::ScheduleRow>& detail = roster_.detail();
    const bool swap = active_ == RosterOperation::Swap;
    db::Status drawn;
    switch (pick.kind) {
    case PickKind::Cell: {
        if (cellDay1_ == 0 && cellEmployee1_.isEmpty()) {
            cellDay1_ = pick.day;
            cellEmployee1_ = pick.salesno;
            return Ran::StaysActive;
        }
        if (cellDay1_ == pick.day && cellEmployee1_ == pick.salesno)
            return Ran::StaysActive;
        const QString e1 = cellEmployee1_, e2 = pick.salesno;
        const int d1 = cellDay1_, d2 = pick.day;
        // Both rows are looked up before either moves; a search after the first move could find
        // the row just moved there.
        const int i1 = roster_.firstDetailRow(e1, roster_.dateOf(d1));
        const int i2 = roster_.firstDetailRow(e2, roster_.dateOf(d2));
        if (swap) {
            // Relabels the row where it stands, so the other index stays valid. The department
            // follows the new employee. If one cell is empty, the single row moves across and its
            // old cell becomes empty.
            const auto move = [&](int i, const QString& e, int d) {
                shifts::ScheduleRow& r = detail[size_t(i)];
                r.salesno = e;
                r.datadate = roster_.dateOf(d);
                r.deptno = roster_.departmentOf(e);
            };
            if (i1 >= 0)
                move(i1, e2, d2);
            if (i2 >= 0)
                move(i2, e1, d1);
        } else {
            // The source is copied out before the erase, which shifts the later indexes. An empty
            // source leaves nothing to add, so copying it empties the target cell.
            const std::optional<shifts::ScheduleRow> source
                = i1 >= 0 ? std::optional(copied(detail[size_t(i1)])) : std::nullopt;
            if (i2 >= 0)
                detail.erase(detail.begin() + i2);
            if (source) {
                shifts::ScheduleRow r = *source;
                r.salesno = e2;
                r.datadate = roster_.dateOf(d2);
                r.deptno = roster_.departmentOf(e2);
                detail.push_back(std::move(r));
            }
        }
        drawn = drawCells(out, {{e1, d1}, {e2, d2}});
        if (swap || !continuous_) {
            cellDay1_ = 0;
            cellEmployee1_.clear();
        }
        break;
    }
    case PickKind::Column: {
        if (column1_ == 0) {
            column1_ = pick.day;
            return Ran::StaysActive;
        }
        if (column1_ == pick.day)
            return Ran::StaysActive;
        const QDate from = roster_.dateOf(column1_), to = roster_.dateOf(pick.day);
        // One pass with an else branch, so a row moved from the first day to the second is not
        // moved back.
        if (swap) {
            for (shifts::ScheduleRow& r : detail)
                if (r.datadate == from)
                    r.datadate = to;
                else if (r.datadate == to)
                    r.datadate = from;
        } else {
            // Copies are gathered apart because growing the vector inside its own loop would
            // invalidate the loop. The target day's old rows go before the copies come in, or the
            // copies would be erased with them.
            std::vector<shifts::ScheduleRow> copies;
            for (const shifts::ScheduleRow& r : detail)
                if (r.datadate == from) {
                    copies.push_back(copied(r));
                    copies.back().datadate = to;
                }
            std::erase_if(detail, [&](const shifts::ScheduleRow& r) { return r.datadate == to; });
            detail.insert(detail.end(), copies.begin(), copies.end());
        }
        drawn = drawAll(out);
        if (swap || !continuous_)
            column1_ = 0;
        break;
    }
    case PickKind::Row: {
        if (row1_.isEmpty()) {
            row1_ = pick.salesno;
            return Ran::StaysActive;
        }
        if (row1_ == pick.salesno)
            return Ran::StaysActive;
        const QString e1 = row1_, e2 = pick.salesno;
        if (swap) {
            for (shifts::ScheduleRow& r : detail) {
                // Blank stands for a row of neither employee; that works because `pick` lets no
                // blank row pick through.
                const QString now = of(r, e1) ? e2 : of(r, e2) ? e1 : QString();
                if (now.isEmpty())
                    continue;
                r.salesno = now;
                r.deptno = roster_.departmentOf(now);
            }
        } else {
            std::vector<shifts::ScheduleRow> copies;
            for (const shifts::ScheduleRow& r : detail)
                if (of(r, e1)) {
                    copies.push_back(copied(r));
                    copies.back().salesno = e2;
                    copies.back().deptno = roster_.departmentOf(e2);
                }
            // The target employee's whole detail is replaced, also on days where the source has no
            // row.
            std::erase_if(detail, [&](const shifts::ScheduleRow& r) { return of(r, e2); });
            detail.insert(detail.end(), copies.begin(), copies.end());
        }
        drawn = drawRows(out, {e1, e2});
        out.showRow = roster_.rowOf(e2);
        if (swap || !continuous_)
            row1_.clear();
        break;
    }
    }
    if (!drawn)
        return drawn.error();
    return Ran::Ended;
}

} // namespace deruriro::modules
