// `Grid1`, the grid every list of the framework shows (over the GridModel of one row set), and
// `showgrid`, the list of the pick windows and browse lists with its OK and cancel buttons.
//
// The grid and its row set keep one current row. A move the user makes in the grid moves the row
// set; a move of the row set (by a rule, a re-query, a revert) moves the grid. The row set is never
// moved or written from inside one of its own notifications: Qt moves the current index while rows
// are being removed, and that move is left to the row set's own pointer to settle; a cell being
// typed in when the row set moves away is written into its own row once the row set is quiet (a
// lookup that moves the rows and puts them back leaves it open).
#pragma once
#include "core/date_format.h"
#include "framework/pick_list.h"
#include "framework/show_grid_model.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

#include <functional>

namespace deruriro::framework {

// The record mark: the grid's row header, a marker on the current row and no numbers.
class RecordMarkHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit RecordMarkHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// The pixels a grid column needs for its field's text or its caption, whichever is wider, a
// character position taken as wide as a digit so that numbers, codes and dates are never cut.
int gridColumnWidth(const QFont& font, const db::FieldDef& field, const QString& caption);

class RowSetGrid : public QTableView {
    Q_OBJECT
public:
    // The row a typed text goes to in a column (0-based), searching from `from`; -1 for none.
    using QuickFind = std::function<int(int column, const QString& typed, int from)>;
    // Moving down past the last row: true when a row was added there (and made current).
    using AddRow = std::function<bool()>;

    explicit RowSetGrid(QWidget* parent = nullptr);

    // Header and row height 25, neither resizable; each column as wide as its field or caption.
    void setGridModel(GridModel* model);
    GridModel* gridModel() const { return model_; }
    db::RowSet* rowSet() const { return model_ ? model_->rowSet() : nullptr; }

    // Makes the cell current (clamped to the grid); the row set follows.
    void activateCell(int row, int column);
    // The editor open on the current cell, or null.
    QWidget* openEditor() const { return state() == EditingState ? indexWidget(currentIndex()) : nullptr; }
    void setQuickFind(QuickFind find) { quickFind_ = std::move(find); }
    void setAddRow(AddRow add) { addRow_ = std::move(add); }

    void keyboardSearch(const QString& search) override;
    // Wide enough for every column, ten rows high.
    QSize sizeHint() const override;

signals:
    // The active cell moved to another row or column (0-based; -1 for none).
    void cellChanged(int row, int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void followRowSet();
    void followAfterEdit();
    void sizeColumns();

    GridModel* model_ = nullptr;
    QuickFind quickFind_;
    AddRow addRow_;
    bool following_ = false;
    bool followQueued_ = false;
    QString typed_;
    QElapsedTimer typing_;
};

// `showgrid`. Choosing (a double-click or Enter in column 1, a double-click in column 2, OK) ends
// the screen with the current row's column-1 value in `pKeyvalue` and `pShowmark` true; cancel with
// "NOSHOW" and `pShowmark` false. A screen may replace either action (browse lists write their
// caller's variable instead).
class ShowGrid : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QStringList columnSources READ columnSources WRITE setColumnSources)
    Q_PROPERTY(QStringList captions READ captions WRITE setCaptions)
public:
    using ChooseAction = std::function<void(const QString& key)>;
    using CancelAction = std::function<void()>;

    explicit ShowGrid(QWidget* parent = nullptr);

    // Shows the row set; `sorted` is the column its view is sorted by, for the quick find.
    void setRowSet(db::RowSet& rows, core::DateFormat format, SortedColumn sorted = {});
    RowSetGrid* grid() const { return grid_; }
    QToolButton* okButton() const { return ok_; }
    QToolButton* cancelButton() const { return cancel_; }

    QStringList columnSources() const { return columnSources_; }
    void setColumnSources(const QStringList& fields);
    QStringList captions() const { return captions_; }
    void setCaptions(const QStringList& captions);
    // Number fields shown as check boxes (GridModel::setTickFields).
    void setTickFields(const QStringList& fields);
    // The text of the cells in place of core::displayText (a list's own picture of a number), kept
    // for every row set shown.
    void setDisplayText(RowSetModel::DisplayText displayText);

    // Column 1 of the current row; blank with no row.
    QString currentKey() const;
    // The column-1 double-click of the current row, and the cancel button.
    void choose();
    void cancel();
    void setChooseAction(ChooseAction action) { chooseAction_ = std::move(action); }
    void setCancelAction(CancelAction action) { cancelAction_ = std::move(action); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void doubleClicked(const QModelIndex& index);

    RowSetGrid* grid_;
    QToolButton* ok_;
    QToolButton* cancel_;
    GridModel* model_ = nullptr;
    core::DateFormat format_ = core::DateFormat::TaiwanYear;
    SortedColumn sorted_;
    QStringList columnSources_;
    QStringList captions_;
    QStringList tickFields_;
    RowSetModel::DisplayText displayText_;
    ChooseAction chooseAction_;
    CancelAction cancelAction_;
};

} // namespace deruriro::framework
