// `xbrowse`, the line grid: `Grid1` over the view `pbrowselect` with the three buttons insert
// (`Scmdbtn1`), delete (`Scmdbtn2`) and copy (`Scmdbtn3`) beside it. It takes typing only while
// its screen is adding or editing, and then only in the columns its mask `pbrowmark` leaves
// writable; its logical columns are check boxes. The rules are LineGridActions'; the grid asks the
// screen's state whenever it decides, so a state change needs nothing from the screen but a repaint.
//
// A typed cell goes through the field's own checks (core::typedValue, the Big5 width): a text the
// field refuses is said and stays in the cell, which keeps the focus. A column may be edited by a
// widget of the screen's own (the lookup text box) through setCellEditor; it opens the editor on F2
// and a double-click and hands it that key or click, and runs its pick through keepRowDuring.
#pragma once
#include "core/services.h"
#include "framework/line_grid_actions.h"
#include "framework/screens/show_grid.h"
#include "platform/db/data_session.h"

#include <QToolButton>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace deruriro::framework {

class LineCellDelegate;

class LineGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pbrowselect MEMBER pbrowselect)
    Q_PROPERTY(QString pbrowcolname MEMBER pbrowcolname)
    Q_PROPERTY(QString pbrowmark MEMBER pbrowmark)
    Q_PROPERTY(int pactiverow MEMBER pactiverow)
    Q_PROPERTY(int pactivecol MEMBER pactivecol)
    Q_PROPERTY(qint64 pnowrecno MEMBER pnowrecno)
    Q_PROPERTY(QStringList columnSources READ columnSources WRITE setColumnSources)
    Q_PROPERTY(QStringList captions READ captions WRITE setCaptions)
public:
    // The widget that edits a cell of a column (0-based), made for each edit.
    using CellEditorFactory = std::function<QWidget*(QWidget* parent)>;

    explicit LineGrid(QWidget* parent = nullptr);
    ~LineGrid() override;

    // Shows the view `pbrowselect` of the session; tool tips in the language of the settings.
    void attach(db::DataSession& session, core::Services& services);
    void setRowSet(db::RowSet& rows, core::Services& services);

    RowSetGrid* grid() const { return grid_; }
    QToolButton* button(LineButton b) const { return buttons_[size_t(b)]; }
    LineGridActions* actions() const { return actions_.get(); }
    GridModel* gridModel() const { return model_; }
    // The state of the screen the grid stands on; browsing while it stands on none.
    ScreenState state() const;

    QStringList columnSources() const { return columnSources_; }
    void setColumnSources(const QStringList& fields);
    QStringList captions() const { return captions_; }
    void setCaptions(const QStringList& captions);

    // The grid about to take the focus (`Grid1.When`): in an editing state the first row, and a
    // blank row for an empty view; then the last active cell again.
    void enterGrid();
    // The buttons' actions, each only in an editing state; a screen may replace them.
    virtual void insertAction();
    virtual void deleteAction();
    virtual void copyAction();

    void setCellEditor(int column, CellEditorFactory factory);
    // A column edited by the framework's lookup text box: the code checked against `table`.`key`,
    // F2 opening `pickWindow`, whose pick stands on the grid's own rows.
    void setLookupCellEditor(int column, const QString& pickWindow, const QString& table, const QString& key);
    // Runs a lookup that may move the grid's row set (a pick window) and puts its row back.
    void keepRowDuring(const std::function<void()>& lookup);
    // The line grid a cell editor edits in, or null.
    static LineGrid* of(const QWidget* cellEditor);

    // Writes an open cell editor's text into its row, as leaving the cell would: false, the refusal
    // said and the editor kept, when the field cannot take it.
    bool commitEdit();
    // Paints the cells again, for a state that changed.
    void refresh();

    QString pbrowselect = u"opitem_v"_qs;
    QString pbrowcolname = u"Form1.xbrowse1.grid1.column1"_qs;
    QString pbrowmark = u"1111111"_qs;
    int pactiverow = 1;
    int pactivecol = 1;
    qint64 pnowrecno = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class LineCellDelegate;
    void afterRowColChange(int row, int column);
    void focusFirstColumn();
    bool editsByOwnWidget(const QModelIndex& index) const;

    RowSetGrid* grid_;
    std::array<QToolButton*, kLineButtons> buttons_{};
    LineCellDelegate* delegate_;
    GridModel* model_ = nullptr;
    core::Services* services_ = nullptr;
    std::unique_ptr<LineGridActions> actions_;
    std::map<int, CellEditorFactory> cellEditors_;
    QStringList columnSources_;
    QStringList captions_;
    QMetaObject::Connection focusWatch_;
};

} // namespace deruriro::framework
