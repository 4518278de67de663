// The columns a grid shows of its row set: the view fields a screen names as its column sources, in
// its order, under its header captions, over the one table model. It keeps nothing per row: each
// cell is the row set model's cell of its field, asked when drawn. A logical field shows as a check
// box, and so does a number field the screen names as a tick; a cell takes typing only while the grid's own test says its column is writable (the line
// grid asks the screen state and its column mask), so a state change needs no rebuilding.
#pragma once
#include "framework/row_set_model.h"

#include <QAbstractProxyModel>
#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

namespace deruriro::framework {

class GridModel final : public QAbstractProxyModel {
    Q_OBJECT

public:
    // Whether the cells of a column (0-based) take typing now.
    using Writable = std::function<bool(int column)>;

    // Every field of the view as a column, none writable, until the screen says otherwise.
    explicit GridModel(RowSetModel& source, QObject* parent = nullptr);

    RowSetModel& rowSetModel() const { return *source_; }
    db::RowSet* rowSet() const { return source_->rowSet(); } // null once the row set is gone

    // The column sources: view fields by name, in column order; empty shows every field. A name
    // the view does not have is a programming error of the screen (std::invalid_argument).
    void setColumns(const QStringList& fields);
    // The view field a column shows.
    int fieldOf(int column) const { return fields_.at(size_t(column)); }
    const db::FieldDef& fieldDefOf(int column) const;
    // Number fields (by name) shown as a check box like a logical field: ticked when not 0.
    void setTickFields(const QStringList& fields);
    // Header captions in column order; a column beyond them reads "Header1", as a new column does.
    void setCaptions(const QStringList& captions);
    void setWritable(Writable writable);
    // The background of every cell of a column (a colour or brush, as the screen makes it); an
    // empty value gives the grid's own again. Columns keep theirs when the rows are read again.
    void setColumnBackground(int column, const QVariant& background);
    bool writable(int column) const { return writable_ && writable_(column); }

    // Goes to the cell's row and sets its field; the field's refusal, or an error for a row that is
    // not there.
    db::Status setValue(const QModelIndex& index, const db::Value& value);

    // QAbstractProxyModel
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole and EditRole as the row set model gives them (a check box column shows no text),
    // CheckStateRole for logical fields, numbers aligned right.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // EditRole as the row set model takes it; CheckStateRole for a writable logical column.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool logical(int column) const;
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    RowSetModel* source_;
    std::vector<int> fields_;
    QStringList tickFields_;
    QStringList captions_;
    Writable writable_;
    QHash<int, QVariant> backgrounds_;
};

} // namespace deruriro::framework
