// The multi-select lists `looksales2` (employees) and `lookdept2` (departments): one design over a
// work table the caller has prepared, centred and in the editing state. The tick column edits the
// table's `selmk` in place (1 ticked, 0 cleared; a number, or a logical field); the other columns
// are read only, and the grid has no insert, delete or copy. OK answers the ticked keys joined by
// "," (joinTickedKeys), cancel (or Esc) ten blanks.
#pragma once
#include "framework/screens/std_screen.h"
#include "platform/db/row_set.h"

namespace deruriro::framework {
class GridModel;
class RowSetGrid;
class RowSetModel;
} // namespace deruriro::framework

class QToolButton;

namespace deruriro::personnel {

struct MultiSelectConfig {
    QString name; // "looksales2"
    QString caption; // Form1's caption
    QString keyField; // the key joined into the answer
    QString tickField; // the first column's field, `selmk`
    QStringList fields; // the columns, the tick field first
    QStringList headers;
};

// In the language installed when asked for.
MultiSelectConfig employeeMultiSelect(); // looksales2
MultiSelectConfig departmentMultiSelect(); // lookdept2

class MultiSelectList : public framework::StdScreen {
    Q_OBJECT
public:
    // `rows` (the caller's work table) must outlive the list.
    MultiSelectList(framework::ScreenHost& host, const MultiSelectConfig& config, db::RowSet& rows);
    ~MultiSelectList() override;

    framework::RowSetGrid* grid() const { return grid_; }
    QToolButton* okButton() const { return ok_; }
    QToolButton* cancelButton() const { return cancel_; }

    void ok();
    void cancel();
    // Once released: the joined keys, or ten blanks.
    QString answer() const override { return answer_; }

protected:
    void load() override;

private:
    MultiSelectConfig config_;
    db::RowSet& rows_;
    framework::RowSetModel* rowSetModel_ = nullptr;
    framework::GridModel* model_ = nullptr;
    framework::RowSetGrid* grid_;
    QToolButton* ok_;
    QToolButton* cancel_;
    QString answer_;
};

// Opens the list modally over `parent` and gives its answer; the list goes with its dialog.
QString openMultiSelectList(MultiSelectList* list, QWidget* parent);

} // namespace deruriro::personnel
