// The one table model of every grid, pick list and browse list: a row per shown row of a row set,
// a column per view field. It follows the row set's own notifications, so a re-query or revert that
// a Document makes behind it shows at once, and it keeps nothing per row: every answer is read from
// the row set when asked. A row set destroyed first leaves the model empty.
#pragma once
#include "core/date_format.h"
#include "platform/db/row_set.h"

#include <QAbstractTableModel>

#include <functional>

namespace deruriro::framework {

class RowSetModel final : public QAbstractTableModel, private db::RowSetListener {
    Q_OBJECT

public:
    // The text a cell shows for a value of its field.
    using DisplayText = std::function<QString(const db::Value&, const db::FieldDef&)>;

    // Cells show core::displayText in the date format `format` until a screen gives its own.
    RowSetModel(db::RowSet& rows, core::DateFormat format, QObject* parent = nullptr);

    db::RowSet* rowSet() const { return rows_; } // null once the row set is gone
    // Replaces the display text of every cell; an empty function puts the default back.
    void setDisplayText(DisplayText displayText);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the display text; EditRole: the value itself (QString, double, int, bool, QDate,
    // QDateTime or QByteArray by the field's type).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // EditRole: makes the row current and sets the field through RowSet::setValue. False for a
    // QVariant of another type than EditRole gives for the field, or a value the field refuses.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The field names across the top.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The row set's current row moved (shown positions; -1 for none). A grid follows it with its own
    // current index, and must not move the row set back from inside this signal.
    void currentRowChanged(int from, int to);

private:
    bool holds(const QModelIndex& index) const;
    void aboutToReset(const db::RowSet&) override;
    void reset(const db::RowSet&) override;
    void rowsAboutToBeInserted(const db::RowSet&, int first, int last) override;
    void rowsInserted(const db::RowSet&, int first, int last) override;
    void rowsAboutToBeHidden(const db::RowSet&, int first, int last) override;
    void rowsHidden(const db::RowSet&, int first, int last) override;
    void valuesChanged(const db::RowSet&, int firstRow, int lastRow, int firstField, int lastField) override;
    void currentRowMoved(const db::RowSet&, int from, int to) override;
    void rowSetDestroyed(const db::RowSet&) override;

    db::RowSet* rows_;
    core::DateFormat format_;
    DisplayText displayText_;
};

} // namespace deruriro::framework
