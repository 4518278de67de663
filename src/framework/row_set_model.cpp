/*
 * Presents a row set to Qt views and carries edits back to it. data() turns a stored value into
 * display text or a typed QVariant, and setData() converts an editor's QVariant and passes it to
 * the row set. The listener methods at the end translate the row set's notifications into Qt's
 * begin/end calls and signals, so each announcement beforehand needs its matching one afterwards.
 * When the row set goes away rows_ becomes null and both counts drop to 0; the index and section
 * checks then keep the other methods from reaching the null pointer.
 */
#include "framework/row_set_model.h"

#include "core/field_text.h"

#include <QDate>
#include <QDateTime>

#include <optional>

namespace deruriro::framework {
namespace {

// fromEditor() takes back the QVariant type each case gives here, so a change to one switch needs
// the same change in the other.
QVariant editValue(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Character:
    case db::FieldType::Memo: return v.toText();
    case db::FieldType::Numeric: return v.toNumber();
    case db::FieldType::Integer: return v.toInteger();
    case db::FieldType::Logical: return v.toBool();
    case db::FieldType::Date: return v.toDate();
    case db::FieldType::DateTime: return v.toDateTime();
    case db::FieldType::General: return v.toBytes();
    }
    return {};
}

bool isWholeNumber(int typeId)
{
    return typeId == QMetaType::Int || typeId == QMetaType::UInt || typeId == QMetaType::LongLong
           || typeId == QMetaType::ULongLong || typeId == QMetaType::Short || typeId == QMetaType::UShort;
}

// The value an editor gives, taken only in the type data() hands out for the field (a whole
// number also for a decimal field): a text is never read as a number here.
std::optional<db::Value> fromEditor(const QVariant& v, db::FieldType type)
{
    const int id = v.typeId();
    switch (type) {
    case db::FieldType::Character:
        if (id == QMetaType::QString)
            return db::Value::character(v.toString());
        break;
    case db::FieldType::Memo:
        if (id == QMetaType::QString)
            return db::Value::memo(v.toString());
        break;
    case db::FieldType::Numeric:
        if (id == QMetaType::Double || id == QMetaType::Float || isWholeNumber(id))
            return db::Value::numeric(v.toDouble());
        break;
    case db::FieldType::Integer:
        // A double is refused even when it is whole, so 3.0 does not enter an integer field.
        if (isWholeNumber(id)) {
            bool ok = false;
            const qint32 n = v.toInt(&ok);
            // toInt() can narrow a 64-bit number without reporting failure: 4294967297 would come
            // out as 1. Comparing with toLongLong() catches that, and the value is refused instead
            // of stored as 1.
            if (ok && v.toLongLong() == n)
                return db::Value::integer(n);
        }
        break;
    case db::FieldType::Logical:
        if (id == QMetaType::Bool)
            return db::Value::logical(v.toBool());
        break;
    case db::FieldType::Date:
        if (id == QMetaType::QDate)
            return db::Value::date(v.toDate());
        break;
    case db::FieldType::DateTime:
        if (id == QMetaType::QDateTime)
            return db::Value::dateTime(v.toDateTime());
        break;
    case db::FieldType::General:
        if (id == QMetaType::QByteArray)
            return db::Value::general(v.toByteArray());
        break;
    }
    return std::nullopt;
}

} // namespace

// A cell of this model; an invalid index (which views ask about) is no cell, quietly.
bool RowSetModel::holds(const QModelIndex& index) const
{
    // checkIndex() logs a warning for an index it refuses, hence isValid() first. It also compares
    // the index with this model and its present row and column counts, so a row beyond the end is
    // refused.
    return index.isValid() && checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid);
}

RowSetModel::RowSetModel(db::RowSet& rows, core::DateFormat format, QObject* parent)
    : QAbstractTableModel(parent), rows_(&rows), format_(format)
{
    // Installs the default text function; data() calls displayText_ without testing it, so it must
    // not stay empty.
    setDisplayText({});
    rows.addListener(this);
}

void RowSetModel::setDisplayText(DisplayText displayText)
{
    // The default captures a copy of the format and does not refer back to the model.
    if (!displayText)
        displayText = [format = format_](const db::Value& value, const db::FieldDef& field) {
            return core::displayText(field, value, format);
        };
    displayText_ = std::move(displayText);
    // An empty table has no corner cells to name in the signal. Only the display role is
    // announced, because the values themselves are unchanged.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

int RowSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a table have no children.
    return rows_ && !parent.isValid() ? rows_->rowCount() : 0;
}

int RowSetModel::columnCount(const QModelIndex& parent) const
{
    return rows_ && !parent.isValid() ? int(rows_->fields().size()) : 0;
}

QVariant RowSetModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const db::Value& v = rows_->valueAt(index.row(), index.column());
    if (role == Qt::EditRole)
        return editValue(v);
    return displayText_(v, rows_->fields()[size_t(index.column())].field);
}

bool RowSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole
        || !holds(index))
        return false;
    const std::optional<db::Value> v = fromEditor(value, rows_->fields()[size_t(index.column())].field.type);
    if (!v)
        return false;
    // setValue() names only a field and writes to the current row, so the move must come first; if
    // the row set refuses to move, nothing is written. When the value is refused after a move,
    // this method does not move back.
    if (rows_->position() != index.row() && !rows_->goTo(index.row()))
        return false;
    // The row set announces the change, and the model passes it on.
    return rows_->setValue(index.column(), *v).ok();
}

QVariant RowSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return rows_->fields()[size_t(section)].field.name;
    // Row headers and other roles get Qt's default, which numbers rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RowSetModel::flags(const QModelIndex& index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    // Every cell is offered for editing; a value that does not fit is turned away later, in
    // setData().
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

void RowSetModel::aboutToReset(const db::RowSet&) { beginResetModel(); }
void RowSetModel::reset(const db::RowSet&) { endResetModel(); }

void RowSetModel::rowsAboutToBeInserted(const db::RowSet&, int first, int last)
{
    beginInsertRows({}, first, last);
}

void RowSetModel::rowsInserted(const db::RowSet&, int, int) { endInsertRows(); }

// The model contains only shown rows, so hiding rows is a removal to the views.
void RowSetModel::rowsAboutToBeHidden(const db::RowSet&, int first, int last) { beginRemoveRows({}, first, last); }

void RowSetModel::rowsHidden(const db::RowSet&, int, int) { endRemoveRows(); }

void RowSetModel::valuesChanged(const db::RowSet&, int firstRow, int lastRow, int firstField, int lastField)
{
    emit dataChanged(index(firstRow, firstField), index(lastRow, lastField), {Qt::DisplayRole, Qt::EditRole});
}

void RowSetModel::currentRowMoved(const db::RowSet&, int from, int to) { emit currentRowChanged(from, to); }

void RowSetModel::rowSetDestroyed(const db::RowSet&)
{
    // The pointer is cleared inside the reset, so views that read the model again afterwards find
    // it empty.
    beginResetModel();
    rows_ = nullptr;
    endResetModel();
}

} // namespace deruriro::framework
