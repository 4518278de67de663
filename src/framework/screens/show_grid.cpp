/*
 * Shows a row set in a table and keeps the table's current cell and the row set's position in
 * step, in both directions. A move in the grid reaches the row set through currentChanged, and a
 * move of the row set comes back through followRowSet; the following_ flag stops one from setting
 * off the other again. If a cell editor is open, the follow waits for the event loop so the typed
 * text can be written first. ShowGrid wraps such a grid as a pick list, builds its models and
 * reports the chosen key or a cancel through replaceable actions.
 */
#include "framework/screens/show_grid.h"

#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/std_screen.h"
#include "platform/text/big5_width.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace deruriro::framework {
namespace {

constexpr int kRowHeight = 25;
constexpr int kMarkWidth = 14;

// The pick list draws its current row on light cyan and every other row on white.
class CurrentRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The delegate's parent must be the view, since the current row is read from it; with another
    // parent each row would be white. Comparing rows, not cells, colours the full width of the
    // current row.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(parent());
        const bool current = view && view->currentIndex().row() == index.row();
        option->backgroundBrush = current ? QColor(128, 255, 255) : QColor(255, 255, 255);
        option->palette.setColor(QPalette::Text, Qt::black);
    }
};

} // namespace

// -- the record mark

RecordMarkHeader::RecordMarkHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    setMinimumSectionSize(1);
    setDefaultSectionSize(kRowHeight);
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedWidth(kMarkWidth);
    setHighlightSections(false);
}

// Draws a triangle pointing right beside the current row. In a section 14 wide and 25 high at the
// origin the centre is (6, 12), so the corners are (3, 7), (9, 12) and (3, 17).
void RecordMarkHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex)
        return;
    painter->save();
    painter->setClipRect(rect); // the style leaves its own clip behind
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::WindowText));
    const QPoint c = rect.center();
    const QPoint triangle[3] = {{c.x() - 3, c.y() - 5}, {c.x() + 3, c.y()}, {c.x() - 3, c.y() + 5}};
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

// -- Grid1

RowSetGrid::RowSetGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(u"Grid1"_qs);
    setVerticalHeader(new RecordMarkHeader(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void RowSetGrid::setGridModel(GridModel* model)
{
    model_ = model;
    setModel(model);
    if (!model)
        return;
    // Connected after the view's own slots, so the view has taken each change in when it follows.
    connect(&model->rowSetModel(), &RowSetModel::currentRowChanged, this, &RowSetGrid::followRowSet);
    // A reset can change the columns and drops the current cell, so the widths are set anew and
    // the cell is then put back on the row set's row.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        sizeColumns();
        followRowSet();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, &RowSetGrid::followRowSet);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &RowSetGrid::followRowSet);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &RowSetGrid::sizeColumns);
    sizeColumns();
    followRowSet();
}

// The width is the larger of what the field and its caption need, in character columns, plus 12
// pixels. A numeric field of width 2 counts as 4; with a caption measuring 6 and a column of 8
// pixels the result is 6 * 8 + 12 = 60.
int gridColumnWidth(const QFont& font, const db::FieldDef& field, const QString& caption)
{
    const auto fieldColumns = [&] {
        switch (field.type) {
        case db::FieldType::Character: return field.width;
        case db::FieldType::Numeric: return std::max(field.width, 4);
        case db::FieldType::Integer: return 8;
        case db::FieldType::Logical: return 4;
        case db::FieldType::Date: return 10;
        case db::FieldType::DateTime: return 19;
        case db::FieldType::Memo: return 20;
        case db::FieldType::General: return 8;
        }
        return 10;
    };
    const int chars = std::max(fieldColumns(), text::big5Width(caption));
    // The wider of the two measures is used, so a row of digits still fits when the font's digit
    // is wider than the unit column.
    const double column = std::max(CharUnits(font).pixelsPerColumn(), double(QFontMetrics(font).horizontalAdvance(u'0')));
    return int(chars * column) + 12;
}

void RowSetGrid::sizeColumns()
{
    if (!model_ || !model_->rowSet())
        return;
    for (int c = 0; c < model_->columnCount(); ++c)
        setColumnWidth(c, gridColumnWidth(font(), model_->fieldDefOf(c), model_->headerData(c, Qt::Horizontal).toString()));
}

// Room for the vertical scroll bar is counted even while it is hidden. The height is 11 * 25 = 275
// pixels plus the frame: the heading and ten rows.
QSize RowSetGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int mark = verticalHeader()->isHidden() ? 0 : kMarkWidth;
    return {frame + mark + horizontalHeader()->length() + verticalScrollBar()->sizeHint().width(),
            frame + kRowHeight * 11};
}

// Brings the current cell to the row set's row and keeps its column: from cell (3, 2) with the row
// set at 7 it goes to (7, 2). With no current cell before, column 0 is taken. A negative position
// means no current row and clears the cell.
void RowSetGrid::followRowSet()
{
    const db::RowSet* rows = rowSet();
    if (following_ || !rows || !selectionModel())
        return;
    const int position = rows->position();
    const QModelIndex now = currentIndex();
    if (position < 0 ? !now.isValid() : now.row() == position)
        return;
    if (openEditor()) {
        // Several moves during one edit queue a single follow, which reads the position when it
        // runs.
        if (!followQueued_) {
            followQueued_ = true;
            QMetaObject::invokeMethod(this, &RowSetGrid::followAfterEdit, Qt::QueuedConnection);
        }
        return;
    }
    // While this is set, currentChanged does not send the row set anywhere, so the move is not
    // echoed back.
    following_ = true;
    if (position < 0)
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
    else
        setCurrentIndex(model_->index(position, now.isValid() ? now.column() : 0));
    following_ = false;
}

// By the time this runs the editor may have closed, or the row set may be back on the edited row;
// in that second case the editor stays open. Otherwise, with text typed in row 2 and the row set
// moved to 5, the text goes to row 2, the editor closes and the cell moves to row 5.
void RowSetGrid::followAfterEdit()
{
    followQueued_ = false;
    db::RowSet* rows = rowSet();
    if (!rows)
        return;
    if (QWidget* editor = openEditor(); editor && currentIndex().row() != rows->position()) {
        // Writing the text may move the row set for a moment, and the flag keeps followRowSet from
        // reacting until the guard has put it back.
        following_ = true;
        {
            // Written into the row it was typed in; the row set goes back to where it was moved.
            db::CurrentRowGuard keep(*rows);
            commitData(editor);
        }
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        following_ = false;
    }
    followRowSet();
}

// Out-of-range cells are brought to the nearest edge: in 10 rows, row 99 becomes 9 and row -1
// becomes 0. An empty grid returns first, because clamp needs an upper bound that is not below the
// lower one.
void RowSetGrid::activateCell(int row, int column)
{
    if (!model_ || model_->rowCount() == 0 || model_->columnCount() == 0)
        return;
    setCurrentIndex(model_->index(std::clamp(row, 0, model_->rowCount() - 1),
                                  std::clamp(column, 0, model_->columnCount() - 1)));
}

void RowSetGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base writes an open editor's text into the row it was typed in, so the row set moves after.
    QTableView::currentChanged(current, previous);
    db::RowSet* rows = rowSet();
    // The row set is left alone when this change came from it, when it is already on that row, or
    // while it is notifying, so it is not moved again from inside its own notification.
    if (!following_ && rows && current.isValid() && current.row() != rows->position() && !rows->notifying())
        rows->goTo(current.row());
    // The record mark and the row's colour depend on the current row, so both areas are repainted
    // to clear the old row and draw the new one.
    verticalHeader()->viewport()->update();
    viewport()->update();
    if (current.row() != previous.row() || current.column() != previous.column())
        emit cellChanged(current.isValid() ? current.row() : -1, current.isValid() ? current.column() : -1);
}

QModelIndex RowSetGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex now = currentIndex();
    // The callback stands last in the condition, so a row is asked for just when the cursor goes
    // down from the last row. If it returns true, the count is read again: from row 4 of 5, an
    // added row makes the count 6 and the cursor goes to row 5. If it returns false, the usual
    // move follows.
    if (cursorAction == MoveDown && addRow_ && model_ && now.isValid() && now.row() == model_->rowCount() - 1
        && addRow_())
        return model_->index(model_->rowCount() - 1, now.column());
    return QTableView::moveCursor(cursorAction, modifiers);
}

void RowSetGrid::keyboardSearch(const QString& search)
{
    if (!quickFind_ || !model_) {
        QTableView::keyboardSearch(search);
        return;
    }
    if (search.isEmpty())
        return;
    // Keys typed in quick succession make one text, as in every list.
    const bool fresh = !typing_.isValid() || typing_.elapsed() > QApplication::keyboardInputInterval();
    typed_ = fresh ? search : typed_ + search;
    typing_.start();
    const QModelIndex now = currentIndex();
    const int column = now.isValid() ? now.column() : 0;
    // A new search starts one row below, so the same key typed again after a pause goes on to the
    // next match. A continued one starts on the current row, which may still fit: if "a" stopped
    // at row 6, "ab" is looked for from row 6.
    const int from = now.isValid() ? now.row() + (fresh ? 1 : 0) : 0;
    const int row = quickFind_(column, typed_, from);
    // With no match the cell stays where it is, but the typed text is kept and further quick keys
    // add to it.
    if (row >= 0)
        setCurrentIndex(model_->index(row, column));
}

// -- showgrid

ShowGrid::ShowGrid(QWidget* parent) : QFrame(parent), grid_(new RowSetGrid(this)), ok_(new QToolButton(this)),
                                      cancel_(new QToolButton(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setItemDelegate(new CurrentRowDelegate(grid_));
    // The filter sees Enter before the grid does, which lets it choose a row.
    grid_->installEventFilter(this);
    connect(grid_, &QAbstractItemView::doubleClicked, this, &ShowGrid::doubleClicked);

    ok_->setObjectName(u"Command1"_qs);
    cancel_->setObjectName(u"Command2"_qs);
    for (auto [button, theme, picture] : {std::tuple{ok_, "dialog-ok", "zvsure.bmp"},
                                          std::tuple{cancel_, "dialog-cancel", "zvquit.bmp"}}) {
        button->setIcon(buttonIcon(theme, picture));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(false);
    }
    connect(ok_, &QToolButton::clicked, this, &ShowGrid::choose);
    connect(cancel_, &QToolButton::clicked, this, &ShowGrid::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(grid_);
    layout->addLayout(buttons);

    // The default actions look up the owning screen when they run, not now, as the grid may be
    // placed in it later. The key and mark are set before release(), so whoever handles the
    // release finds them filled in. Without an owning screen nothing happens.
    chooseAction_ = [this](const QString& key) {
        if (StdScreen* screen = owningScreen(this)) {
            screen->pKeyvalue = key;
            screen->pShowmark = true;
            screen->release();
        }
    };
    cancelAction_ = [this] {
        if (StdScreen* screen = owningScreen(this)) {
            screen->pKeyvalue = kNoShow.toString();
            screen->pShowmark = false;
            screen->release();
        }
    };
}

// Builds new models over the rows and gives them the columns, captions, tick fields and display
// text stored so far.
void ShowGrid::setRowSet(db::RowSet& rows, core::DateFormat format, SortedColumn sorted)
{
    format_ = format;
    sorted_ = sorted;
    GridModel* old = model_;
    auto* source = new RowSetModel(rows, format, this);
    if (displayText_)
        source->setDisplayText(displayText_);
    model_ = new GridModel(*source, source);
    model_->setColumns(columnSources_);
    model_->setCaptions(captions_);
    model_->setTickFields(tickFields_);
    grid_->setGridModel(model_);
    // The search reads model_, sorted_ and format_ when a key is typed, so it follows later
    // changes to them.
    grid_->setQuickFind([this](int column, const QString& typed, int from) {
        const db::RowSet* r = model_->rowSet();
        return r ? quickFind(*r, model_->fieldOf(column), typed, from, sorted_, format_) : -1;
    });
    // The old models go after the grid has taken the new one, so the view never points at a
    // deleted model. Each GridModel is a child of its RowSetModel, so deleting the latter removes
    // both.
    if (old)
        delete &old->rowSetModel();
}

// This setter, like the three after it, stores its value and also passes it to a model already
// there, so it can be called before or after setRowSet.
void ShowGrid::setDisplayText(RowSetModel::DisplayText displayText)
{
    displayText_ = std::move(displayText);
    if (model_)
        model_->rowSetModel().setDisplayText(displayText_);
}

void ShowGrid::setColumnSources(const QStringList& fields)
{
    columnSources_ = fields;
    if (model_)
        model_->setColumns(fields);
}

void ShowGrid::setTickFields(const QStringList& fields)
{
    tickFields_ = fields;
    if (model_)
        model_->setTickFields(fields);
}

void ShowGrid::setCaptions(const QStringList& captions)
{
    captions_ = captions;
    if (model_)
        model_->setCaptions(captions);
}

// The key comes from the first column's field at the row set's position, whichever column the
// cursor is in.
QString ShowGrid::currentKey() const
{
    const db::RowSet* rows = model_ ? model_->rowSet() : nullptr;
    if (!rows || model_->columnCount() == 0)
        return {};
    return pickKey(*rows, model_->fieldOf(0), rows->position(), format_);
}

void ShowGrid::choose()
{
    if (chooseAction_)
        chooseAction_(currentKey());
}

void ShowGrid::cancel()
{
    if (cancelAction_)
        cancelAction_();
}

void ShowGrid::doubleClicked(const QModelIndex& index)
{
    // A double click in the second column counts as one in the first: the cell moves there in the
    // same row, and the row is then chosen. Further columns choose nothing.
    if (index.column() == 1)
        grid_->setCurrentIndex(index.siblingAtColumn(0));
    if (index.column() == 0 || index.column() == 1)
        choose();
}

bool ShowGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter chooses from the first column alone; elsewhere it goes on to the grid. With no
        // current cell the column is -1, so nothing is chosen.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->currentIndex().column() == 0) {
            choose();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace deruriro::framework
