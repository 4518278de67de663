/*
 * Presents chosen fields of one row set as grid columns: rows map one to one, and columns go
 * through fields_, a list of source field numbers. Display and edit values pass through the source
 * model by way of mapToSource(), while ticks are read from and written to the row set directly.
 * The source's reset, insert, remove and change signals are relayed so that attached views stay in
 * step with it. Captions and backgrounds are held by column number, apart from fields_.
 */
#include "framework/show_grid_model.h"

#include "platform/db/errors.h"

#include <stdexcept>

namespace deruriro::framework {

GridModel::GridModel(RowSetModel& source, QObject* parent) : QAbstractProxyModel(parent), source_(&source)
{
    // The base class needs the source as well, since its own implementations, such as the
    // headerData() fallback, work through sourceModel().
    QAbstractProxyModel::setSourceModel(&source);
    setColumns({});
    // Rows come and go as the row set's do; a change of values repaints the rows it touched.
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&source, &QAbstractItemModel::modelReset, this, [this] {
        // The reset is still open at this point, so the column count may change without a column
        // removal of its own.
        if (!rowSet())
            fields_.clear(); // the row set is gone: no columns are left to show
        endResetModel();
    });
    // Row numbers pass on unchanged because a proxy row is the source row of the same number; the
    // parent is dropped, as the table has no levels.
    connect(&source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(&source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(&source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(&source, &QAbstractItemModel::dataChanged, this, &GridModel::sourceDataChanged);
}

// Resolves the names to field numbers before anything is swapped, so an unknown name throws with
// the old columns still in place and no reset begun. Naming fields 3 and 1 gives fields_ {3, 1}.
// Without a row set the grid ends up with no columns.
void GridModel::setColumns(const QStringList& fields)
{
    std::vector<int> columns;
    if (const db::RowSet* rows = rowSet()) {
        if (fields.isEmpty()) {
            for (int f = 0; f < int(rows->fields().size()); ++f)
                columns.push_back(f);
        }
        for (const QString& name : fields) {
            const int f = rows->fieldIndex(name.trimmed());
            if (f < 0)
                throw std::invalid_argument("GridModel: " + rows->name().toStdString() + " has no column "
                                            + name.toStdString());
            columns.push_back(f);
        }
    }
    beginResetModel();
    fields_ = std::move(columns);
    endResetModel();
}

// Needs a live row set, as its pointer is used directly; a column outside fields_ makes at() throw
// std::out_of_range.
const db::FieldDef& GridModel::fieldDefOf(int column) const
{
    return rowSet()->fields().at(size_t(fieldOf(column))).field;
}

void GridModel::setCaptions(const QStringList& captions)
{
    captions_ = captions;
    // With no columns the last section would be -1, which is no valid range to announce.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GridModel::setWritable(Writable writable) { writable_ = std::move(writable); }

// A column that becomes a tick changes its text, check state and flags together, so the model is
// reset instead of reporting single cells.
void GridModel::setTickFields(const QStringList& fields)
{
    beginResetModel();
    tickFields_ = fields;
    endResetModel();
}

// Settles both the look and the write path of a column: data() and flags() ask it, and setData()
// takes a tick only where it holds.
bool GridModel::logical(int column) const
{
    const db::FieldDef& f = fieldDefOf(column);
    return f.type == db::FieldType::Logical || tickFields_.contains(f.name, Qt::CaseInsensitive);
}

// The row set writes to its current row, so it is moved to the cell's row first and stays there
// afterwards. An index of another model, a row past the end or a row set that is gone gives
// noCurrentRow.
db::Status GridModel::setValue(const QModelIndex& index, const db::Value& value)
{
    db::RowSet* rows = rowSet();
    if (!rows || !index.isValid() || index.model() != this || index.row() >= rows->rowCount())
        return db::errors::noCurrentRow(rows ? rows->name() : QString());
    // A failed move must stop here, or the value would be set on whichever row is current.
    if (rows->position() != index.row() && !rows->goTo(index.row()))
        return db::errors::noCurrentRow(rows->name());
    return rows->setValue(fieldOf(index.column()), value);
}

// The row stays and the column becomes the field number: with fields_ {3, 1}, proxy cell (5, 0) is
// source cell (5, 3).
QModelIndex GridModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || proxyIndex.column() >= int(fields_.size()))
        return {};
    return source_->index(proxyIndex.row(), fields_[size_t(proxyIndex.column())]);
}

// Searches fields_ from the left. A field shown in no column gives an invalid index, and one shown
// twice maps to its first column.
QModelIndex GridModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    for (size_t c = 0; c < fields_.size(); ++c)
        if (fields_[c] == sourceIndex.column())
            return createIndex(sourceIndex.row(), int(c));
    return {};
}

QModelIndex GridModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GridModel::parent(const QModelIndex&) const { return {}; }

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : source_->rowCount(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() >= columnCount() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The text is withheld so the value is not drawn beside its check box; EditRole still
        // yields it.
        if (logical(index.column()))
            return {};
        return source_->data(mapToSource(index), role);
    case Qt::EditRole: return source_->data(mapToSource(index), role);
    case Qt::CheckStateRole:
        // An empty value, not Unchecked, is what keeps a view from drawing a check box in a plain
        // column.
        if (!logical(index.column()))
            return {};
    {
        // The tick follows the type of the value itself, not that of the column: a number ticks
        // when it is not 0, so -1 and 2 both do, and a value of another type reads as unticked.
        const db::Value& v = rowSet()->valueAt(index.row(), fieldOf(index.column()));
        const bool ticked = v.type() == db::FieldType::Logical                                   ? v.toBool()
                            : v.type() == db::FieldType::Numeric || v.type() == db::FieldType::Integer ? v.toNumber() != 0
                                                                                                     : false;
        return ticked ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole: {
        const db::FieldType type = fieldDefOf(index.column()).type;
        if (type == db::FieldType::Numeric || type == db::FieldType::Integer)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    // A column without an entry yields an empty value, which leaves the background to the view.
    case Qt::BackgroundRole: return backgrounds_.value(index.column());
    default: return {};
    }
}

// The key is the column number, so after setColumns() a background stays with its position and not
// with its field. Clearing a column that has none returns without a repaint.
void GridModel::setColumnBackground(int column, const QVariant& background)
{
    if (background.isValid())
        backgrounds_.insert(column, background);
    else if (!backgrounds_.remove(column))
        return;
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::BackgroundRole});
}

// Refuses every role unless the column is writable at this moment, then splits by role: a tick
// goes through setValue(), an edit through the source model.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this || !writable(index.column()))
        return false;
    if (role == Qt::CheckStateRole) {
        if (!logical(index.column()))
            return false;
        // Only Qt::Checked counts as ticked; a partly checked state is stored as not ticked.
        const bool ticked = value.toInt() == Qt::Checked;
        // A tick field of another type is written as a number, so a 5 that is unticked and ticked
        // again comes back as 1.
        if (fieldDefOf(index.column()).type != db::FieldType::Logical)
            return setValue(index, db::Value::numeric(ticked ? 1 : 0)).ok();
        return setValue(index, db::Value::logical(ticked)).ok();
    }
    if (role != Qt::EditRole)
        return false;
    return source_->setData(mapToSource(index), value, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.column() >= columnCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // A writable column is either checkable or editable, not both, so a check box column opens no
    // text editor.
    if (writable(index.column()))
        f |= logical(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return section < captions_.size() ? captions_[section] : u"Header1"_qs;
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString(); // the record mark is drawn, never a number
    return QAbstractProxyModel::headerData(section, orientation, role);
}

// Reports one range from the first to the last matching column. With fields_ {4, 0, 2} and fields
// 2 to 4 changed, columns 0 and 2 match and 0 to 2 is announced, column 1 included, because
// fields_ need not follow source order.
void GridModel::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (columnCount() == 0 || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // Only the columns that show a changed field repaint, so a grid over a wide row set is not
    // drawn whole for one cell.
    int first = -1, last = -1;
    for (int column = 0; column < columnCount(); ++column) {
        const int field = fieldOf(column);
        if (field < topLeft.column() || field > bottomRight.column())
            continue;
        if (first < 0)
            first = column;
        last = column;
    }
    if (first >= 0)
        emit dataChanged(index(topLeft.row(), first), index(bottomRight.row(), last));
}

} // namespace deruriro::framework
