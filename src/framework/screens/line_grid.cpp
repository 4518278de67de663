/*
 * Shows a row set as an editable grid with insert, delete and copy buttons beside it. setRowSet
 * wraps the rows in a RowSetModel and a GridModel and creates the LineGridActions that the buttons
 * work through; the methods allow for being called before that. LineCellDelegate opens the cells,
 * turns typed text into a value through typed(), writes it with GridModel::setValue and shows
 * refusals with say(). The buttons call commitEdit first, so an open cell is written or refused
 * before the rows change. pactiverow and pactivecol count from 1, while the grid's own rows and
 * columns count from 0.
 */
#include "framework/screens/line_grid.h"

#include "core/field_text.h"
#include "core/messages.h"
#include "framework/screens/check_cell_event.h"
#include "framework/screens/check_cell_paint.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/icons.h"
#include "framework/screens/lookup_cell.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/std_screen.h"
#include "platform/db/errors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace deruriro::framework {

// Edits a cell in a line edit (or the column's own widget) and writes it through the field's checks.
class LineCellDelegate : public QStyledItemDelegate {
public:
    explicit LineCellDelegate(LineGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        GridModel* model = grid_.model_;
        if (!model || !index.isValid())
            return nullptr;
        const db::FieldDef& field = model->fieldDefOf(index.column());
        if (field.type == db::FieldType::Logical || field.type == db::FieldType::General)
            return nullptr; // a check box is ticked in place; a picture is never typed
        // A column's own editor comes after the type tests, so a factory set for a check box or
        // picture column is not used.
        if (auto own = grid_.cellEditors_.find(index.column()); own != grid_.cellEditors_.end())
            return own->second(parent);
        // The base class picks an editor by the value's type, which for a number may be a spin
        // box; anything but a line edit is passed over for a plain one.
        auto* line = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (!line)
            line = new QLineEdit(parent);
        line->setFrame(false);
        // Only character fields limit the typing itself. Text for the other types is judged when
        // typed() converts it.
        if (field.type == db::FieldType::Character)
            line->setValidator(new Big5WidthValidator(field.width, line));
        return line;
    }

    // A check cell shows its box in the middle and is ticked by a click anywhere on it, or Space.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!checkCell(index)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // initStyleOption sets this flag from the model's check state; left on, a style drawing
        // the cell could add its own box beside the centred one.
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        paintCentredCheck(painter, cell, index.data(Qt::CheckStateRole).toInt() == Qt::Checked,
                          index.flags() & Qt::ItemIsUserCheckable);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (!checkCell(index))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        // Returning false leaves a cell that may not be ticked as it is, and the event unhandled.
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return false;
        switch (checkCellEvent(event, option.rect)) {
        case CheckCellEvent::Swallow: return true;
        case CheckCellEvent::Ignore: return false;
        case CheckCellEvent::Toggle: break;
        }
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The new state is the opposite of the one just read, and setData's answer says whether
        // the model took it. No editor is involved, so the change is written at once.
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString shown = index.data(Qt::DisplayRole).toString();
        editor->setProperty(userProperty(editor), shown);
        // Reads the text back instead of keeping `shown`, because an editor may alter what it is
        // given; edited() has to compare with what the editor really held.
        editor->setProperty(kShownText, editor->property(userProperty(editor)));
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // A cell left as it was shown writes nothing: a value shown with fewer decimals than it
        // holds keeps them.
        if (!edited(editor))
            return;
        // Reached when the cell is left in a way the editor's own checks do not see (a click on
        // another cell): a refused text is said and the row keeps its value.
        const db::Result<db::Value> value = typed(editor, index);
        if (!value) {
            say(value.error());
            return;
        }
        // Text that converts well can still be refused by the model. That refusal comes only here,
        // on writing, since refusal() tests no more than the conversion.
        if (const db::Status s = grid_.model_->setValue(index, *value); !s)
            say(s.error());
    }

    // The field's refusal of the editor's text, or nothing when it takes it.
    std::optional<db::Error> refusal(QWidget* editor) const
    {
        if (!edited(editor))
            return std::nullopt;
        // The editor's events carry no index, so the field is taken from the current cell; the
        // editor must be the one open there.
        const db::Result<db::Value> value = typed(editor, grid_.grid_->currentIndex());
        if (value)
            return std::nullopt;
        return value.error();
    }

    // Writes the editor's text and closes it, as leaving the cell does.
    void commitAndClose(QWidget* editor)
    {
        // The view answers commitData by calling setModelData while the editor still exists, so
        // the writing has to come before the closing.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    void say(const db::Error& error) const
    {
        if (!grid_.services_)
            return;
        // The message box takes the focus from the editor while it is open. The flag lets
        // eventFilter recognise that FocusOut; otherwise the same text would be refused again and
        // bring up a second message. It is mutable because the const setModelData speaks through
        // here too.
        saying_ = true;
        core::msgbox(grid_.services_->messages, core::MessageKind::Stop, error.message);
        saying_ = false;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            // Keys that can leave the cell are tested before the base class sees them, so refused
            // text stays in an open editor. Escape is not among them: the base class closes the
            // editor without writing, which is the way out of text that is refused.
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (const std::optional<db::Error> refused = refusal(editor)) {
                    say(*refused);
                    return true;
                }
                break;
            default: break;
            }
        } else if (editor && event->type() == QEvent::FocusOut) {
            if (saying_)
                return true; // the message took the focus for a moment
            if (const std::optional<db::Error> refused = refusal(editor)) {
                say(*refused);
                // The focus is still on its way elsewhere, so taking it back waits for the event
                // loop. With the editor as context object, the call is dropped if the editor is
                // deleted first.
                QTimer::singleShot(0, editor, [editor] { editor->setFocus(); });
                return true;
            }
        }
        // The base class does the ordinary leaving: on Enter, Tab or loss of focus it commits the
        // text and closes the editor.
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    bool checkCell(const QModelIndex& index) const
    {
        return grid_.model_ && index.isValid() && grid_.model_->fieldDefOf(index.column()).type == db::FieldType::Logical;
    }

    // What the editor held as it opened, beside it.
    static constexpr const char* kShownText = "shownText";

    static bool edited(const QWidget* editor)
    {
        const QVariant shown = editor->property(kShownText);
        // Without a recorded text the cell counts as edited, so nothing typed is lost. A character
        // typed and deleted again leaves both equal, and nothing is written.
        return !shown.isValid() || editor->property(userProperty(editor)) != shown;
    }

    // Finds the property that holds an editor's value, so that a column's own widget works like a
    // text box: for a QLineEdit it is "text", which also stands in where a widget declares none.
    static const char* userProperty(const QWidget* editor)
    {
        const QMetaProperty p = editor->metaObject()->userProperty();
        return p.isValid() ? p.name() : "text";
    }

    db::Result<db::Value> typed(QWidget* editor, const QModelIndex& index) const
    {
        GridModel* model = grid_.model_;
        // Without a model, a cell or services there is nothing to convert for, and the callers
        // treat the error as a refusal. The model is tested before setModelData writes through it.
        if (!model || !index.isValid() || !grid_.services_)
            return db::errors::noCurrentRow(QString());
        const QString text = editor->property(userProperty(editor)).toString();
        return core::typedValue(model->fieldDefOf(index.column()), text, grid_.services_->environment.dateFormat());
    }

    LineGrid& grid_;
    mutable bool saying_ = false;
};

LineGrid::LineGrid(QWidget* parent) : QWidget(parent), grid_(new RowSetGrid(this)), delegate_(new LineCellDelegate(*this))
{
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // F2 is the pick window's key, never the grid's: a cell opens on typing, a double-click or a
    // click on the active cell.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                           | QAbstractItemView::SelectedClicked);
    grid_->setItemDelegate(delegate_);
    // Both are needed: key presses arrive at the grid, mouse events at its viewport.
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &RowSetGrid::cellChanged, this, &LineGrid::afterRowColChange);
    // Asked by the grid when it might add a row; until a row set is attached the answer is false.
    grid_->setAddRow([this] { return actions_ && actions_->addOnMovingDown(state()); });

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    // The loop number serves as LineButton, as caption index and as place in buttons_, so the enum
    // has to run from 0 without gaps up to kLineButtons.
    for (int i = 0; i < kLineButtons; ++i) {
        const ButtonCaption& c = lineButtonCaption(LineButton(i));
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(c.objectName));
        b->setIcon(buttonIcon(c.themeIcon, c.picture));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(c.shownToolTip());
        buttons->addWidget(b);
        buttons_[size_t(i)] = b;
    }
    buttons->addStretch();
    connect(button(LineButton::Insert), &QToolButton::clicked, this, [this] { insertAction(); });
    connect(button(LineButton::Delete), &QToolButton::clicked, this, [this] { deleteAction(); });
    connect(button(LineButton::Copy), &QToolButton::clicked, this, [this] { copyAction(); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // The grid's When: the focus comes into the grid from outside it.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Scroll bars and an open editor count as inside. An editor handing the focus back to the
        // grid is therefore no new entry and does not run enterGrid again.
        const auto inGrid = [this](const QWidget* w) { return w && (w == grid_ || grid_->isAncestorOf(w)); };
        if ((now == grid_ || now == grid_->viewport()) && !inGrid(old))
            enterGrid();
    });
}

LineGrid::~LineGrid()
{
    // Deleting the focused grid moves the focus; the grid is gone by then.
    disconnect(focusWatch_);
}

// Looks the rows up by the view name in pbrowselect, blanks trimmed; the view has to be open in
// the session by then, or this throws.
void LineGrid::attach(db::DataSession& session, core::Services& services)
{
    db::RowSet* rows = session.find(pbrowselect.trimmed());
    if (!rows)
        throw std::invalid_argument("LineGrid: the view " + pbrowselect.toStdString() + " is not open");
    setRowSet(*rows, services);
}

void LineGrid::setRowSet(db::RowSet& rows, core::Services& services)
{
    // Only the address is kept, so the services must outlive the grid or its next setRowSet.
    services_ = &services;
    for (int i = 0; i < kLineButtons; ++i)
        buttons_[size_t(i)]->setToolTip(lineButtonCaption(LineButton(i)).shownToolTip());
    // The old model is remembered and deleted only after the grid has been given the new one, so
    // the grid is not left on a deleted model in between.
    GridModel* old = model_;
    auto* source = new RowSetModel(rows, services.environment.dateFormat(), this);
    // The GridModel is made as a child of its RowSetModel, so deleting the source at the end takes
    // both away.
    model_ = new GridModel(*source, source);
    model_->setColumns(columnSources_);
    model_->setCaptions(captions_);
    // The screen's state is read at each question, so cells open and close with it without a new
    // model. The model counts columns from 0 and columnWritable from 1, hence the added one.
    model_->setWritable([this](int column) { return columnWritable(pbrowmark, column + 1, state()); });
    actions_ = std::make_unique<LineGridActions>(rows, services.settings);
    grid_->setGridModel(model_);
    if (old)
        delete &old->rowSetModel();
}

ScreenState LineGrid::state() const
{
    StdScreen* screen = owningScreen(this);
    // A grid outside any screen behaves as if the screen were browsing.
    return screen ? screen->machine().state() : ScreenState::Browsing;
}

void LineGrid::setColumnSources(const QStringList& fields)
{
    // Kept as well as passed on, so columns may be named before the rows are attached, and a later
    // setRowSet gives them to its new model.
    columnSources_ = fields;
    if (model_)
        model_->setColumns(fields);
}

void LineGrid::setCaptions(const QStringList& captions)
{
    captions_ = captions;
    if (model_)
        model_->setCaptions(captions);
}

void LineGrid::afterRowColChange(int row, int column)
{
    // With no active cell the last position stays recorded, which is what enterGrid goes back to.
    if (row < 0)
        return;
    // The cell at row 0, column 2 is recorded as row 1, column 3.
    pactiverow = row + 1;
    pactivecol = column + 1;
    pnowrecno = actions_ ? actions_->rows().rowId() : 0;
}

void LineGrid::enterGrid()
{
    if (!actions_)
        return;
    // Taken first: the grid follows the rows to the top, and that moves the active cell.
    const int row = pactiverow - 1;
    const int column = pactivecol - 1;
    // This may move the active cell, and afterRowColChange then overwrites pactiverow and
    // pactivecol. With 4 and 2 recorded on entry, the saved 3 and 1 bring the same cell back.
    actions_->enter(state());
    grid_->activateCell(row, column);
}

void LineGrid::focusFirstColumn()
{
    // `pbrowcolname` ends in the number of the column the buttons go back to.
    qsizetype digits = pbrowcolname.size();
    // Walks back over the digits at the end only: "column12" stops at 6 and yields 12, so the cell
    // activated has index 11. A name without a number yields 0, which max raises to the first
    // column.
    while (digits > 0 && pbrowcolname[digits - 1].isDigit())
        --digits;
    const int column = std::max(1, pbrowcolname.mid(digits).toInt());
    grid_->setFocus();
    const db::RowSet* rows = grid_->rowSet();
    // A row set with no current row has a negative position; the grid then gets the focus but no
    // cell is activated.
    if (rows && rows->position() >= 0)
        grid_->activateCell(rows->position(), column - 1);
}

void LineGrid::insertAction()
{
    // commitEdit stands last because it acts: it writes the open cell or shows a message, which
    // must not happen where the rows may not be changed.
    if (!actions_ || !inputsEditable(state()) || !commitEdit())
        return;
    if (actions_->insertRow())
        focusFirstColumn();
}

void LineGrid::deleteAction()
{
    if (!actions_ || !inputsEditable(state()) || !commitEdit())
        return;
    // When no row was deleted, the focus and the active cell stay where they are.
    if (actions_->deleteRow())
        focusFirstColumn();
}

void LineGrid::copyAction()
{
    if (!actions_ || !inputsEditable(state()) || !commitEdit())
        return;
    actions_->copyRow();
    focusFirstColumn();
    // Comes after the cell is activated, so the bottom of the grid is what stays in view.
    grid_->scrollToBottom();
}

// Columns count from 0 here. A second factory for the same column replaces the first, from the
// next time a cell is opened.
void LineGrid::setCellEditor(int column, CellEditorFactory factory) { cellEditors_[column] = std::move(factory); }

void LineGrid::setLookupCellEditor(int column, const QString& pickWindow, const QString& table, const QString& key)
{
    // The factory runs each time a cell opens, long after this call, so it holds its own copies of
    // the names. The row set is asked for at that moment and follows a later setRowSet.
    setCellEditor(column, [this, pickWindow, table, key](QWidget* parent) {
        auto* box = new LookupCellBox(parent, pickWindow, table, key);
        box->setGridRows(model_ ? model_->rowSetModel().rowSet() : nullptr);
        return box;
    });
}

void LineGrid::keepRowDuring(const std::function<void()>& lookup)
{
    db::RowSet* rows = grid_->rowSet();
    if (!rows) {
        lookup();
        return;
    }
    // Built before the lookup and destroyed after it, also when the lookup throws, so the guard
    // covers the whole call.
    db::CurrentRowGuard keep(*rows);
    lookup();
}

LineGrid* LineGrid::of(const QWidget* cellEditor)
{
    // Starts at the parent, so a grid passed in does not find itself; null gives null.
    for (QWidget* w = cellEditor ? cellEditor->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<LineGrid*>(w))
            return grid;
    return nullptr;
}

bool LineGrid::commitEdit()
{
    QWidget* editor = grid_->openEditor();
    if (!editor)
        return true;
    // A refused cell stays open with its text and gets the focus back, and false tells the
    // button's action to stop. With no cell open there is nothing to hold it up.
    if (const std::optional<db::Error> refused = delegate_->refusal(editor)) {
        delegate_->say(*refused);
        editor->setFocus();
        return false;
    }
    delegate_->commitAndClose(editor);
    return true;
}

void LineGrid::refresh()
{
    grid_->viewport()->update();
}

bool LineGrid::editsByOwnWidget(const QModelIndex& index) const
{
    // A column that may not be written answers false, so its double-click or F2 goes the ordinary
    // way.
    return index.isValid() && cellEditors_.count(index.column()) > 0 && model_ && model_->writable(index.column());
}

bool LineGrid::eventFilter(QObject* watched, QEvent* event)
{
    // F2 and a double-click on a cell with its own editor open the editor and reach it, as they
    // would reach the text box the cell is. Once it is open they are its own (and what it leaves
    // comes back up here).
    if (grid_->openEditor())
        return QWidget::eventFilter(watched, event);
    if (watched == grid_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        const QModelIndex index = grid_->currentIndex();
        if (editsByOwnWidget(index)) {
            grid_->edit(index);
            // edit() may open nothing, and then there is no widget to send to; the key is still
            // used up and does not reach the grid.
            if (QWidget* editor = grid_->indexWidget(index)) {
                // The original is still being delivered to the grid, so the editor gets a copy
                // with its own accepted flag.
                const std::unique_ptr<QEvent> copy(event->clone());
                QApplication::sendEvent(editor, copy.get());
            }
            return true;
        }
    } else if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto* click = static_cast<QMouseEvent*>(event);
        const QModelIndex index = grid_->indexAt(click->position().toPoint());
        if (editsByOwnWidget(index)) {
            // The cell is made current before it opens, because the delegate finds the field of an
            // open editor through the current cell.
            grid_->setCurrentIndex(index);
            grid_->edit(index);
            if (QWidget* editor = grid_->indexWidget(index)) {
                // The editor expects a position of its own: a click at (110, 45) in the viewport,
                // with the editor at (100, 40), becomes (10, 5). That is why the event is rebuilt
                // here and not cloned.
                const QPointF local = editor->mapFrom(grid_->viewport(), click->position().toPoint());
                QMouseEvent copy(QEvent::MouseButtonDblClick, local, click->globalPosition(), click->button(),
                                 click->buttons(), click->modifiers());
                QApplication::sendEvent(editor, &copy);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace deruriro::framework
