/*
 * Shows a caller's row set as a sorted, read-only table and hands back one key. The rows pass
 * through three models, RowSetModel, GridModel and SortedBrowseModel, and the last only maps row
 * numbers, so sorting leaves the row set as it was. A sort entry re-sorts that mapping and the
 * quick find searches the same order, so both speak of shown rows; currentKey turns a shown row
 * back into a row set position. choose and cancel store the answer before they release the screen,
 * because openSortedBrowseList reads it inside the released signal.
 */
#include "framework/screens/sorted_browse_list.h"

#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "platform/text/big5_width.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace deruriro::framework {
namespace {

constexpr int kRowHeight = 25;
const QColor kMarkedHeader(236, 236, 255);
const QColor kMarkedCell(128, 255, 128);
const QColor kHeader(236, 233, 216);
const QColor kCell(255, 255, 255);

// The grid of the list: as wide as its columns up to about a screen's width, fifteen rows high.
class BrowseTable : public QTableView {
public:
    using QTableView::QTableView;
    QSize sizeHint() const override
    {
        // The frame is drawn on both sides, so it counts twice in each direction.
        const int frame = 2 * frameWidth();
        const int width = frame + verticalHeader()->width() + horizontalHeader()->length()
            + verticalScrollBar()->sizeHint().width();
        // Sixteen heights are the header and fifteen rows, 400 pixels. Columns that need 1200
        // pixels still give 960 and scroll sideways, so the height keeps room for the horizontal
        // bar.
        return {std::min(width, 960), frame + horizontalScrollBar()->sizeHint().height() + kRowHeight * 16};
    }
};

} // namespace

// The rows of the grid model in the order in force; the marked column's colours.
class SortedBrowseModel final : public QAbstractProxyModel {
public:
    // Nothing is sorted here: the model has no rows until the first sortBy or a change in the
    // source.
    SortedBrowseModel(GridModel& source, QObject* parent) : QAbstractProxyModel(parent), source_(source)
    {
        QAbstractProxyModel::setSourceModel(&source);
        // A list shows its caller's rows as they were handed; should they change all the same,
        // they are sorted again.
        const auto again = [this] { resort(); };
        connect(&source, &QAbstractItemModel::modelReset, this, again);
        connect(&source, &QAbstractItemModel::rowsInserted, this, again);
        connect(&source, &QAbstractItemModel::rowsRemoved, this, again);
        connect(&source, &QAbstractItemModel::layoutChanged, this, again);
        // Any field may be part of the sort key, so even one changed cell costs a full sort. The
        // reset that comes with it also clears the view's current cell.
        connect(&source, &QAbstractItemModel::dataChanged, this, again);
    }

    // The key and the marked column are stored first, because the reset in resort makes the view
    // read rows and colours again.
    void sortBy(const SortKey& key, int markedColumn)
    {
        key_ = key;
        marked_ = markedColumn;
        resort();
    }
    const SortedRows& order() const { return order_; }

    // Only the row is translated. If shown row 0 holds row set position 4, the cell (0, 2) here is
    // (4, 2) in the source.
    QModelIndex mapToSource(const QModelIndex& proxy) const override
    {
        if (!proxy.isValid() || proxy.model() != this || proxy.row() >= order_.size())
            return {};
        return source_.index(order_.position(proxy.row()), proxy.column());
    }
    // The inverse of mapToSource, looked up in shownAt_. A source row that came after the last
    // sort has no entry there and maps to nothing.
    QModelIndex mapFromSource(const QModelIndex& source) const override
    {
        if (!source.isValid() || size_t(source.row()) >= shownAt_.size())
            return {};
        return createIndex(shownAt_[size_t(source.row())], source.column());
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return {};
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    // Counts the sorted rows and not the source's, so the view never asks for a row that has no
    // position yet.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : order_.size(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : source_.columnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The background is decided here, ahead of whatever the grid model would answer; the other
        // roles go through mapToSource.
        if (role == Qt::BackgroundRole)
            return index.isValid() ? QBrush(index.column() == marked_ ? kMarkedCell : kCell) : QVariant();
        return QAbstractProxyModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The flags leave out editing and checking, so no cell can be changed through this model.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal) {
            if (role == Qt::BackgroundRole)
                return QBrush(section == marked_ ? kMarkedHeader : kHeader);
            // Columns keep their places, so the source is asked with the same section number. No
            // row is needed for this, and an empty list still has its captions.
            return source_.headerData(section, orientation, role);
        }
        // Blank text keeps row numbers out of the vertical header, which shows the record mark
        // instead.
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }

private:
    void resort()
    {
        // The reset has to begin before order_ changes, since rowCount reads it.
        beginResetModel();
        shownAt_.clear();
        if (const db::RowSet* rows = source_.rowSet()) {
            order_.sort(*rows, key_);
            shownAt_.assign(size_t(order_.size()), 0);
            // Builds the inverse of the order. With row set positions 2, 0, 1 shown from the top,
            // shownAt_ becomes 1, 2, 0.
            for (int r = 0; r < order_.size(); ++r)
                shownAt_[size_t(order_.position(r))] = r;
        } else {
            order_ = SortedRows();
        }
        endResetModel();
    }

    GridModel& source_;
    SortKey key_;
    // -1 matches no column, so none is marked before the first sortBy.
    int marked_ = -1;
    SortedRows order_;
    std::vector<int> shownAt_; // row set position -> shown row
};

// The base class is built before the members, so config.name is read before config is moved into
// config_.
SortedBrowseList::SortedBrowseList(ScreenHost& host, SortedBrowseConfig config, db::RowSet& rows, QWidget* parent)
    : StdScreen(host, config.name, parent), config_(std::move(config)), rows_(rows)
{
    form()->setWindowTitle(config_.caption);
    pxytype = 5; // centred
    pFuture1 = rows.name(); // the list's table, as the sites' programs find it

    rowSetModel_ = new RowSetModel(rows, services().environment.dateFormat(), this);
    gridModel_ = new GridModel(*rowSetModel_, this);
    // The columns and captions must be in place before the widths are measured further down.
    gridModel_->setColumns(config_.fields);
    gridModel_->setCaptions(config_.headers);
    model_ = new SortedBrowseModel(*gridModel_, this);

    auto* sortLabel = new SLabel(form());
    sortLabel->setObjectName(u"Slabel1"_qs);
    sortLabel->setText(tr("排序欄位"));
    sortChoice_ = new QComboBox(form());
    sortChoice_->setObjectName(u"Combo1"_qs);
    for (const SortEntry& e : config_.entries)
        sortChoice_->addItem(e.caption);
    auto* findLabel = new SLabel(form());
    findLabel->setObjectName(u"Slabel2"_qs);
    findLabel->setText(tr("速        查"));
    quickFind_ = new QLineEdit(form());
    quickFind_->setObjectName(u"Text1"_qs);
    quickFind_->installEventFilter(this);

    grid_ = new BrowseTable(form());
    grid_->setObjectName(u"Grid1"_qs);
    grid_->setVerticalHeader(new RecordMarkHeader(grid_));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setFixedHeight(kRowHeight);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->setSelectionMode(QAbstractItemView::NoSelection); // no row highlight
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    // setModel gives the view a new selection model, so the connection to its currentChanged has
    // to come after this.
    grid_->setModel(model_);
    grid_->installEventFilter(this);
    for (int c = 0; c < gridModel_->columnCount(); ++c)
        grid_->setColumnWidth(c, gridColumnWidth(grid_->font(), gridModel_->fieldDefOf(c),
                                                 gridModel_->headerData(c, Qt::Horizontal).toString()));
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // Only the row decides the key; a double-click on the second column moves to the first
        // before choosing. Later columns choose nothing.
        if (index.column() == 1)
            grid_->setCurrentIndex(index.siblingAtColumn(0));
        if (index.column() == 0 || index.column() == 1)
            choose();
    });
    // The record mark follows the current row.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, grid_->verticalHeader()->viewport(),
            qOverload<>(&QWidget::update));

    ok_ = new QToolButton(form());
    ok_->setObjectName(u"Command1"_qs);
    cancel_ = new QToolButton(form());
    cancel_->setObjectName(u"Command2"_qs);
    for (auto [button, theme, picture] :
         {std::tuple{ok_, "dialog-ok", "zvsure.bmp"}, std::tuple{cancel_, "dialog-cancel", "zvquit.bmp"}}) {
        button->setIcon(buttonIcon(theme, picture));
        button->setIconSize(QSize(24, 24));
        // A click takes the focus, so a quick-find text typed last is found before the choice.
        button->setFocusPolicy(Qt::StrongFocus);
    }
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ok_, &QToolButton::clicked, this, &SortedBrowseList::choose);
    connect(cancel_, &QToolButton::clicked, this, &SortedBrowseList::cancel);

    auto* top = new QHBoxLayout;
    top->addWidget(sortLabel);
    top->addWidget(sortChoice_);
    top->addSpacing(24);
    top->addWidget(findLabel);
    top->addWidget(quickFind_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(form());
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // activated fires for the user's choice only. Filling the box above, or setting its index in
    // sortBy, does not call sortBy again.
    connect(sortChoice_, &QComboBox::activated, this, &SortedBrowseList::sortBy);
}

SortedBrowseList::~SortedBrowseList()
{
    // The models read the caller's rows; the grid goes before them.
    delete grid_;
}

QAbstractItemModel* SortedBrowseList::model() const { return model_; }

// The shown column of the entry in force: with fields A, B, C and an entry on C it is 2. It falls
// back to 0 when no entry is in force or the entry's field is not shown; the rows are then still
// sorted by the entry's own key.
int SortedBrowseList::sortColumn() const
{
    if (entry_ < 0 || entry_ >= int(config_.entries.size()))
        return 0;
    const int c = int(config_.fields.indexOf(config_.entries[size_t(entry_)].field));
    return c < 0 ? 0 : c;
}

void SortedBrowseList::load()
{
    // With no sort entries this returns at once and the list stays empty, since the model is never
    // sorted.
    sortBy(0);
    // Sized before the start centres it.
    window()->adjustSize();
}

void SortedBrowseList::sortBy(int entry)
{
    if (entry < 0 || entry >= int(config_.entries.size()))
        return;
    // Set before the calls below, because sortColumn reads it.
    entry_ = entry;
    if (sortChoice_->currentIndex() != entry)
        sortChoice_->setCurrentIndex(entry);
    model_->sortBy(config_.entries[size_t(entry)].key, sortColumn());
    // The reset has dropped the current cell, so the first row is made current anew. In an empty
    // list the index is invalid and scrollTo ignores it.
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, sortColumn()));
    grid_->scrollTo(model_->index(0, sortColumn()));
    grid_->setFocus();
}

void SortedBrowseList::findTyped()
{
    const int column = sortColumn();
    const QString typed = quickFind_->text();
    const int row = model_->order().find(typed);
    // The position is a shown row. In a list of ten rows a result of 10 lies past the end; an
    // empty list also ends here.
    if (row >= model_->rowCount()) {
        grid_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear); // past the last row
    } else {
        grid_->setCurrentIndex(model_->index(row, column));
        grid_->scrollTo(grid_->currentIndex());
    }
    // A blank box still runs the search but leaves the focus where the user sent it.
    if (!text::trimBlanks(typed).isEmpty())
        grid_->setFocus();
    grid_->viewport()->update();
    grid_->verticalHeader()->viewport()->update();
}

// The value is read from the row set itself, so the key field need not be among the shown columns.
std::optional<QString> SortedBrowseList::currentKey() const
{
    const QModelIndex current = grid_->currentIndex();
    const int key = rows_.fieldIndex(config_.keyField);
    if (!current.isValid() || key < 0 || current.row() >= model_->order().size())
        return std::nullopt;
    return rows_.valueAt(model_->order().position(current.row()), key).toText();
}

void SortedBrowseList::choose()
{
    // With no current row this is nothing, and the list closes all the same.
    choice_ = currentKey();
    release();
}

void SortedBrowseList::cancel()
{
    // Nothing, as opposed to a blank key: choice tells the two apart, while answer gives blank
    // text for both.
    choice_.reset();
    release();
}

bool SortedBrowseList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == quickFind_) {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a popup is not leaving the box. While the
            // screen is being released its closing takes the focus too, and no search may run
            // then.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !releasing())
                findTyped();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving the focus sends the box a FocusOut, and the branch above then runs
                // findTyped. The key is consumed so that it does nothing else.
                grid_->setFocus(); // Enter leaves the box, as in every form
                return true;
            }
        }
    } else if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no current cell the column is -1 and Enter passes on. The same happens after a sort
        // by a later column, where sortBy has put the current cell.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->currentIndex().column() == 0) {
            choose();
            return true;
        }
    }
    // The base class watches the form through this same filter for its right-click menu, so other
    // events must reach it.
    return StdScreen::eventFilter(watched, event);
}

std::optional<QString> openSortedBrowseList(SortedBrowseList* list, QWidget* parent)
{
    std::optional<QString> answer;
    // The choice is copied while the list exists. If the dialog ends without a release, the answer
    // stays empty.
    QObject::connect(list, &StdScreen::released, list, [list, &answer] { answer = list->choice(); });
    execModalScreen(list, parent);
    return answer;
}

} // namespace deruriro::framework
