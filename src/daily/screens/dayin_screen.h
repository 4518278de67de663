// `dayin`, the attendance batch editor "出勤記錄管理系統": a document screen over the batches
// (`DAYIN_V`, one row at a time) and their lines (`DAYITEM_V`, as a whole), in a data session of its
// own. It numbers new batches from the counter `dayseqno` or takes typed numbers, applies the cell
// rules of the line grid (daily/batch_lines.h) as the person moves through it, runs the sites' line
// programs over the unsaved lines, and writes a change-log row for each of its own actions.
//
// The grid's cells are entered and left as the current cell moves, the grid takes or loses the
// focus, or the save is pressed: the rules of the cell left run on the value it holds then (a time
// cell's editor has refused a value that is no time, keeping the focus), those of the cell entered
// on the line as it stands. They run once the grid has settled, never inside its own move.
#pragma once
#include "daily/batch_lines.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/screen_scripts.h"

#include <memory>

namespace Ui {
class DayinScreen;
}

namespace deruriro::daily {

class EmployeeNameDelegate;

class DayinScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cTradeno MEMBER cTradeno)
    Q_PROPERTY(QString cMindec READ cMindec)
    Q_PROPERTY(QString cMinpic READ cMinpic)
    Q_PROPERTY(QString cDaydec READ cDaydec)
    Q_PROPERTY(QString cDaypic READ cDaypic)
public:
    explicit DayinScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~DayinScreen() override;

    framework::LineGrid* lineGrid() const;
    BatchLines& batchLines() const { return *lines_; }
    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lineRows_; }
    QWidget* lineProgramButton(int index) const; // 0 .. 5
    QWidget* quickAdjustButton() const;
    QWidget* noAutoCalcBox() const;

    // -- the toolbar's actions, each with its change-log rows
    void newAction() override;
    void queryAction() override;
    void editAction() override;
    void deleteAction() override;
    void undoAction() override;
    void adjustAction() override;
    // The line program buttons (0 .. 5) and the quick adjust button.
    void runLineProgram(int index);
    void quickAdjust();
    // The calendar button: the document date chosen in the month calendar.
    void chooseDate();

    // The answer of the search dialog and the number handed to the quick adjust.
    QString cTradeno;
    QString cMindec() const { return options_.decimals.mindec; }
    QString cMinpic() const { return options_.decimals.minpic; }
    QString cDaydec() const { return options_.decimals.daydec; }
    QString cDaypic() const { return options_.decimals.daypic; }

protected:
    void refresh() override;
    // The change-log rows START, then ABORT or the save's word, around the base steps.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    using Cell = framework::GridCell;
    void log(const QString& button, const QString& word = {}, const QString& note = {});
    void setUpGrid();
    void leaveCell(const Cell& cell);
    void enterCell(const Cell& cell);
    // A rule's message, its kind letter first; blank shows nothing.
    void showMessage(const core::Message& message);
    void say(core::MessageKind kind, const QString& text);
    QString numberInBox() const;

    std::unique_ptr<Ui::DayinScreen> ui_;
    EditorOptions options_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lineRows_ = nullptr;
    std::unique_ptr<BatchLines> lines_;
    EmployeeNameDelegate* names_ = nullptr;
    std::unique_ptr<framework::SettingsScriptServices> scriptServices_;
    std::unique_ptr<script::ScriptHost> programs_;
};

} // namespace deruriro::daily
