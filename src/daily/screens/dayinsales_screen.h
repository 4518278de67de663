// `dayinsales`, the quick adjust "出勤記錄管理速調": one employee's lines of one attendance batch
// (`DAYITEM_UV`, as a whole) in a data session of its own, edited under the batch editor's cell rules
// and saved alone, the batch's header never touched. It stands in the editing state from start to
// end; the clerk chooses a batch and an employee, loads, edits, and saves or abandons, and only then
// may end, which hands back the number in the batch box.
//
// Its adjust picture edits and checks its start program. The picture follows the attendance screen's
// adjust right (3, 3) and setting 1:111, as that screen's toolbar button does: a program that runs at
// every opening is no clerk's to change.
#pragma once
#include "daily/batch_lines.h"
#include "daily/employee_lines.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <functional>
#include <memory>

namespace Ui {
class DayinsalesScreen;
}

namespace deruriro::daily {

class EmployeeNameDelegate;

// The line grid of the quick adjust: its insert and delete leave every line number as it is.
class EmployeeLineGrid : public framework::LineGrid {
    Q_OBJECT
public:
    using LineGrid::LineGrid;
    void insertAction() override;
    void deleteAction() override;
};

class DayinsalesScreen : public framework::StdScreen {
    Q_OBJECT
public:
    // `tradeno`: the number the opener hands over, put into the batch box; nothing is loaded.
    DayinsalesScreen(framework::ScreenHost& host, const QString& tradeno = {});
    ~DayinsalesScreen() override;

    // The program editor the adjust picture opens; whether it opened.
    using ProgramEditor = std::function<bool(framework::StdScreen& over, const QString& file, const QString& shown)>;
    void setProgramEditor(ProgramEditor editor) { editProgram_ = std::move(editor); }

    EmployeeLineGrid* lineGrid() const;
    db::RowSet& lineRows() const { return *lines_; }
    bool loaded() const { return loaded_; }
    QWidget* numberBox() const;
    QWidget* employeeBox() const;
    QWidget* noAutoCalcBox() const;
    QWidget* adjustPicture() const;
    QWidget* button(const char* name) const; // cmdload, cmdsave, cmdabort, cmdexit, cmdtotal, udf_dayin_1 ...
    // The totals boxes 1 .. 9 as they read.
    QString totalText(int box) const;

    void loadLines(); // "帶入資料"
    void save();
    void abandon();
    void end();
    void showTotals();
    void runLineProgram(int index);
    void adjust();

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void showState();
    void backToChoosing();
    // A rule's message, its kind letter first; blank shows nothing.
    void showMessage(const core::Message& message);
    void say(core::MessageKind kind, const QString& text);
    void leaveCell(const Cell& cell);
    void enterCell(const Cell& cell);
    bool leaveGrid();

    std::unique_ptr<Ui::DayinsalesScreen> ui_;
    db::DataSession session_;
    EditorOptions options_;
    db::RowSet* lines_ = nullptr;
    std::unique_ptr<BatchLines> rules_;
    EmployeeNameDelegate* names_ = nullptr;
    bool loaded_ = false;
    bool noAutoCalc_ = false;
    framework::GridCellFollower* follower_ = nullptr;
    ProgramEditor editProgram_;
    std::unique_ptr<framework::SettingsScriptServices> scriptServices_;
    std::unique_ptr<script::ScriptHost> programs_;
    std::unique_ptr<db::ResetWatch> lineWatch_;
};

} // namespace deruriro::daily
