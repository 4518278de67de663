// The sorted browse list (`look` + name + `brs`): a modal, centred list over rows its caller has
// prepared, with a sort choice "排序欄位" and a quick-find box "速        查" above a read-only grid.
// The caller hands the rows, the columns and the sort entries (a column and a key text each); the
// list shows the rows in the order of the entry in force, marks that entry's column (header
// rgb(236,236,255), cells rgb(128,255,128); every other column a header of rgb(236,233,216) on
// white cells) and draws no row highlight. Leaving the quick-find box goes to the first row whose
// key is at or after the text, or past the last row, where no row is current and OK chooses
// nothing. A double-click or Enter on the first column, a double-click on the second, or OK,
// choose the current row's key; cancel (or Esc) chooses nothing. The rows are never moved or changed.
#pragma once
#include "framework/row_set_model.h"
#include "framework/show_grid_model.h"
#include "framework/sorted_browse.h"
#include "framework/screens/std_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <optional>
#include <vector>

namespace deruriro::framework {

struct SortedBrowseConfig {
    QString name; // the screen's name ("looksalesbrs")
    QString caption; // Form1's caption
    QString keyField; // the field whose value a choice answers
    QStringList fields; // the columns' view fields, in display order
    QStringList headers; // their header captions
    std::vector<SortEntry> entries; // the sort choice; the first is in force as the list opens
};

class SortedBrowseModel;

class SortedBrowseList : public StdScreen {
    Q_OBJECT
public:
    // `rows` (the caller's) must outlive the list.
    SortedBrowseList(ScreenHost& host, SortedBrowseConfig config, db::RowSet& rows, QWidget* parent = nullptr);
    ~SortedBrowseList() override;

    QTableView* grid() const { return grid_; }
    QComboBox* sortChoice() const { return sortChoice_; }
    QLineEdit* quickFindBox() const { return quickFind_; }
    QToolButton* okButton() const { return ok_; }
    QToolButton* cancelButton() const { return cancel_; }
    // The grid's model: the rows in the order in force, with the columns' colours.
    QAbstractItemModel* model() const;

    // Orders the list by the entry (0-based), marks its column, makes the first row current in that
    // column and gives the grid the focus.
    void sortBy(int entry);
    int sortEntry() const { return entry_; }
    // What leaving the quick-find box does.
    void findTyped();
    // The current row's key; nothing when no row is current.
    std::optional<QString> currentKey() const;
    void choose();
    void cancel();
    // Once released: the key chosen, or nothing.
    std::optional<QString> choice() const { return choice_; }
    QString answer() const override { return choice_.value_or(QString()); }

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int sortColumn() const;

    SortedBrowseConfig config_;
    db::RowSet& rows_;
    RowSetModel* rowSetModel_;
    GridModel* gridModel_;
    SortedBrowseModel* model_;
    QComboBox* sortChoice_;
    QLineEdit* quickFind_;
    QTableView* grid_;
    QToolButton* ok_;
    QToolButton* cancel_;
    int entry_ = -1;
    std::optional<QString> choice_;
};

// Opens the list modally over `parent` and gives the key chosen, or nothing. The list goes with
// its dialog.
std::optional<QString> openSortedBrowseList(SortedBrowseList* list, QWidget* parent);

} // namespace deruriro::framework
